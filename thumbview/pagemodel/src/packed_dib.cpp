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

PackedDib::PackedDib(const QImage& image) : PackedDib(image.size())
{
    if (isNull())
        return;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    const auto rowBytes = size_t(stride());
    uint8_t* rows = pixels().data();
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = rgb.constScanLine(y);
        uint8_t* out = rows + size_t(h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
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

QImage PackedDib::toImage() const
{
    if (isNull())
        return {};
    const QSize s = size();
    QImage image(s, QImage::Format_RGB888);
    const auto rowBytes = size_t(stride());
    const uint8_t* rows = pixels().data();
    for (int y = 0; y < s.height(); ++y) {
        const uint8_t* in = rows + size_t(s.height() - 1 - y) * rowBytes;
        uint8_t* out = image.scanLine(y);
        for (int x = 0; x < s.width(); ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return image;
}
