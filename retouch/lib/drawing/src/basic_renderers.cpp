#include "sketchel/basic_renderers.h"

#include "mask_canvas.h"

#include <basisel/common_functions.h>
#include <basisel/dib24.h>
#include <basisel/mask.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace sketchel {

namespace {

Rect Cut(const Rect& r, const Rect& bounds)
{
    return r.normalized().intersected(bounds);
}

uint8_t BlendChannel(double k, uint8_t color, uint8_t channel)
{
    return static_cast<uint8_t>(k * color + (1 - k) * channel);
}

void BlendInto(basisel::CDib24* image, int x, int y, COLORREF color, double k)
{
    uint8_t* p = image->GetPixelPos(x, y);
    p[0] = BlendChannel(k, BlueOf(color), p[0]);
    p[1] = BlendChannel(k, GreenOf(color), p[1]);
    p[2] = BlendChannel(k, RedOf(color), p[2]);
}

} // namespace

// --- shared by the rectangle and the ellipse ---

int CRenDrwFramed::EftLineWidth(int width, const Rect& shape)
{
    const int half = std::min(shape.width(), shape.height()) / 2;
    return std::min(width, half);
}

int CRenDrwFramed::NumSoftPixel(int width, int softness)
{
    if (width == 0 || softness == 0)
        return 0;
    const int n = ((3 * width) / 4) * softness / 10;
    return n < 1 ? 1 : n;
}

uint8_t CRenDrwFramed::Blend(double k, uint8_t color, uint8_t channel)
{
    return BlendChannel(k, color, channel);
}

void CRenDrwFramed::BlendPixel(basisel::CDib24* image, int x, int y, COLORREF color, double k)
{
    BlendInto(image, x, y, color, k);
}

// --- rectangle ---

bool CRenDrwRect::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    const Rect r = shape.normalized();
    const Rect c = Cut(clip, image->GetRect());
    if (r.isEmpty() || c.isEmpty() || (m_textAttributes.lineOpacity == 0 && m_textAttributes.fillOpacity == 0))
        return true;
    if (m_textAttributes.brushShape == kBrushRound)
        RenderRndBrush(image, r, c);
    else if (m_textAttributes.brushShape == kBrushSquare)
        RenderSqrBrush(image, r, c);
    return true;
}

bool CRenDrwRect::FillLineHorz(basisel::CDib24* image, int x1, int x2, int y, COLORREF color, double k)
{
    if (k == 0 || y < 0 || y >= image->GetHeight())
        return true;
    const int from = std::clamp(std::min(x1, x2), 0, image->GetWidth());
    const int to = std::clamp(std::max(x1, x2), 0, image->GetWidth());
    for (int x = from; x < to; ++x) {
        if (k != 1)
            BlendPixel(image, x, y, color, k);
        else
            image->SetPixel(x, y, color);
    }
    return true;
}

bool CRenDrwRect::FillLineVert(basisel::CDib24* image, int y1, int y2, int x, COLORREF color, double k)
{
    if (k == 0 || x < 0 || x >= image->GetWidth())
        return true;
    const int from = std::clamp(std::min(y1, y2), 0, image->GetHeight());
    const int to = std::clamp(std::max(y1, y2), 0, image->GetHeight());
    for (int y = from; y < to; ++y) {
        if (k != 1)
            BlendPixel(image, x, y, color, k);
        else
            image->SetPixel(x, y, color);
    }
    return true;
}

bool CRenDrwRect::FrameRect(basisel::CDib24* image, const Rect& r, const Rect& clip, COLORREF color, double k)
{
    if (k == 0)
        return true;
    const int xs = std::max(r.left, clip.left);
    const int xe = std::min(r.right, clip.right);
    const int ys = std::max(r.top + 1, clip.top);
    const int ye = std::min(r.bottom - 1, clip.bottom);
    const auto inRows = [&](int y) { return clip.top <= y && y < clip.bottom; };
    const auto inColumns = [&](int x) { return clip.left <= x && x < clip.right; };
    if (inRows(r.top) && xs < xe)
        FillLineHorz(image, xs, xe, r.top, color, k);
    if (inRows(r.bottom - 1) && xs < xe)
        FillLineHorz(image, xs, xe, r.bottom - 1, color, k);
    if (inColumns(r.left) && ys < ye)
        FillLineVert(image, ys, ye, r.left, color, k);
    if (inColumns(r.right - 1) && ys < ye)
        FillLineVert(image, ys, ye, r.right - 1, color, k);
    return true;
}

