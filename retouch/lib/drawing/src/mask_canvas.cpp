#include "mask_canvas.h"

#include <basisel/mask.h>

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

namespace sketchel {

namespace {

using Wide = __int128;

// The widest and highest ellipse whose pixels are found in exact integers.
constexpr int64_t kExactEllipse = int64_t{1} << 28;

constexpr double kTwoPi = 2 * std::numbers::pi;
// Pens reach this much beyond half their width, so that a pixel exactly half the width away belongs on both sides.
constexpr double kReach = 1.0 / 64;

int64_t FloorDiv2(int64_t v)
{
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

/// Puts a coordinate on the grid of 1/64 pixel on which the raster engine works, so that the same point lands on the
/// same sub-pixel position in every window.
double OnGrid(double v)
{
    return std::round(v * 64) / 64;
}

/// Angles measured counter-clockwise on the screen from `from`, in 0 … 2π.
double TurnFrom(double from, double angle)
{
    double d = std::fmod(angle - from, kTwoPi);
    if (d < 0)
        d += kTwoPi;
    return d;
}

/// The number of corners that keeps a polygon on a circle of `radius` within 1/50 pixel of it.
int CornersFor(double radius)
{
    if (radius <= 0.02)
        return 8;
    const double step = 2 * std::acos(1 - 0.02 / radius);
    return std::clamp(static_cast<int>(std::ceil(kTwoPi / step)), 8, 720);
}

const std::array<uint8_t, 256>& ReversedBits()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            uint8_t r = 0;
            for (int b = 0; b < 8; ++b)
                if (i & (1 << b))
                    r |= static_cast<uint8_t>(0x80 >> b);
            t[size_t(i)] = r;
        }
        return t;
    }();
    return table;
}

std::pair<int, int> Subtract(std::pair<int, int> outer, std::pair<int, int> inner, std::pair<int, int>* second)
{
    *second = {0, 0};
    if (inner.first >= inner.second)
        return outer;
    *second = {std::max(inner.second, outer.first), outer.second};
    return {outer.first, std::min(inner.first, outer.second)};
}

/// The span of row y of a rounded rectangle whose corner ellipses are rx2 × ry2.
std::pair<int, int> RoundRectSpan(const Rect& box, int rx2, int ry2, int y)
{
    if (box.isEmpty() || y < box.top || y >= box.bottom)
        return {0, 0};
    rx2 = std::min(rx2, box.width());
    ry2 = std::min(ry2, box.height());
    if (rx2 <= 0 || ry2 <= 0)
        return {box.left, box.right};
    const int64_t twiceCentre = 2 * int64_t{y} + 1;
    const bool top = twiceCentre < 2 * int64_t{box.top} + ry2;
    const bool bottom = twiceCentre > 2 * int64_t{box.bottom} - ry2;
    if (!top && !bottom)
        return {box.left, box.right};
    const int cornerTop = top ? box.top : box.bottom - ry2;
    // The straight middle holds the columns whose centres lie between the corner ellipses' centres.
    const int middleFirst = -FloorDiv2(-(2 * int64_t{box.left} + rx2 - 1));
    const int middleEnd = FloorDiv2(2 * int64_t{box.right} - rx2 - 1) + 1;
    const auto left = EllipseSpan({box.left, cornerTop, box.left + rx2, cornerTop + ry2}, y);
    const auto right = EllipseSpan({box.right - rx2, cornerTop, box.right, cornerTop + ry2}, y);
    int first = middleFirst;
    int end = middleEnd;
    if (left.first < left.second)
        first = std::min(first, left.first);
    if (right.first < right.second)
        end = std::max(end, right.second);
    if (first >= end)
        return {0, 0};
    return {first, end};
}

} // namespace

