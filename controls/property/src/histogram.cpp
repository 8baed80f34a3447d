#include "histogram.h"

#include <cmlib/dib.h>

#include <algorithm>

namespace property {
namespace {

constexpr QSize kSampledSize(720, 480);
constexpr int kColumnStep = 48;
constexpr int kRowStep = 4;
constexpr int kLevelCap = 32;
constexpr QSize kPictureSize(128, 64);

} // namespace

HistogramLevels BrightnessLevels(CCMDIB picture)
{
    if (picture.GetHeight() > picture.GetWidth())
        picture.RotationFilter2(kOrientationTurn90);
    picture.ResizeFilter(kSampledSize, nullptr, kScaleStretch);

    std::array<int, 64> counts{};
    for (int y = 0; y < kSampledSize.height(); y += kRowStep) {
        for (int x = 0; x < kSampledSize.width(); x += kColumnStep) {
            const COLORREF color = picture.GetPixel(x, y);
            const int grey =
                static_cast<int>(0.3 * (color & 0xFF) + 0.59 * ((color >> 8) & 0xFF) + 0.11 * ((color >> 16) & 0xFF));
            ++counts[static_cast<size_t>(grey / 4)];
        }
    }
    HistogramLevels levels{};
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<uint8_t>(std::min(counts[i] / 2, kLevelCap) * 2);
    // A picture with a black border would show nothing but its first bar.
    if (levels[0] == 2 * kLevelCap)
        levels[0] = 0;
    return levels;
}

QImage HistogramPicture(const HistogramLevels& levels, QColor background)
{
    QImage picture(kPictureSize, QImage::Format_RGB32);
    picture.fill(background);
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        const int grey = (4 * i) % 256;
        const QRgb bar = qRgb(grey, grey, grey);
        for (int k = 0; k < levels[static_cast<size_t>(i)] && k < kPictureSize.height(); ++k) {
            const int y = kPictureSize.height() - 1 - k;
            picture.setPixel(2 * i, y, bar);
            picture.setPixel(2 * i + 1, y, bar);
        }
    }
    return picture;
}

} // namespace property
