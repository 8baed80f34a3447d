#pragma once

// A packed DIB is one block: a bitmap header, its colour table, then the rows from the bottom up, each padded to four
// bytes. Pictures pass between the converter's operations in this form; an empty block is no picture.

#include <platform/bitmap.h>

#include <QImage>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dvstillo {

using PackedDib = std::vector<uint8_t>;

/// The block's header, when the block is at least as long as the 40 bytes of one.
std::optional<BITMAPINFOHEADER> HeaderOf(std::span<const uint8_t> dib);

/// The bytes of the colour table: `biClrUsed` entries, else 2, 16 or 256 for depths of 1, 4 and 8; 4 bytes each.
int64_t ColorTableSize(const BITMAPINFOHEADER& header);

/// The bytes of one row: ((bits × width + 31) / 32) × 4.
int64_t RowBytes(const BITMAPINFOHEADER& header);

/// Whether the block holds the header, the table and every row that its header claims.
bool IsWhole(std::span<const uint8_t> dib);

/// The size of the picture, or (0, 0) for no picture.
QSize SizeOf(std::span<const uint8_t> dib);

/// The picture as a QImage; null when the block is not whole or cannot be read.
QImage ToImage(std::span<const uint8_t> dib);

/// A 24-bit packed DIB of `image`.
PackedDib FromImage(const QImage& image);

} // namespace dvstillo
