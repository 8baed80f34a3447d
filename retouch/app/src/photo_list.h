#pragma once

// The photos that the Photo tab offers: those of its folders, or the files that the browser sent. The pane shows
// them; this keeps the list and tells when it changed. For the user-interface thread.

#include <QObject>
#include <QStringList>

namespace retouch {

class PhotoList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Started by the browser, the list is what the browser sends; the folders are not read again.
    void SetStartedByBrowser(bool started) { m_startedByBrowser = started; }

    /// Adds folders whose photos are listed, and lists them.
    void AddPhotoFolders(const QStringList& folders);
    /// The photos of every folder, each once, in folder order and by name within a folder.
    void ScanPhotoFolders();
    /// The picture files among `paths`, in their order, in place of the list.
    void SetPhotoFiles(const QStringList& paths);
    /// Reads the folders again (unless the browser's list is shown) and shows the list afresh.
    void RefreshPhotoList();

    const QStringList& Folders() const { return m_folders; }
    const QStringList& Files() const { return m_files; }
    /// The file at `index`; empty beyond the list.
    QString GetPhotoFile(int index) const { return m_files.value(index); }

    /// The picture files of one folder, sorted by path in any case.
    static QStringList PhotosOfFolder(const QString& folder);

signals:
    /// The list is to be shown afresh.
    void Changed();

private:
    QStringList m_folders;
    QStringList m_files;
    bool m_startedByBrowser = false;
};

} // namespace retouch
