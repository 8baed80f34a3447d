#pragma once

// The retouch program's file dialog, for opening a project or a picture and for saving the page as a project or
// exporting it as a picture. In save mode it proposes a name that names no existing file, keeps it in step with
// the chosen type, and offers to keep the camera data of a JPEG export. Before it closes it checks the chosen name
// with the program's own messages. For the user-interface thread.

#include <retouchui/save_flags.h>

#include <QFileDialog>

class QCheckBox;

namespace retouch {

class CDlgFile : public QFileDialog
{
    Q_OBJECT

public:
    /// The file types, in the order of the filter list.
    enum Type { kProject = 1, kBitmap, kJpeg, kPng, kTiff };

    /// `ownPath` is the open document's file, which a save must not write over in the project format while
    /// `ownPathSavable` is false (a project of the former version).
    CDlgFile(bool open, QWidget* parent, const QString& ownPath = {}, bool ownPathSavable = true);

    /// Whether the page is one photo with camera data, so that a JPEG export can keep it; before `Start`.
    void SetExifSourceAvailable(bool available) { m_flags.exifSourceAvailable = available; }
    /// Starts in `folder`, on `type`, with `name` in the name box.
    void Start(const QString& folder, Type type, const QString& name);
    /// The answers for the save that follows an accepted dialog.
    const SaveFlags& Flags() const { return m_flags; }
    Type CurrentType() const;
    /// The extension of the current type, without the dot.
    QString TypeExtension() const;
    /// The chosen file, with the type's extension.
    QString ChosenPath() const { return m_chosen; }
    QCheckBox* ExifBox() const { return m_exif; }

    /// `name` itself when `folder` has no such file, else the first of name(1), name(2), … name(9999) that is free,
    /// before the extension; the name itself when all exist. Any "(" of the base name and what follows it are
    /// dropped first.
    static QString UniqueName(const QString& folder, const QString& name, const QString& extension);

    void accept() override;

private:
    QString NameBoxText() const;
    void SetNameBoxText(const QString& text);
    void OnTypeChanged();
    void ProposeUniqueName();
    /// Runs the checks; false keeps the dialog open.
    bool CheckName();
    void Tell(const QString& text);
    bool Ask(const QString& text);

    bool m_open;
    QString m_ownPath;
    bool m_ownPathSavable;
    QCheckBox* m_exif = nullptr;
    QString m_chosen;
    SaveFlags m_flags;
};

} // namespace retouch
