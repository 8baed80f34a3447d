#include <platform/files.h>

#include <platform/file_descriptor.h>
#include <platform/replacing_file.h>

#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

int64_t Nanoseconds(const statx_timestamp& time)
{
    return time.tv_sec * int64_t(1'000'000'000) + time.tv_nsec;
}

FileKind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISLNK(mode))
        return FileKind::Link;
    return FileKind::Special;
}

/// A rename that never replaces, where the volume cannot do that in one step: a hard link for a file, else a test
/// just before the rename.
int RenameWithoutReplacingSlowly(const char* from, const char* to)
{
    struct stat facts
    {
    };
    if (::lstat(from, &facts) != 0)
        return -1;
    if (S_ISREG(facts.st_mode) && ::link(from, to) == 0) {
        if (::unlink(from) == 0)
            return 0;
        const int error = errno;
        ::unlink(to);
        errno = error;
        return -1;
    }
    if (errno == EEXIST)
        return -1;
    if (::lstat(to, &facts) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from, to);
}

HRESULT RemoveContents(int folder, dev_t device);

HRESULT RemoveEntry(int parent, const char* name, dev_t device)
{
    struct stat facts
    {
    };
    if (::fstatat(parent, name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? S_OK : ResultFromErrno();
    if (!S_ISDIR(facts.st_mode))
        return ::unlinkat(parent, name, 0) == 0 || errno == ENOENT ? S_OK : ResultFromErrno();
    if (facts.st_dev != device)
        return E_NOT_SAME_DEVICE;
    const FileDescriptor folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder)
        return ResultFromErrno();
    if (const HRESULT hr = RemoveContents(folder.get(), device); FAILED(hr))
        return hr;
    return ::unlinkat(parent, name, AT_REMOVEDIR) == 0 || errno == ENOENT ? S_OK : ResultFromErrno();
}

HRESULT RemoveContents(int folder, dev_t device)
{
    const int copy = ::dup(folder);
    if (copy < 0)
        return ResultFromErrno();
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return ResultFromErrno();
    }
    HRESULT result = S_OK;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (const HRESULT hr = RemoveEntry(folder, entry->d_name, device); FAILED(hr) && SUCCEEDED(result))
            result = hr;
    }
    ::closedir(listing);
    return result;
}

} // namespace

std::optional<FileFacts> Examine(const NativePath& path, Links links)
{
    struct statx facts
    {
    };
    const int flags = AT_STATX_SYNC_AS_STAT | (links == Links::DoNotFollow ? AT_SYMLINK_NOFOLLOW : 0);
    if (::statx(AT_FDCWD, path.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID, &facts) != 0)
        return std::nullopt;
    FileFacts result;
    result.kind = KindOf(facts.stx_mode);
    result.identity = {makedev(facts.stx_dev_major, facts.stx_dev_minor), facts.stx_ino};
    result.size = static_cast<int64_t>(facts.stx_size);
    result.permissions = facts.stx_mode & 07777;
    result.modifiedNs = Nanoseconds(facts.stx_mtime);
    result.accessedNs = Nanoseconds(facts.stx_atime);
    result.createdNs = (facts.stx_mask & STATX_BTIME) ? Nanoseconds(facts.stx_btime) : result.modifiedNs;
    if (facts.stx_mask & STATX_MNT_ID)
        result.mount = facts.stx_mnt_id;
    return result;
}

bool IsNameTaken(const NativePath& path)
{
    struct stat facts
    {
    };
    return ::lstat(path.c_str(), &facts) == 0;
}

bool IsReadOnly(const NativePath& path)
{
    struct stat facts
    {
    };
    if (::stat(path.c_str(), &facts) != 0)
        return false;
    return (facts.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool IsSameFile(const NativePath& first, const NativePath& second)
{
    struct stat a
    {
    };
    struct stat b
    {
    };
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

HRESULT ReadWholeFile(const NativePath& path, QByteArray& contents)
{
    // O_NONBLOCK keeps a pipe without a writer from holding us up; it is refused below.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!file)
        return ResultFromErrno();
    struct stat facts
    {
    };
    if (::fstat(file.get(), &facts) != 0)
        return ResultFromErrno();
    if (S_ISDIR(facts.st_mode))
        return E_ACCESSDENIED;
    if (!S_ISREG(facts.st_mode))
        return E_INVALIDARG;
    QByteArray bytes;
    bytes.reserve(facts.st_size);
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return ResultFromErrno();
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }
    contents = std::move(bytes);
    return S_OK;
}

HRESULT RenameWithoutReplacing(const NativePath& from, const NativePath& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return S_OK;
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        if (RenameWithoutReplacingSlowly(from.c_str(), to.c_str()) == 0)
            return S_OK;
    }
    return ResultFromErrno();
}

HRESULT FlushVolume(const NativePath& path)
{
    const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::syncfs(folder.get()) != 0)
        return ResultFromErrno();
    return S_OK;
}

HRESULT MoveWithoutReplacing(const NativePath& from, const NativePath& to)
{
    const HRESULT renamed = RenameWithoutReplacing(from, to);
    if (renamed != E_NOT_SAME_DEVICE)
        return renamed;
    const std::optional<FileFacts> facts = Examine(from, Links::DoNotFollow);
    if (!facts)
        return ResultFromErrno();
    if (facts->kind != FileKind::Regular)
        return E_NOT_SAME_DEVICE;
    ReplacingOptions options;
    options.replace = false;
    options.followLink = false;
    if (const HRESULT hr = CopyWholeFile(from, to, options); FAILED(hr))
        return hr;
    if (::unlink(from.c_str()) != 0) {
        // The copy stays: a file in two places loses nothing, one in none would.
        return ResultFromErrno();
    }
    return S_OK;
}

HRESULT RemoveTree(const NativePath& path)
{
    struct stat facts
    {
    };
    if (::lstat(path.c_str(), &facts) != 0)
        return ResultFromErrno();
    const NativePath parent = path.parent();
    const FileDescriptor folder(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        return ResultFromErrno();
    const HRESULT hr = RemoveEntry(folder.get(), path.name().constData(), facts.st_dev);
    return hr;
}

bool HasExtension(const QString& path, std::initializer_list<QLatin1String> extensions)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0 || path.indexOf(u'/', dot) >= 0)
        return false;
    const QStringView suffix = QStringView(path).sliced(dot + 1);
    // Only letters beyond ASCII may become others, or more than one, in small letters.
    if (std::ranges::any_of(suffix, [](QChar c) { return c.unicode() >= 0x80; })) {
        const QString lower = QFileInfo(path).suffix().toLower();
        return std::ranges::any_of(extensions, [&](QLatin1String extension) { return lower == extension; });
    }
    return std::ranges::any_of(
        extensions, [&](QLatin1String extension) { return suffix.compare(extension, Qt::CaseInsensitive) == 0; });
}

} // namespace platform
