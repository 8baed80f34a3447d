// The editing commands of the view: the clipboard, deleting, selecting all and the stacking order.

#include "retouchview/photo_view.h"

#include <retouchdoc/object_archive.h>
#include <retouchdoc/object_clipboard.h>
#include <retouchdoc/settings.h>
#include <retouchdoc/text_object.h>

#include <algorithm>

namespace retouch {

namespace {

std::vector<const CObjComm*> Constant(const std::vector<CObjComm*>& objects)
{
    return {objects.begin(), objects.end()};
}

/// The kind that the drawing attributes speak of; −1 for an object without them.
int DrawingKind(const CObjComm* object)
{
    switch (object->Class()) {
    case ObjectClass::Line:
        return 0;
    case ObjectClass::Rect:
        return 1;
    case ObjectClass::Circle:
        return 2;
    default:
        return -1;
    }
}

} // namespace

void CPhotoView::SelectList(const std::vector<CObjComm*>& objects)
{
    for (CObjComm* object : objects)
        Select(object);
}

bool CPhotoView::HasEditableSelection() const
{
    return m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount() && !m_selection.empty();
}

bool CPhotoView::CanPaste() const
{
    return m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount() && ClipboardHoldsObjects();
}

bool CPhotoView::CanSelectAll() const
{
    return m_currentFrame >= 0 && m_currentFrame < m_document->FrameCount() &&
           !m_document->Frame(m_currentFrame).objects.empty();
}

bool CPhotoView::CanArrange() const
{
    return HasEditableSelection() && m_selection.size() == 1 && m_document->Frame(m_currentFrame).objects.size() >= 2;
}

void CPhotoView::OnEditCopy()
{
    if (HasEditableSelection() && !CopyObjects(Constant(m_selection)) && m_document->Host())
        m_document->Host()->ShowMessage(tr("General error."));
}

void CPhotoView::OnEditCut()
{
    if (!HasEditableSelection())
        return;
    if (!CopyObjects(Constant(m_selection))) {
        if (m_document->Host())
            m_document->Host()->ShowMessage(tr("General error."));
        return;
    }
    OnEditDelete();
}

void CPhotoView::OnEditDelete()
{
    if (!HasEditableSelection())
        return;
    auto step = std::make_unique<CUndoDeleteCmd>(m_document, this, m_currentFrame, Constant(m_selection));
    // The step holds the removed objects; without a keeper they go with it.
    if (step->RemoveFromFrame() && m_undoKeeper)
        m_undoKeeper->KeepUndoStep(std::move(step));
}

void CPhotoView::OnEditPaste()
{
    if (m_currentFrame < 0 || m_currentFrame >= m_document->FrameCount())
        return;
    ObjectList pasted;
    Rect group;
    QString message;
    if (!PasteObjects(*m_document, &pasted, &group, &message)) {
        if (m_document->Host())
            m_document->Host()->ShowMessage(message);
        return;
    }
    // The group comes to the middle of the window.
    const Rect visible = Mapping().ClientToPageRect(Rect::FromQRect(viewport()->rect()));
    const int dx = (visible.left + visible.right) / 2 - (group.left + group.right) / 2;
    const int dy = (visible.top + visible.bottom) / 2 - (group.top + group.bottom) / 2;
    std::vector<CObjComm*> objects;
    for (const auto& object : pasted) {
        object->Move(dx, dy, true);
        objects.push_back(object.get());
        // A group too wide to be centred would leave a page that no project could hold.
        if (!ObjectArchive::AcceptLoaded(*object)) {
            if (m_document->Host())
                m_document->Host()->ShowMessage(tr("General error."));
            return;
        }
    }
    m_document->AddObjects(m_currentFrame, std::move(pasted));
    DeselectAll();
    SelectList(objects);
    if (m_undoKeeper)
        m_undoKeeper->KeepUndoStep(std::make_unique<CUndoAddCmd>(m_document, this, m_currentFrame, Constant(objects)));
}

void CPhotoView::OnEditSelectAll()
{
    if (!CanSelectAll())
        return;
    DeselectAll();
    for (const auto& object : m_document->Frame(m_currentFrame).objects)
        Select(object.get());
}

void CPhotoView::Arrange(Stacking where)
{
    if (!CanArrange())
        return;
    CObjComm* object = m_selection.front();
    // The document records the step that undoes the change.
    switch (where) {
    case Stacking::ToFront:
        m_document->MoveToEnd(m_currentFrame, object, -1);
        break;
    case Stacking::ToBack:
        m_document->MoveToEnd(m_currentFrame, object, 1);
        break;
    case Stacking::Forward:
        m_document->MoveOneStep(m_currentFrame, object, 1);
        break;
    case Stacking::Backward:
        m_document->MoveOneStep(m_currentFrame, object, -1);
        break;
    }
    InvalidateObject(object);
}

void CPhotoView::GetDrawAttr(sketchel::SHPATR* attributes, int* kind) const
{
    *attributes = retouch::Attributes().currentDrawAttr;
    if (kind)
        *kind = 0;
    for (const CObjComm* object : m_selection) {
        if (const int shapeKind = DrawingKind(object); shapeKind >= 0) {
            static_cast<const CObjShape*>(object)->GetShpAtr(attributes);
            if (kind)
                *kind = shapeKind;
            return;
        }
    }
}

void CPhotoView::SetDrawAttr(const sketchel::SHPATR& attributes, int offset, int count)
{
    if (m_selection.empty()) {
        // A shape that holds nothing but the attributes for new objects takes the change as the shapes do.
        CObjShape current;
        current.m_shapeAttributes = retouch::Attributes().currentDrawAttr;
        current.SetShpAtrPart(&attributes, offset, count);
        retouch::Attributes().currentDrawAttr = current.m_shapeAttributes;
        return;
    }
    if (m_currentFrame < 0)
        return;
    // The step covers every selected object, texts too, though only the shapes change.
    if (m_undoKeeper)
        m_undoKeeper->KeepUndoStep(std::make_unique<CUndoModifyCmd>(m_document, this, m_currentFrame, m_selection));
    for (CObjComm* object : m_selection) {
        if (DrawingKind(object) < 0)
            continue;
        InvalidateObject(object);
        static_cast<CObjShape*>(object)->SetShpAtrPart(&attributes, offset, count);
        InvalidateObject(object);
    }
    m_document->SetModifiedFlag();
}

} // namespace retouch
