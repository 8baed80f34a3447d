#include <exportcommon/trim_rect_tracker.h>

#include <cmlib/rect_tracker.h>

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

bool Inside(const Rect& outer, const Rect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

void CTrimRectTracker::updateRatio()
{
    if (m_rect.isEmpty()) {
        m_ratio = m_inverse = 1.0;
        return;
    }
    m_ratio = double(m_rect.width()) / m_rect.height();
    m_inverse = double(m_rect.height()) / m_rect.width();
}

void CTrimRectTracker::SetFrame(const Rect& frame)
{
    if (frame.normalized().isEmpty())
        return;
    Rect r = frame.normalized();
    if (!m_bound.isEmpty() && !Inside(m_bound, r)) {
        const Rect in = r.intersected(m_bound);
        if (in.isEmpty())
            return;
        const int64_t w = r.width(), h = r.height(), iw = in.width(), ih = in.height();
        // The exact ratios decide which side of the room the frame fills.
        if (w * ih <= iw * h) {
            const int width = std::max<int>(1, int(w * ih / h));
            const int left = in.left + (in.width() - width) / 2;
            r = {left, in.top, left + width, in.bottom};
        } else {
            const int height = std::max<int>(1, int(h * iw / w));
            const int top = in.top + (in.height() - height) / 2;
            r = {in.left, top, in.right, top + height};
        }
    }
    m_rect = m_lastRect = r;
    updateRatio();
}

void CTrimRectTracker::SetBound(const Rect& bound)
{
    if (bound.normalized().isEmpty())
        return;
    const Rect shrunk = bound.normalized().inflated(-kHandleSize, -kHandleSize);
    if (!shrunk.isEmpty())
        m_bound = shrunk;
    if (!m_bound.isEmpty() && !Inside(m_bound, m_rect))
        SetFrame(m_bound);
}

Rect CTrimRectTracker::handleRect(int handle) const
{
    const int s = kHandleSize;
    return recttracker::HandleRect(m_rect, handle, s, (m_rect.left + m_rect.right - s) / 2,
                                   (m_rect.top + m_rect.bottom - s) / 2);
}

CTrimRectTracker::Hit CTrimRectTracker::HitTest(QPoint point) const
{
    const int s = kHandleSize;
    return Hit(recttracker::HitTest(m_rect, point, s, (m_rect.left + m_rect.right - s) / 2,
                                    (m_rect.top + m_rect.bottom - s) / 2));
}

bool CTrimRectTracker::CursorForHit(Hit hit, QCursor* cursor)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (!recttracker::CursorShapeFor(hit, &shape))
        return false;
    if (cursor)
        *cursor = QCursor(shape);
    return true;
}

bool CTrimRectTracker::BeginTrack(QPoint point)
{
    m_hit = HitTest(point);
    m_start = point;
    m_startRect = m_rect;
    return m_hit != kNothing;
}

void CTrimRectTracker::Track(QPoint point)
{
    if (m_hit == kNothing)
        return;
    Rect r = recttracker::DraggedRect(m_startRect, m_hit, point - m_start);
    AdjustRect(m_hit, &r);
    m_rect = r;
}

void CTrimRectTracker::EndTrack()
{
    m_hit = kNothing;
    m_lastRect = m_rect;
}

