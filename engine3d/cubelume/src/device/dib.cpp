#include "device/dib.h"

#include <platform/bitmap.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace cubelume {

namespace {

/// Where the rows of a DIB that can be read lie.
struct DibLayout
{
    int width = 0;
    int height = 0;
    int bits = 0;
    bool bottomUp = true;
    int64_t stride = 0;
    size_t offset = 0;
};

std::optional<DibLayout> LayoutOf(std::span<const uint8_t> dib, bool only24)
{
    BITMAPINFOHEADER header;
    if (dib.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, dib.data(), sizeof header);
    const int bits = header.biBitCount;
    if (header.biSize < sizeof header || header.biWidth < 1 || header.biHeight == 0 || header.biPlanes != 1 ||
        header.biCompression != BI_RGB || (bits != 24 && (only24 || bits != 32)))
        return std::nullopt;
    const int64_t width = header.biWidth;
    const int64_t height = header.biHeight < 0 ? -int64_t(header.biHeight) : int64_t(header.biHeight);
    const int64_t stride = DibStride(width, bits);
    const size_t offset = header.biSize + size_t(header.biClrUsed) * sizeof(RGBQUAD);
    if (width > 32768 || height > 32768 || offset > dib.size() || int64_t(dib.size() - offset) < stride * height)
        return std::nullopt;
    return DibLayout{int(width), int(height), bits, header.biHeight > 0, stride, offset};
}

} // namespace

bool IsReadableDib(std::span<const uint8_t> dib)
{
    return LayoutOf(dib, false).has_value();
}

QSize DibPictureSize(std::span<const uint8_t> dib)
{
    const std::optional<DibLayout> layout = LayoutOf(dib, false);
    return layout ? QSize(layout->width, layout->height) : QSize();
}

QImage BorderedImageFromDib(std::span<const uint8_t> dib, QSize cell, int border)
{
    if (!IsReadableDib(dib) || cell.isEmpty())
        return {};
    QImage image(cell, QImage::Format_RGBA8888);
    if (image.isNull() || !DrawBorderedDib(dib, image, border))
        return {};
    return image;
}

bool DrawBorderedDib(std::span<const uint8_t> dib, QImage& image, int border)
{
    const std::optional<DibLayout> layout = LayoutOf(dib, false);
    if (!layout || image.format() != QImage::Format_RGBA8888)
        return false;
    const QSize cell = image.size();
    const int width = layout->width;
    const int height = layout->height;
    const uint8_t* pixels = dib.data() + layout->offset;
    const int step = layout->bits / 8;
    for (int y = 0; y < cell.height(); ++y) {
        const int row = std::clamp(y - border, 0, height - 1);
        const uint8_t* in = pixels + (layout->bottomUp ? height - 1 - row : row) * layout->stride;
        uint8_t* out = image.scanLine(y);
        for (int x = 0; x < cell.width(); ++x, out += 4) {
            const uint8_t* pixel = in + std::clamp(x - border, 0, width - 1) * step;
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
            out[3] = 0xFF;
        }
    }
    return true;
}

QImage ImageFromDib(std::span<const uint8_t> dib, bool only24)
{
    const std::optional<DibLayout> layout = LayoutOf(dib, only24);
    if (!layout)
        return {};
    const int width = layout->width;
    const int height = layout->height;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const uint8_t* pixels = dib.data() + layout->offset;
    const int step = layout->bits / 8;
    for (int row = 0; row < height; ++row) {
        const uint8_t* in = pixels + (layout->bottomUp ? height - 1 - row : row) * layout->stride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < width; ++x, in += step)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    return image;
}

QByteArray DibFromImage(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    BITMAPINFOHEADER header;
    header.biWidth = image.width();
    header.biHeight = image.height();
    header.biBitCount = 24;
    const int64_t stride = DibStride(image.width(), 24);
    header.biSizeImage = uint32_t(stride * image.height());
    QByteArray dib(qsizetype(sizeof header + header.biSizeImage), '\0');
    std::memcpy(dib.data(), &header, sizeof header);
    auto* pixels = reinterpret_cast<uint8_t*>(dib.data() + sizeof header);
    for (int row = 0; row < image.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(image.height() - 1 - row));
        uint8_t* out = pixels + row * stride;
        for (int x = 0; x < image.width(); ++x) {
            *out++ = uint8_t(qBlue(in[x]));
            *out++ = uint8_t(qGreen(in[x]));
            *out++ = uint8_t(qRed(in[x]));
        }
    }
    return dib;
}

} // namespace cubelume
