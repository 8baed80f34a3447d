#pragma once

#include <QImage>

#include <cstdint>
#include <span>

namespace cubelume {

/// The picture of a packed DIB (a `BITMAPINFOHEADER` directly followed by the rows), copied into an image of its
/// own. Uncompressed 24- and 32-bit pictures are read, bottom-up or top-down; `only24` refuses all but 24 bits. A
/// null image when the header or the size of the data is wrong.
QImage ImageFromDib(std::span<const uint8_t> dib, bool only24 = false);
/// Whether `ImageFromDib` reads the DIB (as a 24- or 32-bit picture), without making the picture.
bool IsReadableDib(std::span<const uint8_t> dib);
/// The size of the picture that `ImageFromDib` reads from the DIB; empty when it reads none.
QSize DibPictureSize(std::span<const uint8_t> dib);
/// The picture of the DIB in RGBA8888, opaque, laid `border` pixels from the top left corner of an image of `cell`'s
/// size, whose rest repeats the picture's edge pixels; in one pass, where converting `ImageFromDib`'s picture and
/// bordering it would take three. A null image when `ImageFromDib` reads no picture.
QImage BorderedImageFromDib(std::span<const uint8_t> dib, QSize cell, int border);
/// Lays the picture of the DIB into `image`, of the cell's size in RGBA8888, as `BorderedImageFromDib` does; false,
/// with the image as it was, when `ImageFromDib` reads no picture.
bool DrawBorderedDib(std::span<const uint8_t> dib, QImage& image, int border);

/// A bottom-up 24-bit DIB of `image`, as tests and callers build them.
QByteArray DibFromImage(const QImage& image);

} // namespace cubelume
