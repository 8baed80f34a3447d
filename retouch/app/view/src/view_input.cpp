// The photo view's mouse and keyboard: the tools get the mouse, the arrow keys move the selection, and drawn shapes
// dropped from the drawing pane become new objects.

#include "retouchview/photo_view.h"
#include "retouchview/tools.h"

#include <retouchdoc/settings.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace retouch {

namespace {

/// How far an arrow key moves the selection, in page pixels.
constexpr int kKeyStep = 5;

/// The size of a shape dropped from the drawing pane, in page pixels.
constexpr QSize kDroppedShape{100, 80};

} // namespace

void CPhotoView::Deselect(CObjComm* object)
{
    const auto it = std::find(m_selection.begin(), m_selection.end(), object);
    if (it == m_selection.end())
        return;
    m_selection.erase(it);
    InvalidateObject(object);
}

bool CPhotoView::IsSelected(const CObjComm* object) const
{
    return std::find(m_selection.begin(), m_selection.end(), object) != m_selection.end();
}

void CPhotoView::SelectInRect(const Rect& page, bool toggle)
{
    if (m_currentFrame < 0 || m_currentFrame >= m_document->FrameCount())
        return;
    const Rect band = page.normalized();
    const ObjectList& objects = m_document->Frame(m_currentFrame).objects;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        CObjComm* object = it->get();
        // Straight and reversed lines count with an area of their own.
        const Rect bounds = NormalisedBounds(*object);
        if (bounds.intersected(band) != bounds)
            continue;
        if (toggle && IsSelected(object))
            Deselect(object);
        else
            Select(object);
    }
}

CObjComm* CPhotoView::HitTestSelected(QPoint page, int* handle) const
{
    const PageMapping view = Mapping();
    const int margin = view.HitMargin();
    const Rect test{page.x() - margin, page.y() - margin, page.x() + margin, page.y() + margin};
    for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it) {
        CObjComm* object = *it;
        for (int h = 1; h <= object->GetHandleCount(); ++h) {
            if (!object->GetHandleRect(h, view).normalized().intersected(test).isEmpty()) {
                *handle = h;
                return object;
            }
        }
        if (object->HitTest(test)) {
            *handle = 0;
            return object;
        }
    }
    *handle = 0;
    return nullptr;
}

bool CPhotoView::DropShape(QPoint client, int kind)
{
    const bool editMode = m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount();
    retouch::ActiveTool = editMode ? kActiveSelect : kActiveFramePick;
    m_zoomMode = false;
    if (!editMode || kind < 0 || kind > 2)
        return false;
    if (!m_document->CanAddObjects(1, nullptr))
        return false;
    const QPoint page = Mapping().ClientToPage(client);
    const Rect rect{page.x() - kDroppedShape.width() / 2, page.y() - kDroppedShape.height() / 2,
                    page.x() + kDroppedShape.width() / 2, page.y() + kDroppedShape.height() / 2};
    std::unique_ptr<CObjShape> shape;
    if (kind == 0)
        shape = std::make_unique<CObjLine>(rect);
    else if (kind == 1)
        shape = std::make_unique<CObjRect>(rect);
    else
        shape = std::make_unique<CObjCircle>(rect);
    shape->SetShpAtr(&retouch::Attributes().currentDrawAttr);
    CObjComm* added = shape.get();
    DeselectAll();
    m_document->AddObject(m_currentFrame, std::move(shape));
    Select(added);
    if (m_undoKeeper)
        m_undoKeeper->KeepUndoStep(
            std::make_unique<CUndoAddCmd>(m_document, this, m_currentFrame, std::vector<const CObjComm*>{added}));
    emit Edited();
    return true;
}

void CPhotoView::SetViewCursor(const QCursor& cursor)
{
    viewport()->setCursor(cursor);
}

void CPhotoView::FreezePage(bool frozen)
{
    m_frozen = frozen;
    m_frozenMapping.reset();
    viewport()->update();
}

void CPhotoView::UpdateOverlay(const Rect& client)
{
    if (!client.isEmpty())
        viewport()->update(client.toQRect());
}

