#pragma once

// Tells the format of a picture file from its contents. Programs load this library by file name for each call
// (platform::Module::Library("Pixtell")) and bind the entries by name; host and library include this one header.
// The entries may be called from any thread; each call stands alone.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// The broad kind of a file, as _CheckFormat reports it.
enum PixtellKind : uint16_t {
    kPixtellNoKind = 0,
    kPixtellBmp = 1,
    kPixtellJpeg = 2,
    kPixtellDvFrame = 3,
    kPixtellTitle = 4, ///< a `.ttl` file; its sub-kind is the format of the picture that it holds, or 0
    kPixtellTiff = 5,
    kPixtellPng = 6,
};

/// The exact format: the sub-kind of _CheckFormat and the code of _GetImageFormat.
enum PixtellFormat : uint16_t {
    kPixtellUnknown = 0,
    kPixtellFormatBmp = 1,
    kPixtellFormatPng = 2,
    kPixtellDv525 = 3,         ///< a DV frame of 525 lines (NTSC)
    kPixtellDv625 = 4,         ///< a DV frame of 625 lines (PAL)
    kPixtellJfif = 6,          ///< a JPEG file with a JFIF header and no Exif data
    kPixtellPlainJpeg = 7,     ///< a JPEG file with neither JFIF header nor Exif data
    kPixtellExif1 = 8,         ///< a JPEG file with Exif data of version 1.x
    kPixtellExif2 = 9,         ///< a JPEG file with Exif data of version 2.x or later, or of no stated version
    kPixtellTiffIntel = 16,    ///< a TIFF file in little-endian order
    kPixtellTiffMotorola = 17, ///< a TIFF file in big-endian order
    kPixtellBigTiff = 18,      ///< a TIFF file with 64-bit offsets
};

/// The results of both entries.
enum PixtellResult : uint16_t {
    kPixtellKnown = 0,
    kPixtellNoFile = 1,       ///< the file cannot be read
    kPixtellUnknownFormat = 2 ///< the contents are of no format above
};

/// Reports the kind and the exact format of the file at `path`. Either pointer may be null. Both are 0 unless the
/// result is kPixtellKnown.
PICTAVO_ENTRY uint16_t _CheckFormat(const QString& path, uint16_t* kind, uint16_t* subKind);

/// Reports the exact format of the file at `path` in `format`, which may be null; 0 unless the result is
/// kPixtellKnown.
PICTAVO_ENTRY uint16_t _GetImageFormat(const QString& path, uint16_t* format);
