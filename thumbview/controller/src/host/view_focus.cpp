// The focus view as the view sees it: entering and leaving it, what the windows control asks of the view, and the
// messages, keys and mouse events that reach the windows. The windows control in focus/ decides what they show.

#include "commands/delete_command.h"
#include "focus/adjust_warning.h"
#include "focus/tonevane_binding.h"
#include "host/view.h"
#include "input/key_commands.h"
#include "support/resources.h"

#include <alertora/alertora.h>
#include <cmlib/window_messages.h>
#include <cubelume/hit_ids.h>
#include <pagemodel/file_system.h>

#include <QMouseEvent>

namespace trevant {
namespace {

/// The tool bar's image-compensation command: enabled while no adjustment waits in the focus view.
constexpr int64_t kNothingPending = 1;
constexpr int64_t kSomethingPending = 0;

} // namespace

void View::MakeFocusControl()
{
    m_focus.reset();
    if (CGFXManager* engine = m_device.Engine())
        m_focus =
            std::make_unique<COvFocusCtrl>(*engine, m_slots, m_settings, m_decode, static_cast<FocusOwner&>(*this));
}

std::vector<uint32_t> View::FocusFrames() const
{
    if (!m_settings.Is(mode::kFocus) || !m_focus || !IsCG())
        return {};
    return m_focus->ShownFrames();
}

COLORREF View::CentreColour() const
{
    QString name;
    COLORREF colour = 0;
    m_groups.GetClassifiedInfo(true, m_book.Centre().group, m_settings.Layout(), name, colour);
    return colour;
}

int View::TurnTo(const CThumbnail* real)
{
    return m_book.SetPage(real, 0, false);
}

bool View::DeleteFile(const QString& path)
{
    CDeleteBoxes boxes(m_binding.pane);
    DeleteResult result;
    {
        const ModalScope modal(m_modal);
        result = CDeleteCommand(boxes).Delete({path});
    }
    if (result.cancelled || result.gone.isEmpty())
        return false;
    ReloadAllGroups();
    if (m_binding.manager)
        platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
    return true;
}

void View::AnnounceUpdate(const QString& updateText)
{
    if (!m_binding.manager || !m_binding.port)
        return;
    ThreadSuspend();
    if (!updateText.isEmpty())
        OnUpdateFiles(updateText);
    platform::SendMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
    ThreadResume();
    m_decode.Start();
}

bool View::OfferReload(CThumbnail& copy)
{
    const QString path = copy.GetFullPath();
    if (IsValidPath(path))
        return false;
    if (ShowFileNotFound(path, IsFolderEntry(copy)) != 1)
        return false;
    return true;
}

void View::TellPending(bool pending)
{
    PostToWindow(kToolBarWindow, OVM_ENABLE_TONEVANE, 0, pending ? kSomethingPending : kNothingPending);
}

bool View::AskAdjustNotice()
{
    // The notice's check box goes to the tool, which asks for it again next time.
    COvAdjustWarningDlg notice(m_binding.pane,
                               [](bool showAgain) { COvTonevaneLoader().SetTonevaneAttentionFlag(showAgain ? 1 : 0); });
    return notice.DoModal() == kAlertAnswerYes;
}

void View::OnTonevaneSave()
{
    if (!m_settings.Is(mode::kFocus) || !m_focus || !IsCG() || m_settlingPending)
        return;
    m_settlingPending = true;
    const bool pending = m_focus->HasPending();
    if (m_focus->SavePending(0) == 1 && pending && m_book.CentrePage())
        m_decode.BeginThread();
    m_focus->ClearPending();
    m_focus->ResetEffectButtons();
    m_device.Invalidate();
    m_settlingPending = false;
}

void View::BeforeFocusTurn()
{
    if (!m_focus)
        return;
    {
        const CgLockScope busy(m_lock);
        m_focus->SavePending(1);
    }
    m_focus->ClearPending();
    m_focus->ResetEffectButtons();
}

void View::AfterFocusTurn(bool fromEnd)
{
    if (!m_focus)
        return;
    // The current picture counts only while it stands on the centre page.
    if (CThumbnail* current = m_focus->GetCurrent()) {
        bool onCentre = false;
        if (const CThumbnailPage* centre = m_book.CentrePage())
            for (const ThumbnailPtr& copy : centre->Entries())
                onCentre = onCentre || RealOf(copy.get()) == current;
        if (!onCentre)
            m_focus->SetCurrent(nullptr);
    }
    uint32_t start = kGfxNoId;
    if (fromEnd)
        if (const CThumbnailPage* centre = m_book.CentrePage())
            for (const ThumbnailPtr& copy : centre->Entries())
                if (copy->IsFocusPicture())
                    start = copy->GetUniqueID();
    if (FAILED(m_focus->ShowFocus(m_settings.focusWindows, start))) {
        m_decode.ClearFocusQueue();
        if (CGFXManager* engine = m_device.Engine()) {
            engine->Focus_DeleteImage();
            engine->SheetNaviDelImg();
            engine->FocusResize();
            engine->SheetNavi_Sheet_ChangeFrameColor(CentreColour());
        }
    }
}

CUBELUME_THUMBNAILMODE View::SheetsUnderFocus() const
{
    const uint32_t before = m_settings.viewModeBeforeFocus;
    return before == mode::kFileInfo     ? CUBELUME_THUMBNAILMODE_FILE_LIST
           : before == mode::kCameraInfo ? CUBELUME_THUMBNAILMODE_DETAIL_LIST
                                         : CUBELUME_THUMBNAILMODE_GRID;
}

void View::LayOutSheetsUnderFocus()
{
    CGFXManager* engine = m_device.Engine();
    if (!engine || !m_settings.Is(mode::kFocus))
        return;
    engine->Frame_SetSize(m_settings.ThumbnailSize());
    engine->Sheet_SetThumbnailMode(SheetsUnderFocus());
    m_device.Update();
    uint32_t columns = 1;
    uint32_t rows = 1;
    if (SUCCEEDED(engine->Frame_GetCount(&columns, &rows)))
        m_settings.frames = QSize(static_cast<int>(columns), static_cast<int>(rows));
}

int View::SetFocusMode(bool enter)
{
    if (enter == m_settings.Is(mode::kFocus))
        return 1;
    CGFXManager* engine = m_device.Engine();
    if (!engine || !m_focus || !m_book.CentrePage())
        return 0;
    OnTonevaneSave();
    if (enter) {
        if (m_clipboard.IsOwner() && CFileClipboard::HasClipboardFiles())
            ClearClipBoard(true, true);
        CThumbnail* target = nullptr;
        if (FAILED(GetEnlargeTargetSelectThumbnail(&target)) || !target) {
            SetViewModeFlag(m_settings.viewMode, true);
            MessageBox(LoadResString(text::kNoFocusTarget), QMessageBox::Critical, QMessageBox::Ok);
            return 1;
        }
        CThumbnail* real = RealOf(target);
        if (!IsValidPath(real->GetFullPath())) {
            SetViewModeFlag(m_settings.viewMode, true);
            if (ShowFileNotFound(real->GetFullPath(), IsFolderEntry(*real)) == 1 && m_binding.manager)
                platform::PostMessage(m_binding.manager, {OVM_REFRESH, m_binding.port, 0});
            return 1;
        }
        if (!real->IsFocusPicture()) {
            SetViewModeFlag(m_settings.viewMode, true);
            MessageBox(LoadResString(text::kNotFocusPicture), QMessageBox::Critical, QMessageBox::Ok);
            return 1;
        }
        m_book.SetPage(real, 0, false);
        m_device.Update();
        const CThumbnailPage* centre = m_book.CentrePage();
        if (!centre)
            return 0;
        CThumbnail* start = nullptr;
        for (const ThumbnailPtr& copy : centre->Entries())
            if (RealOf(copy.get()) == real)
                start = copy.get();
        SetViewModeFlag(mode::kFocus, false);
        m_focus->SetCurrent(nullptr);
        if (FAILED(m_focus->EnterFocus(start, m_settings.focusWindows))) {
            SetViewModeFlag(m_settings.viewModeBeforeFocus, false);
            engine->SetViewMode(CUBELUME_VIEWMODE_SHEETS, CUBELUME_THUMBNAILMODE_GRID);
            m_decode.Start();
            return 0;
        }
        ShowThumbSliderFor(true, true);
    } else {
        const uint32_t before = m_settings.viewModeBeforeFocus;
        const CUBELUME_THUMBNAILMODE layout = SheetsUnderFocus();
        const bool sheets = before != mode::kHybrid && before != mode::kFileInfo && before != mode::kCameraInfo;
        if (sheets)
            SetViewModeFlag(mode::kThumbnail, true);
        SetViewModeFlag(before, false);
        m_focus->ShowProperty(false, kGfxNoId);
        m_focus->SetCurrent(nullptr);
        m_decode.ClearFocusQueue();
        if (const CThumbnailPage* centre = m_book.CentrePage()) {
            if (FAILED(engine->SetViewMode(CUBELUME_VIEWMODE_SHEETS, layout)))
                return 0;
            engine->Sheet_SetSize(
                layout == CUBELUME_THUMBNAILMODE_GRID ? static_cast<float>(m_settings.centerSheetRate) * 0.01F : 0.8F);
            for (const ThumbnailPtr& copy : centre->Entries())
                engine->FrameSetSel(centre->GetUniqueID(), copy->GetUniqueID(),
                                    copy->IsSelect() ? CUBELUME_FRAMESELECT_ON : CUBELUME_FRAMESELECT_OFF);
        }
        if (m_settings.IsInfoMode()) {
            engine->InfoMode_Initialize();
            engine->InfoMode_SetVisible(true);
        }
        m_decode.Start();
        ShowThumbSliderFor(false, sheets);
    }
    m_device.Update();
    return 1;
}

bool View::OnThumbnailCountSliderPosition(int position)
{
    if (!m_settings.Is(mode::kFocus))
        return false;
    OnTonevaneSave();
    WaitCursorGuard wait;
    const FOCUS_COUNT count = FocusCountOfPosition(position);
    if (count == 0 || count == m_settings.focusWindows || !m_focus || !IsCG())
        return false;
    m_settings.focusWindows = count;
    ThreadSuspend();
    const std::vector<uint32_t> shown = m_focus->ShownFrames();
    m_focus->ShowFocus(count, shown.empty() ? kGfxNoId : shown.front());
    if (m_decode.Worker().IsInterrupted())
        ThreadResume();
    m_decode.BeginThread();
    m_device.Invalidate();
    return true;
}

bool View::OnFocusShortCut(int code)
{
    if (!m_focus || !IsCG())
        return false;
    const int count = m_settings.focusWindows;
    int moved = 0;
    if (code == shortcut::kPreviousPage) {
        const uint32_t id = m_focus->GetNextUniqueID(-count, moved);
        const std::vector<uint32_t> shown = m_focus->ShownFrames();
        if (id != kGfxNoId && (shown.empty() || id != shown.front()) && moved < 0) {
            m_focus->ShowFocus(count, id);
            m_decode.Start();
            return true;
        }
        MovePage(-1, true);
        return true;
    }
    if (code == shortcut::kNextPage) {
        const uint32_t id = m_focus->GetNextUniqueID(count, moved);
        const std::vector<uint32_t> shown = m_focus->ShownFrames();
        if (id != kGfxNoId && (shown.empty() || id != shown.front()) && moved == count) {
            m_focus->ShowFocus(count, id);
            m_decode.Start();
            return true;
        }
        MovePage(1, false);
        return true;
    }
    return false;
}

void View::OnFocusMouse(QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint cg = m_device.ToCg(mouse->position().toPoint());
    const uint32_t hit = HitTest(cg);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            WaitCursorGuard wait;
            m_focus->OnLButtonDown(cg, hit);
        }
        break;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton)
            m_focus->OnLButtonUp(cg, hit);
        else if (mouse->button() == Qt::RightButton)
            SetFocusMode(false);
        break;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            WaitCursorGuard wait;
            m_focus->OnLButtonDblClk(hit);
        }
        break;
    case QEvent::MouseMove:
        m_focus->OnMouseMove(cg, hit, mouse->buttons() & Qt::LeftButton);
        break;
    default:
        break;
    }
}

void View::NotifySlideShow(bool running)
{
    m_slideShowRunning = running;
    CGFXManager* engine = m_device.Engine();
    const CThumbnailPage* centre = m_book.CentrePage();
    if (!m_settings.Is(mode::kFocus) || !engine || !m_focus || !centre)
        return;
    for (const ThumbnailPtr& copy : centre->Entries())
        if (copy->IsFocusPicture())
            engine->Focus_EffectButton_SetEnable(copy->GetUniqueID(), !running);
    m_device.Update();
}

} // namespace trevant
