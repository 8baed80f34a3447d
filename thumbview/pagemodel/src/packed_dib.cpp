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
    m_bytes = QByteArray(qsizetype(sizeof(BITMAPINFOHEADER) + header->biSizeImage), '\0');
    std::memcpy(m_bytes.data(), &*header, sizeof *header);
}

PackedDib::PackedDib(QSize size, std::span<const uint8_t> pixels)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderFor(size);
    if (!header || pixels.size() != header->biSizeImage)
        return;
    // Filled directly from the rows, without first clearing the bytes that they then overwrite.
    m_bytes = QByteArray(qsizetype(sizeof *header + pixels.size()), Qt::Uninitialized);
    std::memcpy(m_bytes.data(), &*header, sizeof *header);
    std::memcpy(m_bytes.data() + sizeof *header, pixels.data(), pixels.size());
}

PackedDib PackedDib::TakingOver(QSize size, QByteArray&& pixels)
{
    PackedDib picture;
    const std::optional<BITMAPINFOHEADER> header = HeaderFor(size);
    if (!header || size_t(pixels.size()) != header->biSizeImage)
        return picture;
    // An array with free bytes before its first one takes the header there; any other makes room by moving.
    pixels.prepend(reinterpret_cast<const char*>(&*header), qsizetype(sizeof *header));
    picture.m_bytes = std::move(pixels);
    return picture;
}

PackedDib::PackedDib(const PackedDib& other) : m_bytes(other.m_bytes)
{
    m_bytes.detach();
}

PackedDib& PackedDib::operator=(const PackedDib& other)
{
    if (this != &other) {
        m_bytes = other.m_bytes;
        m_bytes.detach();
    }
    return *this;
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
    return isNull() ? nullptr : reinterpret_cast<const BITMAPINFOHEADER*>(m_bytes.constData());
}

std::span<const uint8_t> PackedDib::bytes() const
{
    return {reinterpret_cast<const uint8_t*>(m_bytes.constData()), size_t(m_bytes.size())};
}

std::span<uint8_t> PackedDib::bytes()
{
    return isNull() ? std::span<uint8_t>()
                    : std::span(reinterpret_cast<uint8_t*>(m_bytes.data()), size_t(m_bytes.size()));
}

std::span<const uint8_t> PackedDib::pixels() const
{
    return isNull() ? std::span<const uint8_t>() : bytes().subspan(sizeof(BITMAPINFOHEADER));
}

std::span<uint8_t> PackedDib::pixels()
{
    return isNull() ? std::span<uint8_t>() : bytes().subspan(sizeof(BITMAPINFOHEADER));
}
