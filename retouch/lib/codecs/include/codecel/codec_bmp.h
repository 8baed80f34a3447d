#pragma once

// The retouch program's own BMP reader: 1, 4, 8 and 24 bits per pixel, uncompressed or run-length encoded, with
// either information header. Files stored top-down, 16- and 32-bit files and the larger header versions are refused.

#include "codecel/codec_still_image.h"

#include <basisel/dib24.h>

#include <platform/bitmap.h>
#include <platform/export.h>

#include <QIODevice>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace codecel {

/// Reads BMP files into CDib24. A reader keeps the pixel bytes of its last palette picture until it loads again or
/// is destroyed; a copy starts without them. One thread uses a reader at a time.
class PICTAVO_API CCodecBmp : public CCodecComm
{
public:
    CCodecBmp() = default;
    CCodecBmp(const CCodecBmp& other);
    CCodecBmp& operator=(const CCodecBmp& other);
    ~CCodecBmp() override = default;

    /// Whether the extension is "bmp" in any case.
    static bool IsValidExt(const QString& path);
    /// Whether the file is a BMP file that the reader accepts; its header goes to `header` when given.
    static bool CheckFmt(const QString& path, BITMAPINFOHEADER* header);

    std::unique_ptr<basisel::CDib24> LoadImageA(const QString& path);
    /// Reads from the file's current position.
    std::unique_ptr<basisel::CDib24> LoadImageA(QIODevice& file);

private:
    static int ReadBmpInfoHeader(QIODevice& file, BITMAPINFOHEADER* header);
    static bool IsInfoHeaderAccepted(const BITMAPINFOHEADER& header);
    static bool ReadDecompressRLE8(QIODevice& file, uint8_t* pixels, int64_t size, QSize pictureSize);
    static bool ReadDecompressRLE4(QIODevice& file, uint8_t* pixels, int64_t size, QSize pictureSize);
    static RGBQUAD Pixel_XY(int x, int y, const uint8_t* pixels, const BITMAPINFOHEADER& header, const RGBQUAD* colors,
                            int64_t colorCount);

    std::unique_ptr<uint8_t[]> m_buffer;
};

} // namespace codecel
