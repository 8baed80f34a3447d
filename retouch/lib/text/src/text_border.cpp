// The outline border shown while a text is moved or sized: each glyph's outline as a dotted line XORed into the
// picture, so that drawing it again takes it away. Curves are split until they are flat to a pixel.

#include "letterel/text_2d.h"

#include "text_font.h"
#include "text_layout.h"

#include <basisel/geometry.h>

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace letterel {

using namespace letterel;

namespace {

constexpr int kDeepestSplit = 15;

int RoundHalfUp(double v)
{
    return int(v + 0.5);
}

QPoint Rounded(const basisel::CPointD& p)
{
    return {RoundHalfUp(p.x), RoundHalfUp(p.y)};
}

/// Collects the device points of one contour.
class ContourPen
{
public:
    void MoveTo(QPoint p)
    {
        Flush();
        m_points << p;
    }
    void LineTo(QPoint p) { m_points << p; }
    const QPoint& Current() const { return m_points.back(); }
    void Flush()
    {
        if (m_points.size() > 1)
            m_contours.push_back(m_points);
        m_points.clear();
    }
    const std::vector<QPolygon>& Contours() const { return m_contours; }

private:
    QPolygon m_points;
    std::vector<QPolygon> m_contours;
};

/// A quadratic segment: flat when its second differences are within a pixel.
void QSpline(ContourPen& pen, const basisel::CPointD& p1, const basisel::CPointD& p2, const basisel::CPointD& p3,
             int depth)
{
    if (depth > kDeepestSplit ||
        (std::abs((p2.x - p1.x) - (p3.x - p2.x)) <= 1 && std::abs((p2.y - p1.y) - (p3.y - p2.y)) <= 1)) {
        pen.LineTo(Rounded(p3));
        return;
    }
    const basisel::CPointD m1((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    const basisel::CPointD m2((p2.x + p3.x) / 2, (p2.y + p3.y) / 2);
    const basisel::CPointD mid((m1.x + m2.x) / 2, (m1.y + m2.y) / 2);
    QSpline(pen, p1, m1, mid, depth + 1);
    QSpline(pen, mid, m2, p3, depth + 1);
}

/// A cubic segment, as the faces with cubic outlines have them, split by the same rule.
void CSpline(ContourPen& pen, const basisel::CPointD& p1, const basisel::CPointD& c1, const basisel::CPointD& c2,
             const basisel::CPointD& p4, int depth)
{
    const auto flat = [](double a, double b, double c) { return std::abs((b - a) - (c - b)) <= 1; };
    if (depth > kDeepestSplit ||
        (flat(p1.x, c1.x, c2.x) && flat(c1.x, c2.x, p4.x) && flat(p1.y, c1.y, c2.y) && flat(c1.y, c2.y, p4.y))) {
        pen.LineTo(Rounded(p4));
        return;
    }
    const auto half = [](const basisel::CPointD& a, const basisel::CPointD& b) {
        return basisel::CPointD((a.x + b.x) / 2, (a.y + b.y) / 2);
    };
    const basisel::CPointD a = half(p1, c1), b = half(c1, c2), c = half(c2, p4);
    const basisel::CPointD d = half(a, b), e = half(b, c), mid = half(d, e);
    CSpline(pen, p1, a, d, mid, depth + 1);
    CSpline(pen, mid, e, c, p4, depth + 1);
}

/// Where an outline point lands: the outline is placed so that it lies on the glyph that Render draws in `box`.
struct Placement
{
    Rect box;
    GlyphMetrics metrics;
    bool turned = false;

    QPoint operator()(const QPointF& p) const
    {
        // Relative to the upright black box, whose top-left corner is (ox, -oy) from the pen.
        const double u = p.x() - metrics.ox;
        const double v = p.y() + metrics.oy;
        // A turned glyph lies a quarter clockwise, as its mask is turned.
        const double x = turned ? metrics.by - v : u;
        const double y = turned ? u : v;
        return {box.left + RoundHalfUp(x), box.top + RoundHalfUp(y)};
    }
};

void TraceGlyph(ContourPen& pen, const QPainterPath& outline, const Placement& place)
{
    QPoint start;
    QPointF last;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0 && pen.Current() != start)
                pen.LineTo(start);
            start = place(e);
            pen.MoveTo(start);
        } else if (e.isLineTo()) {
            pen.LineTo(place(e));
        } else if (e.isCurveTo() && i + 2 < outline.elementCount()) {
            const QPointF c1 = e;
            const QPointF c2 = outline.elementAt(i + 1);
            const QPointF end = outline.elementAt(i + 2);
            i += 2;
            const basisel::CPointD from(pen.Current().x(), pen.Current().y());
            const QPoint d1 = place(c1), d2 = place(c2), d3 = place(end);
            // A quadratic outline arrives as cubics whose controls share one point.
            const QPointF q1 = (3 * c1 - last) / 2;
            const QPointF q2 = (3 * c2 - end) / 2;
            if (std::abs(q1.x() - q2.x()) < 1e-3 && std::abs(q1.y() - q2.y()) < 1e-3) {
                const QPoint control = place(q1);
                QSpline(pen, from, basisel::CPointD(control.x(), control.y()), basisel::CPointD(d3.x(), d3.y()), 0);
            } else {
                CSpline(pen, from, basisel::CPointD(d1.x(), d1.y()), basisel::CPointD(d2.x(), d2.y()),
                        basisel::CPointD(d3.x(), d3.y()), 0);
            }
            last = end;
            continue;
        }
        last = e;
    }
    if (outline.elementCount() > 0 && pen.Current() != start)
        pen.LineTo(start);
    pen.Flush();
}

} // namespace

bool CText2D::PlotTextBorder(QImage* target, const Rect& text) const
{
    if (!target || target->isNull())
        return false;
    const std::unique_ptr<TextFont> font = TextFont::Make(m_attributes);
    if (!font)
        return false;

    ContourPen pen;
    const bool vertical = m_attributes.IsVertText();
    const auto outlineLine = [&](const QString& line, const Rect& rect) {
        GLYPHDP layout;
        LayOut(*font, m_attributes, line, rect, &layout);
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            const GlyphMetrics metrics = font->Measure(layout.glyphs[i]);
            if (!metrics.hasPixels)
                continue;
            const Placement place{layout.rects[i], metrics, vertical && !layout.glyphs[i].wide};
            TraceGlyph(pen, font->Outline(layout.glyphs[i]), place);
        }
    };
    if (vertical) {
        const bool wide = HasWideCharacter(m_lines);
        int left = text.left;
        for (qsizetype k = m_lines.size() - 1; k >= 0; --k) {
            const int width = CalcLineIncVert(*font, m_lines[k], wide);
            outlineLine(m_lines[k], {left, text.top, left + width, text.bottom});
            left += width;
        }
    } else {
        const int step = CalcLineIncHorz(*font);
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            const int top = text.top + int(i) * step;
            outlineLine(m_lines[i], {text.left, top, text.right, top + step});
        }
    }

    QPainter painter(target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygon& contour : pen.Contours())
        painter.drawPolyline(contour);
    return true;
}

} // namespace letterel
