// The steps that take objects out of a frame and bring them back.

#include <retouchview/photo_view.h>
#include <retouchview/undo_commands.h>

#include <algorithm>

namespace retouch {

namespace {

bool Holds(const ObjectList& objects, const CObjComm* wanted)
{
    return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return object.get() == wanted; });
}

/// Whether the step's frame is still the one being edited, laid out as it was.
bool FitsFrame(const CPhotoDoc* document, const CPhotoView* view, int frame, const Rect& recorded)
{
    return view && frame >= 0 && frame < document->FrameCount() && frame == view->CurrentFrame() &&
           document->GetFrameRect(frame) == recorded;
}

} // namespace

CUndoAddCmd::CUndoAddCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<const CObjComm*> objects)
    : CUndoCmd(document, view)
{
    if (!view || frame != view->CurrentFrame() || frame < 0 || frame >= document->FrameCount())
        return;
    m_frame = frame;
    m_frameRect = document->GetFrameRect(frame);
    m_objects = std::move(objects);
}

bool CUndoAddCmd::IsValid() const
{
    if (!FitsFrame(m_document, m_view, m_frame, m_frameRect) || m_objects.empty())
        return false;
    const ObjectList& objects = m_document->Frame(m_frame).objects;
    return std::all_of(m_objects.begin(), m_objects.end(), [&](const CObjComm* o) { return Holds(objects, o); });
}

std::unique_ptr<CUndoCmd> CUndoAddCmd::Execute()
{
    if (!IsValid())
        return nullptr;
    const bool wasUndo = m_undo;
    CUndoCmd::Execute();
    auto inverse = std::make_unique<CUndoDeleteCmd>(m_document, m_view, m_frame, m_objects);
    if (!inverse->RemoveFromFrame())
        return nullptr;
    m_objects.clear();
    Reverse(*inverse, wasUndo);
    return inverse;
}

CUndoDeleteCmd::CUndoDeleteCmd(CPhotoDoc* document, CPhotoView* view, int frame, std::vector<const CObjComm*> objects)
    : CUndoCmd(document, view)
{
    if (!view || frame != view->CurrentFrame() || frame < 0 || frame >= document->FrameCount())
        return;
    const ObjectList& present = document->Frame(frame).objects;
    // Only objects of the frame, each once, in the order in which the frame draws them.
    bool any = false;
    for (const auto& object : present) {
        m_order.push_back(object.get());
        any = any || std::find(objects.begin(), objects.end(), object.get()) != objects.end();
    }
    if (!any) {
        m_order.clear();
        return;
    }
    m_frame = frame;
    m_frameRect = document->GetFrameRect(frame);
    m_leaving = std::move(objects);
}

bool CUndoDeleteCmd::RemoveFromFrame()
{
    if (!FitsFrame(m_document, m_view, m_frame, m_frameRect) || m_leaving.empty() || !m_removed.empty())
        return false;
    std::vector<const CObjComm*> leaving;
    for (const CObjComm* object : m_order) {
        if (std::find(m_leaving.begin(), m_leaving.end(), object) != m_leaving.end())
            leaving.push_back(object);
    }
    for (const CObjComm* object : leaving)
        m_view->InvalidateObject(object);
    m_view->DeselectAll();
    m_removed = m_document->RemoveObjects(m_frame, leaving);
    return !m_removed.empty();
}

bool CUndoDeleteCmd::IsValid() const
{
    if (!FitsFrame(m_document, m_view, m_frame, m_frameRect) || m_removed.empty())
        return false;
    const ObjectList& present = m_document->Frame(m_frame).objects;
    if (present.size() + m_removed.size() != m_order.size())
        return false;
    // What stayed in the frame is what the record knew beside the removed objects.
    return std::all_of(present.begin(), present.end(), [&](const auto& object) {
        return std::find(m_order.begin(), m_order.end(), object.get()) != m_order.end();
    });
}

std::unique_ptr<CUndoCmd> CUndoDeleteCmd::Execute()
{
    if (!IsValid())
        return nullptr;
    const bool wasUndo = m_undo;
    CUndoCmd::Execute();
    std::vector<const CObjComm*> returning;
    for (const auto& object : m_removed)
        returning.push_back(object.get());
    // Each object goes back to its own place in the stacking order, among those that stayed.
    ObjectList& frame = m_document->m_frames[size_t(m_frame)].objects;
    ObjectList restored;
    for (const CObjComm* wanted : m_order) {
        for (ObjectList* from : {&m_removed, &frame}) {
            const auto found =
                std::find_if(from->begin(), from->end(), [&](const auto& object) { return object.get() == wanted; });
            if (found != from->end()) {
                restored.push_back(std::move(*found));
                from->erase(found);
                break;
            }
        }
    }
    frame = std::move(restored);
    for (const auto& object : frame)
        object->m_document = m_document;
    auto inverse = std::make_unique<CUndoAddCmd>(m_document, m_view, m_frame, returning);
    m_view->DeselectAll();
    std::vector<CObjComm*> select;
    for (const auto& object : frame) {
        if (std::find(returning.begin(), returning.end(), object.get()) != returning.end())
            select.push_back(object.get());
    }
    m_view->SelectList(select);
    m_order.clear();
    Reverse(*inverse, wasUndo);
    return inverse;
}

} // namespace retouch
