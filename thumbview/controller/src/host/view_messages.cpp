#include "host/view.h"

#include "input/key_commands.h"

#include "model/sort_filter.h"
#include "support/registry_key.h"
#include "support/resources.h"

#include <cmlib/system_info.h>
#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <platform/field_escape.h>
#include <platform/folders.h>

#include <cubelume/hit_ids.h>

#include <QFile>

namespace trevant {

namespace {

constexpr uint32_t kFirstCopyData = OVCD_CHANGE_FOLDER;
constexpr uint32_t kLastCopyData = OVCD_ROTATION_FILES;
constexpr uint32_t kToolBarRetouchCommand = 27845;
constexpr uint32_t kWmCommand = 0x0111;

} // namespace

bool View::OnTransfer(const platform::Message& message, int64_t* result)
{
    if (!m_binding.pane || !m_initialized)
        return false;
    int64_t local = 0;
    bool handled = false;
    const uint32_t id = message.id;
    const Ov3dMessages& ov3d = Ov3dMessages::Get();
    if (id == 0)
        return false;
    if (id == platform::WM_COPYDATA) {
        handled = OnCopyData(message);
    } else if (id >= OVM_FIRST_SENT && id <= 1622) {
        handled = OnOvMsgNotify(id, message.wParam, message.lParam, &local);
    } else if (id == platform::WM_CLOSE) {
        handled = OnClose();
        local = handled ? 1 : 0;
    } else if (id == OVM_QUERY_MODAL) {
        local = (m_modal.IsModal() || m_lock.IsLocked()) ? m_binding.port : 0;
        handled = true;
    } else if (id == OVM_EXPORT_WND || (id >= OVM_BROWSER_SORT && id <= OVM_BROWSER_ACTION)) {
        handled = OnOvMsgNotify(id, message.wParam, message.lParam, &local);
    } else if (id == OVM_TONEVANE_SAVE) {
        OnTonevaneSave();
        handled = true;
    } else if (id == OVM_NOTIFY_SLIDORA_EXIST) {
        NotifySlideShow(message.wParam != 0);
        handled = true;
    } else if (id == kWmCommand) {
        OnCommand(static_cast<uint32_t>(message.wParam));
        handled = true;
    } else if (id == ov3d.shortcutKey) {
        OnShortCut(static_cast<int>(message.wParam));
        handled = true;
    } else if (id == ov3d.sliderScroll) {
        OnThumbnailCountSliderScroll();
        handled = true;
    } else if (id == ov3d.folderNavi) {
        OnFolderNaviMessage(message.wParam, message.lParam, &local);
        handled = true;
    } else if (id == ov3d.outProjectTask) {
        OnOutProjectTask(message.wParam, message.lParam);
    } else if (id == ov3d.errorDisplay) {
        OnErrorDisp(message.wParam, message.lParam);
        handled = true;
    } else if (id == ov3d.changeFolderDestroy) {
        OnThreadChangeFolderDestroy();
        handled = true;
    } else if (id == ov3d.delayCopyData) {
        OnDelayCopyData();
        handled = true;
    } else if (id == ov3d.changeFolderError) {
        PostRecreate();
    } else if (id == ov3d.decodeError) {
        if (!m_device.IsGivenUp())
            PostRecreate();
        handled = true;
    } else if (id == ov3d.recreateCg) {
        OnRecreateCG();
        handled = true;
    } else if (id == ov3d.delayDragDrop) {
        OnHandleDrag(static_cast<uint32_t>(message.wParam));
        handled = true;
    } else if (id == ov3d.focusEnlarge || id == ov3d.dragDropKey) {
        handled = true;
    }
    if (handled && result)
        *result = local;
    return handled;
}

void View::OnFolderNaviMessage(int64_t command, int64_t argument, int64_t* result)
{
    WaitCursorGuard wait;
    const auto send = [this](uint32_t id) -> int64_t {
        if (!m_binding.manager)
            return 0;
        return platform::SendMessage(m_binding.manager, {id, m_binding.port, 0}).value_or(0);
    };
    *result = 0;
    switch (command) {
    case 17:
        *result = send(OVM_HISTORY_BACK);
        break;
    case 18:
        *result = send(OVM_HISTORY_FORWARD);
        break;
    case 33:
        if (m_binding.manager)
            platform::PostMessage(m_binding.manager, {OVM_FOLDER_BACK, m_binding.port, 0});
        break;
    case 34:
        if (m_binding.manager)
            platform::PostMessage(m_binding.manager, {OVM_FOLDER_FORWARD, m_binding.port, 0});
        break;
    case 35:
        ReloadAllGroups();
        break;
    case 37:
        *result = OnFilter(static_cast<uint32_t>(argument));
        break;
    case 48:
        if (m_book.CentrePage())
            *result = m_groups.PagesOf(m_book.Centre().group, m_settings.Layout());
        break;
    case 49:
        *result = m_groups.Count();
        break;
    case 50:
        if (!IsChangingFolder()) {
            const int group = static_cast<int>((argument >> 16) & 0xFFFF);
            const int page = static_cast<int>(argument & 0xFFFF);
            OnTonevaneSave();
            if (m_focus && m_settings.Is(mode::kFocus)) {
                m_focus->SetCurrent(nullptr);
                m_focus->SetPageMoving(true);
            }
            if (m_book.SetPage(group, page, 0, false, false) == 1)
                m_device.Update();
            if (m_focus)
                m_focus->SetPageMoving(false);
        }
        break;
    case 51:
        m_modes.OnModeChange(static_cast<int>(argument));
        break;
    case 52:
        Sort(static_cast<uint32_t>(argument));
        break;
    default:
        break; // 36, the settings button, asks nothing of the sheets
    }
}

bool View::OnClose()
{
    if (!m_binding.manager || !m_binding.pane || !platform::IsPortAlive(m_binding.manager))
        return false;
    QFile lock(platform::RuntimeFolder() + u'/' + QLatin1String(kProcessLockFileName));
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    m_binding.pane->hide();
    return true;
}

bool View::OnCopyData(const platform::Message& message)
{
    if (message.code < kFirstCopyData || message.code > kLastCopyData || message.data.isEmpty())
        return false;
    {
        std::lock_guard lock(m_copyDataMutex);
        m_copyData.push_back(message);
    }
    // The sheets that the pane shows now are about to go: it draws again once the new folder is in.
    if (message.code == OVCD_CHANGE_FOLDER)
        m_device.Hold(true);
    if (m_binding.port)
        Post(Ov3dMessages::Get().delayCopyData, platform::WM_COPYDATA);
    else
        OnDelayCopyData();
    return true;
}

void View::OnDelayCopyData()
{
    // A block never frees entries that a dialog, a menu or a drag still shows: it waits for their end.
    if (m_modal.IsModal()) {
        m_copyDataWaiting = true;
        m_device.Hold(false);
        return;
    }
    platform::Message block;
    {
        std::lock_guard lock(m_copyDataMutex);
        if (m_copyData.empty()) {
            m_device.Hold(false);
            return;
        }
        block = std::move(m_copyData.front());
        m_copyData.pop_front();
    }
    WaitCursorGuard wait;
    const QString text = block.text();
    switch (block.code) {
    case OVCD_CHANGE_FOLDER:
        OnChangeFolder(text);
        break;
    case OVCD_ADD_FILES:
        OnAddFiles(text);
        break;
    case OVCD_UPDATE_FILES:
        OnUpdateFiles(text);
        break;
    case OVCD_ROTATION_FILES:
        OnRotationFiles(text);
        break;
    default:
        m_device.Hold(false);
        return;
    }
    m_device.Hold(false);
    m_device.Update();
}

bool View::SendCopyData(uint32_t code, const QString& text) const
{
    if (text.isEmpty())
        return false;
    if (m_binding.port && m_binding.manager)
        platform::SendMessage(m_binding.manager, platform::TextBlock(m_binding.port, code, text));
    return true;
}

bool View::OnOvMsgNotify(uint32_t id, int64_t wParam, int64_t lParam, int64_t* result)
{
    (void)wParam;
    // The main window's requests first end an open rename, with what was typed.
    if (id >= OVM_BROWSER_SORT && id <= OVM_BROWSER_ACTION && !(id == OVM_BROWSER_RELOAD && IsZoomMode()))
        EndRename();
    switch (id) {
    case OVM_MSG_NOTIFY:
    case OVM_EXPORT_CANCELED:
    case OVCD_CHANGE_FOLDER:
    case 1535:
    case OVCD_ADD_FILES:
    case 1554:
    case 1555:
    case OVM_EXPORT_DONE:
    case 1625:
        return true;
    case OVM_QUERY_SELECT_COUNT:
        return OnBrowserQuerySelectCount();
    case OVM_BROWSER_KEY:
        if (IsCG() && m_binding.pane)
            if (const int code = ShortcutOfVirtualKey(lParam))
                Post(Ov3dMessages::Get().shortcutKey, code);
        return true;
    case OVM_EXPORT_WND:
        return OnExportWndMessage(lParam);
    case OVM_BROWSER_SORT:
        if (lParam >= sortkind::kFirst && lParam <= sortkind::kLast) {
            ThreadSuspend();
            Sort(static_cast<uint32_t>(lParam));
            ThreadResume();
            ShowFileCount();
        }
        return true;
    case OVM_BROWSER_MASK:
        if (lParam >= 0 && lParam <= 5) {
            OnFilter(static_cast<uint32_t>(lParam));
            ShowFileCount();
        }
        return true;
    case OVM_BROWSER_RELOAD:
        if (!IsZoomMode())
            ReloadAllGroups();
        return true;
    case OVM_BROWSER_CHANGEMODE:
        return OnBrowserChangeMode(lParam, result);
    case OVM_BROWSER_ACTION:
        if (!IsCG())
            return true;
        switch (lParam) {
        case ViewActionCode::kRename:
            *result = RenameSelectFile() ? 1 : 0;
            break;
        case ViewActionCode::kRotateLeft:
        case ViewActionCode::kRotateRight:
            SelItemRotation(lParam == ViewActionCode::kRotateRight ? 9000 : -9000);
            *result = 1;
            break;
        case ViewActionCode::kDelete:
            *result = DeleteSelectFiles();
            break;
        default:
            *result = 1;
            break;
        }
        return true;
    case OVM_BROWSER_CGSETTING:
        return OnBrowserCGSettingMsg(lParam);
    case OVM_BROWSER_ANIMSETTING:
        return OnBrowserAnimSettingMsg(lParam);
    default:
        (void)result;
        return false;
    }
}

bool View::OnBrowserQuerySelectCount()
{
    const CRegistryKey key(keys::kCubeview);
    if (m_focus && m_focus->HasPending())
        OnTonevaneSave();
    key.SetDwordIfChanged(QStringLiteral("SelectFileCount"), static_cast<uint32_t>(m_selection.FileCount()));
    const std::vector<uint32_t> frames = FocusFrames();
    uint32_t centreSelected = 0;
    if (!frames.empty())
        if (const CThumbnailPage* centre = m_book.CentrePage())
            for (const ThumbnailPtr& copy : centre->Entries())
                if (!IsFolderEntry(*copy) && copy->IsSelect() &&
                    std::find(frames.begin(), frames.end(), copy->GetUniqueID()) != frames.end())
                    ++centreSelected;
    key.SetDwordIfChanged(QStringLiteral("CenterSelectFileCount"), centreSelected);
    key.SetDwordIfChanged(QStringLiteral("FocusFileCount"), static_cast<uint32_t>(frames.size()));
    return true;
}

bool View::OnExportWndMessage(int64_t lParam)
{
    QList<CGFILEINFO> files;
    GetFileData(&files, static_cast<uint32_t>(lParam));
    QString text = QStringLiteral("0|%1|0|").arg(lParam & 0x3FFFFFFF);
    for (const CGFILEINFO& file : files)
        text += platform::EscapeField(file.path) + QStringLiteral("|%1|0||").arg(file.state);
    SendCopyData(OVCD_EXPORT_FILE_LIST, text);
    return true;
}

bool View::OnBrowserCGSettingMsg(int64_t lParam)
{
    const auto packed = static_cast<uint32_t>(lParam);
    const uint32_t size = packed & 0xFF;
    const uint32_t count = (packed >> 8) & 0xFF;
    const uint32_t rate = (packed >> 16) & 0xFF;
    if (packed != 0xFFFFFFFF) {
        if ((size >= 3 && size <= 254) || (count >= 5 && count <= 254) || rate < 10 || (rate >= 101 && rate <= 254))
            return true;
    }
    if (!m_device.Engine())
        return true;
    const bool decoding = m_decode.IsActive();
    if (packed == 0xFFFFFFFF)
        CGSettingFromRegistry(true);
    else
        SheetSetting(size, count, rate, 255, 255, true);
    if (decoding)
        m_decode.Start();
    ShowFileCount();
    return true;
}

bool View::OnBrowserAnimSettingMsg(int64_t lParam)
{
    if (lParam < 0 || lParam > 10)
        return false;
    CGFXManager* engine = m_device.Engine();
    if (!engine)
        return true;
    CUBELUME_SETTING setting;
    if (FAILED(engine->GetGFXSetting(&setting)))
        return false;
    AnimSetting(setting.e3DDevice != CUBELUME_3DDEVICE_HARDWARE, static_cast<uint32_t>(lParam), true);
    return true;
}

void View::OnOutProjectTask(int64_t task, int64_t argument)
{
    switch (task) {
    case 0:
        PostToWindow(kToolBarWindow, OVM_NOTIFY_VIEWMODE, argument, 0);
        break;
    case 1:
        PostToWindow(kToolBarWindow, OVM_NOTIFY_SORTTYPE, argument, 0);
        break;
    case 2:
        PostToWindow(kToolBarWindow, OVM_NOTIFY_FILTERTYPE, argument, 0);
        break;
    case 3:
        if (m_binding.host)
            m_binding.host->EnableProcessWindow(static_cast<int>(argument & 0xFFFF), (argument >> 16) != 0);
        break;
    default:
        break;
    }
}

HRESULT View::GetFileData(QList<CGFILEINFO>* list, uint32_t scope)
{
    if (!list)
        return E_INVALIDARG;
    list->clear();
    const bool selected = scope & FILEDATA_SELECTED;
    const bool expanded = scope & FILEDATA_EXPANDED;
    // Outside the focus view no file is in a focus window.
    const std::vector<uint32_t> frames = FocusFrames();
    const auto shown = [&frames](const CThumbnail& entry) {
        return std::find(frames.begin(), frames.end(), entry.GetUniqueID()) != frames.end();
    };
    if (expanded) {
        const CThumbnailPage* centre = m_book.CentrePage();
        for (const uint32_t frame : frames)
            for (const ThumbnailPtr& copy : centre ? centre->Entries() : std::vector<ThumbnailPtr>{})
                if (copy->GetUniqueID() == frame && (!selected || copy->IsSelect()))
                    list->append({copy->GetFullPath(),
                                  CGFILEINFO::kInFocusWindow | (copy->IsSelect() ? CGFILEINFO::kSelected : 0)});
        return S_OK;
    }
    if (selected) {
        for (const SELECTINFO& record : m_selection.Records())
            if (!IsFolderEntry(*record.entry))
                list->append({record.entry->GetFullPath(),
                              CGFILEINFO::kSelected | (shown(*record.entry) ? CGFILEINFO::kInFocusWindow : 0)});
        return S_OK;
    }
    for (const Group& group : m_groups.Groups())
        for (const ThumbnailPtr& entry : group.page->Entries())
            if (!IsFolderEntry(*entry))
                list->append({entry->GetFullPath(), (entry->IsSelect() ? CGFILEINFO::kSelected : 0) |
                                                        (shown(*entry) ? CGFILEINFO::kInFocusWindow : 0)});
    return S_OK;
}

HRESULT View::QuerySelectCount(QUERYSELECT_TYPE type, uint32_t* count)
{
    if (!count)
        return E_INVALIDARG;
    *count = 0;
    if (!IsCG())
        return E_NOINTERFACE;
    if (m_focus && m_focus->HasPending())
        OnTonevaneSave();
    if (type == QUERYSELECT_ALL) {
        *count = static_cast<uint32_t>(m_selection.FileCount());
    } else if (type == QUERYSELECT_CENTER) {
        const std::vector<uint32_t> frames = FocusFrames();
        const bool focus = m_settings.Is(mode::kFocus);
        std::lock_guard lock(m_slots.mutex);
        if (const CThumbnailPage* centre = m_slots.PageAt(m_settings.Centre()))
            for (const ThumbnailPtr& copy : centre->Entries())
                if (!IsFolderEntry(*copy) && copy->IsSelect() &&
                    (!focus || std::find(frames.begin(), frames.end(), copy->GetUniqueID()) != frames.end()))
                    ++*count;
    }
    return S_OK;
}

HRESULT View::GetFocusCount(uint32_t* count)
{
    if (!count)
        return E_INVALIDARG;
    *count = 0;
    if (!IsCG())
        return E_NOINTERFACE;
    if (!m_settings.Is(mode::kFocus))
        return S_FALSE;
    *count = static_cast<uint32_t>(FocusFrames().size());
    return S_OK;
}

bool View::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int code = ShortcutOfVirtualKey(VirtualKeyOf(key));
    if (!code || !m_binding.port)
        return false;
    Post(Ov3dMessages::Get().shortcutKey, code);
    return true;
}

