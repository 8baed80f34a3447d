#include "transfer.h"

#include "volume_writeback.h"

#include <platform/file_descriptor.h>
#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace fileops {
namespace {

using platform::FileDescriptor;
using platform::NativePath;

/// Large enough to keep the disk busy, small enough that a request to stop is seen within a fraction of a second.
constexpr size_t kPieceBytes = size_t(4) << 20;

std::function<void()>& PieceHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<int(const NativePath&)>& VolumeFlush()
{
    static std::function<int(const NativePath&)> flush;
    return flush;
}

/// Whether a failure to set permissions or times only says that the volume cannot keep them, as FAT cannot.
bool VolumeCannotKeep(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

/// Writes all of `size` bytes at `offset`.
bool WriteAllAt(int descriptor, const char* data, size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t count = ::pwrite(descriptor, data, size, offset);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += count;
        size -= size_t(count);
        offset += count;
    }
    return true;
}

/// Copies bytes from `offset` up to `end` between two open files, each to its own place, in pieces, in the kernel
/// where it can. `offset` tells how far it came; it stops early where the source ends sooner.
class RangeCopier
{
public:
    RangeCopier(int from, int to, const StopRequest& stop) : m_from(from), m_to(to), m_stop(stop) {}

    TransferResult copy(off_t& offset, off_t end)
    {
        while (offset < end) {
            if (m_stop && m_stop())
                return {Outcome::Cancelled};
            const size_t wanted = size_t(std::min<off_t>(end - offset, off_t(kPieceBytes)));
            ssize_t count = 0;
            if (m_inKernel) {
                off_t in = offset;
                off_t out = offset;
                count = ::copy_file_range(m_from, &in, m_to, &out, wanted, 0);
                if (count < 0 && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                    m_inKernel = false;
                    continue;
                }
            } else {
                if (!m_buffer)
                    m_buffer = std::make_unique<char[]>(kPieceBytes);
                count = ::pread(m_from, m_buffer.get(), wanted, offset);
                if (count > 0 && !WriteAllAt(m_to, m_buffer.get(), size_t(count), offset))
                    return TransferResult::fromErrno(errno);
            }
            if (count < 0) {
                if (errno == EINTR)
                    continue;
                return TransferResult::fromErrno(errno);
            }
            if (count == 0)
                return {};
            offset += count;
            if (PieceHook())
                PieceHook()();
        }
        return {};
    }

private:
    const int m_from;
    const int m_to;
    const StopRequest& m_stop;
    bool m_inKernel = true;
    std::unique_ptr<char[]> m_buffer;
};

/// Whether a file may have holes: it takes less room than its length. One that does not is copied whole, without
/// asking the volume where its data lies.
bool MayBeSparse(const struct stat& facts)
{
    return facts.st_blocks < facts.st_size / 512;
}

/// Copies the contents from one open file to a new, empty one. Only the parts that hold data are copied, so that the
/// holes of a sparse file stay holes, where the volume tells where they are.
TransferResult CopyContents(int from, int to, const struct stat& facts, const StopRequest& stop)
{
    off_t size = facts.st_size;
    RangeCopier copier(from, to, stop);
    if (!MayBeSparse(facts)) {
        off_t offset = 0;
        if (const TransferResult copied = copier.copy(offset, size); copied.outcome != Outcome::Done)
            return copied;
        // The new file ends where its data does, also where the source ended sooner than it said.
        return {};
    }
    off_t offset = 0;
    off_t written = 0;
    while (offset < size) {
        off_t data = ::lseek(from, offset, SEEK_DATA);
        off_t hole = size;
        if (data < 0) {
            if (errno == ENXIO)
                break; // Only a hole is left.
            if (errno != EINVAL && errno != EOPNOTSUPP)
                return TransferResult::fromErrno(errno);
            data = offset;
        } else if (const off_t next = ::lseek(from, data, SEEK_HOLE); next > data) {
            hole = std::min(next, size);
        }
        offset = data;
        if (const TransferResult copied = copier.copy(offset, hole); copied.outcome != Outcome::Done)
            return copied;
        written = offset;
        if (offset < hole) {
            size = offset; // The source ended sooner than it said.
            break;
        }
    }
    // The length, with the hole at its end.
    if (written != size && ::ftruncate(to, size) != 0)
        return TransferResult::fromErrno(errno);
    return {};
}

/// Opens a regular file for reading without waiting on a pipe or following a link.
FileDescriptor OpenSource(const NativePath& path, struct stat& facts, TransferResult& failure)
{
    FileDescriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (!source) {
        failure = TransferResult::fromErrno(errno == ELOOP ? ENOTSUP : errno);
        return {};
    }
    if (::fstat(source.get(), &facts) != 0) {
        failure = TransferResult::fromErrno(errno);
        return {};
    }
    if (!S_ISREG(facts.st_mode)) {
        failure = TransferResult::fromErrno(S_ISDIR(facts.st_mode) ? EISDIR : ENOTSUP);
        return {};
    }
    return source;
}

/// Gives the copy the source's permissions, unless it has them already, and times, where the volume can keep them.
TransferResult KeepModeAndTimes(int descriptor, const struct stat& facts, bool hasMode)
{
    if (!hasMode && ::fchmod(descriptor, facts.st_mode & 01777) != 0 && !VolumeCannotKeep(errno))
        return TransferResult::fromErrno(errno);
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(descriptor, times) != 0 && !VolumeCannotKeep(errno))
        return TransferResult::fromErrno(errno);
    return {};
}

