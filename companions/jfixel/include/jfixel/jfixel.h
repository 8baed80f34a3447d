#pragma once

// Decodes JPEG files into the suite's pictures. Programs load this library by file name for each call
// (platform::Module::Library("Jfixel")) and bind the entries by name; host and library include this one header.
// The entries may be called from any thread; each call stands alone.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>
#include <span>

class CCMDIB;

/// Decodes the main picture of the JPEG file at `path` into `picture`, 24 bits deep and as it is stored: the Exif
/// orientation is not applied. `width` and `height`, which may be null, receive its size. E_INVALIDARG when the file is
/// no JPEG file; any other failure of the decoder is passed on, and `picture` is then empty.
PICTAVO_ENTRY HRESULT JpegDecoder(const QString& path, int32_t* width, int32_t* height, CCMDIB* picture);

/// The flags of JpegCoder.
enum JpegCoderFlags : int32_t {
    kJpegCoderPlain = 0,
    kJpegCoderForDvCamera = 1, ///< the baseline 4:2:2 form that DV cameras play
};

/// Writes `packedDib` (header, colour table and rows of a DIB) as the JPEG file `path` at `quality` (1 to 100);
/// `flags` are JpegCoderFlags. A failure leaves `path` as it was: E_INVALIDARG for a malformed block, else the
/// encoder's or the disk's failure.
PICTAVO_ENTRY HRESULT JpegCoder(const QString& path, std::span<const uint8_t> packedDib, int32_t quality,
                                int32_t flags);
