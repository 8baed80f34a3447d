#pragma once

#include <uictrl/static_picture.h>

#include <QColor>
#include <QImage>

class CCMDIB;

namespace property {

/// The 64 brightness levels of a picture, sampled on a grid of it scaled to 720 x 480 (turned first when it is taller
/// than wide). Each level is even and at most 64; a full darkest level reads 0.
HistogramLevels BrightnessLevels(CCMDIB picture);

/// Grey bars, rising from the bottom, of 128 x 64 pixels on `background`.
QImage HistogramPicture(const HistogramLevels& levels, QColor background);

} // namespace property
