#pragma once

#include <platform/native_path.h>
#include <platform/result.h>

#include <QDateTime>

#include <initializer_list>
#include <optional>

/// Facts about files, and the moves that never lose one. Any thread may call.
namespace platform {

enum class FileKind { Regular, Folder, Link, Special };
enum class Links { Follow, DoNotFollow };

/// What makes two paths the same file.
struct FileIdentity
{
    uint64_t device = 0;
    uint64_t inode = 0;

    auto operator<=>(const FileIdentity&) const = default;
};

struct FileFacts
{
    FileKind kind = FileKind::Regular; ///< `Special` is a pipe, socket or device
    FileIdentity identity;
    int64_t size = 0;
    uint32_t permissions = 0;
    /// Nanoseconds since the epoch. `createdNs` is the birth time, or the last write where the volume keeps none.
    int64_t modifiedNs = 0;
    int64_t accessedNs = 0;
    int64_t createdNs = 0;
    /// The number of the mount through which the path reached the file, where the system tells it.
    std::optional<uint64_t> mount;

    QDateTime modified() const { return QDateTime::fromMSecsSinceEpoch(modifiedNs / 1'000'000); }
    QDateTime accessed() const { return QDateTime::fromMSecsSinceEpoch(accessedNs / 1'000'000); }
    QDateTime created() const { return QDateTime::fromMSecsSinceEpoch(createdNs / 1'000'000); }
};

/// Nothing if the file cannot be examined; `ResultFromErrno()` then says why.
PICTAVO_API std::optional<FileFacts> Examine(const NativePath& path, Links links = Links::Follow);

/// Whether anything has this name, a dangling link included.
PICTAVO_API bool IsNameTaken(const NativePath& path);

/// Whether the owner's write bit is clear or the user may not write. False for a missing file.
PICTAVO_API bool IsReadOnly(const NativePath& path);

/// Whether both paths lead to one existing file.
PICTAVO_API bool IsSameFile(const NativePath& first, const NativePath& second);

/// Reads a whole regular file. A pipe or device is refused without waiting for it.
PICTAVO_API HRESULT ReadWholeFile(const NativePath& path, QByteArray& contents);

/// Renames a file, folder or link. Gives `E_ALREADY_EXISTS` where the name is taken and `E_NOT_SAME_DEVICE` across
/// volumes, and then changes nothing.
PICTAVO_API HRESULT RenameWithoutReplacing(const NativePath& from, const NativePath& to);

/// As `RenameWithoutReplacing`, but a regular file also moves across volumes: it is copied with its mode and time,
/// flushed, and only then removed.
PICTAVO_API HRESULT MoveWithoutReplacing(const NativePath& from, const NativePath& to);

/// Waits until everything written to the volume that holds the folder `path` is on it, data and folder entries.
/// A failure to write any of it back is reported.
PICTAVO_API HRESULT FlushVolume(const NativePath& path);

/// Removes a file, a link or a whole folder for good. No link is followed and no other volume entered.
PICTAVO_API HRESULT RemoveTree(const NativePath& path);

/// Whether the extension of `path`, what follows the last dot of its name as `QFileInfo::suffix` reads it, is one of
/// `extensions` (given in small letters) once in small letters. Without taking the path apart or copying it where the
/// extension is ASCII: each thumbnail asks several codecs.
PICTAVO_API bool HasExtension(const QString& path, std::initializer_list<QLatin1String> extensions);

} // namespace platform
