#pragma once

#include <platform/export.h>
#include <platform/records.h>

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

/// A picture as the page model hands it out: a 40-byte header directly followed by 24-bit rows, bottom row first and
/// each padded to four bytes. A plain value that owns its bytes; `biSizeImage` always includes the padding.
class PICTAVO_API PackedDib
{
public:
    /// No picture.
    PackedDib() = default;
    /// A black picture; no picture when a side is below 1 or the bytes would not fit into 2 GiB.
    explicit PackedDib(QSize size);
    /// A picture of `size` with a copy of `pixels`, its 24-bit rows with their padding; no picture when their number
    /// is not that of `size`, as for `PackedDib(size)`.
    PackedDib(QSize size, std::span<const uint8_t> pixels);
    /// A copy of `image`, without its alpha channel.
    explicit PackedDib(const QImage& image);

    bool isNull() const { return m_bytes.empty(); }
    /// 0 x 0 for no picture.
    QSize size() const;
    /// The bytes of one row, with its padding.
    int stride() const;

    /// The start of the packed bytes; null for no picture.
    const BITMAPINFOHEADER* header() const;
    /// Header and rows.
    std::span<const uint8_t> bytes() const { return m_bytes; }
    std::span<uint8_t> bytes() { return m_bytes; }
    /// The rows alone.
    std::span<const uint8_t> pixels() const;
    std::span<uint8_t> pixels();

    /// An upright copy for painting.
    QImage toImage() const;

    bool operator==(const PackedDib&) const = default;

private:
    std::vector<uint8_t> m_bytes;
};
