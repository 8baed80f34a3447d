#include "support/file_utilities.h"

#include <pagemodel/file_system.h>
#include <pagemodel/thumbnail.h>
#include <platform/folders.h>
#include <platform/volumes.h>

#include <QDir>

#include <array>

namespace trevant {

namespace {

QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

constexpr std::array kSystemFolders{"/bin",  "/boot", "/dev",  "/etc", "/lib", "/lib64", "/opt", "/proc",
                                    "/root", "/run",  "/sbin", "/srv", "/sys", "/tmp",   "/usr", "/var"};

} // namespace

bool IsProtectedFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString folder = WithoutTrailingSlash(path);
    if (folder == QLatin1String("/"))
        return true;
    for (const char* system : kSystemFolders)
        if (folder == QLatin1String(system))
            return true;
    for (const platform::Volume& volume : platform::MountedVolumes())
        if (WithoutTrailingSlash(volume.mountPoint) == folder)
            return true;
    using platform::UserFolder;
    for (const UserFolder user : {UserFolder::Home, UserFolder::Desktop, UserFolder::Documents, UserFolder::Downloads,
                                  UserFolder::Music, UserFolder::Pictures, UserFolder::Videos})
        if (WithoutTrailingSlash(platform::UserFolderPath(user)) == folder)
            return true;
    return false;
}

void ListFilesRecursive(const QString& folder, QStringList& files)
{
    const auto entries = ListFolderEntries(folder);
    if (!entries)
        return;
    for (const FindRecord& entry : *entries) {
        const QString path = WithoutTrailingSlash(folder) + u'/' + entry.name;
        if (entry.type == FindRecord::Type::Folder)
            ListFilesRecursive(path, files);
        else if (entry.type == FindRecord::Type::File)
            files << path;
    }
}

void MoveRecordIfMoved(const QString& oldPath, const QString& newPath)
{
    if (IsValidPath(oldPath) || !IsValidPath(newPath))
        return;
    if (platform::VolumeOf(newPath).kind != platform::VolumeKind::Fixed)
        return;
    CThumbnail::MoveFileFromDatabase(oldPath, newPath);
}

} // namespace trevant