void View::OnShortCut(int code)
{
    if (code == shortcut::kContextMenu) {
        if (!m_settings.Is(mode::kFocus) && !IsZoomMode())
            ShowContextMenu(!m_selection.IsEmpty());
        return;
    }
    if (code == shortcut::kEscape) {
        // Escape first takes back a cut or copy of the view's own files, then the selection.
        if (m_clipboard.IsOwner() && CFileClipboard::HasClipboardFiles()) {
            ClearClipBoard(true, true);
            return;
        }
        UnSelectAllThumbnail();
        m_device.Update();
        return;
    }
    if (m_settings.Is(mode::kFocus) && OnFocusShortCut(code))
        return;
    if (const uint32_t command = CommandOfShortcut(code))
        OnCommand(command);
}

bool View::OnCommand(uint32_t id)
{
    if (m_modal.IsModal() || !m_initialized)
        return false;
    // The zoom window covers the view: only Select All reaches it, as the key that selects there.
    if (IsZoomMode()) {
        if (id == ViewCommand::kSelectAll)
            m_zoom->SendKey(Qt::Key_A);
        return true;
    }
    switch (id) {
    case ViewCommand::kRename:
        RenameSelectFile();
        return true;
    case ViewCommand::kSelectAll:
        SelectAllThumbnail();
        return true;
    case ViewCommand::kDeselectAll:
        UnSelectAllThumbnail();
        m_device.Update();
        return true;
    case ViewCommand::kInvertSelection:
        ReverseSelectThumbnail();
        return true;
    case ViewCommand::kReload:
        ReloadAllGroups();
        return true;
    case ViewCommand::kProperties:
        ShowMetaInfo();
        return true;
    case ViewCommand::kCameraInfoMode:
        return OnBrowserChangeMode(ViewModeCode::kCameraInfo, nullptr);
    case ViewCommand::kThumbnailMode:
        return OnBrowserChangeMode(ViewModeCode::kThumbnail, nullptr);
    case ViewCommand::kFocusMode:
        return OnBrowserChangeMode(ViewModeCode::kFocus, nullptr);
    case ViewCommand::kZoomMode:
        return OnBrowserChangeMode(ViewModeCode::kZoom, nullptr);
    case ViewCommand::kFileInfoMode:
        return OnBrowserChangeMode(ViewModeCode::kFileInfo, nullptr);
    case ViewCommand::kLargeSheet:
    case ViewCommand::kMediumSheet:
    case ViewCommand::kSmallSheet: {
        constexpr uint32_t kRates[] = {80, 70, 60};
        SheetSetting(255, 255, kRates[id - ViewCommand::kLargeSheet], 255, 255, true);
        return true;
    }
    case ViewCommand::kParentFolder:
        GotoParentFolder();
        return true;
    case ViewCommand::kHistoryBack:
    case ViewCommand::kHistoryForward:
        return true; // the folder pane keeps the history
    case ViewCommand::kPreviousPage:
    case ViewCommand::kNextPage:
        MovePage(id == ViewCommand::kNextPage ? 1 : -1, false);
        return true;
    case ViewCommand::kCut:
    case ViewCommand::kCopy:
        return CutOrCopySelectFiles(id == ViewCommand::kCut);
    case ViewCommand::kPaste:
        return PasteFileFromClipBoard();
    case ViewCommand::kDelete:
        DeleteSelectFiles();
        return true;
    case ViewCommand::kRotateRight:
    case ViewCommand::kRotateLeft:
        SelItemRotation(id == ViewCommand::kRotateRight ? 9000 : -9000);
        return true;
    default:
        break;
    }
    if (id >= ViewCommand::kFirstExport && id <= ViewCommand::kLastExport) {
        PostToWindow(kExportPaneWindow, OVM_EXPORT_DONE, m_binding.port, id - ViewCommand::kFirstExport);
        return true;
    }
    return false;
}

