#include <platform/trash.h>

#include <platform/file_descriptor.h>
#include <platform/files.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

struct TrashFolder
{
    QByteArray path;
    /// The folder that the recorded paths are relative to; empty for the home trash, which records full paths.
    QByteArray top;
};

bool MakeFolder(const QByteArray& path, mode_t mode)
{
    if (::mkdir(path.constData(), mode) == 0)
        return true;
    struct stat facts
    {
    };
    return errno == EEXIST && ::lstat(path.constData(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
           facts.st_uid == ::geteuid();
}

bool MakeTrashFolders(const QByteArray& trash)
{
    return MakeFolder(trash, 0700) && MakeFolder(trash + "/files", 0700) && MakeFolder(trash + "/info", 0700);
}

QByteArray HomeTrash()
{
    QByteArray data = qgetenv("XDG_DATA_HOME");
    if (!data.startsWith('/'))
        data = QFile::encodeName(QDir::homePath()) + "/.local/share";
    return data + "/Trash";
}

/// The highest folder above `path` that lies on its volume.
QByteArray TopOfVolume(const QByteArray& path, dev_t device)
{
    QByteArray top = path;
    while (top != "/") {
        const QByteArray parent = NativePath(top).parent().bytes();
        struct stat facts
        {
        };
        if (::stat(parent.constData(), &facts) != 0 || facts.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

std::optional<TrashFolder> TrashFor(const QByteArray& path, dev_t device)
{
    const QByteArray home = HomeTrash();
    QDir().mkpath(QFile::decodeName(NativePath(home).parent().bytes()));
    struct stat facts
    {
    };
    if (::stat(NativePath(home).parent().c_str(), &facts) == 0 && facts.st_dev == device) {
        if (MakeTrashFolders(home))
            return TrashFolder{home, {}};
        return std::nullopt;
    }
    const QByteArray top = TopOfVolume(NativePath(path).parent().bytes(), device);
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray shared = (top == "/" ? QByteArray() : top) + "/.Trash";
    // A shared trash counts only if it is a real folder with the sticky bit, so that no one can take another's.
    if (::lstat(shared.constData(), &facts) == 0 && S_ISDIR(facts.st_mode) && (facts.st_mode & S_ISVTX) &&
        MakeTrashFolders(shared + '/' + uid))
        return TrashFolder{shared + '/' + uid, top};
    const QByteArray own = (top == "/" ? QByteArray() : top) + "/.Trash-" + uid;
    if (MakeTrashFolders(own))
        return TrashFolder{own, top};
    return std::nullopt;
}

/// `name`, then "name.2", "name.3", ... with the number before the extension of a file.
QByteArray Candidate(const QByteArray& name, int attempt)
{
    if (attempt == 1)
        return name;
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray number = ' ' + QByteArray::number(attempt);
    return dot > 0 ? name.left(dot) + number + name.mid(dot) : name + number;
}

} // namespace

HRESULT MoveToTrash(const QString& path)
{
    const QByteArray full = QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath()));
    struct stat facts
    {
    };
    if (::lstat(full.constData(), &facts) != 0)
        return ResultFromErrno();
    const std::optional<TrashFolder> trash = TrashFor(full, facts.st_dev);
    if (!trash)
        return E_NOT_SUPPORTED;
    // The trash must not be thrown into itself.
    if (trash->path == full || trash->path.startsWith(full + '/'))
        return E_INVALIDARG;

    const QByteArray recorded = trash->top.isEmpty() || trash->top == "/" ? full : full.mid(trash->top.size() + 1);
    const QByteArray info = "[Trash Info]\nPath=" + recorded.toPercentEncoding("/") +
                            "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).left(19).toLatin1() +
                            '\n';
    const QByteArray name = NativePath(full).name();
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QByteArray candidate = Candidate(name, attempt);
        const QByteArray infoPath = trash->path + "/info/" + candidate + ".trashinfo";
        // The info file is made first and exclusively: it reserves the name among all who trash at once.
        const FileDescriptor file(::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file) {
            if (errno == EEXIST)
                continue;
            return ResultFromErrno();
        }
        if (::write(file.get(), info.constData(), info.size()) != info.size() || ::fsync(file.get()) != 0) {
            const HRESULT hr = ResultFromErrno();
            ::unlink(infoPath.constData());
            return hr;
        }
        const HRESULT moved = RenameWithoutReplacing(NativePath(full), NativePath(trash->path + "/files/" + candidate));
        if (moved == E_ALREADY_EXISTS) {
            ::unlink(infoPath.constData());
            continue;
        }
        if (FAILED(moved)) {
            ::unlink(infoPath.constData());
            return moved == E_NOT_SAME_DEVICE ? E_NOT_SUPPORTED : moved;
        }
        return S_OK;
    }
    return E_FAIL;
}

} // namespace platform