std::pair<int, int> EllipseSpan(const Rect& box, int y)
{
    const int64_t w = box.width();
    const int64_t h = box.height();
    if (w <= 0 || h <= 0)
        return {0, 0};
    const int64_t v = 2 * int64_t{y} + 1 - box.top - box.bottom;
    const int64_t sum = int64_t{box.left} + box.right - 1;
    // A pixel belongs when (2x + 1 − L − R)² h² + (2y + 1 − T − B)² w² ≤ w² h²: its centre lies in the ellipse.
    // Exact in 128 bits for any box a picture could show; beyond that, doubles.
    int64_t u;
    if (w <= kExactEllipse && h <= kExactEllipse) {
        const Wide whole = Wide(w) * w * h * h;
        const Wide rowPart = Wide(v) * v * w * w;
        if (rowPart > whole)
            return {0, 0};
        const Wide rest = whole - rowPart;
        const Wide h2 = Wide(h) * h;
        const auto fits = [&](int64_t c) { return Wide(c) * c * h2 <= rest; };
        u = static_cast<int64_t>(std::sqrt(double(rest) / double(h2)));
        while (fits(u + 1))
            ++u;
        while (u > 0 && !fits(u))
            --u;
        if (!fits(u))
            return {0, 0};
    } else {
        const double q = 1 - (double(v) / double(h)) * (double(v) / double(h));
        if (q < 0)
            return {0, 0};
        u = static_cast<int64_t>(double(w) * std::sqrt(q));
    }
    const int first = static_cast<int>(std::max<int64_t>(-FloorDiv2(-(sum - u)), INT_MIN));
    const int end = static_cast<int>(std::min<int64_t>(FloorDiv2(sum + u) + 1, INT_MAX));
    if (first >= end)
        return {0, 0};
    return {first, end};
}

bool MaskCanvas::Create(const Rect& window)
{
    m_window = window;
    if (window.width() <= 0 || window.height() <= 0) {
        m_image = QImage();
        return false;
    }
    m_image = QImage(window.width(), window.height(), QImage::Format_MonoLSB);
    if (m_image.isNull())
        return false;
    m_image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    m_image.fill(0);
    return true;
}

void MaskCanvas::Fill(bool white)
{
    m_image.fill(white ? 1 : 0);
}

void MaskCanvas::SetPixel(int x, int y, bool white)
{
    if (!m_window.contains({x, y}))
        return;
    const int mx = x - m_window.left;
    uchar* line = m_image.scanLine(y - m_window.top);
    const auto bit = static_cast<uchar>(1u << (mx & 7));
    line[mx >> 3] = white ? line[mx >> 3] | bit : line[mx >> 3] & ~bit;
}

bool MaskCanvas::IsWhite(int x, int y) const
{
    if (!m_window.contains({x, y}))
        return true;
    const int mx = x - m_window.left;
    return (m_image.constScanLine(y - m_window.top)[mx >> 3] >> (mx & 7)) & 1;
}

std::vector<std::pair<int, int>> MaskCanvas::WhiteRuns(int y) const
{
    std::vector<std::pair<int, int>> runs;
    if (y < m_window.top || y >= m_window.bottom)
        return runs;
    const uchar* line = m_image.constScanLine(y - m_window.top);
    const int width = m_window.width();
    bool white = false;
    int start = 0;
    for (int x = 0; x < width;) {
        // Whole bytes of one colour are passed at once.
        const uchar byte = line[x >> 3];
        if ((x & 7) == 0 && x + 8 <= width && byte == (white ? 0xFF : 0x00)) {
            x += 8;
            continue;
        }
        const bool bit = (byte >> (x & 7)) & 1;
        if (bit != white) {
            if (white)
                runs.emplace_back(m_window.left + start, m_window.left + x);
            white = bit;
            start = x;
        }
        ++x;
    }
    if (white)
        runs.emplace_back(m_window.left + start, m_window.left + width);
    return runs;
}

void MaskCanvas::FillSpan(int y, int x0, int x1, bool white)
{
    if (y < m_window.top || y >= m_window.bottom)
        return;
    x0 = std::max(x0, m_window.left);
    x1 = std::min(x1, m_window.right);
    for (int x = x0; x < x1; ++x)
        SetPixel(x, y, white);
}

void MaskCanvas::FillRect(const Rect& box, bool white)
{
    const Rect area = box.normalized().intersected(m_window);
    for (int y = area.top; y < area.bottom; ++y)
        FillSpan(y, area.left, area.right, white);
}

void MaskCanvas::FillEllipse(const Rect& box, int inset, bool white)
{
    const Rect inner = box.inflated(-inset, -inset);
    for (int y = std::max(inner.top, m_window.top); y < std::min(inner.bottom, m_window.bottom); ++y) {
        const auto [x0, x1] = EllipseSpan(inner, y);
        FillSpan(y, x0, x1, white);
    }
}

void MaskCanvas::FrameEllipse(const Rect& box, int width, bool white)
{
    const Rect inner = box.inflated(-width, -width);
    for (int y = std::max(box.top, m_window.top); y < std::min(box.bottom, m_window.bottom); ++y) {
        std::pair<int, int> second;
        const auto first = Subtract(EllipseSpan(box, y), EllipseSpan(inner, y), &second);
        FillSpan(y, first.first, first.second, white);
        FillSpan(y, second.first, second.second, white);
    }
}

