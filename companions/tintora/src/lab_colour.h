#pragma once

// CIE L*a*b* (D65) for 8-bit sRGB pixels, the space in which the steps change lightness and remove casts: moving
// lightness while holding a* and b* in proportion keeps each pixel's hue, where a curve run over each channel by
// itself turns it.

#include <cstdint>

namespace tintora {

struct Lab
{
    double L = 0; ///< 0 to 100
    double a = 0;
    double b = 0;
};

/// The colour of one pixel, stored blue, green, red.
Lab ToLab(const uint8_t* bgr);

/// Only the lightness of a pixel, cheaper than the whole colour.
double Lightness(const uint8_t* bgr);

/// Writes `target`, the new colour of the pixel whose colour was `original`, as blue, green, red. Where sRGB cannot
/// show the target, the pixel goes as far toward it as can be shown: a lightened colour stops short of white rather
/// than fading into it.
void FromLab(const Lab& target, const Lab& original, uint8_t* bgr);

/// The chroma, the distance from grey.
double Chroma(const Lab& colour);

} // namespace tintora
