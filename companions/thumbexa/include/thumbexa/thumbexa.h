#pragma once

// Writes JPEG files that carry Exif data from a picture held in memory, and reads the thumbnail that such a file
// carries. Programs load this library by file name for
// each write (platform::Module::Library("Thumbexa")) and bind the entries by name; host and library include this one
// header. The entries may be called from any thread; each call stands alone.

#include <platform/export.h>

#include <QString>

#include <cstdint>
#include <span>

class CCMDIB;

/// What a writer returns. The value passed by address receives the result code of the step that failed.
enum ThumbexaResult : int32_t {
    kThumbexaWritten = 0,
    kThumbexaBadPicture = 1,  ///< the packed DIB is malformed or empty
    kThumbexaNoSource = 2,    ///< the source file cannot be read
    kThumbexaWriteFailed = 3, ///< encoding or writing the target failed; the target is as it was
    kThumbexaNoThumbnail = 4, ///< the file carries no thumbnail that can be decoded
    kThumbexaNoExif = 5,      ///< the file carries no Exif data, or its picture cannot be decoded
    kThumbexaNoRoom = 11,     ///< the target's volume is full or cannot be written; the target is as it was
};

/// Writes `packedDib` (header and bits of a 24-bit bottom-up DIB) as the JPEG file `target` at `quality`, with Exif
/// data that keep only the shooting date of `source`. The picture counts as upright: orientation 1, its own pixel
/// size and a new thumbnail.
PICTAVO_ENTRY int32_t Exif_OutputFromDate(const QString& source, const QString& target,
                                          std::span<const uint8_t> packedDib, int32_t* detail, int32_t quality);

/// As Exif_OutputFromDate, but keeps all metadata of `source`: camera, exposure, position and the rest.
PICTAVO_ENTRY int32_t Exif_OutputFromFile(const QString& source, const QString& target,
                                          std::span<const uint8_t> packedDib, int32_t* detail, int32_t quality);

/// Stores the thumbnail that the Exif data of `path` carry in `thumbnail`, 24 bits deep and as it is stored (the
/// orientation is not applied). `thumbnail` is emptied when there is none.
PICTAVO_ENTRY int32_t Exif_GetThumbnail(const QString& path, CCMDIB* thumbnail);

/// Stores the main picture of the Exif file at `path` in `picture`, 24 bits deep and as it is stored (the orientation
/// is not applied). `reserved` is 0. kThumbexaNoExif, with `picture` emptied, for a file without Exif data.
PICTAVO_ENTRY int32_t Exif_GetPrimaryImage(const QString& path, CCMDIB* picture, int32_t reserved);

/// Writes `packedDib` as the JPEG file `target` with Exif data of its own: upright, its pixel size and a thumbnail.
PICTAVO_ENTRY int32_t Exif_OutputFromDib(std::span<const uint8_t> packedDib, const QString& target, int32_t* detail);
