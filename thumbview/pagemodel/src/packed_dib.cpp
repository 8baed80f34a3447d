#include <pagemodel/packed_dib.h>

#include <cstring>
#include <limits>
#include <optional>

namespace {

/// The header of a picture of `size`; nothing when a side is below 1 or the bytes would not fit into 2 GiB.
std::optional<BITMAPINFOHEADER> HeaderFor(QSize size)
{
    if (size.width() < 1 || size.height() < 1)
        return std::nullopt;
    const int64_t pixels = DibStride(size.width(), 24) * size.height();
    if (pixels > std::numeric_limits<int32_t>::max() - int64_t(sizeof(BITMAPINFOHEADER)))
        return std::nullopt;
    BITMAPINFOHEADER header;
    header.biWidth = size.width();
    header.biHeight = size.height();
    header.biBitCount = 24;
    header.biSizeImage = uint32_t(pixels);
    return header;
}

} // namespace

PackedDib::PackedDib(QSize size)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderFor(size);
    if (!header)
        return;
    m_bytes.resize(sizeof(BITMAPINFOHEADER) + header->biSizeImage);
    std::memcpy(m_bytes.data(), &*header, sizeof *header);
}

PackedDib::PackedDib(QSize size, std::span<const uint8_t> pixels)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderFor(size);
    if (!header || pixels.size() != header->biSizeImage)
        return;
    // Filled directly from the rows, without first clearing the bytes that they then overwrite.
    const auto* start = reinterpret_cast<const uint8_t*>(&*header);
    m_bytes.reserve(sizeof *header + pixels.size());
    m_bytes.insert(m_bytes.end(), start, start + sizeof *header);
    m_bytes.insert(m_bytes.end(), pixels.begin(), pixels.end());
}

QSize PackedDib::size() const
{
    const BITMAPINFOHEADER* h = header();
    return h ? QSize(h->biWidth, h->biHeight) : QSize(0, 0);
}

int PackedDib::stride() const
{
    return isNull() ? 0 : int(DibStride(header()->biWidth, 24));
}

const BITMAPINFOHEADER* PackedDib::header() const
{
    return isNull() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_bytes.data());
}

std::span<const uint8_t> PackedDib::pixels() const
{
    return isNull() ? std::span<const uint8_t>() : std::span(m_bytes).subspan(sizeof(BITMAPINFOHEADER));
}

std::span<uint8_t> PackedDib::pixels()
{
    return isNull() ? std::span<uint8_t>() : std::span(m_bytes).subspan(sizeof(BITMAPINFOHEADER));
}
