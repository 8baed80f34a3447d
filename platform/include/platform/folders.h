#pragma once

#include <platform/result.h>

#include <QString>

/// Where things lie. Paths have no slash at their end. Any thread may call.
namespace platform {

/// The folder of the running program, with all libraries and plug-ins. Nothing is written there.
PICTAVO_API QString ProgramFolder();

/// Makes `ProgramFolder` give `folder` in this process from now on, so that a test can run from a program folder of
/// its own. Call it before anything is loaded.
PICTAVO_API void SetProgramFolder(const QString& folder);

/// The folders that the suite writes to, made on demand: `pictavo` in the user's XDG folders, or `PICTAVO_HOME` itself.
PICTAVO_API QString ConfigFolder();
PICTAVO_API QString DataFolder();
PICTAVO_API QString StateFolder();
PICTAVO_API QString CacheFolder();

/// Locks, sockets and shared memory: a folder that only the user may enter, the same for all programs of the user
/// and home.
PICTAVO_API QString RuntimeFolder();

/// Temporary files, in a folder of this process's own that only the user may enter. It goes when the process ends
/// normally; its name tells its process, so that a later start removes it after a crash or a kill.
PICTAVO_API QString PrivateTempFolder();

/// Removes the private temporary folders of this user whose process has ended, and nothing else: any other folder, or
/// one whose process runs on, stays. Gives how many went. Every program calls it as it starts.
PICTAVO_API int RemoveAbandonedPrivateFolders();

enum class UserFolder { Home, Desktop, Documents, Downloads, Music, Pictures, Videos };

/// One of the user's XDG folders. It need not exist.
PICTAVO_API QString UserFolderPath(UserFolder folder);

/// A new, empty folder in the private temporary folder, removed with all that it holds when the object goes.
class PICTAVO_API ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    Q_DISABLE_COPY_MOVE(ScratchFolder)

    /// Whether the folder could be made. If not, the paths below name nothing that can be created.
    HRESULT status() const { return m_status; }
    const QString& path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + u'/' + name; }

private:
    QString m_path;
    HRESULT m_status = S_OK;
};

} // namespace platform
