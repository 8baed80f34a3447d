#include "packed_dib.h"

#include <cmlib/dib.h>

#include <cstring>

namespace dvstillo {

std::optional<BITMAPINFOHEADER> HeaderOf(std::span<const uint8_t> dib)
{
    if (dib.size() < sizeof(BITMAPINFOHEADER))
        return std::nullopt;
    BITMAPINFOHEADER header;
    std::memcpy(&header, dib.data(), sizeof header);
    return header;
}

int64_t ColorTableSize(const BITMAPINFOHEADER& header)
{
    if (header.biClrUsed != 0)
        return int64_t(header.biClrUsed) * 4;
    switch (header.biBitCount) {
    case 1:
        return 2 * 4;
    case 4:
        return 16 * 4;
    case 8:
        return 256 * 4;
    default:
        return 0;
    }
}

int64_t RowBytes(const BITMAPINFOHEADER& header)
{
    return DibStride(header.biWidth, header.biBitCount);
}

bool IsWhole(std::span<const uint8_t> dib)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderOf(dib);
    if (!header || header->biSize < sizeof(BITMAPINFOHEADER) || header->biWidth <= 0 || header->biHeight <= 0)
        return false;
    const int64_t needed = int64_t(header->biSize) + ColorTableSize(*header) + RowBytes(*header) * header->biHeight;
    return needed <= int64_t(dib.size());
}

QSize SizeOf(std::span<const uint8_t> dib)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderOf(dib);
    return header && IsWhole(dib) ? QSize(header->biWidth, header->biHeight) : QSize();
}

QImage ToImage(std::span<const uint8_t> dib)
{
    if (!IsWhole(dib))
        return {};
    CCMDIB picture;
    if (!picture.AttachMemory(dib))
        return {};
    return picture.ToImage();
}

PackedDib FromImage(const QImage& image)
{
    if (image.isNull())
        return {};
    return CCMDIB::FromImage(image).RemapToGlobalMemoryAddress();
}

} // namespace dvstillo