void MaskCanvas::FillRoundRect(const Rect& box, QSize corner, int inset, bool white)
{
    const Rect inner = box.inflated(-inset, -inset);
    for (int y = std::max(inner.top, m_window.top); y < std::min(inner.bottom, m_window.bottom); ++y) {
        const auto [x0, x1] = RoundRectSpan(inner, corner.width() - 2 * inset, corner.height() - 2 * inset, y);
        FillSpan(y, x0, x1, white);
    }
}

void MaskCanvas::FrameRoundRect(const Rect& box, QSize corner, int width, bool white)
{
    const Rect inner = box.inflated(-width, -width);
    for (int y = std::max(box.top, m_window.top); y < std::min(box.bottom, m_window.bottom); ++y) {
        std::pair<int, int> second;
        const auto first =
            Subtract(RoundRectSpan(box, corner.width(), corner.height(), y),
                     RoundRectSpan(inner, corner.width() - 2 * width, corner.height() - 2 * width, y), &second);
        FillSpan(y, first.first, first.second, white);
        FillSpan(y, second.first, second.second, white);
    }
}

void MaskCanvas::DrawPolygons(const std::vector<std::vector<QPointF>>& polygons, bool oddEven, bool white)
{
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white ? QColor(Qt::white) : QColor(Qt::black));
    QPolygonF device;
    for (const auto& polygon : polygons) {
        device.clear();
        device.reserve(qsizetype(polygon.size()));
        for (const QPointF& p : polygon)
            device.append(QPointF(OnGrid(p.x()) - m_window.left, OnGrid(p.y()) - m_window.top));
        painter.drawPolygon(device, oddEven ? Qt::OddEvenFill : Qt::WindingFill);
    }
}

void MaskCanvas::FillPolygon(const std::vector<QPointF>& corners, bool white)
{
    if (corners.size() >= 3)
        DrawPolygons({corners}, true, white);
}

void MaskCanvas::FillDisc(QPointF centre, double radius, bool white)
{
    FillCapsule(centre, centre, radius, white);
}

void MaskCanvas::FillCapsule(QPointF from, QPointF to, double radius, bool white)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // Only what can reach the window is drawn.
    const double reach = radius + 2;
    if (std::max(from.x(), to.x()) + reach < m_window.left || std::min(from.x(), to.x()) - reach > m_window.right ||
        std::max(from.y(), to.y()) + reach < m_window.top || std::min(from.y(), to.y()) - reach > m_window.bottom)
        return;
    const int corners = CornersFor(radius);
    const int half = corners / 2;
    const double direction = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx);
    std::vector<QPointF> polygon;
    polygon.reserve(size_t(2 * half + 2));
    // Half a disc round each end, turning the same way, joined by the sides.
    for (int i = 0; i <= half; ++i) {
        const double a = direction - std::numbers::pi / 2 + std::numbers::pi * i / half;
        polygon.emplace_back(to.x() + radius * std::cos(a), to.y() + radius * std::sin(a));
    }
    for (int i = 0; i <= half; ++i) {
        const double a = direction + std::numbers::pi / 2 + std::numbers::pi * i / half;
        polygon.emplace_back(from.x() + radius * std::cos(a), from.y() + radius * std::sin(a));
    }
    DrawPolygons({polygon}, false, white);
}