bool CRenDrwRect::FillRect(basisel::CDib24* image, const Rect& area, COLORREF color, double k)
{
    if (k == 0)
        return true;
    const Rect r = area.intersected(image->GetRect());
    for (int y = r.top; y < r.bottom; ++y)
        FillLineHorz(image, r.left, r.right, y, color, k);
    return true;
}

void CRenDrwRect::PaintMiddleLine(basisel::CDib24* image, int width, Rect inner, const Rect& clip) const
{
    // A frame cut to half the shorter side leaves a line of one pixel between its two halves.
    if (width < m_textAttributes.lineWidth && (inner.width() == 1 || inner.height() == 1))
        FillRect(image, inner.intersected(clip), m_textAttributes.lineColour, m_textAttributes.lineOpacity * 0.01);
}

void CRenDrwRect::PaintFill(basisel::CDib24* image, const Rect& shape, const Rect& clip) const
{
    const Rect f = shape.inflated(-m_textAttributes.lineWidth, -m_textAttributes.lineWidth);
    if (f.left >= f.right || f.top >= f.bottom)
        return;
    FillRect(image, f.intersected(clip), m_textAttributes.fillColour, m_textAttributes.fillOpacity * 0.01);
}

bool CRenDrwRect::RenderSqrBrush(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    const int w = EftLineWidth(m_textAttributes.lineWidth, shape);
    const int s = NumSoftPixel(w, m_textAttributes.edgeSoftness);
    Rect r = shape;
    for (int i = 0; i < w; ++i) {
        double k = m_textAttributes.lineOpacity * 0.01;
        if (i < s)
            k = (i + 1) * k / (s + 1);
        FrameRect(image, r, clip, m_textAttributes.lineColour, k);
        r = r.inflated(-1, -1);
    }
    PaintMiddleLine(image, w, r, clip);
    PaintFill(image, shape, clip);
    return true;
}

bool CRenDrwRect::RenderRndBrush(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    const int w = EftLineWidth(m_textAttributes.lineWidth, shape);
    const int s = NumSoftPixel(w, m_textAttributes.edgeSoftness);
    const int xs = std::max(shape.left + w, clip.left);
    const int xe = std::min(shape.right - w, clip.right);
    const int ys = std::max(shape.top + w, clip.top);
    const int ye = std::min(shape.bottom - w, clip.bottom);
    Rect r = shape;
    for (int i = 0; i < w; ++i) {
        double k = m_textAttributes.lineOpacity * 0.01;
        if (i < s)
            k = (i + 1) * k / (s + 1);
        if (xs < xe) {
            if (clip.top <= r.top && r.top < clip.bottom)
                FillLineHorz(image, xs, xe, r.top, m_textAttributes.lineColour, k);
            if (clip.top <= r.bottom - 1 && r.bottom - 1 < clip.bottom)
                FillLineHorz(image, xs, xe, r.bottom - 1, m_textAttributes.lineColour, k);
        }
        if (ys < ye) {
            if (clip.left <= r.left && r.left < clip.right)
                FillLineVert(image, ys, ye, r.left, m_textAttributes.lineColour, k);
            if (clip.left <= r.right - 1 && r.right - 1 < clip.right)
                FillLineVert(image, ys, ye, r.right - 1, m_textAttributes.lineColour, k);
        }
        r = r.inflated(-1, -1);
    }
    PaintMiddleLine(image, w, r, clip);

    struct Corner
    {
        Rect pixels;
        double cx, cy;
    };
    const int L = shape.left, T = shape.top, R = shape.right, B = shape.bottom;
    const Corner corners[4] = {
        {{L, T, L + w, T + w}, double(L + w), double(T + w)},
        {{R - w, T, R, T + w}, double(R - w - 1), double(T + w)},
        {{R - w, B - w, R, B}, double(R - w - 1), double(B - w - 1)},
        {{L, B - w, L + w, B}, double(L + w), double(B - w - 1)},
    };
    for (const Corner& corner : corners) {
        const Rect area = corner.pixels.intersected(clip);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const double d = std::sqrt((x - corner.cx) * (x - corner.cx) + (y - corner.cy) * (y - corner.cy));
                if (d > w + 0.5)
                    continue;
                double k = m_textAttributes.lineOpacity * 0.01;
                if (d > w - s)
                    k = k * ((w + 1) - d) / (s + 1);
                BlendPixel(image, x, y, m_textAttributes.lineColour, k);
            }
    }
    PaintFill(image, shape, clip);
    return true;
}

