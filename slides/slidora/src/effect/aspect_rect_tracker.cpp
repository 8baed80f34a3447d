#include "aspect_rect_tracker.h"

#include <cmlib/rect_tracker.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace slidora {

namespace {

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

CAspectRectTracker::CAspectRectTracker()
{
    UpdateAspectRatio();
}

void CAspectRectTracker::UpdateAspectRatio()
{
    const int w = m_rect.width();
    const int h = m_rect.height();
    m_ratio = (w == 0 || h == 0) ? 1.0 : std::abs(double(w) / double(h));
    m_inverseRatio = 1.0 / m_ratio;
}

void CAspectRectTracker::SetTrackRect(const Rect& given)
{
    if (given.isEmpty())
        return;
    Rect r = given.normalized();
    if (!m_bound.isEmpty() && !Inside(r, m_bound))
        r = r.intersected(m_bound);
    m_remembered = r;
    m_rect = r;
    UpdateAspectRatio();
}

void CAspectRectTracker::SetBoundRect(const Rect& given)
{
    if (given.isEmpty())
        return;
    const Rect r = given.normalized().inflated(-m_handleSize, -m_handleSize).normalized();
    if (r.width() > 0 && r.height() > 0)
        m_bound = r;
    if (!m_bound.isEmpty() && !Inside(m_rect, m_bound))
        SetTrackRect(m_rect.intersected(m_bound));
}

bool CAspectRectTracker::SetHitCursor(int hit, Qt::CursorShape* shape)
{
    return recttracker::CursorShapeFor(hit, shape);
}

void CAspectRectTracker::AdjustRect(int hit, Rect& r)
{
    if (hit > kMiddle || hit < 0) {
        r = m_remembered;
        return;
    }
    const Rect& b = m_bound;
    if (hit == kMiddle) {
        if (!b.isEmpty()) {
            const Rect proposed = r;
            if (b.left - proposed.left > 0)
                r = r.translated(b.left - proposed.left, 0);
            if (proposed.right - b.right > 0)
                r = r.translated(-(proposed.right - b.right), 0);
            if (b.top - proposed.top > 0)
                r = r.translated(0, b.top - proposed.top);
            if (proposed.bottom - b.bottom > 0)
                r = r.translated(0, -(proposed.bottom - b.bottom));
        }
        m_remembered = r;
        return;
    }
    const int z = m_handleSize == 0 ? 1 : m_handleSize;
    const int mx = m_minimum.x();
    const int my = m_minimum.y();
    if (!m_allowInvert) {
        if (hit == kTopLeft || hit == kTopRight || hit == kTop)
            r.top = std::min(r.top, r.bottom - my - z);
        if (hit == kBottomRight || hit == kBottomLeft || hit == kBottom)
            r.bottom = std::max(r.bottom, r.top + my + z);
        if (hit == kTopLeft || hit == kBottomLeft || hit == kLeft)
            r.left = std::min(r.left, r.right - mx - z);
        if (hit == kTopRight || hit == kBottomRight || hit == kRight)
            r.right = std::max(r.right, r.left + mx + z);
    }
    const double k = m_ratio;
    const double inverse = m_inverseRatio;
    if (hit <= kBottomLeft) {
        const bool leftward = hit == kTopLeft || hit == kBottomLeft;
        const bool upward = hit == kTopLeft || hit == kTopRight;
        const int fixedX = leftward ? r.right : r.left;
        const int fixedY = upward ? r.bottom : r.top;
        const int W = r.width();
        const int H = r.height();
        const int wMax = leftward ? fixedX - b.left : b.right - fixedX;
        const int hMax = upward ? fixedY - b.top : b.bottom - fixedY;
        int w = std::min(W, wMax);
        int h = int(W * inverse);
        if (h > hMax)
            h = hMax, w = int(h * k);
        if (h < H)
            h = H, w = int(h * k);
        if (w < W)
            w = W, h = int(w * inverse);
        if (h > hMax)
            h = hMax, w = int(h * k);
        if (w > wMax)
            w = wMax, h = int(w * inverse);
        r.left = leftward ? fixedX - w : fixedX;
        r.right = leftward ? fixedX : fixedX + w;
        r.top = upward ? fixedY - h : fixedY;
        r.bottom = upward ? fixedY : fixedY + h;
    } else if (hit == kTop || hit == kBottom) {
        int height = r.height();
        if (hit == kTop)
            height = std::min(height, r.bottom - b.top), r.top = r.bottom - height;
        else
            height = std::min(height, b.bottom - r.top), r.bottom = r.top + height;
        const int nw = int(height * k);
        const int cx = (r.left + r.right) / 2;
        r.left = cx - nw / 2;
        r.right = r.left + nw;
        r.left = std::max(r.left, b.left);
        r.right = std::min(r.right, b.right);
    } else {
        int width = r.width();
        if (hit == kLeft)
            width = std::min(width, r.right - b.left), r.left = r.right - width;
        else
            width = std::min(width, b.right - r.left), r.right = r.left + width;
        const int nh = int(width * inverse);
        const int cy = (r.top + r.bottom) / 2;
        r.top = cy - nh / 2;
        r.bottom = r.top + nh;
        r.top = std::max(r.top, b.top);
        r.bottom = std::min(r.bottom, b.bottom);
    }
    m_remembered = r;
}

void CAspectRectTracker::OnChangedRect(const Rect& r, bool buttonDown)
{
    m_rect = r;
    if (!buttonDown)
        m_remembered = r;
}

Rect CAspectRectTracker::handleRect(int hit) const
{
    // The handles lie outside the rectangle.
    const int s = m_handleSize;
    return recttracker::HandleRect(m_rect, hit, s, (m_rect.left + m_rect.right) / 2 - s / 2,
                                   (m_rect.top + m_rect.bottom) / 2 - s / 2);
}

int CAspectRectTracker::HitTest(QPoint point) const
{
    const int s = m_handleSize;
    return recttracker::HitTest(m_rect, point, s, (m_rect.left + m_rect.right) / 2 - s / 2,
                                (m_rect.top + m_rect.bottom) / 2 - s / 2);
}

void CAspectRectTracker::beginTrack(int hit, QPoint point)
{
    // A drag keeps the ratio that the rectangle has as it begins.
    SetTrackRect(m_rect);
    m_tracking = hit;
    m_start = point;
    m_startRect = m_rect;
}

void CAspectRectTracker::trackTo(QPoint point)
{
    if (m_tracking == kNone)
        return;
    Rect r = recttracker::DraggedRect(m_startRect, m_tracking, point - m_start);
    AdjustRect(m_tracking, r);
    OnChangedRect(r, true);
}

void CAspectRectTracker::endTrack()
{
    if (m_tracking == kNone)
        return;
    m_tracking = kNone;
    OnChangedRect(m_rect, false);
}

void CAspectRectTracker::Draw(QPainter& painter) const
{
    if (m_rect.isEmpty())
        return;
    painter.save();
    const QRect r = m_rect.toQRect();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The hatched border around it, in which the handles sit.
    const int s = m_handleSize;
    QBrush hatch(QColor(0xE8, 0x91, 0x3A), Qt::BDiagPattern);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(r.left() - s, r.top() - s, r.width() + 2 * s, s), hatch);
    painter.fillRect(QRect(r.left() - s, r.bottom() + 1, r.width() + 2 * s, s), hatch);
    painter.fillRect(QRect(r.left() - s, r.top(), s, r.height()), hatch);
    painter.fillRect(QRect(r.right() + 1, r.top(), s, r.height()), hatch);
    for (int hit = kTopLeft; hit <= kLeft; ++hit)
        painter.fillRect(handleRect(hit).toQRect(), QColor(0x2C, 0x57, 0x67));
    painter.restore();
}

} // namespace slidora
