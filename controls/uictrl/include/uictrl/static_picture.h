#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

/// The heights of the 64 bars of a brightness histogram, darkest first; 64 is the full height.
using HistogramLevels = std::array<uint8_t, 64>;

/// The picture behind a `CBitmapStatic`. It is a value apart from the widget so that a worker thread can decode it.
class PICTAVO_API StaticPicture
{
public:
    /// Decodes `path` and turns it upright. An empty path gives an empty picture and 0.
    HRESULT load(const QString& path);
    /// Decodes `path`, fits it upright into 640 x 480 and frames the `marks` in red. Each mark is
    /// "shown x y halfWidth halfHeight|".
    HRESULT loadMarked(const QString& path, const QString& marks);
    /// Scales a picture with a side above 1600 pixels to the width of `size`. `E_FAIL` when it is smaller than `size`.
    HRESULT shrink(const QSize& size);
    /// Draws a histogram of 128 x 64 pixels.
    void drawHistogram(const HistogramLevels& levels);

    /// The pixels; null when nothing is loaded.
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};
