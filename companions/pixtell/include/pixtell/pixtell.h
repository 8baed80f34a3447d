#pragma once

// Tells what kind of picture a file holds, by its content and not by its name. Programs load this library by file
// name for each call (platform::Module::Library("Pixtell")) and bind the entries by name; host and library include
// this one header. Any thread may call; each call stands alone.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// The picture formats that GetImageFormat tells apart.
enum PixtellFormat : uint16_t {
    kPixtellUnknown = 0,
    kPixtellBmp = 1,
    kPixtellTiff = 2,
    kPixtellPng = 3,
    kPixtellJpeg = 5,         ///< a JPEG stream with neither JFIF nor Exif data
    kPixtellJfif = 6,         ///< JFIF
    kPixtellJfifWithExif = 7, ///< JFIF that also carries Exif data
    kPixtellExif1 = 8,        ///< Exif 1.x, or Exif data without a version
    kPixtellExif2 = 9,        ///< Exif 2.x and later
};

/// The results of GetImageFormat.
enum PixtellResult : uint16_t {
    kPixtellDone = 0,
    kPixtellUnreadable = 1, ///< the file cannot be opened or read
};

/// Stores the format of the picture file at `path` in `format`: kPixtellUnknown for a file that is no picture of a
/// known kind.
PICTAVO_ENTRY uint16_t GetImageFormat(const QString& path, uint16_t* format);