TransferResult CopyRegularFile(const NativePath& from, const NativePath& to, const CopyOptions& options,
                               const StopRequest& stop)
{
    struct stat facts
    {
    };
    TransferResult failure;
    const FileDescriptor source = OpenSource(from, facts, failure);
    if (!source)
        return failure;

    platform::ReplacingOptions replacing;
    replacing.replace = options.replace;
    replacing.followLink = false;
    replacing.keepMode = false;
    replacing.flush = options.flush;
    replacing.mode = options.newFileMode;
    platform::ReplacingFile out(to, replacing);
    if (FAILED(out.status()))
        return TransferResult::fromResult(out.status());
    const int descriptor = out.descriptor();
    if (const TransferResult copied = CopyContents(source.get(), descriptor, facts, stop);
        copied.outcome != Outcome::Done)
        return copied;
    const bool hasMode =
        options.newFileModeStands && options.newFileMode && (facts.st_mode & 01777) == *options.newFileMode;
    if (const TransferResult kept = KeepModeAndTimes(descriptor, facts, hasMode); kept.outcome != Outcome::Done)
        return kept;
    if (!options.writeback) {
        if (const HRESULT hr = out.commit(); FAILED(hr))
            return TransferResult::fromResult(hr);
        return {};
    }
    FileDescriptor opened;
    if (const HRESULT hr = out.commitKeepingOpen(opened); FAILED(hr))
        return TransferResult::fromResult(hr);
    options.writeback->take(std::move(opened), facts.st_size);
    return {};
}

/// A link made in one step under its final name; only a replacement passes through a hidden name, for the moment
/// between making the link and renaming it. A link can carry no mark, so nothing is ever written into one.
TransferResult CopyLink(const NativePath& from, const NativePath& to, const CopyOptions& options)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(from.c_str(), target.data(), size_t(target.size()));
    if (size < 0)
        return TransferResult::fromErrno(errno);
    target.truncate(size);

    if (::symlink(target.constData(), to.c_str()) != 0) {
        if (errno != EEXIST)
            return TransferResult::fromErrno(errno);
        if (!options.replace)
            return {Outcome::Failed, E_ALREADY_EXISTS, EEXIST};
        QByteArray temporary;
        for (int attempt = 0;; ++attempt) {
            const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate(), 36);
            temporary = to.parent().child("." + to.name().left(NAME_MAX - 16) + "." + suffix).bytes();
            if (::symlink(target.constData(), temporary.constData()) == 0)
                break;
            if (errno != EEXIST || attempt > 100)
                return TransferResult::fromErrno(errno);
        }
        if (::rename(temporary.constData(), to.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.constData());
            return TransferResult::fromErrno(error);
        }
    }
    struct stat facts
    {
    };
    if (::lstat(from.c_str(), &facts) == 0) {
        const timespec times[2] = {facts.st_atim, facts.st_mtim};
        ::utimensat(AT_FDCWD, to.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    return {};
}

} // namespace

