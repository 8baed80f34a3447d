#include "retouchui/hsv_panel.h"

#include "hsv_geometry.h"

#include <basisel/common_functions.h>

#include <platform/qt_color.h>
#include <platform/rect.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace retouch {

using retouch::WheelGeometry;

namespace {

/// The six letters on the ring, at 0, 60, ... degrees.
struct SectorLabel
{
    const char* letter;
    COLORREF colour;
};
constexpr SectorLabel kLabels[] = {{"R", RGB(255, 0, 0)},   {"Y", RGB(176, 176, 0)}, {"G", RGB(14, 109, 43)},
                                   {"C", RGB(0, 200, 200)}, {"B", RGB(5, 17, 252)},  {"M", RGB(220, 78, 179)}};
constexpr int kMarkerRadius = 6;

QRgb HsvPixel(double hue, double saturation, double value)
{
    double r = 0;
    double g = 0;
    double b = 0;
    basisel::CCF::HSV2RGB(hue, saturation, value, r, g, b);
    return qRgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
}

/// The first of 32, 16, 8 and 4 pixels at which "R" is narrower than the box; 4 when none is.
QFont LabelFont(int box)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    for (const int height : {32, 16, 8, 4}) {
        font.setPixelSize(height);
        if (QFontMetrics(font).horizontalAdvance(u'R') < box)
            return font;
    }
    return font;
}

} // namespace

CWndClrPanelHSV::CWndClrPanelHSV(COLORREF background, QWidget* parent) : QWidget(parent), m_background(background)
{
    // What lies beside the wheel's square is left to the parent's background.
    setMouseTracking(true);
}

void CWndClrPanelHSV::SetHSV(double hue, double saturation, double value)
{
    m_hue = hue;
    m_saturation = saturation;
    if (value != m_value) {
        m_value = value;
        m_cacheValid = false;
        m_cache = QImage();
    }
}

void CWndClrPanelHSV::SetBackground(COLORREF background)
{
    m_background = background;
    m_cacheValid = false;
    update();
}

QPoint CWndClrPanelHSV::MarkerCentre() const
{
    const WheelGeometry g = WheelGeometry::Of(Rect::FromQRect(rect()));
    const double distance = g.inner * m_saturation / 255;
    const double a = m_hue * retouch::kRadiansPerDegree;
    return {g.icx + static_cast<int>(distance * std::cos(a)), g.icy + static_cast<int>(distance * std::sin(a))};
}

void CWndClrPanelHSV::DrawWheel(QPainter& painter, int outer, int inner, QPoint centre) const
{
    const int cx = centre.x();
    const int cy = centre.y();
    painter.fillRect(QRect(cx - outer, cy - outer, 2 * outer, 2 * outer), platform::ToQColor(m_background));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(cx, cy), outer, outer);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The disc, pixel by pixel: hue by angle, saturation by distance.
    const double r2 = double(inner) * inner - 1;
    for (int y = cy - inner; y <= cy + inner; ++y) {
        int x0 = cx - inner;
        while (x0 < cx + inner && double(x0 - cx) * (x0 - cx) + double(y - cy) * (y - cy) >= r2)
            ++x0;
        if (double(x0 - cx) * (x0 - cx) + double(y - cy) * (y - cy) >= r2)
            continue;
        for (int x = x0; x < 2 * cx - x0; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double saturation = inner > 0 ? retouch::PolarDistance(dx, dy) / inner : 0;
            painter.setPen(QColor::fromRgb(HsvPixel(retouch::PolarAngle(dx, dy), saturation, m_value)));
            painter.drawPoint(x, y);
        }
    }

    // The outlines and the sector lines.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(cx, cy), outer - 0.5, outer - 0.5);
    painter.drawEllipse(QPointF(cx, cy), inner, inner);
    for (int angle = 30; angle < 360; angle += 60)
        painter.drawLine(retouch::PointFromPolar(cx, cy, inner, inner, angle),
                         retouch::PointFromPolar(cx, cy, outer, outer, angle));

    // The letters stand at the top of their box on the middle of the ring.
    const int k = static_cast<int>((outer - inner) * 0.5);
    const double middle = (outer + inner) * 0.5;
    const QFont font = LabelFont(2 * k);
    painter.setFont(font);
    const int fontHeight = font.pixelSize();
    for (int i = 0; i < 6; ++i) {
        const QPoint p = retouch::PointFromPolar(cx, cy, middle, middle, i * 60);
        const QRect box(p.x() - k, p.y() - k, 2 * k, 2 * k + fontHeight);
        painter.setPen(platform::ToQColor(kLabels[i].colour));
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(kLabels[i].letter));
    }
}

void CWndClrPanelHSV::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const WheelGeometry g = WheelGeometry::Of(Rect::FromQRect(rect()));
    if (g.outer <= 0)
        return;
    const QPoint corner(g.icx - g.outer, g.icy - g.outer);
    if (!m_cacheValid) {
        QImage cache(2 * g.outer, 2 * g.outer, QImage::Format_RGB32);
        if (!cache.isNull()) {
            QPainter offscreen(&cache);
            offscreen.translate(-corner);
            DrawWheel(offscreen, g.outer, g.inner, {g.icx, g.icy});
            offscreen.end();
            auto* self = const_cast<CWndClrPanelHSV*>(this);
            self->m_cache = cache;
            self->m_cacheValid = true;
        } else {
            DrawWheel(painter, g.outer, g.inner, {g.icx, g.icy});
        }
    }
    if (m_cacheValid)
        painter.drawImage(corner, m_cache);

    // The marker: the colour itself in a black outer and a white inner ring.
    const QPoint m = MarkerCentre();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(QColor::fromRgb(HsvPixel(m_hue, m_saturation / 255, m_value)));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(m), kMarkerRadius - 0.5, kMarkerRadius - 0.5);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawEllipse(QPointF(m), kMarkerRadius - 1.5, kMarkerRadius - 1.5);
}

bool CWndClrPanelHSV::OnMarker(QPoint point) const
{
    const QPoint d = point - MarkerCentre();
    return d.x() * d.x() + d.y() * d.y() <= kMarkerRadius * kMarkerRadius;
}

void CWndClrPanelHSV::ColourFromPoint(QPoint point)
{
    const WheelGeometry g = WheelGeometry::Of(Rect::FromQRect(rect()));
    const QPoint p = point + m_dragOffset;
    const double dx = p.x() - g.cx;
    const double dy = p.y() - g.cy;
    m_hue = retouch::PolarAngle(dx, dy);
    m_saturation = g.inner > 0 ? std::min(retouch::PolarDistance(dx, dy) / g.inner * 255, 255.0) : 0;
    update();
    emit Picked();
}

void CWndClrPanelHSV::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit Pressed();
    const QPoint point = event->position().toPoint();
    if (OnMarker(point)) {
        m_dragOffset = MarkerCentre() - point;
        m_dragging = true;
        setCursor(Qt::SizeAllCursor);
        return;
    }
    const WheelGeometry g = WheelGeometry::Of(Rect::FromQRect(rect()));
    const double dx = point.x() - g.cx;
    const double dy = point.y() - g.cy;
    if (dx * dx + dy * dy <= double(g.inner) * g.inner) {
        m_dragOffset = {};
        ColourFromPoint(point);
    }
    QWidget::mousePressEvent(event);
}

void CWndClrPanelHSV::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging)
        ColourFromPoint(point);
    else
        setCursor(OnMarker(point) ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void CWndClrPanelHSV::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging) {
        setCursor(Qt::SizeAllCursor);
        m_dragging = false;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace retouch
