#pragma once

// The renderers behind `CVecShape`, one class per shape code.

#include "mask_canvas.h"

#include <sketchel/shape_attributes.h>

#include <basisel/geometry.h>

#include <platform/rect.h>

#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

namespace basisel {
class CDib1;
class CDib24;
} // namespace basisel

namespace sketchel {

/// Paints the pixels that `canvas` holds white with `color` at `opacity` percent, inside `clip`.
bool PaintCanvas(basisel::CDib24* image, const MaskCanvas& canvas, COLORREF color, int opacity, const Rect& clip);

/// The clip rectangle normalised and cut to the picture.
Rect CutClip(const basisel::CDib24* image, const Rect& clip);

/// What the outlined shapes share: their attributes, the rectangle that their outline runs along and the rectangle
/// that their masks cover.
class CRenDrwShape
{
public:
    explicit CRenDrwShape(const SHPATR& attributes) : m_textAttributes(attributes) {}
    virtual ~CRenDrwShape() = default;

protected:
    /// The shape rectangle normalised and shrunk by half the line width, so that a pen of the line width centred on
    /// it stays inside the shape rectangle.
    Rect GetInnerRect(const Rect& shape) const;
    static Rect MaskRect(const Rect& shape) { return shape.normalized().inflated(1, 1); }
    bool HasOutline() const { return m_textAttributes.lineWidth != 0 && m_textAttributes.lineOpacity != 0; }
    bool DrawsNothing() const
    {
        return (m_textAttributes.lineWidth == 0 || m_textAttributes.lineOpacity == 0) &&
               m_textAttributes.fillOpacity == 0;
    }

    SHPATR m_textAttributes;
};

class CRenDrwRoundRect
{
public:
    explicit CRenDrwRoundRect(const SHPATR& attributes) : m_textAttributes(attributes) {}
    virtual ~CRenDrwRoundRect() = default;

    /// The corner ellipse of a box: a third of its shorter side, always odd.
    static QSize Corner(const Rect& box);
    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);
    bool CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const;

private:
    SHPATR m_textAttributes;
};

class CRenDrwExplosion : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    /// The 24 corners of the star in `inner`.
    static std::vector<QPointF> Points(const Rect& inner);
    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);
};

class CRenDrwHeart
{
public:
    explicit CRenDrwHeart(const SHPATR& attributes) : m_textAttributes(attributes) {}
    virtual ~CRenDrwHeart() = default;

    /// The seven points of the two curves for a box: notch, left lobe, tip, right lobe, notch.
    static std::array<QPointF, 7> ControlPoints(const Rect& box);
    /// The curves as a closed run of points.
    static std::vector<QPointF> Path(const Rect& box);
    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);
    bool CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const;

private:
    Rect Box(const Rect& shape) const;

    SHPATR m_textAttributes;
};

class CRenDrwBox3D : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    enum Face { kLeft, kTop, kRight, kBottom };
    struct Faces
    {
        Rect front;
        std::array<std::array<QPoint, 4>, 4> sides;
        std::array<COLORREF, 4> colors;
    };
    /// The front and the bevelled sides in the shades of the fill colour; false for a box of 4 pixels or less.
    bool CalcFaces(const Rect& shape, Faces* faces) const;
    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);
};

// --- callouts ---

enum class TailSide { Top, Left, Bottom, Right };

/// The direction of the tip from the centre of `rect`, in degrees 0 to 360 counter-clockwise on the screen.
double TailAngle(double cx, double cy, QPoint tail);
/// The side of `rect` that faces the tip.
TailSide SideFacingTail(const Rect& rect, double cx, double cy, double angle);

/// A callout's rectangle united with the square around the tip that a pen of the line width covers.
Rect CalloutBounds(const Rect& shape, QPoint tail, int lineWidth);

class CRenDrwRectCallout : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    /// The outline: the tail's triangle, then the rest of the rectangle back to the first point. 8 points, or 0 when
    /// the rectangle is empty or holds the tip.
    static int Outline(const Rect& rect, QPoint tail, QPoint points[8]);
    bool Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip);
    bool PtInShape(const Rect& shape, QPoint tail, QPoint point) const;
    Rect CalcBndRect(const Rect& shape, QPoint tail) const
    {
        return CalloutBounds(shape, tail, m_textAttributes.lineWidth);
    }
};

class CRenDrwRoundRectCallout : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    struct ArcPart
    {
        Rect box;
        QPoint start;
        QPoint end;
    };
    struct Segment
    {
        QPoint from;
        QPoint to;
    };
    struct Outline
    {
        std::array<ArcPart, 4> arcs;
        /// From the side facing the tail, counter-clockwise; the ends of the first three make the tail's triangle.
        std::array<Segment, 7> segments;
    };
    static bool CalcOutline(const Rect& rect, QPoint tail, Outline* outline);
    bool Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip);
    bool PtInShape(const Rect& shape, QPoint tail, QPoint point) const;
    Rect CalcBndRect(const Rect& shape, QPoint tail) const
    {
        return CalloutBounds(shape, tail, m_textAttributes.lineWidth);
    }

private:
    static Rect MaskRect(const Rect& bounds) { return bounds.inflated(1, 5); }
};

class CRenDrwEllipseCallout : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    /// The two points where the tail leaves the ellipse of `rect`.
    static bool TailBase(const Rect& rect, QPoint tail, QPoint* a, QPoint* b);
    bool Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip);
    bool PtInShape(const Rect& shape, QPoint tail, QPoint point) const;

private:
    /// The pixels of the ellipse's one-pixel outline outside the tail's opening that lie within `reach` of
    /// `window`, with the base points snapped onto the outline.
    static bool OutlineDots(const Rect& inner, QPoint tail, const Rect& window, int reach, std::vector<QPoint>* dots,
                            QPoint* a, QPoint* b);
};

class CRenDrwCloudCallout : public CRenDrwShape
{
public:
    using CRenDrwShape::CRenDrwShape;

    struct Geometry
    {
        /// Box corners, start and end of each of the eleven arcs.
        std::array<QPoint, 44> arcPoints;
        std::array<Rect, 3> bubbles;
    };
    static Geometry CalcGeometry(const Rect& inner, QPoint tail);
    bool Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip);
    bool PtInShape(const Rect& shape, QPoint tail, QPoint point) const;
    Rect CalcBndRect(const Rect& shape, QPoint tail) const;
};

/// The point of the ellipse of `rect` in the direction phi, for either rule of the callouts about which
/// directions lie in the left half.
basisel::CPointD EllipsePoint(const Rect& rect, double phi, bool byQuadrant);

/// The pixels of `window` enclosed by the outline that `draw` puts on a canvas over `maskRect`: those that no
/// four-connected path from the mask's border reaches without crossing the outline.
bool EnclosedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                      MaskCanvas* interior);
/// The pixels of `window` that no straight horizontal or vertical run from the border of `maskRect` reaches without
/// crossing the outline that `draw` makes.
bool ScannedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                     MaskCanvas* interior);

} // namespace sketchel
