#pragma once

#include <platform/export.h>
#include <platform/records.h>

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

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
    /// As above, taking over the array of `pixels`: the header goes in front of them, where a read from the media
    /// database leaves room for it, so that the rows are not copied.
    static PackedDib TakingOver(QSize size, QByteArray&& pixels);
    /// A copy of `image`, without its alpha channel.
    explicit PackedDib(const QImage& image);

    /// A copy owns its bytes at once, so that rows that were handed out as spans stay the original's alone.
    PackedDib(const PackedDib& other);
    PackedDib& operator=(const PackedDib& other);
    PackedDib(PackedDib&&) noexcept = default;
    PackedDib& operator=(PackedDib&&) noexcept = default;
    ~PackedDib() = default;

    bool isNull() const { return m_bytes.isEmpty(); }
    /// 0 x 0 for no picture.
    QSize size() const;
    /// The bytes of one row, with its padding.
    int stride() const;

    /// The start of the packed bytes; null for no picture.
    const BITMAPINFOHEADER* header() const;
    /// Header and rows.
    std::span<const uint8_t> bytes() const;
    std::span<uint8_t> bytes();
    /// The rows alone.
    std::span<const uint8_t> pixels() const;
    std::span<uint8_t> pixels();

    /// An upright copy for painting.
    QImage toImage() const;

    bool operator==(const PackedDib&) const = default;

private:
    QByteArray m_bytes;
};
