#include "retouchview/photo_view.h"
#include "retouchview/tools.h"

#include <retouchdoc/text_object.h>

#include <QApplication>
#include <QPainter>

namespace retouch {

namespace {

/// How far beyond an outline its repaint reaches, for the pen and rounding.
constexpr int kFeedbackMargin = 3;

/// The client rectangle of an object's move outline at offset (dx, dy).
Rect MovedOutlineRect(const CObjComm* object, const PageMapping& view, int dx, int dy)
{
    if (object->Class() == ObjectClass::Text) {
        const Rect text = view.PageToClientRect(object->m_rect.translated(dx, dy));
        const Rect shape = view.PageToClientRect(object->CalcShapeBndRect(object->m_rect.translated(dx, dy)));
        return text.united(shape).united(object->CalcViewBndRect(text, view));
    }
    if (object->Class() == ObjectClass::Line) {
        const QPoint end1 = view.PageToClient({object->m_rect.left + dx, object->m_rect.top + dy});
        const QPoint end2 = view.PageToClient({object->m_rect.right + dx, object->m_rect.bottom + dy});
        return Rect{end1.x(), end1.y(), end2.x(), end2.y()}.normalized().inflated(0, 0);
    }
    return view.PageToClientRect(object->GetBndRect().normalized().translated(dx, dy));
}

Rect Grown(const Rect& r)
{
    return r.normalized().inflated(kFeedbackMargin, kFeedbackMargin);
}

/// The rubber band: a dotted line that shows on light and dark pictures alike.
void DrawBand(QPainter* painter, const Rect& r)
{
    painter->save();
    const QRect box = r.toQRect().adjusted(0, 0, -1, -1);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(Qt::white, 0));
    painter->drawRect(box);
    painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter->drawRect(box);
    painter->restore();
}

} // namespace

bool CToolSelect::OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client)
{
    const PageMapping mapping = view->Mapping();
    const QPoint page = mapping.ClientToPage(client);
    s_ptAnchor = page;
    s_ptLast = page;
    m_state = kIdle;
    m_handle = 0;
    m_dragView = view;
    m_object = view->HitTestSelected(page, &m_handle);
    if (m_object && m_handle != 0) {
        m_state = kSizing;
        view->SetViewCursor(m_object->GetHandleCursor(m_handle));
        return true;
    }
    const bool shift = keys & Qt::ShiftModifier;
    CObjComm* hit = view->Document()->HitTestObject(view->CurrentFrame(), page, mapping.HitMargin());
    if (hit && !shift) {
        if (!view->IsSelected(hit)) {
            view->DeselectAll();
            view->Select(hit);
        }
        m_state = kMoving;
        view->SetViewCursor(hit->GetHandleCursor(0));
    } else if (hit) {
        if (view->IsSelected(hit))
            view->Deselect(hit);
        else
            view->Select(hit);
    } else {
        if (!shift)
            view->DeselectAll();
        m_state = kRubberBand;
    }
    return true;
}

bool CToolSelect::OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers, QPoint client)
{
    const QPoint page = view->Mapping().ClientToPage(client);
    if (!view->HasCapture()) {
        int handle = 0;
        const CObjComm* object = view->HitTestSelected(page, &handle);
        view->SetViewCursor(object ? QCursor(object->GetHandleCursor(handle)) : QCursor(Qt::ArrowCursor));
        return object != nullptr;
    }
    const bool first = !m_dragStarted;
    if (first) {
        m_dragStarted = true;
        SetDragState(view, true);
    }
    // The feedback is an overlay over the page that stands still: repaint where it was and where it goes.
    if (!first)
        view->UpdateOverlay(FeedbackRect(view, s_ptLast));
    if (m_state == kMoving || m_state == kSizing)
        AutoScrollAtEdge(view, client);
    s_ptLast = page;
    view->UpdateOverlay(FeedbackRect(view, s_ptLast));
    return m_state != kIdle;
}

