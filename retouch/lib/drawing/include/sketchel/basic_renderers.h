#pragma once

#include "sketchel/shape_attributes.h"

#include <basisel/geometry.h>
#include <platform/export.h>
#include <platform/rect.h>

#include <QPoint>
#include <QSize>

namespace basisel {
class CDib1;
class CDib24;
} // namespace basisel

namespace sketchel {

// The basic renderers paint a line, a framed rectangle or a framed ellipse into a picture with the attributes of a
// `SHPATR`, softening the outer edge as `edgeSoftness` asks. A caller makes one as a local object, calls `Render` and
// drops it. Each `Render` paints only inside its clip rectangle, and what it paints there does not depend on the
// clip, so a shape painted in tiles equals the shape painted whole. Results are false only when memory runs out.
// Called on one thread at a time.

/// A thick line between two points, with round or square ends.
class PICTAVO_API CRenDrwLine
{
public:
    explicit CRenDrwLine(const SHPATR& attributes) : m_textAttributes(attributes) {}
    CRenDrwLine(const CRenDrwLine&) = default;
    CRenDrwLine& operator=(const CRenDrwLine&) = default;
    virtual ~CRenDrwLine() = default;

    static double CalcLineLen(basisel::CPointD a, basisel::CPointD b);
    /// The bounding box of the band of `width` around the segment, which runs half the width beyond both ends; its
    /// four corners go to `corners` when given. All zero when the points coincide.
    static basisel::CRectD GetPolygon(basisel::CPointD p1, basisel::CPointD p2, int width,
                                      basisel::CPointD* corners = nullptr);
    /// Paints the line from (left, top) to (right, bottom) of `line`, which is taken as it is, within `clip`.
    bool Render(basisel::CDib24* image, const Rect& line, const Rect& clip);

protected:
    /// The line's band and its two end caps in the frame in which the line runs straight down.
    bool GetNormalRects(QPoint p1, QPoint p2, basisel::CRectD* rects) const;
    static int NumSoftPixel(double width, int softness);
    /// Paint the pixels of `mask`, placed at `origin`, with an opacity that falls toward the edge of the brush.
    bool RenderRndBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip, const basisel::CDib1* mask,
                        QPoint origin);
    bool RenderSqrBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip, const basisel::CDib1* mask,
                        QPoint origin);

    SHPATR m_textAttributes;

private:
    bool RenderBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip, const basisel::CDib1* mask,
                     QPoint origin, bool round);
};

/// What the rectangle and the ellipse share: the width of a frame that fits the shape and the soft band.
class PICTAVO_API CRenDrwFramed
{
public:
    explicit CRenDrwFramed(const SHPATR& attributes) : m_textAttributes(attributes) {}
    virtual ~CRenDrwFramed() = default;

protected:
    /// `width`, but no more than half the shorter side of `shape`.
    static int EftLineWidth(int width, const Rect& shape);
    /// The number of pixels over which a frame of `width` fades at `softness`.
    static int NumSoftPixel(int width, int softness);
    /// Blends `color` into `channel` with the factor k, truncating.
    static uint8_t Blend(double k, uint8_t color, uint8_t channel);
    static void BlendPixel(basisel::CDib24* image, int x, int y, COLORREF color, double k);

    SHPATR m_textAttributes;
};

/// A framed and filled rectangle, written straight into the picture. Its frame is drawn as nested one-pixel frames
/// with a square brush, or with rounded outer corners with a round brush.
class PICTAVO_API CRenDrwRect : public CRenDrwFramed
{
public:
    explicit CRenDrwRect(const SHPATR& attributes) : CRenDrwFramed(attributes) {}

    /// Always true.
    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);

protected:
    bool RenderSqrBrush(basisel::CDib24* image, const Rect& shape, const Rect& clip);
    bool RenderRndBrush(basisel::CDib24* image, const Rect& shape, const Rect& clip);
    /// A one-pixel frame of `frame` inside `clip`, each corner painted once.
    static bool FrameRect(basisel::CDib24* image, const Rect& frame, const Rect& clip, COLORREF color, double k);
    static bool FillRect(basisel::CDib24* image, const Rect& area, COLORREF color, double k);
    /// The pixels from x1 to x2 (the larger one excluded) of row y; a factor of 1 writes the colour.
    static bool FillLineHorz(basisel::CDib24* image, int x1, int x2, int y, COLORREF color, double k);
    static bool FillLineVert(basisel::CDib24* image, int y1, int y2, int x, COLORREF color, double k);

private:
    void PaintMiddleLine(basisel::CDib24* image, int width, Rect inner, const Rect& clip) const;
    void PaintFill(basisel::CDib24* image, const Rect& shape, const Rect& clip) const;
};

/// A framed and filled ellipse inscribed in a rectangle. The frame lies wholly inside the ellipse's edge, and its
/// outer edge fades when the shape is soft.
class PICTAVO_API CRenDrwCircle : public CRenDrwFramed
{
public:
    explicit CRenDrwCircle(const SHPATR& attributes) : CRenDrwFramed(attributes) {}

    bool Render(basisel::CDib24* image, const Rect& shape, const Rect& clip);
    /// Makes `mask` the window `part` (all of it by default) of the whole ellipse of a `size` box at (0, 0).
    bool CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part = nullptr) const;

protected:
    // The masks are placed with their top-left corner at `origin`; pixels outside them count as clear.
    bool RenderOuterConst(basisel::CDib24* image, const Rect& shape, const Rect& clip, const basisel::CDib1* mask,
                          QPoint origin, double k);
    bool RenderOuter(basisel::CDib24* image, const Rect& shape, const Rect& clip, const basisel::CDib1* mask,
                     QPoint origin);
    bool RenderInner(basisel::CDib24* image, const Rect& shape, const Rect& clip, const basisel::CDib1* mask,
                     QPoint origin);
};

} // namespace sketchel
