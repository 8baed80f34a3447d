// The packed picture's conversions to and from Qt's pictures.

#include <pagemodel/packed_dib.h>

#include <QImage>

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
