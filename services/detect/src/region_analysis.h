#pragma once

#include <platform/rect.h>

#include <cstdint>
#include <span>

namespace sensorix {

/// The size of the picture that the region analysis works on.
inline constexpr int kAnalysisWidth = 320;
inline constexpr int kAnalysisHeight = 240;

/// The main region of a picture of kAnalysisWidth x kAnalysisHeight, whose pixels are blue, green and red bytes, rows
/// one after another `stride` bytes apart, in the order in which they should be read from the top. Samples every fourth
/// pixel, weighs colour against the mean and edges against a centre weight, and bounds the cells of 8 x 8 pixels that
/// stand out, grown to a sixth of the picture at least. Right and bottom are the last column and row included; when
/// nothing stands out the result is (width, height, -1, -1).
Rect FindMainRegion(std::span<const uint8_t> pixels, int64_t stride);

/// The constant tables of the analysis, open for tests: 1024 cos(d) for d = 0 to 359 degrees, and the centre weight
/// 1024 exp(-6 (i / 100)^2) for i = 0 to 100.
int16_t CosineTable(int degrees);
int16_t CentreWeight(int index);

} // namespace sensorix
