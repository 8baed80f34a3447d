#include "support/dib_pixels.h"

#include <bit>
#include <cstring>

namespace trevant {

namespace {

struct Channels
{
    uint32_t mask[3];
};

Channels ChannelsOf(const BITMAPINFOHEADER& header, std::span<const uint32_t> masks)
{
    if (header.biCompression == BI_BITFIELDS && masks.size() >= 3)
        return {{masks[0], masks[1], masks[2]}};
    if (header.biBitCount == 16)
        return {{0x7C00, 0x03E0, 0x001F}};
    return {{0xFF0000, 0x00FF00, 0x0000FF}};
}

/// The byte of pixel (x, y), or -1 outside the picture.
int64_t Offset(int x, int y, const BITMAPINFOHEADER& header, size_t size)
{
    const int bits = header.biBitCount;
    if (bits < 16 || x < 0 || y < 0 || x >= header.biWidth || y >= std::abs(header.biHeight))
        return -1;
    const int64_t stride = (int64_t(bits) * header.biWidth + 31) / 32 * 4;
    const int64_t offset = int64_t(bits) * x / 8 + stride * y;
    return offset + bits / 8 <= static_cast<int64_t>(size) ? offset : -1;
}

uint32_t ReadWord(const uint8_t* at, int bytes)
{
    uint32_t value = 0;
    std::memcpy(&value, at, static_cast<size_t>(bytes));
    return value;
}

} // namespace

uint32_t GetPixelData(int x, int y, const BITMAPINFOHEADER& header, std::span<const uint32_t> masks,
                      std::span<const uint8_t> bits)
{
    const int64_t offset = Offset(x, y, header, bits.size());
    if (offset < 0)
        return 0;
    const uint8_t* at = bits.data() + offset;
    if (header.biBitCount == 24)
        return uint32_t(at[2]) << 16 | uint32_t(at[1]) << 8 | at[0];
    const uint32_t word = ReadWord(at, header.biBitCount / 8);
    const Channels channels = ChannelsOf(header, masks);
    uint32_t colour = 0;
    for (int c = 0; c < 3; ++c) {
        const uint32_t mask = channels.mask[c];
        if (!mask)
            continue;
        const int shift = std::countr_zero(mask);
        const uint32_t field = mask >> shift;
        const uint32_t value = ((word & mask) >> shift) * 255 / field;
        colour |= value << (16 - 8 * c);
    }
    return colour;
}

void SetPixelData(int x, int y, const BITMAPINFOHEADER& header, std::span<const uint32_t> masks,
                  std::span<uint8_t> bits, uint32_t colour)
{
    const int64_t offset = Offset(x, y, header, bits.size());
    if (offset < 0)
        return;
    uint8_t* at = bits.data() + offset;
    if (header.biBitCount == 24) {
        at[0] = uint8_t(colour);
        at[1] = uint8_t(colour >> 8);
        at[2] = uint8_t(colour >> 16);
        return;
    }
    const Channels channels = ChannelsOf(header, masks);
    uint32_t word =
        header.biBitCount == 16 ? ReadWord(at, 2) & ~(channels.mask[0] | channels.mask[1] | channels.mask[2]) : 0;
    for (int c = 0; c < 3; ++c) {
        const uint32_t mask = channels.mask[c];
        if (!mask)
            continue;
        const int shift = std::countr_zero(mask);
        const uint32_t field = mask >> shift;
        const uint32_t value = (colour >> (16 - 8 * c)) & 0xFF;
        word |= (value * field / 255) << shift;
    }
    std::memcpy(at, &word, static_cast<size_t>(header.biBitCount / 8));
}

HRESULT ConvertBmpForMask(const BITMAPINFOHEADER& header, std::span<uint8_t> bits)
{
    if (header.biBitCount != 24 && header.biBitCount != 32)
        return E_FAIL;
    const int bytes = header.biBitCount / 8;
    const int64_t stride = (int64_t(header.biBitCount) * header.biWidth + 31) / 32 * 4;
    for (int y = 0; y < std::abs(header.biHeight); ++y)
        for (int x = 0; x < header.biWidth; ++x) {
            const int64_t offset = stride * y + int64_t(x) * bytes;
            if (offset + 3 > static_cast<int64_t>(bits.size()))
                return S_OK;
            uint8_t* pixel = bits.data() + offset;
            if (pixel[0] < 27 && pixel[1] < 27 && pixel[2] < 27)
                pixel[0] = pixel[1] = pixel[2] = 28;
        }
    return S_OK;
}

} // namespace trevant