bool CToolSelect::OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client)
{
    if (!view->HasCapture())
        return false;
    view->SetViewCursor(Qt::ArrowCursor);
    const PageMapping mapping = view->Mapping();
    const QPoint page = mapping.ClientToPage(client);
    const int frame = view->CurrentFrame();
    CPhotoDoc* document = view->Document();
    // A click without movement changes nothing, and keeps the undo step that there is.
    const bool moved = page != s_ptAnchor;
    if (m_state == kMoving && moved) {
        if (UndoKeeper* keeper = view->Keeper())
            keeper->KeepUndoStep(std::make_unique<CUndoModifyCmd>(document, view, frame, view->Selection()));
        const QPoint offset = page - s_ptAnchor;
        for (CObjComm* object : view->Selection()) {
            view->InvalidateObject(object);
            object->Move(offset.x(), offset.y(), true);
            document->SetModifiedFlag();
            view->InvalidateObject(object);
        }
        emit view->Edited();
    } else if (m_state == kSizing && moved && m_object) {
        if (UndoKeeper* keeper = view->Keeper())
            keeper->KeepUndoStep(std::make_unique<CUndoModifyCmd>(document, view, frame, m_object));
        if (!m_object->MoveHandleTo(m_handle, s_ptLast, false, nullptr, mapping)) {
            QApplication::beep();
        } else {
            view->InvalidateObject(m_object);
            m_object->MoveHandleTo(m_handle, page, true, nullptr, mapping);
            view->InvalidateObject(m_object);
            document->SetModifiedFlag();
        }
        emit view->Edited();
    } else if (m_state == kRubberBand) {
        view->UpdateOverlay(FeedbackRect(view, s_ptLast));
        view->SelectInRect(Rect{s_ptAnchor.x(), s_ptAnchor.y(), page.x(), page.y()}, keys & Qt::ShiftModifier);
    }
    const int state = m_state;
    m_dragStarted = false;
    SetDragState(view, false);
    m_state = kIdle;
    m_object = nullptr;
    return state != kIdle;
}

void CToolSelect::SetDragState(CPhotoView* view, bool dragging)
{
    // The objects being dragged are not drawn, nor their marks: only their outlines show.
    if (m_state == kMoving) {
        for (CObjComm* object : view->Selection())
            object->m_hideMarks = dragging;
    } else if (m_state == kSizing && m_object) {
        m_object->m_hideMarks = dragging;
    }
    view->FreezePage(dragging);
    if (!dragging)
        m_dragView = nullptr;
}

Rect CToolSelect::FeedbackRect(const CPhotoView* view, QPoint page) const
{
    const PageMapping mapping = view->Mapping();
    switch (m_state) {
    case kRubberBand:
        return Grown(mapping.PageToClientRect(Rect{s_ptAnchor.x(), s_ptAnchor.y(), page.x(), page.y()}.normalized()));
    case kMoving: {
        Rect all;
        const QPoint offset = page - s_ptAnchor;
        for (const CObjComm* object : view->Selection())
            all = all.united(Grown(MovedOutlineRect(object, mapping, offset.x(), offset.y())));
        return all;
    }
    case kSizing: {
        if (!m_object)
            return {};
        std::unique_ptr<CObjComm> sized = m_object->Clone();
        sized->MoveHandleTo(m_handle, page, true, nullptr, mapping);
        return Grown(MovedOutlineRect(sized.get(), mapping, 0, 0));
    }
    default:
        return {};
    }
}

void CToolSelect::Draw(CPhotoView* view, QPainter* painter)
{
    if (view != m_dragView || !m_dragStarted)
        return;
    const PageMapping mapping = view->Mapping();
    switch (m_state) {
    case kRubberBand:
        DrawBand(painter, mapping.PageToClientRect(
                              Rect{s_ptAnchor.x(), s_ptAnchor.y(), s_ptLast.x(), s_ptLast.y()}.normalized()));
        break;
    case kMoving:
        DrawMoveOutlines(view, painter, s_ptLast.x() - s_ptAnchor.x(), s_ptLast.y() - s_ptAnchor.y());
        break;
    case kSizing:
        if (m_object)
            m_object->MoveHandleTo(m_handle, s_ptLast, false, painter, mapping);
        break;
    default:
        break;
    }
}

void CToolSelect::DrawMoveOutlines(const CPhotoView* view, QPainter* painter, int dx, int dy)
{
    const PageMapping mapping = view->Mapping();
    for (const CObjComm* object : view->Selection()) {
        if (object->Class() == ObjectClass::Text) {
            const Rect text = object->m_rect.translated(dx, dy);
            object->DrawTextOutline(painter, mapping.PageToClientRect(text),
                                    mapping.PageToClientRect(object->CalcShapeBndRect(text)), mapping);
        } else if (object->Class() == ObjectClass::Line) {
            object->DrawMovedOutline(painter, dx, dy, mapping);
        } else {
            object->DrawOutline(painter, mapping.PageToClientRect(object->GetBndRect().translated(dx, dy)));
        }
    }
}

void CToolSelect::AutoScrollAtEdge(CPhotoView* view, QPoint client)
{
    const QSize size = view->viewport()->size();
    constexpr int kStep = 16;
    if (client.x() <= 0)
        view->ScrollStepHorz(false, kStep);
    if (size.width() - client.x() <= 2)
        view->ScrollStepHorz(true, kStep);
    if (client.y() < 0)
        view->ScrollStepVert(false, kStep);
    if (size.height() - client.y() <= 2)
        view->ScrollStepVert(true, kStep);
}

} // namespace retouch
