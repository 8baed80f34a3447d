#pragma once

// What tells one state of a file from another: its last write to the nanosecond and its size. Answers about a file
// are kept under its exact path and its stamp, so a file that changes is asked anew.

#include <platform/files.h>

#include <QString>

#include <cstdint>
#include <ctime>
#include <optional>

namespace cmlib {

struct FileStamp
{
    int64_t modifiedNs = 0;
    int64_t size = -1; ///< -1 when the file cannot be examined

    bool exists() const { return size >= 0; }
    time_t seconds() const { return static_cast<time_t>(modifiedNs / 1'000'000'000); }
    bool operator==(const FileStamp&) const = default;
};

/// The file's stamp. Between CCMDIB::LockUpdateTime and UnlockUpdateTime the calling thread asks the disk once for
/// the file that it asked about last.
FileStamp StampOf(const QString& path);

/// What the calling thread learnt of the file when it asked for its stamp, between CCMDIB::LockUpdateTime and
/// UnlockUpdateTime; nothing for another file, outside, or where the file could not be examined.
std::optional<platform::FileFacts> KeptFacts(const QString& path);

} // namespace cmlib