// --- ellipse ---

bool CRenDrwCircle::Render(basisel::CDib24* image, const Rect& shape, const Rect& clip)
{
    const Rect r = shape.normalized();
    const Rect c = Cut(clip, image->GetRect());
    if (r.isEmpty())
        return true;
    if (c.isEmpty() ||
        ((m_textAttributes.lineOpacity == 0 || m_textAttributes.lineWidth == 0) && m_textAttributes.fillOpacity == 0))
        return true;
    const Rect window = r.intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    basisel::CDib1 mask;
    if (!canvas.Create(window))
        return false;
    const int w = std::max(EftLineWidth(m_textAttributes.lineWidth, r), 1);
    if (m_textAttributes.lineOpacity != 0) {
        canvas.Fill(false);
        canvas.FrameEllipse(r, w, true);
        if (!canvas.CopyTo(&mask) || !RenderOuter(image, r, c, &mask, window.topLeft()))
            return false;
    }
    if (m_textAttributes.fillOpacity != 0) {
        // The interior inside the ring, so that outline and fill never overlap.
        canvas.Fill(false);
        canvas.FillEllipse(r, w, true);
        if (!canvas.CopyTo(&mask) || !RenderInner(image, r, c, &mask, window.topLeft()))
            return false;
    }
    return true;
}

bool CRenDrwCircle::CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const
{
    const Rect window = part ? *part : Rect{0, 0, size.width(), size.height()};
    MaskCanvas canvas;
    if (!canvas.Create(window))
        return false;
    // Frame and interior together make the whole ellipse.
    canvas.FillEllipse({0, 0, size.width(), size.height()}, 0, true);
    return canvas.CopyTo(mask);
}

bool CRenDrwCircle::RenderOuterConst(basisel::CDib24* image, const Rect&, const Rect& clip, const basisel::CDib1* mask,
                                     QPoint origin, double k)
{
    const Rect area = clip.intersected(Rect::FromSize(origin, mask->GetSize()));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (mask->IsBitSet(x - origin.x(), y - origin.y()))
                BlendPixel(image, x, y, m_textAttributes.lineColour, k);
    return true;
}

bool CRenDrwCircle::RenderInner(basisel::CDib24* image, const Rect&, const Rect& clip, const basisel::CDib1* mask,
                                QPoint origin)
{
    const int o = m_textAttributes.fillOpacity;
    const uint8_t color[3] = {BlueOf(m_textAttributes.fillColour), GreenOf(m_textAttributes.fillColour),
                              RedOf(m_textAttributes.fillColour)};
    const Rect area = clip.intersected(Rect::FromSize(origin, mask->GetSize()));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!mask->IsBitSet(x - origin.x(), y - origin.y()))
                continue;
            uint8_t* p = image->GetPixelPos(x, y);
            for (int i = 0; i < 3; ++i)
                p[i] = o == 100 ? color[i] : static_cast<uint8_t>((color[i] * o + p[i] * (100 - o)) / 100);
        }
    return true;
}

