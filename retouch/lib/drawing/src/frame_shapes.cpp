// The rounded rectangle, the explosion, the heart and the 3D box.

#include "shapes.h"

#include <sketchel/basic_renderers.h>

#include <basisel/dib24.h>
#include <basisel/mask.h>

#include <algorithm>
#include <cmath>

namespace sketchel {

bool PaintCanvas(basisel::CDib24* image, const MaskCanvas& canvas, COLORREF color, int opacity, const Rect& clip)
{
    basisel::CDib1 mask;
    if (!canvas.CopyTo(&mask))
        return false;
    return image->Blt(canvas.Window().topLeft(), &mask, color, opacity, clip);
}

Rect CutClip(const basisel::CDib24* image, const Rect& clip)
{
    return clip.normalized().intersected(image->GetRect());
}

Rect CRenDrwShape::GetInnerRect(const Rect& shape) const
{
    const int half = m_textAttributes.lineWidth / 2;
    return shape.normalized().inflated(-half, -half);
}

// --- rounded rectangle ---

QSize CRenDrwRoundRect::Corner(const Rect& box)
{
    const int size = std::min(box.width(), box.height()) / 6 * 2 + 1;
    return {size, size};
}

bool CRenDrwRoundRect::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    // The rectangle is taken as given: one turned inside out has no canvas.
    if (shape.width() < 0 || shape.height() < 0)
        return false;
    const Rect c = CutClip(image, clip);
    const Rect window = shape.intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    const QSize corner = Corner(shape);
    const int w = m_textAttributes.lineWidth;
    if (w != 0)
        canvas.FrameRoundRect(shape, corner, w, true);
    if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
        return false;
    // The fill stops where the frame begins.
    canvas.Fill(false);
    canvas.FillRoundRect(shape, corner, w, true);
    return PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c);
}

bool CRenDrwRoundRect::CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const
{
    const Rect box{0, 0, size.width(), size.height()};
    MaskCanvas canvas;
    if (!canvas.Create(part ? *part : box))
        return false;
    canvas.FillRoundRect(box, Corner(box), 0, true);
    return canvas.CopyTo(mask);
}

// --- explosion ---

namespace {

constexpr int kStar[24][2] = {{234, 104}, {281, 81},  {222, 73},  {244, 44},  {188, 53},  {193, 0},
                              {144, 58},  {111, 23},  {97, 63},   {5, 23},    {62, 76},   {0, 86},
                              {50, 117},  {2, 145},   {75, 139},  {67, 176},  {103, 156}, {113, 215},
                              {140, 149}, {176, 197}, {186, 144}, {241, 181}, {224, 129}, {287, 133}};

/// Scales a point of a design box into a rectangle the way all drawn shapes do: the scale first, then the
/// coordinate, truncated toward zero.
QPoint ScaleDesign(const Rect& into, double designWidth, double designHeight, double px, double py)
{
    const double sx = into.width() * (1 / designWidth);
    const double sy = into.height() * (1 / designHeight);
    return {into.left + static_cast<int>(sx * px), into.top + static_cast<int>(sy * py)};
}

} // namespace

std::vector<QPointF> CRenDrwExplosion::Points(const Rect& inner)
{
    std::vector<QPointF> points;
    for (const auto& p : kStar)
        points.emplace_back(ScaleDesign(inner, 288, 216, p[0], p[1]));
    return points;
}

bool CRenDrwExplosion::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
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
    const std::vector<QPointF> points = Points(inner);
    const Rect window = MaskRect(rc).intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    if (HasOutline()) {
        canvas.Polyline(points, m_textAttributes.lineWidth, true, true);
        if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
            return false;
    }
    if (m_textAttributes.fillOpacity != 0) {
        canvas.Fill(false);
        canvas.FillPolygon(points, true);
        if (m_textAttributes.lineWidth != 0)
            canvas.Polyline(points, m_textAttributes.lineWidth, true, false);
        if (!PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
            return false;
    }
    return true;
}

// --- heart ---

std::array<QPointF, 7> CRenDrwHeart::ControlPoints(const Rect& box)
{
    static constexpr int design[7][2] = {{150, 62},  {52, -114},  {-130, 134}, {150, 258},
                                         {429, 134}, {247, -114}, {150, 62}};
    std::array<QPointF, 7> points;
    for (size_t i = 0; i < 7; ++i)
        points[i] = ScaleDesign(box, 300, 260, design[i][0], design[i][1]);
    return points;
}

