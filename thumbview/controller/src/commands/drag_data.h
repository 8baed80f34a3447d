#pragma once

// What a drag of thumbnails carries: the files as `text/uri-list`, and the folders they come from in the suite's
// private folder-path format. The data is made when a drop target first asks for it, which tells the view whether
// the files were taken. For the user-interface thread.

#include <QMimeData>
#include <QSize>
#include <QStringList>

namespace trevant {

/// The private format of the folders of a drag: each path, with a slash at its end, followed by a zero byte, and
/// one more zero byte at the end.
inline const QString kFolderPathFormat = QStringLiteral("application/x-pictavo-browser-folderpath");

/// One dragged entry: its folder, its name, and whether it is a folder's own entry (whose name is ".").
struct DragEntry
{
    QString folder;
    QString name;
    bool isFolderEntry = false;
};

struct DragLists
{
    QStringList files;
    QStringList folders;
};

/// The files and folders of a drag, in the order of the selection. Each entry has its own full path; a folder
/// joins the folder list where the folder changes along the selection.
DragLists MakeDragLists(const std::vector<DragEntry>& entries);

/// The size of the picture under the cursor: within 80 x 60, upright pictures 60 high.
QSize DragImageSize(QSize original);

/// The data of one drag.
class CDragDataSource : public QMimeData
{
    Q_OBJECT

public:
    explicit CDragDataSource(DragLists lists);

    QStringList formats() const override;
    bool hasFormat(const QString& format) const override;

    /// Whether a drop target has asked for the files.
    bool WasRendered() const { return m_rendered; }
    const DragLists& Lists() const { return m_lists; }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override;

private:
    DragLists m_lists;
    mutable bool m_rendered = false;
};

/// Whether a file of the drag no longer exists where it was, so that a file manager has moved it.
bool AnyDraggedFileGone(const QStringList& files);

} // namespace trevant
