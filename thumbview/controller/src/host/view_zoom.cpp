// The zoom window as the view sees it: which picture it opens on, what its selection button changes, and where the
// view stands when it closes. The navigator in zoom/ knows the pictures; the window in widgets/ shows them.

#include "host/view.h"
#include "support/resources.h"

#include <cmlib/window_messages.h>

namespace trevant {
namespace {

namespace zoom_text {
inline constexpr uint32_t kCannotEnlarge = 2022;
inline constexpr uint32_t kCannotOpenZoom = 2505;
} // namespace zoom_text

} // namespace

std::unique_ptr<COvZoomNavigator> View::MakeZoomNavigator()
{
    return std::make_unique<COvZoomNavigator>(
        m_groups,
        COvZoomNavigator::Hooks{
            [this](int group, const ThumbnailPtr& entry, bool select) { return SelectZoomed(group, entry, select); },
            [this](int group, const ThumbnailPtr& entry) { OnZoomClosed(group, entry); },
        });
}

bool View::IsZoomMode() const
{
    return m_zoom && m_zoom->IsOpen();
}

bool View::GotoZoomMode(CThumbnail* given)
{
    WaitCursorGuard wait;
    const auto refuse = [this](uint32_t textId, bool restartDecoding) {
        if (restartDecoding)
            m_decode.Start();
        SetViewModeFlag(m_settings.viewMode, true);
        MessageBox(LoadResString(textId), QMessageBox::Critical, QMessageBox::Ok);
        return false;
    };
    if (!m_binding.pane || !m_zoom || m_slots.items.empty() || !m_book.CentrePage())
        return refuse(zoom_text::kCannotOpenZoom, false);
    if (IsZoomMode())
        return true;
    m_decode.Stop();
    if (m_clipboard.IsOwner() && CFileClipboard::HasClipboardFiles())
        ClearClipBoard(true, true);

    CThumbnail* target = RealOf(given);
    if (!target && m_settings.Is(mode::kFocus)) {
        if (CGFXManager* engine = m_device.Engine()) {
            FOCUS_COUNT count = 0;
            engine->Focus_GetWindowCount(&count);
            uint32_t frame = kGfxNoId;
            for (int i = 0; i < count && frame == kGfxNoId; ++i)
                if (const uint32_t id = engine->Focus_GetFrameID(uint32_t(i));
                    id != kGfxNoId && engine->Focus_SelectCursor_IsSelect(id) == 1)
                    frame = id;
            if (const CThumbnailPage* centre = m_book.CentrePage(); centre && frame != kGfxNoId)
                for (const ThumbnailPtr& copy : centre->Entries())
                    if (copy->GetUniqueID() == frame)
                        target = RealOf(copy.get());
        }
        if (!target)
            return refuse(zoom_text::kCannotEnlarge, true);
    } else if (!target) {
        CThumbnail* found = nullptr;
        if (SUCCEEDED(GetEnlargeTargetSelectThumbnail(&found)))
            target = RealOf(found);
        // Nothing selected: decoding goes on, as it would after any other refusal.
        if (!target)
            return refuse(zoom_text::kCannotOpenZoom, true);
        if (target->IsFocusPicture() && !target->IsValidPath()) {
            SetViewModeFlag(m_settings.viewMode, true);
            if (ShowFileNotFound(target->GetFullPath(), false) == 1 && m_binding.manager)
                platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
            m_decode.Start();
            return true;
        }
        if (!target->IsFocusPicture())
            return refuse(zoom_text::kCannotEnlarge, true);
    }
    PageInfo place;
    int index = 0;
    if (!m_groups.Locate(target, m_settings.Layout(), place, index))
        return refuse(zoom_text::kCannotOpenZoom, true);
    if (!target->IsValidPath()) {
        SetViewModeFlag(m_settings.viewMode, true);
        ShowFileNotFound(target->GetFullPath(), false);
        if (m_binding.manager)
            platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
        m_decode.Start();
        return true;
    }
    if (!m_settings.Is(mode::kFocus)) {
        m_book.SetPage(target, 0, false);
        m_device.Update();
    }
    if (!m_zoom->Start(place.group, target, m_settings.filterMask, m_binding.pane))
        return refuse(zoom_text::kCannotEnlarge, true);
    SetViewModeFlag(m_settings.viewMode, false);
    m_decode.Resume();
    return true;
}

bool View::SelectZoomed(int group, const ThumbnailPtr& entry, bool select)
{
    CThumbnailPage* groupPage = m_groups.Page(group);
    if (!groupPage || !entry)
        return false;
    const int index = m_selection.Find(group, entry.get());
    if (select == (index >= 0))
        return true;
    CThumbnailPage* page = nullptr;
    CThumbnail* copy = nullptr;
    const bool shown = m_book.FindPageContent(group, entry.get(), page, copy);
    if (select)
        m_selection.Append({group, groupPage, entry});
    else
        m_selection.Remove(index);
    if (shown)
        m_book.SelectCGItem(*page, *copy, select);
    ReportSelectCount();
    if (shown)
        m_device.Update();
    return true;
}

void View::OnZoomClosed(int group, const ThumbnailPtr& entry)
{
    if (!m_device.Engine() || !m_book.Sheets())
        return;
    m_decode.Stop();
    // The view comes back on the page of the picture that was shown last.
    if (m_focus && m_settings.Is(mode::kFocus))
        m_focus->SetCurrent(entry.get());
    if (entry && m_groups.IsValid(group) && m_book.SetPage(entry.get(), 0, false) == 1)
        SyncSelect();
    // In the focus view the windows show that picture.
    if (m_focus && m_settings.Is(mode::kFocus) && entry) {
        m_focus->SetCurrent(entry.get());
        m_focus->ShowFocus(m_settings.focusWindows, entry->GetUniqueID());
    }
    m_device.Update();
    m_decode.Start();
    SetViewModeFlag(m_settings.viewMode, false);
    ReportSelectCount();
}

void View::ClearClipBoard(bool empty, bool marks)
{
    if (!empty && !marks)
        return;
    if (empty) {
        if (!m_clipboard.IsOwner() || !CFileClipboard::HasClipboardFiles())
            return;
        m_clipboard.ClearOwn();
    }
    if (CGFXManager* engine = m_device.Engine())
        engine->FrameSetCut(0, 0, CUBELUME_FRAMECUT_CLEAR_ALL);
    if (marks) {
        for (const Group& group : m_groups.Groups())
            for (const ThumbnailPtr& entry : group.page->Entries())
                entry->Cut(false);
        std::lock_guard lock(m_slots.mutex);
        for (const Slot& slot : m_slots.items)
            if (slot.page)
                for (const ThumbnailPtr& copy : slot.page->Entries())
                    copy->Cut(false);
    }
    m_device.Update();
}

} // namespace trevant
