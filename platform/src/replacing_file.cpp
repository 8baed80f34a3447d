#include <platform/replacing_file.h>

#include "process_identity.h"

#include <platform/file_descriptor.h>
#include <platform/files.h>

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace platform {

/// The new file, which remembers the first write that failed.
class ReplacingFile::WatchedFile : public QFile
{
public:
    explicit WatchedFile(HRESULT& failure) : failure(failure) {}

    HRESULT& failure;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t count = ::write(handle(), data + written, size - written);
            if (count < 0) {
                if (errno == EINTR)
                    continue;
                if (SUCCEEDED(failure))
                    failure = ResultFromErrno();
                return -1;
            }
            written += count;
        }
        return written;
    }
};

namespace {

constexpr qsizetype kLongestExtension = 32;

/// Where a link at `target` finally leads; the target itself if it is no link.
QByteArray ResolveLinks(const QByteArray& target)
{
    QByteArray path = target;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat facts
        {
        };
        if (::lstat(path.constData(), &facts) != 0 || !S_ISLNK(facts.st_mode))
            return path;
        QByteArray destination(facts.st_size > 0 ? facts.st_size : PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.constData(), destination.data(), destination.size());
        if (size < 0)
            return path;
        destination.truncate(size);
        if (!destination.startsWith('/'))
            destination = NativePath(path).parent().child(destination).bytes();
        path = destination;
    }
    return path;
}

/// The process's umask, read where the kernel shows it. Setting it to learn it would let a file that another thread
/// creates in that moment escape it.
std::optional<mode_t> ShownUmask()
{
    FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return std::nullopt;
    std::optional<mode_t> mask;
    char line[256];
    while (!mask && std::fgets(line, sizeof line, status)) {
        unsigned value = 0;
        if (std::sscanf(line, "Umask: %o", &value) == 1)
            mask = mode_t(value & 0777);
    }
    std::fclose(status);
    return mask;
}

mode_t CreationMode()
{
    if (const std::optional<mode_t> mask = ShownUmask())
        return 0666 & ~*mask;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// The attribute that marks a work file. Its value is "pictavo-work HOST BOOT PID START NAME": the machine, its boot,
/// the writer's process and when it started, and the name that the file was given.
constexpr char kWorkMark[] = "user.pictavo.work";
constexpr char kWorkMarkStart[] = "pictavo-work";

void MarkAsWorkFile(int descriptor, const QByteArray& name)
{
    const QByteArray mark = QByteArray(kWorkMarkStart) + ' ' + ProcessIdentity() + ' ' + name;
    // A volume without such attributes leaves the file unmarked: it is then never taken for one of ours.
    ::fsetxattr(descriptor, kWorkMark, mark.constData(), size_t(mark.size()), 0);
}

void MarkByPath(const NativePath& path)
{
    const QByteArray mark = QByteArray(kWorkMarkStart) + ' ' + ProcessIdentity() + ' ' + path.name();
    ::lsetxattr(path.c_str(), kWorkMark, mark.constData(), size_t(mark.size()), 0);
}

/// Whether the mark names a writer of this machine that has ended, and the file still has the name it was given.
bool IsAbandoned(const QByteArray& mark, const QByteArray& name)
{
    const QList<QByteArray> fields = mark.split(' ');
    if (fields.size() < 6 || fields[0] != kWorkMarkStart)
        return false;
    const qsizetype nameStart =
        fields[0].size() + fields[1].size() + fields[2].size() + fields[3].size() + fields[4].size() + 5;
    if (mark.mid(nameStart) != name)
        return false;
    return HasEnded(fields[1], fields[2], fields[3], fields[4]);
}

/// Whether the kernel lets this process name an open file directly. Older kernels allow it only to processes with a
/// right that few have, and then say ENOENT.
std::atomic<bool> g_directLinks{true};

/// Gives an open nameless file a name; fails with `EEXIST` where the name is taken.
int LinkDescriptor(int descriptor, const NativePath& path)
{
    // The direct way spares the walk through /proc, which costs as much again as the link itself.
    if (g_directLinks.load(std::memory_order_relaxed)) {
        if (::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != ENOENT && errno != EPERM)
            return -1;
        // ENOENT may also mean that the folder has gone; /proc then says so again.
        if (errno == EPERM || ::access("/proc/self/fd", F_OK) == 0)
            g_directLinks.store(false, std::memory_order_relaxed);
    }
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

/// Whether the file at `path` is a work file under the name that it was given. What replaces a work file is that work
/// file, so that a writer killed then still leaves a marked file.
bool IsWorkFile(const NativePath& path)
{
    char mark[1024];
    const ssize_t size = ::lgetxattr(path.c_str(), kWorkMark, mark, sizeof mark);
    return size > 0 && QByteArray(mark, size).endsWith(' ' + path.name());
}

HRESULT SyncFolder(const NativePath& folder)
{
    const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor || ::fsync(descriptor.get()) != 0)
        return ResultFromErrno();
    return S_OK;
}

} // namespace