void MaskCanvas::ThinLine(QPoint from, QPoint to, bool white)
{
    // Bresenham's steps, leaving out the end point.
    int x = from.x();
    int y = from.y();
    const int dx = std::abs(to.x() - x);
    const int dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1;
    const int sy = y < to.y() ? 1 : -1;
    int error = dx + dy;
    while (x != to.x() || y != to.y()) {
        SetPixel(x, y, white);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void MaskCanvas::Line(QPoint from, QPoint to, int width, bool white)
{
    if (width <= 1) {
        ThinLine(from, to, white);
        return;
    }
    FillCapsule(QPointF(from.x() + 0.5, from.y() + 0.5), QPointF(to.x() + 0.5, to.y() + 0.5), width * 0.5 + kReach,
                white);
}

void MaskCanvas::Polyline(const std::vector<QPointF>& points, int width, bool closed, bool white)
{
    const size_t n = points.size();
    if (n == 0)
        return;
    const size_t segments = closed ? n : n - 1;
    if (width <= 1) {
        const auto pixel = [](QPointF p) {
            return QPoint(static_cast<int>(std::floor(p.x() + 0.5)), static_cast<int>(std::floor(p.y() + 0.5)));
        };
        for (size_t i = 0; i < segments; ++i)
            ThinLine(pixel(points[i]), pixel(points[(i + 1) % n]), white);
        if (n == 1)
            SetPixel(pixel(points[0]).x(), pixel(points[0]).y(), white);
        return;
    }
    const double radius = width * 0.5 + kReach;
    const QPointF centre(0.5, 0.5);
    if (n == 1)
        FillDisc(points[0] + centre, radius, white);
    for (size_t i = 0; i < segments; ++i)
        FillCapsule(points[i] + centre, points[(i + 1) % n] + centre, radius, white);
}

void MaskCanvas::Arc(const Rect& box, QPoint start, QPoint end, int width, bool white)
{
    const double cx = (box.left + box.right - 1) * 0.5;
    const double cy = (box.top + box.bottom - 1) * 0.5;
    const double from = std::atan2(cy - start.y(), start.x() - cx);
    const double to = std::atan2(cy - end.y(), end.x() - cx);
    double sweep = TurnFrom(from, to);
    if (sweep == 0)
        sweep = kTwoPi;
    if (width <= 1) {
        // The one-pixel outline of the ellipse, as far as the rays.
        const Rect inner = box.inflated(-1, -1);
        for (int y = std::max(box.top, m_window.top); y < std::min(box.bottom, m_window.bottom); ++y) {
            std::pair<int, int> second;
            const auto first = Subtract(EllipseSpan(box, y), EllipseSpan(inner, y), &second);
            for (const auto& [x0, x1] : {first, second})
                for (int x = std::max(x0, m_window.left); x < std::min(x1, m_window.right); ++x)
                    if (TurnFrom(from, std::atan2(cy - y, x - cx)) <= sweep)
                        SetPixel(x, y, white);
        }
        return;
    }
    const double a = cx - box.left;
    const double b = cy - box.top;
    // The rays meet the ellipse at these parameters.
    const double t0 = std::atan2(a * std::sin(from), b * std::cos(from));
    double turn = TurnFrom(t0, std::atan2(a * std::sin(to), b * std::cos(to)));
    if (turn == 0)
        turn = kTwoPi;
    const double radius = std::max(a, b);
    const double step = std::max(1.0, std::sqrt(0.4 * std::max(radius, 1.0)));
    const int count = std::max(1, static_cast<int>(std::ceil(turn * radius / step)));
    std::vector<QPointF> points;
    points.reserve(size_t(count) + 1);
    for (int i = 0; i <= count; ++i) {
        const double t = t0 + turn * i / count;
        points.emplace_back(cx + a * std::cos(t), cy - b * std::sin(t));
    }
    Polyline(points, width, false, white);
}

void MaskCanvas::GeometricLine(QPoint p1, QPoint p2, int width, bool roundEnds, bool white)
{
    const double h = width * 0.5 + kReach;
    const QPointF from(p1.x() + 0.5, p1.y() + 0.5);
    const QPointF to(p2.x() + 0.5, p2.y() + 0.5);
    if (roundEnds) {
        FillCapsule(from, to, h, white);
        return;
    }
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (length == 0)
        return;
    const double ux = (to.x() - from.x()) / length;
    const double uy = (to.y() - from.y()) / length;
    const QPointF a(from.x() - h * ux, from.y() - h * uy);
    const QPointF b(to.x() + h * ux, to.y() + h * uy);
    const QPointF n(h * uy, -h * ux);
    DrawPolygons({{a - n, a + n, b + n, b - n}}, false, white);
}

bool MaskCanvas::CopyTo(basisel::CDib1* mask) const
{
    const QSize size = m_window.size();
    if (!mask->Create(size, 2))
        return false;
    const auto& reversed = ReversedBits();
    const int bytes = (size.width() + 7) / 8;
    const int spare = bytes * 8 - size.width();
    const auto lastMask = static_cast<uint8_t>(0xFF << spare);
    for (int y = 0; y < size.height(); ++y) {
        const uchar* from = m_image.constScanLine(y);
        uint8_t* to = mask->GetDibBits() + int64_t{y} * mask->GetWidthBytes();
        for (int i = 0; i < bytes; ++i)
            to[i] = reversed[from[i]];
        if (bytes > 0)
            to[bytes - 1] &= lastMask;
    }
    return true;
}

} // namespace sketchel