TransferResult TransferResult::fromErrno(int error)
{
    return {Outcome::Failed, platform::ResultFromErrno(error), error};
}

TransferResult TransferResult::fromResult(HRESULT code)
{
    return {Outcome::Failed, code, 0};
}

TransferResult CopyEntry(const NativePath& from, const NativePath& to, const CopyOptions& options,
                         const StopRequest& stop)
{
    std::optional<platform::FileKind> kind = options.kind;
    if (!kind) {
        const std::optional<platform::FileFacts> facts = platform::Examine(from, platform::Links::DoNotFollow);
        if (!facts)
            return TransferResult::fromErrno(errno);
        kind = facts->kind;
    }
    switch (*kind) {
    case platform::FileKind::Link:
        return CopyLink(from, to, options);
    case platform::FileKind::Regular:
        return CopyRegularFile(from, to, options, stop);
    case platform::FileKind::Folder:
        return TransferResult::fromErrno(EISDIR);
    case platform::FileKind::Special:
        break;
    }
    return TransferResult::fromErrno(ENOTSUP);
}

TransferResult MoveEntry(const NativePath& from, const NativePath& to, bool replace, const StopRequest& stop)
{
    const HRESULT renamed = replace ? (::rename(from.c_str(), to.c_str()) == 0 ? S_OK : platform::ResultFromErrno())
                                    : platform::RenameWithoutReplacing(from, to);
    if (SUCCEEDED(renamed))
        return {};
    if (renamed != E_NOT_SAME_DEVICE)
        return {Outcome::Failed, renamed, errno};

    CopyOptions options;
    options.replace = replace;
    options.flush = true;
    if (const TransferResult copied = CopyEntry(from, to, options, stop); copied.outcome != Outcome::Done)
        return copied;
    // Should the source refuse to go, the copy stays: a file in two places loses nothing.
    if (::unlink(from.c_str()) != 0)
        return TransferResult::fromErrno(errno);
    return {};
}

TransferResult CopyToNewFile(const NativePath& from, const NativePath& to, const StopRequest& stop)
{
    struct stat facts
    {
    };
    TransferResult failure;
    const FileDescriptor source = OpenSource(from, facts, failure);
    if (!source)
        return failure;
    // A taken name is found before the copy, not after it; the commit still never replaces.
    struct stat there
    {
    };
    if (::lstat(to.c_str(), &there) == 0)
        return {Outcome::Failed, E_ALREADY_EXISTS, EEXIST};

    platform::ReplacingOptions replacing;
    replacing.replace = false;
    replacing.followLink = false;
    replacing.keepMode = false;
    replacing.flush = false;
    platform::ReplacingFile out(to, replacing);
    if (FAILED(out.status()))
        return TransferResult::fromResult(out.status());
    const int descriptor = out.descriptor();
    if (const TransferResult copied = CopyContents(source.get(), descriptor, facts, stop);
        copied.outcome != Outcome::Done)
        return copied;
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(descriptor, times) != 0 && !VolumeCannotKeep(errno))
        return TransferResult::fromErrno(errno);
    if (const HRESULT hr = out.commit(); FAILED(hr))
        return {Outcome::Failed, hr, hr == E_ALREADY_EXISTS ? EEXIST : 0};
    return {};
}

TransferResult FlushVolumeOf(const NativePath& folder, int opened)
{
    if (VolumeFlush()) {
        const int error = VolumeFlush()(folder);
        return error == 0 ? TransferResult() : TransferResult::fromErrno(error);
    }
    if (opened >= 0)
        return ::syncfs(opened) == 0 ? TransferResult() : TransferResult::fromErrno(errno);
    if (const HRESULT hr = platform::FlushVolume(folder); FAILED(hr))
        return TransferResult::fromResult(hr);
    return {};
}

void SetVolumeFlushForTesting(std::function<int(const NativePath&)> flush)
{
    VolumeFlush() = std::move(flush);
}

void SetPieceHookForTesting(std::function<void()> hook)
{
    PieceHook() = std::move(hook);
}

} // namespace fileops
