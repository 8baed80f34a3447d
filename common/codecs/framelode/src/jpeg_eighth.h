#pragma once

// Baseline JPEG files at an eighth of their size, the size of thumbnails, without the library. At that size each
// 8 x 8 block gives one pixel (or 2 x 2 for chroma halved both ways), so most coefficients are read past rather than
// transformed. The pixels are those of libjpeg-turbo with the settings of DecodeJpeg: BGR, the exact integer
// transform, a scale of 1/8.

#include <cmlib/dib.h>

#include <cstddef>
#include <cstdint>

namespace framelode {

/// Decodes a JPEG stream at 1/8 of its size into a 24-bit `picture`. False, with `picture` in any state, for a stream
/// that it leaves to the library: other than 8-bit Huffman-coded sequential, other than one scan of grey or of YCbCr
/// with chroma at full, half width, half height or half both, no larger than the decode budget, and whatever is
/// damaged or out of the range of real photos. Any thread may call.
bool DecodeJpegEighth(const uint8_t* data, size_t size, CCMDIB& picture);

} // namespace framelode
