#pragma once

// The state of files, and small operations on files and folders. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>
#include <ctime>

/// What a path names.
enum class FileState {
    NoPath = -1,
    Missing = 0,
    Writable = 1,
    ReadOnly = 2,
    Folder = 3,
};

/// Times, size and attributes of a file. The times are seconds since the epoch.
struct CQmFileStatus
{
    static constexpr uint32_t kReadOnly = 0x01;
    static constexpr uint32_t kHidden = 0x02; ///< The name begins with a dot.
    static constexpr uint32_t kSystem = 0x04; ///< A pipe, a socket or a device.
    static constexpr uint32_t kFolder = 0x10;

    std::time_t created = 0; ///< The birth time where the file system keeps one, else the last write.
    std::time_t modified = 0;
    std::time_t accessed = 0;
    uint64_t size = 0;
    uint32_t attributes = 0;
    QString path; ///< As the caller passed it.
};

/// What `path` names, following symbolic links; fills `status` when it exists.
PICTAVO_API FileState CMTLFileStatus(const QString& path, CQmFileStatus* status = nullptr);

/// Gives the file the read-only attribute and the access and write times of `status`; without one, makes it
/// writable for its owner. 1 on success, 0 on failure or for a missing file, -1 for an empty path.
PICTAVO_API int CMTLFileStatusChange(const QString& path, const CQmFileStatus* status = nullptr);

/// Fills `status` for a file that can be read. A failure leaves it untouched.
PICTAVO_API HRESULT CMTLGetFileStatus(const QString& path, CQmFileStatus& status);

/// 0 when `path` is a file that can be opened for reading, else the reason why not.
PICTAVO_API HRESULT CMTLFileAccessCheck(const QString& path);

/// Whether any entry, even a dangling symbolic link, has this name.
PICTAVO_API bool IsNameTaken(const QString& path);

/// Whether the file begins with the byte-order mark of little-endian UTF-16.
PICTAVO_API bool CMTLIsUnicodeFile(const QString& path);

/// The number at the start of the stream "info" of a compound file, or -1.
PICTAVO_API int32_t CMTLGetUniqueID(const QString& path);

/// Makes sure that the folder that is to hold `path` exists, asking the user before it creates anything. A path
/// that ends in a slash is created whole. False when the path is bad, the user refused or creation failed.
PICTAVO_API bool CMTLCreateFolder(const QString& path);

/// Deletes the files of `folder` that match `pattern` (`*` and `?`, in any case). Returns the number of entries
/// that matched, among which folders are counted but stay.
PICTAVO_API int CMTLDeleteFiles(const QString& folder, const QString& pattern);
