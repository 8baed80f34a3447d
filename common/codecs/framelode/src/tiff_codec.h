#pragma once

// TIFF pictures through libtiff, read from and written to memory. Pictures are kept as they are stored: the
// orientation tag is left to the picture class, as for JPEG files.

#include <cmlib/dib.h>

#include <QByteArray>
#include <QSize>

#include <optional>

namespace framelode {

struct TiffFrame
{
    QSize size;
    int bitsPerPixel = 0;
    int compression = 0;
};

/// The first directory's size and depth; nothing when the bytes are no TIFF file.
std::optional<TiffFrame> ReadTiffFrame(QByteArrayView bytes);

/// Decodes the first directory into 24 bits, transparency laid over white.
HRESULT DecodeTiff(QByteArrayView bytes, CCMDIB& picture);

/// Encodes a 24-bit picture losslessly (LZW).
HRESULT EncodeTiff(const CCMDIB& picture, QByteArray& out);

} // namespace framelode
