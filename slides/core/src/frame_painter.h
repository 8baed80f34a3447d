#pragma once

// Draws the frame of a scenario at a position. The frame is laid out on a 4:3 canvas of 640 x 480 that is mapped onto
// the target rectangle whatever its shape, so that a video frame of non-square pixels shows the pictures undistorted.

#include "picture_cache.h"
#include "scenario.h"

#include <QRectF>

class QPainter;

namespace slidecorex {

inline constexpr double kCanvasWidth = 640;
inline constexpr double kCanvasHeight = 480;

/// Draws the frame at `position` (units) into `target`, decoding through `pictures`, which afterwards holds only what
/// this frame showed and the picture that comes next.
void DrawFrame(QPainter& painter, const QRectF& target, const Scenario& scenario, int position, PictureCache& pictures);

/// The part of a picture (in its shown pixels) that is framed: with a region, the region widened to `aspect` with a
/// little room around it; else the whole picture, or with `cover` the largest middle part of that shape.
QRectF FramedPart(const ShownPicture& picture, const Rect& region, double aspect, bool cover);

} // namespace slidecorex
