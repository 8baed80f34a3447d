#pragma once

// "Save compensated picture": where the adjusted pictures go and under which names. Save stores the choice in
// "Tonevane" and works out one destination for each picture. User-interface thread only.

#include <QDialog>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class AdjustSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    /// `withReminder` offers the focus view's reminder; `files` are the pictures to adjust.
    AdjustSettingsDialog(const QStringList& files, bool withReminder, QWidget* parent = nullptr);

    /// One destination for each file, in order, once Save has ended the dialog.
    const QStringList& destinations() const { return m_destinations; }

    void accept() override;

    // For tests.
    QCheckBox* overwriteBox() const { return m_overwrite; }
    QLineEdit* folderEdit() const { return m_folder; }
    QAbstractButton* modeButton(int mode) const;

private:
    int chosenMode() const;
    void updateEnabling();

    const QStringList m_files;
    const bool m_withReminder;
    bool m_allBmp = false;
    QStringList m_destinations;
    QString m_storedFolder;
    QCheckBox* m_overwrite = nullptr;
    QButtonGroup* m_folders = nullptr;
    QButtonGroup* m_names = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QCheckBox* m_reminder = nullptr;
    QPushButton* m_save = nullptr;
};

/// The settings section of the adjustment tool.
inline const QString kAdjustSection = QStringLiteral("Tonevane");
