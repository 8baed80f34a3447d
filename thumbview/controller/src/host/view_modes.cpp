#include "host/view.h"

#include "support/resources.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <pagemodel/file_system.h>
#include <property/property_sheet.h>

namespace trevant {

void View::SelectAllCategory(int slot)
{
    UnSelectAllThumbnail();
    const int group = [&] {
        std::lock_guard lock(m_slots.mutex);
        return m_slots.PageAt(slot) ? m_slots.items[static_cast<size_t>(slot)].info.group : -1;
    }();
    if (!m_groups.IsValid(group))
        return;
    m_selection.SelectGroup(m_groups, group, m_settings.filterMask);
    if (SyncSelect())
        m_device.Update();
    ReportSelectCount();
}

void View::MoveHybridSheet(bool back)
{
    if (m_hybrid.Move(back, m_book.Centre()))
        m_device.Update();
}

void View::ChangeHybridSheet(int slot, int step, bool wrap)
{
    if (m_hybrid.Change(slot, step, wrap, m_book.Centre()))
        m_device.Update();
}

void View::SwapHybridSheet(int slot)
{
    if (!m_book.CentrePage())
        return;
    const std::optional<PageInfo> target = m_hybrid.PrepareSwap(slot, m_book.Centre());
    if (!target)
        return;
    for (int i = 0; i < m_slots.Size(); ++i)
        m_book.DelCGSheet(i);
    m_book.CGSheetDeleteAll();
    m_book.SetCenterPage(*target);
    m_book.AdjustCGSheet(0, false);
    m_book.CGSetAllPage();
    m_hybrid.Adjust(m_book.Centre());
    m_device.Update();
}

void View::ReleaseClipboardFiles()
{
    if (!m_clipboard.IsOwner())
        return;
    m_clipboard.ClearOwn();
    CreateSelectFileList(false, 0);
}

void View::LockPaneDrawing(bool lock)
{
    if (m_binding.pane)
        m_binding.pane->setUpdatesEnabled(!lock);
}

void View::ShowSelection()
{
    SyncSelect();
    ReportSelectCount();
}

void View::ShowError(uint32_t textId)
{
    MessageBox(LoadResString(textId), QMessageBox::Critical, QMessageBox::Ok);
}

bool View::OnBrowserChangeMode(int64_t lParam, int64_t* result)
{
    WaitCursorGuard wait;
    OnTonevaneSave();
    SetFocus();
    int64_t answer = 0;
    switch (lParam) {
    case ViewModeCode::kThumbnail:
    case ViewModeCode::kFileInfo:
    case ViewModeCode::kCameraInfo:
        // The focus view goes back to the sheets it came from, and from there to the mode asked for.
        if (m_settings.Is(mode::kFocus))
            SetFocusMode(false);
        if (m_modes.IsModeOn(static_cast<int>(lParam)))
            SetViewModeFlag(m_settings.viewMode, true);
        else
            m_modes.OnModeChange(static_cast<int>(lParam));
        break;
    case ViewModeCode::kHybrid:
        // Left first: once the hybrid view is on, the focus view no longer knows that it is shown.
        m_modes.LeaveFocusMode();
        m_modes.OnModeChange(ViewModeCode::kHybrid);
        break;
    case ViewModeCode::kFocus: {
        answer = 1;
        if (m_settings.Is(mode::kFocus)) {
            SetViewModeFlag(m_settings.viewMode, true);
            break;
        }
        CThumbnail* target = nullptr;
        if (FAILED(GetEnlargeTargetSelectThumbnail(&target)) || !target) {
            SetViewModeFlag(m_settings.viewMode, true);
            ShowError(text::kNoFocusTarget);
            break;
        }
        if (!RealOf(target)->IsFocusPicture()) {
            SetViewModeFlag(m_settings.viewMode, true);
            ShowError(text::kNotFocusPicture);
            break;
        }
        m_book.SetPage(target, 0, false);
        m_device.Update();
        answer = m_modes.GotoFocusMode() == 1 ? 0 : 1;
        break;
    }
    case ViewModeCode::kZoom:
        answer = GotoZoomMode(nullptr) ? 0 : 1;
        break;
    default:
        return false;
    }
    if (result)
        *result = answer;
    ShowFileCount();
    return true;
}

int View::ShowMetaInfo()
{
    if (m_selection.Records().size() != 1)
        return 0;
    const CThumbnail* entry = RealOf(m_selection.Records().front().entry.get());
    const QString path = entry->GetFullPath();
    if (!IsValidPath(path)) {
        ShowFileNotFound(path, IsFolderEntry(*entry));
        return 0;
    }
    HRESULT shown = E_FAIL;
    {
        ModalScope modal(m_modal);
        shown = PrOpenProperty(path, m_binding.pane, 0);
    }
    if (FAILED(shown) && m_binding.manager)
        platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 1});
    return 1;
}

} // namespace trevant
