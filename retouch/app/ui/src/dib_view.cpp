#include "retouchui/dib_view.h"

#include <basisel/dib24.h>

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace retouch {

namespace {

constexpr int kHandleHalf = 3;
constexpr QRgb kHandleColour = 0xFFC00000;

Qt::CursorShape HandleCursor(int handle)
{
    switch (handle) {
    case 1:
    case 5:
        return Qt::SizeFDiagCursor;
    case 2:
    case 6:
        return Qt::SizeVerCursor;
    case 3:
    case 7:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeHorCursor;
    }
}

/// The 2 × 2 box around a mouse point that the hit tests use.
Rect Probe(QPoint p)
{
    return {p.x() - 1, p.y() - 1, p.x() + 1, p.y() + 1};
}

} // namespace

CWndDibImg::CWndDibImg(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

void CWndDibImg::SetSelection(int left, int top, int right, int bottom)
{
    m_selectionRect = {left, top, right, bottom};
    m_hasSelection = true;
}

void CWndDibImg::DrawSelection(int left, int top, int right, int bottom)
{
    m_selectionRect = {left, top, right, bottom};
    update();
}

QPoint CWndDibImg::HandlePoint(int handle) const
{
    const int cx = (m_selectionRect.left + m_selectionRect.right) / 2;
    const int cy = (m_selectionRect.top + m_selectionRect.bottom) / 2;
    switch (handle) {
    case 1:
        return {m_selectionRect.left, m_selectionRect.top};
    case 2:
        return {cx, m_selectionRect.top};
    case 3:
        return {m_selectionRect.right, m_selectionRect.top};
    case 4:
        return {m_selectionRect.right, cy};
    case 5:
        return {m_selectionRect.right, m_selectionRect.bottom};
    case 6:
        return {cx, m_selectionRect.bottom};
    case 7:
        return {m_selectionRect.left, m_selectionRect.bottom};
    default:
        return {m_selectionRect.left, cy};
    }
}

Rect CWndDibImg::HandleRect(int handle) const
{
    const QPoint p = HandlePoint(handle);
    return {p.x() - kHandleHalf, p.y() - kHandleHalf, p.x() + kHandleHalf, p.y() + kHandleHalf};
}

int CWndDibImg::HitHandle(QPoint point) const
{
    for (int handle = 1; handle <= 8; ++handle)
        if (!HandleRect(handle).intersected(Probe(point)).isEmpty())
            return handle;
    return 0;
}

bool CWndDibImg::HitInside(QPoint point) const
{
    return !m_selectionRect.intersected(Probe(point)).isEmpty();
}

void CWndDibImg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    if (m_image != nullptr && !m_image->IsEmpty()) {
        const QPoint origin((width() - m_image->GetWidth()) / 2, (height() - m_image->GetHeight()) / 2);
        m_image->Draw(&painter, Rect::FromSize(origin, m_image->GetSize()));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (!m_hasSelection)
        return;
    painter.drawRect(m_selectionRect.left, m_selectionRect.top, m_selectionRect.width() - 1,
                     m_selectionRect.height() - 1);
    painter.setBrush(QColor::fromRgb(kHandleColour));
    for (int handle = 1; handle <= 8; ++handle) {
        const Rect r = HandleRect(handle);
        painter.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
    }
}

void CWndDibImg::mousePressEvent(QMouseEvent* event)
{
    if (!m_hasSelection || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int handle = HitHandle(point);
    const bool inside = HitInside(point);
    emit Notify(handle != 0 || inside ? kNotifyOnSelection : kNotifyElsewhere);
    setFocus(Qt::MouseFocusReason);
    if (!hasFocus())
        return;
    m_lastPoint = point;
    // Handles come first, also where they overlap the inside.
    if (handle != 0) {
        m_dragMode = kDragResize;
        m_handle = handle;
    } else if (inside) {
        m_dragMode = kDragMove;
    }
}

void CWndDibImg::Resize(QPoint point)
{
    Rect r = m_selectionRect;
    const int h = m_handle;
    if (h == 1 || h == 7 || h == 8)
        r.left = std::min(std::max(m_limit.left, point.x()), r.right - kMinimumSize);
    if (h == 1 || h == 2 || h == 3)
        r.top = std::min(std::max(m_limit.top, point.y()), r.bottom - kMinimumSize);
    if (h == 3 || h == 4 || h == 5)
        r.right = std::max(std::min(m_limit.right, point.x()), r.left + kMinimumSize);
    if (h == 5 || h == 6 || h == 7)
        r.bottom = std::max(std::min(m_limit.bottom, point.y()), r.top + kMinimumSize);
    DrawSelection(m_selectionRect.left, m_selectionRect.top, m_selectionRect.right, m_selectionRect.bottom);
    DrawSelection(r.left, r.top, r.right, r.bottom);
    emit Notify(kNotifyResized);
}

void CWndDibImg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_hasSelection)
        return;
    const QPoint point = event->position().toPoint();
    switch (m_dragMode) {
    case kDragNone:
        if (const int handle = HitHandle(point); handle != 0)
            setCursor(HandleCursor(handle));
        else if (HitInside(point))
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
        break;
    case kDragMove: {
        int dx = point.x() - m_lastPoint.x();
        int dy = point.y() - m_lastPoint.y();
        dx = std::max(std::min(dx, m_limit.right - m_selectionRect.right), m_limit.left - m_selectionRect.left);
        dy = std::max(std::min(dy, m_limit.bottom - m_selectionRect.bottom), m_limit.top - m_selectionRect.top);
        const Rect moved = m_selectionRect.translated(dx, dy);
        DrawSelection(m_selectionRect.left, m_selectionRect.top, m_selectionRect.right, m_selectionRect.bottom);
        DrawSelection(moved.left, moved.top, moved.right, moved.bottom);
        break;
    }
    case kDragResize:
        Resize(point);
        break;
    }
    m_lastPoint = point;
}

void CWndDibImg::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_hasSelection)
        return;
    if (m_dragMode == kDragMove)
        emit Notify(kNotifyMoved);
    m_dragMode = kDragNone;
    QWidget::mouseReleaseEvent(event);
}

} // namespace retouch