bool CRenDrwCircle::RenderOuter(basisel::CDib24* image, const Rect& shape, const Rect& clip, const basisel::CDib1* mask,
                                QPoint origin)
{
    const int w = EftLineWidth(m_textAttributes.lineWidth, shape);
    const int s = NumSoftPixel(w, m_textAttributes.edgeSoftness);
    if (w == 1 || s == 0) {
        double k = m_textAttributes.lineOpacity * 0.01;
        if (s > 0)
            k *= 0.5;
        return RenderOuterConst(image, shape, clip, mask, origin, k);
    }
    const int L = shape.left, T = shape.top, R = shape.right, B = shape.bottom;
    const double cx = (R + L - 1) * 0.5;
    const double cy = (B + T - 1) * 0.5;
    const double a2 = ((R - L) * 0.5) * ((R - L) * 0.5);
    const double b2 = ((B - T) * 0.5) * ((B - T) * 0.5);
    // Full opacity inside the normalised radius t, then a quarter sine down to nothing at the edge.
    const double t = ((R - s - 1) - cx) / ((R - 1) - cx);
    const Rect area = clip.intersected(Rect::FromSize(origin, mask->GetSize()));
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!mask->IsBitSet(x - origin.x(), y - origin.y()))
                continue;
            const double rho = std::sqrt((y - cy) * (y - cy) / b2 + (x - cx) * (x - cx) / a2);
            const double u = std::clamp((rho - t) / (1 - t), 0.0, 1.0);
            const double k = std::sin((1 - u) * 1.57079632675) * m_textAttributes.lineOpacity * 0.01;
            BlendPixel(image, x, y, m_textAttributes.lineColour, k);
        }
    return true;
}

// --- line ---

double CRenDrwLine::CalcLineLen(basisel::CPointD a, basisel::CPointD b)
{
    return std::sqrt((a.y - b.y) * (a.y - b.y) + (a.x - b.x) * (a.x - b.x));
}

basisel::CRectD CRenDrwLine::GetPolygon(basisel::CPointD p1, basisel::CPointD p2, int width, basisel::CPointD* corners)
{
    if (p1 == p2) {
        if (corners)
            std::fill(corners, corners + 4, basisel::CPointD(0, 0));
        return basisel::CRectD(0, 0, 0, 0);
    }
    const double h = width * 0.5;
    const double length = CalcLineLen(p1, p2);
    const basisel::CPointD u((p2.x - p1.x) / length, (p2.y - p1.y) / length);
    const basisel::CPointD e1(p1.x - h * u.x, p1.y - h * u.y);
    const basisel::CPointD e2(p2.x + h * u.x, p2.y + h * u.y);
    // Turned about the middle so that the segment runs straight down, the corners lie beside its ends.
    const double a = std::atan2(p2.y - p1.y, p2.x - p1.x);
    const double turn = a - std::atan2(1.0, 0.0);
    const basisel::CPointD m((p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5);
    const basisel::CPointD q1 = basisel::CCF::RotatePoint(e1, m, turn);
    const basisel::CPointD q2 = basisel::CCF::RotatePoint(e2, m, turn);
    const basisel::CPointD turned[4] = {{q1.x - h, q1.y}, {q1.x + h, q1.y}, {q2.x + h, q2.y}, {q2.x - h, q2.y}};
    basisel::CRectD bounds(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int i = 0; i < 4; ++i) {
        const basisel::CPointD c = basisel::CCF::RotatePoint(turned[i], m, -turn);
        if (corners)
            corners[i] = c;
        bounds.left = std::min(bounds.left, c.x);
        bounds.top = std::min(bounds.top, c.y);
        bounds.right = std::max(bounds.right, c.x);
        bounds.bottom = std::max(bounds.bottom, c.y);
    }
    return bounds;
}

int CRenDrwLine::NumSoftPixel(double width, int softness)
{
    if (width == 0.0 || softness == 0)
        return 0;
    const double x = width * 0.75 * softness * 0.1;
    return x < 1 ? 1 : static_cast<int>(x);
}

bool CRenDrwLine::Render(basisel::CDib24* image, const Rect& line, const Rect& clip)
{
    if (m_textAttributes.lineOpacity == 0 || m_textAttributes.lineWidth == 0)
        return true;
    const QPoint p1(line.left, line.top);
    const QPoint p2(line.right, line.bottom);
    const basisel::CRectD box = GetPolygon(p1, p2, m_textAttributes.lineWidth);
    const Rect bounds{basisel::RoundCoordinate(box.left), basisel::RoundCoordinate(box.top),
                      basisel::RoundCoordinate(box.right), basisel::RoundCoordinate(box.bottom)};
    const Rect c = Cut(clip, image->GetRect());
    if (bounds.isEmpty() || c.isEmpty())
        return true;
    const Rect window = bounds.intersected(c);
    if (window.isEmpty())
        return true;
    MaskCanvas canvas;
    basisel::CDib1 mask;
    if (!canvas.Create(window))
        return false;
    canvas.GeometricLine(p1, p2, m_textAttributes.lineWidth, m_textAttributes.brushShape == kBrushRound, true);
    if (!canvas.CopyTo(&mask))
        return false;
    if (m_textAttributes.lineWidth > 2) {
        if (m_textAttributes.brushShape == kBrushRound)
            RenderRndBrush(image, p1, p2, c, &mask, window.topLeft());
        else if (m_textAttributes.brushShape == kBrushSquare)
            RenderSqrBrush(image, p1, p2, c, &mask, window.topLeft());
        return true;
    }
    return image->Blt(window.topLeft(), &mask, m_textAttributes.lineColour, m_textAttributes.lineOpacity, c);
}

bool CRenDrwLine::GetNormalRects(QPoint p1, QPoint p2, basisel::CRectD* rects) const
{
    const double h = m_textAttributes.lineWidth * 0.5;
    const double a = std::atan2(double(p2.y() - p1.y()), double(p2.x() - p1.x()));
    const basisel::CPointD m((p1.x() + p2.x()) * 0.5, (p1.y() + p2.y()) * 0.5);
    const double turn = a - std::atan2(1.0, 0.0);
    const basisel::CPointD q1 = basisel::CCF::RotatePoint(basisel::CPointD(p1), m, turn);
    const basisel::CPointD q2 = basisel::CCF::RotatePoint(basisel::CPointD(p2), m, turn);
    basisel::CRectD r(q1.x, q1.y, q2.x, q2.y);
    r.NormalizeRect();
    r.InflateRect(h, h);
    rects[0] = basisel::CRectD(r.left, r.top + h, r.right, r.bottom - h);
    rects[1] = basisel::CRectD(r.left, r.top, r.right, r.top + h);
    rects[2] = basisel::CRectD(r.left, r.bottom - h, r.right, r.bottom);
    return true;
}

bool CRenDrwLine::RenderRndBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip,
                                 const basisel::CDib1* mask, QPoint origin)
{
    return RenderBrush(image, p1, p2, clip, mask, origin, true);
}

