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
    m_rcSel = {left, top, right, bottom};
    m_bSelection = true;
}

void CWndDibImg::DrawSelection(int left, int top, int right, int bottom)
{
    m_rcSel = {left, top, right, bottom};
    update();
}

QPoint CWndDibImg::HandlePoint(int handle) const
{
    const int cx = (m_rcSel.left + m_rcSel.right) / 2;
    const int cy = (m_rcSel.top + m_rcSel.bottom) / 2;
    switch (handle) {
    case 1:
        return {m_rcSel.left, m_rcSel.top};
    case 2:
        return {cx, m_rcSel.top};
    case 3:
        return {m_rcSel.right, m_rcSel.top};
    case 4:
        return {m_rcSel.right, cy};
    case 5:
        return {m_rcSel.right, m_rcSel.bottom};
    case 6:
        return {cx, m_rcSel.bottom};
    case 7:
        return {m_rcSel.left, m_rcSel.bottom};
    default:
        return {m_rcSel.left, cy};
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
    return !m_rcSel.intersected(Probe(point)).isEmpty();
}

void CWndDibImg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(kBackground));
    if (m_pDib != nullptr && !m_pDib->IsEmpty()) {
        const QPoint origin((width() - m_pDib->GetWidth()) / 2, (height() - m_pDib->GetHeight()) / 2);
        m_pDib->Draw(&painter, Rect::FromSize(origin, m_pDib->GetSize()));
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
    if (!m_bSelection)
        return;
    painter.drawRect(m_rcSel.left, m_rcSel.top, m_rcSel.width() - 1, m_rcSel.height() - 1);
    painter.setBrush(QColor::fromRgb(kHandleColour));
    for (int handle = 1; handle <= 8; ++handle) {
        const Rect r = HandleRect(handle);
        painter.drawRect(r.left, r.top, r.width() - 1, r.height() - 1);
    }
}

void CWndDibImg::mousePressEvent(QMouseEvent* event)
{
    if (!m_bSelection || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const int handle = HitHandle(point);
    const bool inside = HitInside(point);
    emit notify(handle != 0 || inside ? NotifyOnSelection : NotifyElsewhere);
    setFocus(Qt::MouseFocusReason);
    if (!hasFocus())
        return;
    m_ptLast = point;
    // Handles come first, also where they overlap the inside.
    if (handle != 0) {
        m_nDragMode = DragResize;
        m_nHandle = handle;
    } else if (inside) {
        m_nDragMode = DragMove;
    }
}

void CWndDibImg::Resize(QPoint point)
{
    Rect r = m_rcSel;
    const int h = m_nHandle;
    if (h == 1 || h == 7 || h == 8)
        r.left = std::min(std::max(m_rcLimit.left, point.x()), r.right - kMinimumSize);
    if (h == 1 || h == 2 || h == 3)
        r.top = std::min(std::max(m_rcLimit.top, point.y()), r.bottom - kMinimumSize);
    if (h == 3 || h == 4 || h == 5)
        r.right = std::max(std::min(m_rcLimit.right, point.x()), r.left + kMinimumSize);
    if (h == 5 || h == 6 || h == 7)
        r.bottom = std::max(std::min(m_rcLimit.bottom, point.y()), r.top + kMinimumSize);
    DrawSelection(m_rcSel.left, m_rcSel.top, m_rcSel.right, m_rcSel.bottom);
    DrawSelection(r.left, r.top, r.right, r.bottom);
    emit notify(NotifyResized);
}

void CWndDibImg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bSelection)
        return;
    const QPoint point = event->position().toPoint();
    switch (m_nDragMode) {
    case DragNone:
        if (const int handle = HitHandle(point); handle != 0)
            setCursor(HandleCursor(handle));
        else if (HitInside(point))
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
        break;
    case DragMove: {
        int dx = point.x() - m_ptLast.x();
        int dy = point.y() - m_ptLast.y();
        dx = std::max(std::min(dx, m_rcLimit.right - m_rcSel.right), m_rcLimit.left - m_rcSel.left);
        dy = std::max(std::min(dy, m_rcLimit.bottom - m_rcSel.bottom), m_rcLimit.top - m_rcSel.top);
        const Rect moved = m_rcSel.translated(dx, dy);
        DrawSelection(m_rcSel.left, m_rcSel.top, m_rcSel.right, m_rcSel.bottom);
        DrawSelection(moved.left, moved.top, moved.right, moved.bottom);
        break;
    }
    case DragResize:
        Resize(point);
        break;
    }
    m_ptLast = point;
}

void CWndDibImg::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bSelection)
        return;
    if (m_nDragMode == DragMove)
        emit notify(NotifyMoved);
    m_nDragMode = DragNone;
    QWidget::mouseReleaseEvent(event);
}

} // namespace retouch