void CPhotoView::InvalidateFrameLine(int frame)
{
    if (frame < -1 || frame >= m_document->FrameCount())
        return;
    const Rect r = Mapping().PageToClientRect(m_document->GetFrameRect(frame)).inflated(2, 2);
    // Only the line round the frame: four thin strips.
    viewport()->update(QRect(r.left, r.top, r.width(), 4));
    viewport()->update(QRect(r.left, r.bottom - 4, r.width(), 4));
    viewport()->update(QRect(r.left, r.top, 4, r.height()));
    viewport()->update(QRect(r.right - 4, r.top, 4, r.height()));
}

void CPhotoView::PaintToolOverlay(QPainter& painter)
{
    for (const int id : {CTool::kToolRedEye, CTool::kToolSelect}) {
        if (CTool* tool = CTool::FindTool(id))
            tool->Draw(this, &painter);
    }
}

void CPhotoView::mousePressEvent(QMouseEvent* event)
{
    const QPoint client = event->position().toPoint();
    CTool* tools[2] = {};
    const int count = CTool::GetViewTools(this, tools, 2);
    for (int i = 0; i < count; ++i) {
        const bool handled =
            event->button() == Qt::LeftButton    ? tools[i]->OnLButtonDown(this, event->modifiers(), client)
            : event->button() == Qt::RightButton ? tools[i]->OnRButtonDown(this, event->modifiers(), client)
                                                 : true;
        if (handled)
            break;
    }
    if (event->button() == Qt::LeftButton)
        m_capture = true;
    event->accept();
}

void CPhotoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint client = event->position().toPoint();
    CTool* tools[2] = {};
    const int count = CTool::GetViewTools(this, tools, 2);
    bool handled = false;
    for (int i = 0; i < count && !handled; ++i)
        handled = tools[i]->OnMouseMove(this, event->modifiers(), client);
    if (!handled && !m_capture)
        viewport()->unsetCursor();
    event->accept();
}

void CPhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint client = event->position().toPoint();
    CTool* tools[2] = {};
    const int count = CTool::GetViewTools(this, tools, 2);
    for (int i = 0; i < count; ++i) {
        const bool handled = event->button() == Qt::LeftButton ? tools[i]->OnLButtonUp(this, event->modifiers(), client)
                             : event->button() == Qt::RightButton
                                 ? tools[i]->OnRButtonUp(this, event->modifiers(), client)
                                 : true;
        if (handled)
            break;
    }
    if (event->button() == Qt::LeftButton)
        m_capture = false;
    event->accept();
}

void CPhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    // In edit mode without zoom a double click belongs to the text under it; elsewhere the tools get it.
    if (m_currentFrame >= 0 && !m_zoomMode) {
        event->accept();
        return;
    }
    CTool* tools[2] = {};
    const int count = CTool::GetViewTools(this, tools, 2);
    for (int i = 0; i < count; ++i) {
        if (tools[i]->OnLButtonDblClk(this, event->modifiers(), event->position().toPoint()))
            break;
    }
    event->accept();
}

void CPhotoView::keyPressEvent(QKeyEvent* event)
{
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-kKeyStep, 0};
        break;
    case Qt::Key_Up:
        step = {0, -kKeyStep};
        break;
    case Qt::Key_Right:
        step = {kKeyStep, 0};
        break;
    case Qt::Key_Down:
        step = {0, kKeyStep};
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
    if (retouch::ActiveTool == kActiveSelect)
        MoveSelectionByKey(step);
}

void CPhotoView::MoveSelectionByKey(QPoint step)
{
    if (m_selection.empty())
        return;
    const Rect bounds = CurrentRect();
    // One step for all: shortened for one object, it stays shortened for the ones after it.
    for (CObjComm* object : m_selection) {
        InvalidateObject(object);
        object->MoveWithin(&step, bounds);
        InvalidateObject(object);
    }
    m_document->SetModifiedFlag();
    emit Edited();
}

void CPhotoView::ResetDrawAttrForSelection()
{
    const bool shapes = std::any_of(m_selection.begin(), m_selection.end(), [](const CObjComm* object) {
        const ObjectClass kind = object->Class();
        return kind == ObjectClass::Line || kind == ObjectClass::Rect || kind == ObjectClass::Circle;
    });
    if (shapes)
        retouch::Attributes().currentDrawAttr = retouch::Attributes().defaultDrawAttr;
}

} // namespace retouch
