#pragma once

// Arithmetic of bitmap headers that several files of the picture class share.

#include <platform/bitmap.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace cmlib {

/// The largest pixel block that a header can describe.
inline constexpr int64_t kMaxImageBytes = std::numeric_limits<uint32_t>::max();

inline bool IsSupportedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

/// The colour-table entries that go with a header: biClrUsed where set, else what the depth needs. Only a
/// BI_BITFIELDS picture has three masks.
inline int ColorEntries(const BITMAPINFOHEADER& header)
{
    if (header.biBitCount <= 8 && header.biClrUsed != 0)
        return static_cast<int>(std::min<uint32_t>(header.biClrUsed, 1u << header.biBitCount));
    switch (header.biBitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    case 16:
    case 32:
        return header.biCompression == BI_BITFIELDS ? 3 : 0;
    default:
        return 0;
    }
}

/// The bytes of a row: width x bits rounded up to four bytes, in 64 bits.
inline int64_t RowBytes(int64_t width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

/// Pixel memory that is released with the picture; null when it cannot be had.
inline std::shared_ptr<uint8_t> AllocatePixels(int64_t bytes, bool zeroed)
{
    if (bytes < 0 || bytes > kMaxImageBytes)
        return {};
    uint8_t* memory = zeroed ? new (std::nothrow) uint8_t[std::max<int64_t>(bytes, 1)]()
                             : new (std::nothrow) uint8_t[std::max<int64_t>(bytes, 1)];
    if (!memory)
        return {};
    return std::shared_ptr<uint8_t>(memory, std::default_delete<uint8_t[]>());
}

} // namespace cmlib
