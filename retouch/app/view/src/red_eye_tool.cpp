#include "retouchview/photo_view.h"
#include "retouchview/tools.h"

#include <retouchdoc/settings.h>

#include <QPainter>

namespace retouch {

namespace {

/// The ellipse in its rectangle, dotted, as the region and its drag feedback show.
void DrawRegionOutline(QPainter* painter, const Rect& client)
{
    if (client.isEmpty())
        return;
    painter->save();
    painter->setBrush(Qt::NoBrush);
    const QRect box = client.toQRect().adjusted(0, 0, -1, -1);
    painter->setPen(QPen(Qt::white, 0));
    painter->drawEllipse(box);
    painter->drawRect(box);
    painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter->drawEllipse(box);
    painter->drawRect(box);
    painter->restore();
}

Qt::CursorShape CornerCursor(int handle)
{
    switch (handle) {
    case 1:
    case 3:
        return Qt::SizeFDiagCursor;
    case 2:
    case 4:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::SizeAllCursor;
    }
}

} // namespace

QPoint CToolRedEye::GetRectCorner(const Rect& rect, int corner)
{
    const Rect r = rect.normalized();
    switch (corner) {
    case 2:
        return {r.right, r.top};
    case 3:
        return {r.right, r.bottom};
    case 4:
        return {r.left, r.bottom};
    default:
        return {r.left, r.top};
    }
}

Rect CToolRedEye::SetRectCorner(const Rect& rect, int corner, QPoint point)
{
    Rect r = rect.normalized();
    switch (corner) {
    case 1:
        r.left = point.x();
        r.top = point.y();
        break;
    case 2:
        r.right = point.x();
        r.top = point.y();
        break;
    case 3:
        r.right = point.x();
        r.bottom = point.y();
        break;
    case 4:
        r.left = point.x();
        r.bottom = point.y();
        break;
    default:
        break;
    }
    return r;
}

void CToolRedEye::SetTarget(ToolTarget* target, const Rect* region)
{
    m_target = target;
    if (region)
        m_region = *region;
}

Rect CToolRedEye::GetHandleRect(const CPhotoView* view, int corner) const
{
    if (m_region == Rect{})
        return {};
    const QPoint p = view->Mapping().PageToClient(GetRectCorner(m_region, corner));
    const int mx = retouch::ScreenMarginX();
    const int my = retouch::ScreenMarginY();
    return {p.x() - mx, p.y() - my, p.x() + mx + 1, p.y() + my + 1};
}

int CToolRedEye::HitTest(const CPhotoView* view, QPoint client) const
{
    if (m_region == Rect{})
        return kNoHandle;
    for (int corner = 1; corner <= 4; ++corner) {
        if (GetHandleRect(view, corner).contains(client))
            return corner;
    }
    if (view->Mapping().PageToClientRect(m_region.normalized()).contains(client))
        return kBody;
    return kNoHandle;
}

bool CToolRedEye::OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    m_state = kIdle;
    m_handle = HitTest(view, client);
    if (m_handle == kNoHandle)
        return false;
    m_state = m_handle == kBody ? kMovingRegion : kDraggingCorner;
    s_ptAnchor = view->Mapping().ClientToPage(client);
    s_ptLast = m_state == kMovingRegion ? s_ptAnchor : GetRectCorner(m_region, m_handle);
    view->SetViewCursor(CornerCursor(m_handle));
    view->FreezePage(true);
    return true;
}

Rect CToolRedEye::DraggedRegion(QPoint page) const
{
    if (m_state == kMovingRegion)
        return m_region.translated(page.x() - s_ptAnchor.x(), page.y() - s_ptAnchor.y()).normalized();
    if (m_state == kDraggingCorner)
        return SetRectCorner(m_region, m_handle, page).normalized();
    return m_region.normalized();
}

bool CToolRedEye::OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    if (!view->HasCapture()) {
        const int handle = HitTest(view, client);
        if (handle == kNoHandle)
            return false;
        view->SetViewCursor(CornerCursor(handle));
        return true;
    }
    if (m_state == kIdle)
        return false;
    const QPoint page = view->Mapping().ClientToPage(client);
    InvalidateRegion(view, DraggedRegion(s_ptLast));
    s_ptLast = page;
    InvalidateRegion(view, DraggedRegion(s_ptLast));
    return true;
}

bool CToolRedEye::OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    if (!view->HasCapture())
        return false;
    view->SetViewCursor(Qt::ArrowCursor);
    if (m_state == kIdle)
        return false;
    const QPoint page = view->Mapping().ClientToPage(client);
    const Rect old = m_region;
    const Rect feedback = DraggedRegion(s_ptLast);
    const Rect moved = DraggedRegion(page);
    m_state = kIdle;
    view->FreezePage(false);
    // Released where it began: the region stays and nothing is reported.
    if (page == s_ptAnchor) {
        InvalidateRegion(view, feedback);
        return true;
    }
    m_region = moved;
    InvalidateRegion(view, feedback);
    InvalidateRegion(view, old);
    if (m_target) {
        const TOOLNOTIFY notify{TOOLNOTIFY::kRegion, &m_region};
        m_target->OnToolNotify(notify);
    }
    InvalidateRegion(view, m_region);
    return true;
}

void CToolRedEye::InvalidateRegion(CPhotoView* view, const Rect& region) const
{
    if (region == Rect{})
        return;
    const Rect r = view->Mapping().PageToClientRect(region.normalized());
    view->UpdateOverlay(r.inflated(retouch::ScreenMarginX() + 1, retouch::ScreenMarginY() + 2));
}

void CToolRedEye::Draw(CPhotoView* view, QPainter* painter)
{
    if (!view->IsRedEyeShown() || view->CurrentFrame() < 0 || m_region == Rect{})
        return;
    const PageMapping mapping = view->Mapping();
    DrawRegionOutline(painter, mapping.PageToClientRect(m_region.normalized()));
    painter->save();
    painter->setPen(QPen(Qt::black, 0));
    painter->setBrush(Qt::white);
    for (int corner = 1; corner <= 4; ++corner)
        painter->drawRect(GetHandleRect(view, corner).toQRect().adjusted(0, 0, -1, -1));
    painter->restore();
    if (m_state != kIdle)
        DrawRegionOutline(painter, mapping.PageToClientRect(DraggedRegion(s_ptLast)));
}

} // namespace retouch
