#pragma once

// Copying and moving single entries, so that no failure loses a file: a file is written beside its destination and
// takes the name only when it is complete, and a source goes only once its copy is safe. Any thread may call.

#include <platform/files.h>
#include <platform/native_path.h>
#include <platform/result.h>

#include <functional>
#include <optional>

namespace fileops {

class VolumeWriteback;

enum class Outcome { Done, Skipped, Cancelled, Failed };

struct TransferResult
{
    Outcome outcome = Outcome::Done;
    HRESULT code = S_OK; ///< why it failed
    int error = 0;       ///< the system's error number, where one is known

    static TransferResult fromErrno(int error);
    static TransferResult fromResult(HRESULT code);
};

/// Asked between the pieces of a file: true ends the copy, which then leaves nothing behind.
using StopRequest = std::function<bool()>;

struct CopyOptions
{
    bool replace = false; ///< whether an existing destination, or a link of that name, may be replaced
    bool flush = false;   ///< whether the copy is on the disk when it is done
    /// What the source is, where the caller has just looked; a regular file is looked at again once it is open.
    std::optional<platform::FileKind> kind;
    /// Where set, a new file goes there once it has its name, to be written to the medium while the next are copied.
    VolumeWriteback* writeback = nullptr;
    /// The permissions that a new file starts with, where the caller asked `platform::NewFileMode` for many files.
    std::optional<uint32_t> newFileMode;
    /// Whether the destination's folder gives a new file `newFileMode` and nothing besides, so that a copy of a source
    /// with those permissions has them already.
    bool newFileModeStands = false;
};

/// Copies a regular file with its permissions and times, or a symbolic link as a link. Pipes, sockets and devices
/// are refused unopened. Without `replace` an existing destination makes it fail with `E_ALREADY_EXISTS`.
TransferResult CopyEntry(const platform::NativePath& from, const platform::NativePath& to, const CopyOptions& options,
                         const StopRequest& stop);

/// Renames within a volume. Across volumes the entry is copied and flushed, and only then is the source removed.
TransferResult MoveEntry(const platform::NativePath& from, const platform::NativePath& to, bool replace,
                         const StopRequest& stop);

/// Copies a regular file to `to`, which must not exist and gets its name only once the copy is whole. A failed or
/// stopped copy leaves nothing. The copy is not flushed by itself: `FlushVolumeOf` puts all of them on the disk.
TransferResult CopyToNewFile(const platform::NativePath& from, const platform::NativePath& to, const StopRequest& stop);

/// Waits until everything written onto the volume that holds `folder` is on it, the copies that were not flushed one
/// by one among it. `opened` is the folder opened before the writing began, or -1: the failures to write anything
/// back since it was opened are reported.
TransferResult FlushVolumeOf(const platform::NativePath& folder, int opened = -1);

/// For tests: takes the place of the flush of a whole volume, giving 0 or an errno value; empty for the real one.
void SetVolumeFlushForTesting(std::function<int(const platform::NativePath&)> flush);

/// For tests: called on the copying thread after each piece of a file.
void SetPieceHookForTesting(std::function<void()> hook);

} // namespace fileops
