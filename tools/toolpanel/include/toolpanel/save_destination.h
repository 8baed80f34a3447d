#pragma once

// The part of a tool's settings dialog that says where results go: over the source, beside it or in another folder,
// under a numbered or a camera-style name. It belongs to its dialog and to the user-interface thread.

#include <cmlibex/new_names.h>

#include <QGroupBox>

#include <map>
#include <span>

class QButtonGroup;
class QLineEdit;
class QPushButton;

class SaveDestinationBox : public QGroupBox
{
    Q_OBJECT

public:
    /// Offers `modes` in that order.
    SaveDestinationBox(std::span<const NewNameMode> modes, QWidget* parent = nullptr);

    /// Chooses `mode`; one that is not offered, or greyed, chooses the first that may be chosen.
    void setMode(int mode);
    int mode() const;
    void setFolder(const QString& folder);
    QString folder() const;

    /// Greys a mode out, or offers it again.
    void setModeEnabled(NewNameMode mode, bool enabled);

    /// Whether the choice can be carried out; otherwise tells the user why, in a box captioned `caption`.
    bool check(const QString& caption);

private:
    void updateFolderState();

    QButtonGroup* m_modes;
    QLineEdit* m_folder;
    QPushButton* m_browse;
};

/// Whether `mode` writes into the chosen folder rather than beside the source.
constexpr bool UsesFolder(NewNameMode mode)
{
    return mode == NewNameMode::NumberedInFolder || mode == NewNameMode::CameraInFolder;
}