void View::OpenHit(uint32_t hitId)
{
    (void)hitId;
    CThumbnail* target = m_selection.LastEntry();
    if (!target)
        return;
    const uint32_t kind = target->GetType();
    if ((kind & FileKind::kRetouchDocument) == FileKind::kRetouchDocument) {
        PostToWindow(kToolBarWindow, kWmCommand, kToolBarRetouchCommand, 0);
        return;
    }
    if (!(kind & FileKind::kPicture)) {
        if (!m_book.CentrePage())
            return;
        if (IsFolderEntry(*target)) {
            GotoSubFolder(m_book.CentrePage(), target);
            return;
        }
        QString path = target->GetFullPath();
        if (target->IsShortcut()) {
            bool isFolder = false;
            if (!target->GetLinkedFilePath(path, isFolder))
                return;
            if (!isFolder && (CThumbnail::CheckExtension(path) & FileKind::kPicture)) {
                MessageBox(LoadResString(text::kShortcutToPicture), QMessageBox::Warning, QMessageBox::Ok);
                return;
            }
        }
        if (!OpenWithDesktop(path))
            MessageBox(LoadResString(text::kCannotOpen), QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    if (!target->IsFocusPicture()) {
        if ((kind & FileKind::kTiff) == FileKind::kTiff && target->GetDecodeImageType() == DecodeKind::Icon) {
            if (!OpenWithDesktop(target->GetFullPath()))
                MessageBox(LoadResString(text::kCannotOpen), QMessageBox::Critical, QMessageBox::Ok);
        } else {
            MessageBox(LoadResString(text::kNotFocusPicture), QMessageBox::Critical, QMessageBox::Ok);
        }
        return;
    }
    // A picture opens in the focus view.
    if (!target->IsValidPath()) {
        MessageBox(FormatResString(text::kFileGone, target->GetFileName()), QMessageBox::Critical, QMessageBox::Ok);
        return;
    }
    if (m_focus)
        m_focus->SetCurrent(nullptr);
    if (SetFocusMode(true) == 0)
        MessageBox(LoadResString(text::kNoFocusView), QMessageBox::Critical, QMessageBox::Ok);
}

} // namespace trevant
