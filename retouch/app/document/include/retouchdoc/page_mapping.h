#pragma once

#include <platform/rect.h>

#include <QPoint>
#include <QSize>

namespace retouch {

/// How the photo view maps page coordinates (whole pixels of the page at 100 %) to its client pixels: an origin in
/// page coordinates and a zoom in percent, in integer arithmetic that truncates toward zero. A plain value; the view
/// makes a new one whenever it scrolls or zooms, and the default is the page itself at 100 %.
class PageMapping
{
public:
    constexpr PageMapping() = default;
    constexpr PageMapping(QPoint origin, int zoom) : m_origin(origin), m_zoom(zoom > 0 ? zoom : 100) {}

    constexpr int Zoom() const { return m_zoom; }
    constexpr QPoint Origin() const { return m_origin; }

    constexpr QPoint PageToClient(QPoint p) const
    {
        return {(p.x() - m_origin.x()) * m_zoom / 100, (p.y() - m_origin.y()) * m_zoom / 100};
    }
    /// Never below one pixel.
    constexpr QSize PageToClientSize(QSize s) const
    {
        return {std::max(s.width() * m_zoom / 100, 1), std::max(s.height() * m_zoom / 100, 1)};
    }
    constexpr Rect PageToClientRect(const Rect& r) const
    {
        return Rect::FromSize(PageToClient(r.topLeft()), PageToClientSize(r.size()));
    }

    constexpr QPoint ClientToPage(QPoint p) const
    {
        return {p.x() * 100 / m_zoom + m_origin.x(), p.y() * 100 / m_zoom + m_origin.y()};
    }
    constexpr QSize ClientToPageSize(QSize s) const { return {s.width() * 100 / m_zoom, s.height() * 100 / m_zoom}; }
    constexpr Rect ClientToPageRect(const Rect& r) const
    {
        return Rect::FromSize(ClientToPage(r.topLeft()), ClientToPageSize(r.size()));
    }

    /// How far round a point, in page pixels, a click still hits an object: at least two client pixels and at
    /// least one page pixel, whatever the zoom.
    constexpr int HitMargin() const { return std::max(1, (200 + m_zoom - 1) / m_zoom); }

    /// A line width at this zoom: never 0 for a positive width.
    constexpr int ScaleLineWidth(int width) const
    {
        const int scaled = width * m_zoom / 100;
        return width > 0 ? std::max(scaled, 1) : scaled;
    }

private:
    QPoint m_origin;
    int m_zoom = 100;
};

} // namespace retouch
