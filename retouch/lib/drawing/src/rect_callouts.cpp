// Callouts with a rectangular or rounded body, and what all callouts share.

#include "shapes.h"

#include <sketchel/basic_renderers.h>

#include <basisel/common_functions.h>
#include <basisel/dib24.h>

#include <cmath>

namespace sketchel {

namespace {

constexpr double kDegreesPerRadian = 57.29577951471995;

/// The ends of the tail's base on the side facing it: centred halfway between the side's middle and the corner
/// nearer to the tip, 1/divisor of the side long.
void TailBaseOnSide(const Rect& r, double cx, double cy, double angle, TailSide side, double divisor, int* b0, int* b1)
{
    double m;
    double half;
    if (side == TailSide::Top || side == TailSide::Bottom) {
        const bool right = side == TailSide::Top ? angle < 90 : angle >= 270;
        m = ((right ? r.right : r.left) + cx) * 0.5;
        half = (cx - r.left) / divisor;
    } else {
        const bool above = side == TailSide::Left ? angle < 180 : angle < 90;
        m = ((above ? r.top : r.bottom) + cy) * 0.5;
        half = (cy - r.top) / divisor;
    }
    *b0 = static_cast<int>(m - half);
    *b1 = static_cast<int>(m + half);
}

} // namespace

double TailAngle(double cx, double cy, QPoint tail)
{
    const double angle = std::atan2(cy - tail.y(), tail.x() - cx) * kDegreesPerRadian;
    return angle < 0 ? angle + 360 : angle;
}

TailSide SideFacingTail(const Rect& r, double cx, double cy, double angle)
{
    const double corner = std::atan2(cy - r.top, r.right - cx) * kDegreesPerRadian;
    if (corner <= angle && angle < 180 - corner)
        return TailSide::Top;
    if (180 - corner <= angle && angle < 180 + corner)
        return TailSide::Left;
    if (180 + corner <= angle && angle < 360 - corner)
        return TailSide::Bottom;
    return TailSide::Right;
}

Rect CalloutBounds(const Rect& shape, QPoint tail, int lineWidth)
{
    const int n = lineWidth / 2;
    const Rect square{tail.x() - n, tail.y() - n, tail.x() + n + 1, tail.y() + n + 1};
    return shape.normalized().united(square);
}

// --- rectangular callout ---

int CRenDrwRectCallout::Outline(const Rect& r, QPoint tail, QPoint points[8])
{
    if (r.isEmpty() || r.contains(tail))
        return 0;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const double cx = (R + L) * 0.5;
    const double cy = (B + T) * 0.5;
    const double angle = TailAngle(cx, cy, tail);
    const TailSide side = SideFacingTail(r, cx, cy, angle);
    int b0, b1;
    TailBaseOnSide(r, cx, cy, angle, side, 6, &b0, &b1);
    const auto set = [&](std::initializer_list<QPoint> list) { std::copy(list.begin(), list.end(), points); };
    switch (side) {
    case TailSide::Top:
        set({{b1, T}, tail, {b0, T}, {L, T}, {L, B - 1}, {R - 1, B - 1}, {R - 1, T}, {b1, T}});
        break;
    case TailSide::Left:
        set({{L, b0}, tail, {L, b1}, {L, B - 1}, {R - 1, B - 1}, {R - 1, T}, {L, T}, {L, b0}});
        break;
    case TailSide::Bottom:
        set({{b0, B - 1}, tail, {b1, B - 1}, {R - 1, B - 1}, {R - 1, T}, {L, T}, {L, B - 1}, {b0, B - 1}});
        break;
    case TailSide::Right:
        set({{R - 1, b1}, tail, {R - 1, b0}, {R - 1, T}, {L, T}, {L, B - 1}, {R - 1, B - 1}, {R - 1, b1}});
        break;
    }
    return 8;
}

bool CRenDrwRectCallout::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const Rect rc = shape.normalized();
    if (rc.isEmpty())
        return false;
    if (DrawsNothing())
        return true;
    if (rc.contains(tail))
        return CRenDrwRect(m_textAttributes).Render(image, rc, clip);
    const Rect inner = GetInnerRect(rc);
    if (inner.width() <= 1 || inner.height() <= 1)
        return false;
    const Rect c = CutClip(image, clip);
    if (c.isEmpty())
        return true;
    QPoint points[8];
    // A tip in the band between the rectangle and its inner rectangle leaves no tail.
    if (Outline(inner, tail, points) == 0)
        return false;
    const std::vector<QPointF> path(points, points + 8);
    const Rect window = MaskRect(CalcBndRect(rc, tail)).intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    if (HasOutline()) {
        canvas.Polyline(path, m_textAttributes.lineWidth, false, true);
        if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
            return false;
    }
    if (m_textAttributes.fillOpacity != 0) {
        // The interior less the half of the outline's stroke that lies inside.
        canvas.Fill(false);
        canvas.FillPolygon(path, true);
        canvas.Polyline(path, m_textAttributes.lineWidth, false, false);
        if (!PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
            return false;
    }
    return true;
}

bool CRenDrwRectCallout::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    if (!CalcBndRect(shape, tail).contains(point))
        return false;
    if (shape.contains(point))
        return true;
    QPoint points[8];
    if (Outline(shape, tail, points) == 0)
        return false;
    return basisel::CCF::PtInTriangle(points[0], points[1], points[2], point, m_textAttributes.lineWidth / 2);
}

