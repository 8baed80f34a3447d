#pragma once

// JPEG pictures through libjpeg-turbo: baseline, progressive, grey and CMYK files are read; baseline files are
// written. Damaged data gives as much of the picture as could be read.

#include <cmlib/dib.h>

#include <QByteArray>
#include <QSize>

#include <optional>

namespace framelode {

/// What the frame header of a JPEG stream says.
struct JpegFrame
{
    QSize size;
    int components = 0;
    bool progressive = false;
};

/// Reads the frame header without decoding; nothing when the bytes are no JPEG stream.
std::optional<JpegFrame> ReadJpegFrame(QByteArrayView bytes);

/// Decodes at 1/`denominator` of the size (1, 2, 4 or 8), into 24 bits. 0x8007000E when the picture is larger than
/// the library allows.
HRESULT DecodeJpeg(QByteArrayView bytes, int denominator, CCMDIB& picture);

/// The largest reduction by which the picture stays at least `atLeast`.
int ReductionFor(QSize stored, QSize atLeast);

enum class Subsampling { Default, Horizontal };

/// Encodes a 24-bit picture as a baseline JPEG stream without metadata.
HRESULT EncodeJpeg(const CCMDIB& picture, int quality, Subsampling subsampling, QByteArray& out);

} // namespace framelode
