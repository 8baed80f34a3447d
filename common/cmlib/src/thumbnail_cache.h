#pragma once

// The thumbnail cache that the suite's processes share while "Common"/"EnableCaching" is on: 160 x 120 embedded
// pictures and the answers about files, under exact path and stamp. It lives in shared memory of at most 256 MiB,
// reserved at creation, and a lock that dies with its holder guards it. Slots are reused round robin.

#include "file_stamp.h"

#include <platform/bitmap.h>

#include <QString>

#include <optional>

class CCMDIB;

namespace cmlib::thumbnails {

/// Whether "Common"/"EnableCaching" is on. A thread between CCMDIB::LockUpdateTime and UnlockUpdateTime reads the
/// setting once, although every question about the file that it looks up asks.
bool IsEnabled();

/// Whether the cache is on and could be opened.
bool Available();

/// The cached picture into `picture`; false on a miss.
bool ReadImage(const QString& path, const FileStamp& stamp, CCMDIB& picture);
/// Stores the picture when it is a 24-bit 160 x 120 one; false otherwise.
bool WriteImage(const QString& path, const FileStamp& stamp, const CCMDIB& picture);

std::optional<bool> ReadIsExif(const QString& path, const FileStamp& stamp);
void WriteIsExif(const QString& path, const FileStamp& stamp, bool isExif);
std::optional<int> ReadOrientation(const QString& path, const FileStamp& stamp);
void WriteOrientation(const QString& path, const FileStamp& stamp, int orientation);

struct Info
{
    BITMAPINFOHEADER header;
    QString description;
    int ratio = 0;
};
std::optional<Info> ReadInfo(const QString& path, const FileStamp& stamp);
void WriteInfo(const QString& path, const FileStamp& stamp, const Info& info);

/// The slots that the cache has; 0 when it is not available.
int SlotCount();

} // namespace cmlib::thumbnails
