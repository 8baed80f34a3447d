// Dragging files out of the view: what is dragged, the picture under the cursor, and what the view shows after the
// drop. The view takes drops only of its own drags, and they change nothing.

#include "commands/drop_source.h"
#include "host/view.h"

#include <cubelume/hit_ids.h>
#include <pagemodel/packed_dib.h>

#include <QDragMoveEvent>

namespace trevant {
namespace {

DragEntry DragEntryOf(const CThumbnail& entry)
{
    if (IsFolderEntry(entry))
        return {entry.GetFullPath(), QStringLiteral("."), true};
    return {entry.GetParentPath(), entry.GetFileName(), false};
}

/// The small picture of the dragged entry; null when there is none to show.
QImage DragPicture(CThumbnail& entry)
{
    QSize original;
    entry.GetOriginalImageSize(original);
    const QSize size = DragImageSize(original);
    if (size.isEmpty())
        return {};
    if (IsFolderEntry(entry)) {
        PackedDib picture;
        entry.DecodeImageFromIcon(size, picture, 0);
        return picture.toImage();
    }
    const std::shared_ptr<const PackedDib> thumbnail = entry.GetThumbnail();
    if (!thumbnail || thumbnail->isNull())
        return {};
    return thumbnail->toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool View::IsDragging() const
{
    return CDropSource::IsDragging();
}

void View::OnMouseDrag(QPoint cg)
{
    if (IsDragging())
        return;
    if (const std::optional<uint32_t> hit = m_mouse.DragStart(cg)) {
        if (m_binding.port)
            Post(Ov3dMessages::Get().delayDragDrop, *hit);
        else
            OnHandleDrag(*hit);
    }
}

bool View::OnHandleDrag(uint32_t hit)
{
    if (IsDragging() || !m_binding.pane)
        return true;
    const uint32_t tag = HitTag(hit);
    const uint32_t frame = hit & 0xFFFF;
    const bool focusView = m_settings.Is(mode::kFocus);
    if (focusView ? tag != kHitNaviPicture && tag != kHitFocusPicture : m_selection.IsEmpty() || tag != kHitFrame)
        return true;

    std::vector<DragEntry> entries;
    ThumbnailPtr dragged;
    if (focusView) {
        const CThumbnailPage* centre = m_book.CentrePage();
        if (!centre)
            return true;
        // An unselected picture is dragged alone; a selected one takes the whole selection along.
        for (const ThumbnailPtr& copy : centre->Entries())
            if ((copy->GetUniqueID() & 0xFFFF) == frame && !copy->IsSelect()) {
                const ThumbnailPtr real = copy->GetAlias() ? copy->GetAlias() : copy;
                entries.push_back(DragEntryOf(*real));
                dragged = real;
            }
    }
    if (entries.empty()) {
        for (const SELECTINFO& record : m_selection.Records()) {
            entries.push_back(DragEntryOf(*record.entry));
            if ((record.entry->GetUniqueID() & 0xFFFF) == frame)
                dragged = record.entry;
        }
        if (entries.empty())
            return true;
        if (!dragged)
            dragged = m_selection.Records().front().entry;
    }
    const DragLists lists = MakeDragLists(entries);

    DragOutcome outcome;
    {
        const CgLockScope busy(m_lock);
        const ModalScope modal(m_modal);
        outcome = CDropSource().Run(m_binding.pane, lists, DragPicture(*dragged));
    }
    m_mouse.Forget();
    if (outcome.action == Qt::CopyAction) {
        m_device.Update();
    } else if (outcome.action == Qt::MoveAction || outcome.action == Qt::IgnoreAction) {
        WaitCursorGuard wait;
        if (outcome.rendered && AnyDraggedFileGone(lists.files)) {
            ReloadAllGroups();
        } else {
            // Another program reads the files after the drop has returned, and a file manager moves them later
            // still: the view follows once they have gone. A drag that no target took moves nothing.
            if (outcome.action == Qt::MoveAction)
                m_vanish.Watch(lists.files, [this] { ReloadAllGroups(); });
            m_device.Update();
        }
    }
    return true;
}

bool View::OnDragEvent(QEvent* event)
{
    auto* drag = static_cast<QDropEvent*>(event);
    // Only the view's own drags are taken, and they change nothing.
    if (!IsDragging() || drag->source() != m_binding.pane) {
        drag->ignore();
        return true;
    }
    drag->setDropAction(Qt::MoveAction);
    drag->accept();
    return true;
}

} // namespace trevant