void CTrimRectTracker::AdjustRect(int handle, Rect* proposed)
{
    if (!proposed)
        return;
    Rect& r = *proposed;
    const bool bounded = !m_bound.isEmpty();
    if (handle < 0 || handle > kMiddle) {
        r = m_lastRect;
        return;
    }
    if (handle == kMiddle) {
        if (bounded) {
            r = r.translated(std::max(0, m_bound.left - r.left), std::max(0, m_bound.top - r.top));
            r = r.translated(-std::max(0, r.right - m_bound.right), -std::max(0, r.bottom - m_bound.bottom));
        }
        m_lastRect = r;
        return;
    }
    const Rect old = m_rect;
    const int least = std::max(1, kHandleSize);
    const bool dragsLeft = handle == kTopLeft || handle == kBottomLeft || handle == kLeft;
    const bool dragsTop = handle == kTopLeft || handle == kTopRight || handle == kTop;
    const bool corner = handle <= kBottomLeft;
    // The side opposite the dragged one stays; the dragged one keeps its distance from it.
    const int fixedX = dragsLeft ? old.right : old.left;
    const int fixedY = dragsTop ? old.bottom : old.top;
    int dragX = dragsLeft ? std::min(r.left, fixedX - least) : std::max(r.right, fixedX + least);
    int dragY = dragsTop ? std::min(r.top, fixedY - least) : std::max(r.bottom, fixedY + least);
    const int signX = dragsLeft ? -1 : 1, signY = dragsTop ? -1 : 1;
    const int roomX = bounded ? (dragsLeft ? fixedX - m_bound.left : m_bound.right - fixedX) : INT_MAX / 2;
    const int roomY = bounded ? (dragsTop ? fixedY - m_bound.top : m_bound.bottom - fixedY) : INT_MAX / 2;

    int width = 0, height = 0;
    if (corner) {
        width = std::abs(dragX - fixedX);
        height = std::abs(dragY - fixedY);
        // The smallest frame of the shape that reaches the dragged corner both ways.
        if (int(width * m_inverse) >= height) {
            height = int(width * m_inverse);
        } else {
            width = int(height * m_ratio);
        }
        if (height > roomY) {
            height = roomY;
            width = int(height * m_ratio);
        }
        if (width > roomX) {
            width = roomX;
            height = int(width * m_inverse);
        }
        r = {fixedX, fixedY, fixedX + signX * width, fixedY + signY * height};
        r = r.normalized();
    } else if (handle == kLeft || handle == kRight) {
        width = std::min(std::abs(dragX - fixedX), roomX);
        height = int(width * m_inverse);
        // Centred on the old middle line, as far as the bound lets it grow.
        const int centre = (old.top + old.bottom) / 2;
        int upper = centre - height / 2, lower = old.top + height;
        if (bounded) {
            upper = std::max(upper, m_bound.top);
            lower = std::min(lower, m_bound.bottom);
        }
        const int half = std::max(0, std::min(centre - upper, lower - centre));
        height = 2 * half;
        width = int(height * m_ratio);
        r = Rect{fixedX, centre - half, fixedX + signX * width, centre + half}.normalized();
    } else {
        height = std::min(std::abs(dragY - fixedY), roomY);
        width = int(height * m_ratio);
        const int centre = (old.left + old.right) / 2;
        int leftLimit = centre - width / 2, rightLimit = old.left + width;
        if (bounded) {
            leftLimit = std::max(leftLimit, m_bound.left);
            rightLimit = std::min(rightLimit, m_bound.right);
        }
        const int half = std::max(0, std::min(centre - leftLimit, rightLimit - centre));
        width = 2 * half;
        height = int(width * m_inverse);
        r = Rect{centre - half, fixedY, centre + half, fixedY + signY * height}.normalized();
    }
    m_lastRect = r;
}

void CTrimRectTracker::Draw(QPainter& painter) const
{
    if (m_rect.isEmpty())
        return;
    painter.save();
    const QRect frame = m_rect.toQRect();
    // The inside and a border band are hatched, so that the picture shows through.
    painter.fillRect(frame, QBrush(QColor(255, 255, 255, 110), Qt::BDiagPattern));
    QPainterPath band;
    band.addRect(QRectF(frame).adjusted(-kHandleSize, -kHandleSize, kHandleSize, kHandleSize));
    band.addRect(QRectF(frame));
    painter.fillPath(band, QBrush(QColor(0, 0, 0, 150), Qt::BDiagPattern));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame.adjusted(-1, -1, 0, 0));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    for (int handle = kTopLeft; handle <= kLeft; ++handle) {
        const QRect square = handleRect(handle).toQRect();
        painter.fillRect(square, Qt::black);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(square.adjusted(0, 0, -1, -1));
    }
    painter.restore();
}