// --- rounded rectangular callout ---

bool CRenDrwRoundRectCallout::CalcOutline(const Rect& r, QPoint tail, Outline* outline)
{
    if (r.isEmpty() || r.contains(tail))
        return false;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int g = std::min(R - L, B - T) / 6;
    const int d = 2 * g + 1;
    outline->arcs = {{
        {{R - d, T, R, T + d}, {R - 1, T + g}, {R - g - 1, T}},
        {{L, T, L + d, T + d}, {L + g, T}, {L, T + g}},
        {{L, B - d, L + d, B}, {L, B - g - 1}, {L + g, B - 1}},
        {{R - d, B - d, R, B}, {R - g - 1, B - 1}, {R - 1, B - g - 1}},
    }};
    // The straight sides reach one pixel into the arcs, so that the outline is closed.
    const Segment top{{R - g, T}, {L + g - 1, T}};
    const Segment left{{L, T + g - 1}, {L, B - g}};
    const Segment bottom{{L + g - 1, B - 1}, {R - g, B - 1}};
    const Segment right{{R - 1, B - g}, {R - 1, T + g - 1}};

    const double cx = (L + R) * 0.5;
    const double cy = (T + B) * 0.5;
    const double angle = TailAngle(cx, cy, tail);
    const TailSide side = SideFacingTail(r, cx, cy, angle);
    int b0, b1;
    TailBaseOnSide(r, cx, cy, angle, side, 8, &b0, &b1);
    auto& s = outline->segments;
    switch (side) {
    case TailSide::Top:
        s = {{{top.from, {b1, T}}, {{b1, T}, tail}, {tail, {b0, T}}, {{b0, T}, top.to}, left, bottom, right}};
        break;
    case TailSide::Left:
        s = {{{left.from, {L, b0}}, {{L, b0}, tail}, {tail, {L, b1}}, {{L, b1}, left.to}, bottom, right, top}};
        break;
    case TailSide::Bottom:
        s = {{{bottom.from, {b0, B - 1}},
              {{b0, B - 1}, tail},
              {tail, {b1, B - 1}},
              {{b1, B - 1}, bottom.to},
              right,
              top,
              left}};
        break;
    case TailSide::Right:
        s = {{{right.from, {R - 1, b1}},
              {{R - 1, b1}, tail},
              {tail, {R - 1, b0}},
              {{R - 1, b0}, right.to},
              top,
              left,
              bottom}};
        break;
    }
    return true;
}

bool CRenDrwRoundRectCallout::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const Rect rc = shape.normalized();
    if (rc.isEmpty())
        return false;
    if (DrawsNothing())
        return true;
    if (rc.contains(tail))
        return CRenDrwRoundRect(m_textAttributes).Render(image, rc, clip);
    const Rect inner = GetInnerRect(rc);
    if (inner.width() <= 1 || inner.height() <= 1)
        return false;
    const Rect c = CutClip(image, clip);
    if (c.isEmpty())
        return true;
    Outline outline;
    if (!CalcOutline(inner, tail, &outline))
        return false;
    const Rect maskRect = MaskRect(CalcBndRect(rc, tail));
    const Rect window = maskRect.intersected(c);
    if (window.isEmpty())
        return true;
    // A pen of width 0 draws single pixels: the outline is there for the fill even when it is not painted.
    const int width = m_textAttributes.lineWidth;
    const auto draw = [&outline, width](MaskCanvas& canvas) {
        for (const ArcPart& arc : outline.arcs)
            canvas.Arc(arc.box, arc.start, arc.end, width, true);
        for (const Segment& segment : outline.segments)
            canvas.Line(segment.from, segment.to, width, true);
    };
    MaskCanvas canvas;
    if (HasOutline()) {
        if (!canvas.Create(window))
            return false;
        draw(canvas);
        if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
            return false;
    }
    if (m_textAttributes.fillOpacity != 0) {
        if (!EnclosedInterior(maskRect, draw, window, &canvas) ||
            !PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
            return false;
    }
    return true;
}

bool CRenDrwRoundRectCallout::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    if (!CalcBndRect(shape, tail).contains(point))
        return false;
    if (shape.contains(point))
        return true;
    Outline outline;
    if (!CalcOutline(GetInnerRect(shape), tail, &outline))
        return false;
    const auto& s = outline.segments;
    return basisel::CCF::PtInTriangle(s[1].from, s[1].to, s[2].to, point, m_textAttributes.lineWidth / 2);
}

} // namespace sketchel
