#include "photo_list.h"

#include "file_list.h"

#include <retouchdoc/settings.h>

#include <QDir>

#include <algorithm>

namespace retouch {

QStringList PhotoList::PhotosOfFolder(const QString& folder)
{
    QStringList photos;
    if (folder.isEmpty())
        return photos;
    const QDir dir(folder);
    // Regular files only: a pipe or a device named like a photo is no photo.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (file.isFile() && IsSupportedImage(file.fileName()))
            photos << file.absoluteFilePath();
    }
    std::stable_sort(photos.begin(), photos.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return photos;
}

void PhotoList::AddPhotoFolders(const QStringList& folders)
{
    m_folders << folders;
    ScanPhotoFolders();
    emit Changed();
}

void PhotoList::ScanPhotoFolders()
{
    // The list is built afresh, so that the photos of a folder listed before do not appear twice.
    m_files.clear();
    QStringList seen;
    for (const QString& folder : m_folders) {
        const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
        if (seen.contains(clean))
            continue;
        seen << clean;
        m_files << PhotosOfFolder(folder);
    }
}

void PhotoList::SetPhotoFiles(const QStringList& paths)
{
    m_files = FilterSupportedImages(paths);
    RefreshPhotoList();
}

void PhotoList::RefreshPhotoList()
{
    if (!m_startedByBrowser)
        ScanPhotoFolders();
    emit Changed();
}

} // namespace retouch