ReplacingFile::ReplacingFile(const NativePath& target, const ReplacingOptions& options)
    : m_target(options.followLink ? NativePath(ResolveLinks(target.bytes())) : target), m_options(options)
{
    const QByteArray name = m_target.name();
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 ? name.mid(dot).left(kLongestExtension) : QByteArray();
    // The hidden name must fit where the target's did: a dot, the stem, ".XXXXXX" and the extension.
    const QByteArray stem = name.left(dot > 0 ? dot : name.size()).left(NAME_MAX - 8 - extension.size() - 1);
    const mode_t mode = options.mode ? mode_t(*options.mode) : CreationMode();
    int descriptor = options.named ? -1 : ::open(m_target.parent().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (descriptor >= 0) {
        m_nameless = true;
    } else if (!options.named && (errno == ENOENT || errno == EACCES || errno == EROFS || errno == ENOSPC ||
                                  errno == EDQUOT || errno == ENOTDIR)) {
        m_failure = ResultFromErrno();
        return;
    } else {
        // A volume without nameless files.
        QByteArray pattern = m_target.parent().child("." + stem + ".XXXXXX" + extension).bytes();
        descriptor = ::mkostemps(pattern.data(), int(extension.size()), O_CLOEXEC);
        if (descriptor < 0) {
            m_failure = ResultFromErrno();
            return;
        }
        m_temporary = pattern;
        MarkAsWorkFile(descriptor, NativePath(pattern).name());
        ::fchmod(descriptor, mode);
    }
    m_descriptor = FileDescriptor(descriptor);
}

ReplacingFile::~ReplacingFile()
{
    if (m_file)
        m_file->close();
    m_descriptor = FileDescriptor();
    if (!m_temporary.bytes().isEmpty())
        ::unlink(m_temporary.c_str());
}

HRESULT ReplacingFile::status() const
{
    return m_failure;
}

QFile& ReplacingFile::file()
{
    if (!m_file) {
        m_file = std::make_unique<WatchedFile>(m_failure);
        // The descriptor stays ours: it outlives the file object when the caller keeps it open after the commit.
        if (m_descriptor &&
            !m_file->open(m_descriptor.get(), QIODevice::ReadWrite | QIODevice::Unbuffered,
                          QFileDevice::DontCloseHandle) &&
            SUCCEEDED(m_failure))
            m_failure = E_FAIL;
    }
    return *m_file;
}

HRESULT ReplacingFile::finishTemporary()
{
    if (FAILED(m_failure))
        return m_failure;
    if (!m_descriptor || (m_file && !m_file->isOpen()))
        return E_HANDLE;
    // A writer that opened the named file by its path may have put another in its place.
    FileDescriptor current;
    if (!m_nameless) {
        current = FileDescriptor(::open(m_temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
        if (!current)
            return ResultFromErrno();
    }
    const int descriptor = m_nameless ? m_descriptor.get() : current.get();
    if (m_options.keepMode) {
        struct stat facts
        {
        };
        if (::stat(m_target.c_str(), &facts) == 0 && ::fchmod(descriptor, facts.st_mode & 07777) != 0)
            return ResultFromErrno();
    }
    if (m_options.flush && ::fsync(descriptor) != 0)
        return ResultFromErrno();
    // A nameless file learns what it replaces only once its name is found taken.
    if (!m_nameless)
        m_replacesWorkFile = IsWorkFile(m_target);
    return S_OK;
}

/// Gives the nameless file the target's name, or, where that is taken and may be replaced, a marked hidden name
/// that then replaces it.
HRESULT ReplacingFile::linkInPlace()
{
    if (LinkDescriptor(m_descriptor.get(), m_target) == 0) {
        m_linkedAsNew = true;
        return S_OK;
    }
    if (errno != EEXIST || !m_options.replace)
        return ResultFromErrno();
    m_replacesWorkFile = IsWorkFile(m_target);
    const QByteArray name = m_target.name();
    const QByteArray stem = name.left(NAME_MAX - 16);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray hidden =
            "." + stem + "." + QByteArray::number(uint32_t(::getpid()), 36) + QByteArray::number(attempt, 36);
        MarkAsWorkFile(m_descriptor.get(), hidden);
        const NativePath temporary = m_target.parent().child(hidden);
        if (LinkDescriptor(m_descriptor.get(), temporary) != 0) {
            if (errno == EEXIST)
                continue;
            return ResultFromErrno();
        }
        m_temporary = temporary;
        m_nameless = false;
        return renameInPlace();
    }
    return E_ALREADY_EXISTS;
}

HRESULT ReplacingFile::renameInPlace()
{
    if (m_options.replace) {
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return ResultFromErrno();
    } else if (const HRESULT hr = RenameWithoutReplacing(m_temporary, m_target); FAILED(hr)) {
        return hr;
    }
    m_temporary = QByteArray();
    return S_OK;
}

HRESULT ReplacingFile::commit()
{
    FileDescriptor opened;
    return commitKeepingOpen(opened);
}

HRESULT ReplacingFile::commitKeepingOpen(FileDescriptor& opened)
{
    if (m_temporary.bytes().isEmpty() && !m_nameless)
        return FAILED(m_failure) ? m_failure : E_HANDLE;
    if (const HRESULT hr = finishTemporary(); FAILED(hr))
        return hr;
    if (const HRESULT hr = m_nameless ? linkInPlace() : renameInPlace(); FAILED(hr))
        return hr;
    m_nameless = false;
    // The file is in place under its own name: the mark has done its work, unless that name is a work file's. A
    // nameless file that took a free name never had one.
    if (m_replacesWorkFile)
        MarkByPath(m_target);
    else if (!m_linkedAsNew)
        ::lremovexattr(m_target.c_str(), kWorkMark);
    if (m_file)
        m_file->close();
    opened = std::move(m_descriptor);
    if (m_options.flush)
        SyncFolder(m_target.parent());
    return S_OK;
}

uint32_t NewFileMode()
{
    return CreationMode();
}

int RemoveAbandonedWorkFiles(const NativePath& folder)
{
    const FileDescriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        return 0;
    DIR* listing = ::fdopendir(::dup(opened.get()));
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith('.') || name == "." || name == "..")
            continue;
        struct stat facts
        {
        };
        if (::fstatat(opened.get(), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(facts.st_mode) ||
            facts.st_uid != ::geteuid())
            continue;
        const FileDescriptor file(
            ::openat(opened.get(), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (!file)
            continue;
        char mark[1024];
        const ssize_t size = ::fgetxattr(file.get(), kWorkMark, mark, sizeof mark);
        if (size <= 0 || !IsAbandoned(QByteArray(mark, size), name))
            continue;
        // The same file still has that name: nothing came in its place meanwhile.
        struct stat now
        {
        };
        if (::fstatat(opened.get(), entry->d_name, &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_ino != facts.st_ino ||
            now.st_dev != facts.st_dev || ::unlinkat(opened.get(), entry->d_name, 0) != 0)
            continue;
        ++removed;
        // A work file that is a database has its journal beside it, which has no mark of its own.
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const QByteArray neighbour = name + suffix;
            struct stat beside
            {
            };
            if (::fstatat(opened.get(), neighbour.constData(), &beside, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(beside.st_mode) && beside.st_uid == ::geteuid())
                ::unlinkat(opened.get(), neighbour.constData(), 0);
        }
    }
    ::closedir(listing);
    return removed;
}

HRESULT WriteWholeFile(const NativePath& path, QByteArrayView contents, const ReplacingOptions& options)
{
    ReplacingFile out(path, options);
    if (FAILED(out.status()))
        return out.status();
    if (out.file().write(contents.data(), contents.size()) != contents.size())
        return FAILED(out.status()) ? out.status() : E_FAIL;
    return out.commit();
}

HRESULT CopyWholeFile(const NativePath& from, const NativePath& to, ReplacingOptions options)
{
    const FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!source)
        return ResultFromErrno();
    struct stat facts
    {
    };
    if (::fstat(source.get(), &facts) != 0)
        return ResultFromErrno();
    if (!S_ISREG(facts.st_mode))
        return S_ISDIR(facts.st_mode) ? E_ACCESSDENIED : E_INVALIDARG;

    options.keepMode = false;
    ReplacingFile out(to, options);
    if (FAILED(out.status()))
        return out.status();
    QFile& file = out.file();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(source.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return ResultFromErrno();
        }
        if (count == 0)
            break;
        if (file.write(buffer, count) != count)
            return FAILED(out.status()) ? out.status() : E_FAIL;
    }
    const int descriptor = file.handle();
    if (::fchmod(descriptor, facts.st_mode & 07777) != 0)
        return ResultFromErrno();
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(descriptor, times) != 0)
        return ResultFromErrno();
    return out.commit();
}

} // namespace platform