std::vector<QPointF> CRenDrwHeart::Path(const Rect& box)
{
    const auto c = ControlPoints(box);
    std::vector<QPointF> path{c[0]};
    for (size_t first = 0; first < 6; first += 3) {
        const QPointF p0 = c[first], p1 = c[first + 1], p2 = c[first + 2], p3 = c[first + 3];
        // Enough pieces that the chords stay within 1/20 pixel of the curve.
        const QPointF d1 = p2 - 2 * p1 + p0;
        const QPointF d2 = p3 - 2 * p2 + p1;
        const double bend = 6 * std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
        const int pieces = std::clamp(static_cast<int>(std::ceil(std::sqrt(bend / 0.4))), 1, 4096);
        for (int i = 1; i <= pieces; ++i) {
            const double t = double(i) / pieces;
            const double s = 1 - t;
            path.push_back(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3);
        }
    }
    return path;
}

Rect CRenDrwHeart::Box(const Rect& shape) const
{
    const int half = m_textAttributes.lineWidth / 2;
    return shape.inflated(-half, -half);
}

bool CRenDrwHeart::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    if (shape.width() < 0 || shape.height() < 0)
        return false;
    const Rect c = CutClip(image, clip);
    const Rect window = shape.intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    const std::vector<QPointF> path = Path(Box(shape));
    if (m_textAttributes.lineWidth != 0)
        canvas.Polyline(path, m_textAttributes.lineWidth, false, true);
    if (!PaintCanvas(image, canvas, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c))
        return false;
    // Painted after the outline, the fill covers the inner half of its stroke.
    canvas.Fill(false);
    canvas.FillPolygon(path, true);
    return PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c);
}

bool CRenDrwHeart::CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const
{
    const Rect box{0, 0, size.width(), size.height()};
    MaskCanvas canvas;
    if (!canvas.Create(part ? *part : box))
        return false;
    const std::vector<QPointF> path = Path(Box(box));
    canvas.FillPolygon(path, true);
    if (m_textAttributes.lineWidth != 0)
        canvas.Polyline(path, m_textAttributes.lineWidth, false, true);
    return canvas.CopyTo(mask);
}

// --- 3D box ---

bool CRenDrwBox3D::CalcFaces(const Rect& rc, Faces* faces) const
{
    const int W = rc.width();
    const int H = rc.height();
    if (W <= 4 || H <= 4)
        return false;
    const int e = std::max(std::min(W, H) / 10, 1);
    const Rect f = rc.inflated(-e, -e);
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    faces->front = f;
    faces->sides[kLeft] = {QPoint(L, T), QPoint(f.left - 1, f.top - 1), QPoint(f.left - 1, f.bottom), QPoint(L, B - 1)};
    faces->sides[kTop] = {QPoint(L, T), QPoint(R - 1, T), QPoint(f.right, f.top - 1), QPoint(f.left - 1, f.top - 1)};
    faces->sides[kRight] = {QPoint(R - 1, T), QPoint(R - 1, B - 1), QPoint(f.right, f.bottom),
                            QPoint(f.right, f.top - 1)};
    faces->sides[kBottom] = {QPoint(L, B - 1), QPoint(f.left - 1, f.bottom), QPoint(f.right, f.bottom),
                             QPoint(R - 1, B - 1)};
    const auto shade = [this](int (*channel)(int)) {
        const COLORREF c = m_textAttributes.fillColour;
        return RGB(channel(RedOf(c)), channel(GreenOf(c)), channel(BlueOf(c)));
    };
    faces->colors[kLeft] = shade([](int c) { return 7 * (c - 255) / 10 + 255; });
    faces->colors[kTop] = shade([](int c) { return 8 * (c - 255) / 10 + 255; });
    faces->colors[kRight] = shade([](int c) { return 7 * c / 10; });
    faces->colors[kBottom] = shade([](int c) { return 8 * c / 10; });
    return true;
}

bool CRenDrwBox3D::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    const Rect rc = shape.normalized();
    if (rc.isEmpty())
        return false;
    if (m_textAttributes.fillOpacity == 0)
        return true;
    if (rc.width() <= 4 || rc.height() <= 4) {
        SHPATR plain = m_textAttributes;
        plain.lineWidth = plain.edgeSoftness = plain.lineOpacity = 0;
        return CRenDrwRect(plain).Render(image, rc, clip);
    }
    const Rect c = CutClip(image, clip);
    if (c.isEmpty())
        return true;
    Faces faces;
    CalcFaces(rc, &faces);
    const Rect window = MaskRect(rc).intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    canvas.FillRect(faces.front, true);
    if (!PaintCanvas(image, canvas, m_textAttributes.fillColour, m_textAttributes.fillOpacity, c))
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const std::vector<QPointF> corners(faces.sides[i].begin(), faces.sides[i].end());
        canvas.Fill(false);
        canvas.FillPolygon(corners, true);
        canvas.Polyline(corners, 1, true, true);
        if (!PaintCanvas(image, canvas, faces.colors[i], m_textAttributes.fillOpacity, c))
            return false;
    }
    return true;
}

} // namespace sketchel
