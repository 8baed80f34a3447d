#pragma once

#include "sketchel/shape_attributes.h"

#include <platform/export.h>
#include <platform/rect.h>

#include <QPoint>
#include <QSize>

namespace basisel {
class CDib1;
class CDib24;
} // namespace basisel

namespace sketchel {

/// The retouch program's one door to its shapes: the background shapes of text objects (rectangles, callouts with a
/// tail, clouds, explosions, 3D boxes) and the outline shapes of photo frames (rounded rectangle, ellipse, heart).
/// It renders a `VECSHAPE` into a picture, makes frame shapes into masks, hit-tests the callouts and tells the
/// rectangle that a shape covers with its tail. Each call paints only inside its clip rectangle, with the pixels
/// that rendering the whole shape would give there. Called on one thread at a time.
class PICTAVO_API CVecShape
{
public:
    CVecShape() = default;
    explicit CVecShape(const VECSHAPE& shape) : m_shape(shape) {}
    CVecShape(const CVecShape&) = default;
    CVecShape& operator=(const CVecShape&) = default;
    virtual ~CVecShape() = default;

    /// Paints the shape of `shape` (its tail pointing at `tail` for a callout) into `image` within `clip`. False for
    /// code 0 and unknown codes, for a shape too small for its outline, and when memory runs out.
    bool Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip);
    /// Makes `mask` the window `part` (all of it by default) of a frame shape whose box is (0, 0, size). False, with
    /// the mask untouched, for codes other than the rounded rectangle, the ellipse and the heart.
    bool CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part = nullptr) const;
    /// Whether `point` hits a callout; false for the other codes.
    bool PtInShape(const Rect& shape, QPoint tail, QPoint point) const;
    /// The rectangle that the shape covers, its tail included.
    Rect CalcBndRect(const Rect& shape, QPoint tail) const;

    const VECSHAPE& Shape() const { return m_shape; }

private:
    VECSHAPE m_shape;
};

} // namespace sketchel
