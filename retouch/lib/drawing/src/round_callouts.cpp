// Callouts with an elliptical body or a cloud of arcs.

#include "shapes.h"

#include <sketchel/basic_renderers.h>

#include <basisel/common_functions.h>
#include <basisel/dib24.h>

#include <cmath>

namespace sketchel {

basisel::CPointD EllipsePoint(const Rect& r, double phi, bool byQuadrant)
{
    const double cx = (r.right + r.left - 1) * 0.5;
    const double cy = (r.bottom + r.top - 1) * 0.5;
    const double a = cx - r.left;
    const double b = cy - r.top;
    const double t = std::tan(phi);
    double x = std::sqrt(a * a * b * b / (a * a * t * t + b * b));
    bool left;
    if (byQuadrant) {
        const double pi = std::atan2(0.0, -1.0);
        const double turned = phi >= 0 ? phi : phi + 2 * pi;
        const int quadrant = static_cast<int>(turned / (pi / 2)) + 1;
        left = quadrant == 2 || quadrant == 3;
    } else {
        left = phi > std::atan2(1.0, 0.0) || phi < std::atan2(-1.0, 0.0);
    }
    if (left)
        x = -x;
    const double y = x * t;
    return {cx + x, cy - y};
}

// --- elliptical callout ---

bool CRenDrwEllipseCallout::TailBase(const Rect& rect, QPoint tail, QPoint* a, QPoint* b)
{
    const Rect r = rect.normalized();
    if (r.width() <= 1 || r.height() <= 1)
        return false;
    const double cx = (r.right + r.left - 1) * 0.5;
    const double cy = (r.bottom + r.top - 1) * 0.5;
    const double ea = cx - r.left;
    const double eb = cy - r.top;
    const double theta = std::atan2(cy - tail.y(), tail.x() - cx);
    const basisel::CPointD towards = EllipsePoint(r, theta, true);
    const double radius = std::clamp(std::hypot(towards.x - cx, towards.y - cy), std::min(ea, eb), std::max(ea, eb));
    // Half the angle that an arc of a sixth of a half circle of the smaller radius covers at that distance.
    const double half = std::min(ea, eb) * 0.5235987755833333 / radius * 0.5;
    *a = QPoint(sketchel::EllipsePoint(r, theta - half, true));
    *b = QPoint(EllipsePoint(r, theta + half, true));
    return true;
}

bool CRenDrwEllipseCallout::OutlineDots(const Rect& inner, QPoint tail, const Rect& window, int reach,
                                        std::vector<QPoint>* dots, QPoint* a, QPoint* b)
{
    if (!TailBase(inner, tail, a, b))
        return false;
    const Rect ring = inner.inflated(-1, -1);
    const auto onOutline = [&](int x, int y) {
        const auto [x0, x1] = EllipseSpan(inner, y);
        if (x < x0 || x >= x1)
            return false;
        const auto [i0, i1] = EllipseSpan(ring, y);
        return x < i0 || x >= i1;
    };
    // Each base point moves onto the nearest outline pixel among these offsets, tried in turn.
    static constexpr int offsets[25][2] = {{0, 0},   {-1, 0},  {1, 0},  {0, -1}, {0, 1},  {-1, -1}, {1, -1},
                                           {-1, 1},  {1, 1},   {-2, 0}, {2, 0},  {0, -2}, {0, 2},   {-2, -1},
                                           {-2, 1},  {-1, -2}, {-1, 2}, {1, -2}, {1, 2},  {2, -1},  {2, 1},
                                           {-2, -2}, {2, -2},  {-2, 2}, {2, 2}};
    for (QPoint* p : {a, b})
        for (const auto& [dx, dy] : offsets)
            if (onOutline(p->x() + dx, p->y() + dy)) {
                *p += QPoint(dx, dy);
                break;
            }
    const double cx = (inner.right + inner.left - 1) * 0.5;
    const double cy = (inner.bottom + inner.top - 1) * 0.5;
    const double angleA = std::atan2(cy - a->y(), a->x() - cx);
    const double angleB = std::atan2(cy - b->y(), b->x() - cx);
    const Rect near = window.inflated(reach, reach).intersected(inner);
    dots->clear();
    for (int y = near.top; y < near.bottom; ++y) {
        const auto outer = EllipseSpan(inner, y);
        std::pair<int, int> spans[2] = {outer, {0, 0}};
        const auto hole = EllipseSpan(ring, y);
        if (hole.first < hole.second)
            spans[0] = {outer.first, hole.first}, spans[1] = {hole.second, outer.second};
        for (const auto& [x0, x1] : spans)
            for (int x = std::max(x0, near.left); x < std::min(x1, near.right); ++x) {
                const QPoint p(x, y);
                const double angle = std::atan2(cy - y, x - cx);
                const bool outsideOpening =
                    angleB > angleA ? (angle <= angleA || angle >= angleB) : (angleB <= angle && angle <= angleA);
                if (p == *a || p == *b || outsideOpening)
                    dots->push_back(p);
            }
    }
    return true;
}

bool CRenDrwEllipseCallout::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const Rect rc = shape.normalized();
    if (rc.isEmpty())
        return false;
    if (DrawsNothing())
        return true;
    if (basisel::CCF::PtInEllipse(rc, tail, 1))
        return CRenDrwCircle(m_textAttributes).Render(image, rc, clip);
    const Rect inner = GetInnerRect(rc);
    if (inner.width() <= 1 || inner.height() <= 1)
        return false;
    const Rect c = CutClip(image, clip);
    if (c.isEmpty())
        return true;
    const Rect maskRect = MaskRect(CalloutBounds(rc, tail, m_textAttributes.lineWidth));
    std::vector<QPoint> dots;
    QPoint a, b;
    if (!OutlineDots(inner, tail, Rect{}, 0, &dots, &a, &b))
        return false;
    const Rect window = maskRect.intersected(c);
    if (window.isEmpty())
        return true;
    // The outline is made of the ellipse's pixels, each stamped with the pen, and the two sides of the tail.
    const int width = m_textAttributes.lineWidth;
    const int reach = width / 2 + 2;
    bool made = true;
    const auto draw = [&](MaskCanvas& canvas) {
        std::vector<QPoint> near;
        QPoint from, to;
        made = OutlineDots(inner, tail, canvas.Window(), reach, &near, &from, &to) && made;
        // Neighbouring dots of a row stamp the pen along one stroke.
        for (size_t i = 0; i < near.size();) {
            size_t j = i + 1;
            while (j < near.size() && near[j] == near[j - 1] + QPoint(1, 0))
                ++j;
            canvas.Line(near[i], near[j - 1] + QPoint(1, 0), width, true);
            i = j;
        }
        canvas.Line(from, tail, width, true);
        canvas.Line(tail, to, width, true);
    };
    MaskCanvas canvas;
    if (HasOutline()) {
        if (!canvas.Create(window))
            return false;
        draw(canvas);
        if (!made || !PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
            return false;
    }
    if (m_textAttributes.fillOpacity != 0) {
        if (!EnclosedInterior(maskRect, draw, window, &canvas) || !made ||
            !PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
            return false;
    }
    return true;
}

bool CRenDrwEllipseCallout::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    if (!CalloutBounds(shape, tail, m_textAttributes.lineWidth).contains(point))
        return false;
    if (basisel::CCF::PtInEllipse(shape, point, 1))
        return true;
    QPoint a, b;
    if (!TailBase(GetInnerRect(shape), tail, &a, &b))
        return false;
    return basisel::CCF::PtInTriangle(a, tail, b, point, m_textAttributes.lineWidth / 2);
}

// --- cloud callout ---

namespace {

// Box corners, start and end of each arc of the cloud, in a 362 × 270 design box.
constexpr int kCloud[11][8] = {
    {255, 78, 361, 188, 300, 188, 341, 90},   {266, 37, 354, 119, 336, 111, 311, 37},
    {240, 1, 323, 89, 323, 50, 244, 26},      {185, 1, 256, 68, 254, 24, 185, 31},
    {116, 9, 198, 86, 193, 29, 116, 43},      {34, 26, 146, 134, 129, 42, 38, 101},
    {2, 88, 87, 165, 44, 88, 40, 165},        {10, 149, 85, 221, 33, 152, 62, 218},
    {43, 129, 178, 252, 47, 208, 154, 238},   {129, 167, 243, 268, 131, 233, 243, 217},
    {215, 139, 313, 236, 229, 221, 312, 176},
};

} // namespace

CRenDrwCloudCallout::Geometry CRenDrwCloudCallout::CalcGeometry(const Rect& inner, QPoint tail)
{
    Geometry g;
    const double sx = inner.width() * (1 / 362.0);
    const double sy = inner.height() * (1 / 270.0);
    for (size_t arc = 0; arc < 11; ++arc)
        for (size_t i = 0; i < 4; ++i)
            g.arcPoints[arc * 4 + i] = {inner.left + static_cast<int>(sx * kCloud[arc][2 * i]),
                                        inner.top + static_cast<int>(sy * kCloud[arc][2 * i + 1])};

    const double cx = (inner.right + inner.left - 1) * 0.5;
    const double cy = (inner.bottom + inner.top - 1) * 0.5;
    const basisel::CPointD edge = EllipsePoint(inner, std::atan2(cy - tail.y(), tail.x() - cx), false);
    const double length = std::hypot(edge.x - tail.x(), edge.y - tail.y());
    const double direction = std::atan2(edge.y - tail.y(), edge.x - tail.x());
    const auto along = [&](double share) {
        return QPoint(static_cast<int>(tail.x() + share * (length * std::cos(direction))),
                      static_cast<int>(tail.y() + share * (length * std::sin(direction))));
    };
    const QPoint c1 = along(0.7);
    const QPoint c2 = along(0.3);
    const int v = inner.width() / 25;
    const int w = inner.height() / 25;
    g.bubbles[0] = {c1.x() - 3 * v, c1.y() - 3 * w, c1.x() + 3 * v + 1, c1.y() + 3 * w + 1};
    g.bubbles[1] = {c2.x() - 2 * v, c2.y() - 2 * w, c2.x() + 2 * v + 1, c2.y() + 2 * w + 1};
    g.bubbles[2] = {tail.x() - v, tail.y() - w, tail.x() + v + 1, tail.y() + w + 1};
    return g;
}

Rect CRenDrwCloudCallout::CalcBndRect(const Rect& shape, QPoint tail) const
{
    const Geometry g = CalcGeometry(GetInnerRect(shape), tail);
    Rect bounds = shape.normalized();
    for (const Rect& bubble : g.bubbles)
        bounds = bounds.united(bubble);
    return bounds;
}

bool CRenDrwCloudCallout::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const Rect rc = shape.normalized();
    if (rc.isEmpty())
        return false;
    if (DrawsNothing())
        return true;
    const Rect inner = GetInnerRect(rc);
    if (inner.width() <= 1 || inner.height() <= 1)
        return false;
    const Rect c = CutClip(image, clip);
    if (c.isEmpty())
        return true;
    const Geometry g = CalcGeometry(inner, tail);
    const Rect maskRect = MaskRect(CalcBndRect(rc, tail));
    const Rect window = maskRect.intersected(c);
    const int width = m_textAttributes.lineWidth;
    const auto draw = [&g, width](MaskCanvas& canvas) {
        for (size_t arc = 0; arc < 11; ++arc) {
            const QPoint* p = &g.arcPoints[arc * 4];
            canvas.Arc(Rect{p[0].x(), p[0].y(), p[1].x(), p[1].y()}, p[2], p[3], width, true);
        }
    };
    if (!window.isEmpty()) {
        MaskCanvas canvas;
        if (HasOutline()) {
            if (!canvas.Create(window))
                return false;
            draw(canvas);
            if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
                return false;
        }
        if (m_textAttributes.fillOpacity != 0) {
            if (!ScannedInterior(maskRect, draw, window, &canvas) ||
                !PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
                return false;
        }
    }
    // The bubbles trail toward the tip, also from a cloud that holds it.
    for (const Rect& bubble : g.bubbles)
        CRenDrwCircle(m_textAttributes).Render(image, bubble, clip);
    return true;
}

bool CRenDrwCloudCallout::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    if (!CalcBndRect(shape, tail).contains(point))
        return false;
    if (basisel::CCF::PtInEllipse(shape, point, 1))
        return true;
    const Geometry g = CalcGeometry(GetInnerRect(shape), tail);
    for (const Rect& bubble : g.bubbles)
        if (basisel::CCF::PtInEllipse(bubble, point, 1))
            return true;
    return false;
}

} // namespace sketchel