bool CRenDrwLine::RenderSqrBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip,
                                 const basisel::CDib1* mask, QPoint origin)
{
    return RenderBrush(image, p1, p2, clip, mask, origin, false);
}

bool CRenDrwLine::RenderBrush(basisel::CDib24* image, QPoint p1, QPoint p2, const Rect& clip,
                              const basisel::CDib1* mask, QPoint origin, bool round)
{
    const Rect area = Rect::FromSize(origin, mask->GetSize()).intersected(clip).intersected(image->GetRect());
    const double a = std::atan2(double(p2.y() - p1.y()), double(p2.x() - p1.x()));
    const double turn = a - std::atan2(1.0, 0.0);
    const basisel::CPointD m((p1.x() + p2.x()) * 0.5, (p1.y() + p2.y()) * 0.5);
    const double h = m_textAttributes.lineWidth * 0.5;
    const int s = NumSoftPixel(h, m_textAttributes.edgeSoftness);
    const double e = h - s;
    const double k0 = m_textAttributes.lineOpacity * 0.01;
    basisel::CRectD rects[3];
    GetNormalRects(p1, p2, rects);
    const auto capDistance = [round](basisel::CPointD q, const basisel::CRectD& cap, double edge) {
        const double dx = q.x - cap.Center().x;
        const double dy = q.y - edge;
        return round ? std::sqrt(dx * dx + dy * dy) : std::max(std::abs(dx), std::abs(dy));
    };
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!mask->IsBitSet(x - origin.x(), y - origin.y()))
                continue;
            const basisel::CPointD q = basisel::CCF::RotatePoint(basisel::CPointD(x, y), m, turn);
            double d;
            if (rects[0].PtInRect(q))
                d = std::abs(q.x - m.x);
            else if (rects[1].PtInRect(q))
                d = capDistance(q, rects[1], rects[1].bottom);
            else if (rects[2].PtInRect(q))
                d = capDistance(q, rects[2], rects[2].top);
            else
                continue;
            double f = 1;
            if (d > e)
                f = s == 0 ? 0 : std::clamp(1 - (d - e) / s, 0.0, 1.0);
            BlendInto(image, x, y, m_textAttributes.lineColour, f * k0);
        }
    return true;
}

} // namespace sketchel
