#include "host/view.h"

#include "model/sort_filter.h"
#include "support/registry_key.h"
#include "support/resources.h"
#include "workers/first_folder.h"

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/window_messages.h>
#include <pagemodel/file_system.h>

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace trevant {

namespace {

int64_t NowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// How often a running fill asks the settings store whether the folder change goes on.
constexpr int64_t kFolderPollInterval = 5;

} // namespace

View::View(const CTrevant::Binding& binding)
    : m_binding(binding), m_device(m_settings, m_lastError), m_decode(m_device, m_slots, m_settings),
      m_hybrid(m_groups, m_settings, m_device),
      m_book({m_groups, m_slots, m_settings, m_device, m_decode, m_lock, m_hybrid, [this] { return m_status.get(); },
              [this] { return IsContinueChangeFolder(); },
              [this] {
                  m_selection.Clear();
                  m_mouse.Forget();
                  ReportSelectCount();
              },
              [this](PageInfo centre) { TellNaviCentre(centre); }, [this] { TellNaviFolders(); }}),
      m_modes(*this, m_book, m_groups, m_settings, m_device, m_selection, m_hybrid), m_mouse(*this),
      m_zoom(MakeZoomNavigator())
{
    m_modes.onModeShown = [this](int naviState, bool sliderEnabled) { OnSheetModeShown(naviState, sliderEnabled); };
    SetFolderChaingingFlag(false);
    m_lock.Reset();
    GetSortType();
    m_settings.filterMask = MaskOfStoredFilter(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("FilterType"), 5));
    m_device.onRecreate = [this] { PostRecreate(); };
    m_decode.slideShowRunning = [this] { return m_slideShowRunning; };
    m_modes.SetFocusModes(&m_focusModes);
    m_book.SetFocusHooks([this] { BeforeFocusTurn(); }, [this](bool fromEnd) { AfterFocusTurn(fromEnd); });
    // Adjustments waiting in the focus view are saved before their pictures leave the sheets, and the
    // property panel shows a picture of the sheets, so it closes with them.
    m_book.SetEraseHook([this] {
        OnTonevaneSave();
        if (m_focus && m_book.Sheets())
            m_focus->ShowProperty(false, kGfxNoId);
    });
    m_decode.onRecreate = [this] { PostRecreate(); };
    m_device.caption = [this] { return CurrentCaption(); };
    m_collect.setInterval(10);
    connect(&m_collect, &QTimer::timeout, this, [this] { CollectFromWorkers(); });
    m_modal.onIdle = [this] {
        if (m_copyDataWaiting) {
            m_copyDataWaiting = false;
            Post(Ov3dMessages::Get().delayCopyData, platform::WM_COPYDATA);
        }
    };
}

View::~View()
{
    OnDestroy();
}

void View::Post(uint32_t id, int64_t wParam, int64_t lParam) const
{
    if (m_binding.port)
        platform::PostMessage(m_binding.port, {id, wParam, lParam});
}

platform::PortHandle View::ProcessWindow(int index) const
{
    return m_binding.host ? m_binding.host->GetProcessWindow(index) : 0;
}

void View::PostToWindow(int index, uint32_t id, int64_t wParam, int64_t lParam) const
{
    if (const platform::PortHandle port = ProcessWindow(index))
        platform::PostMessage(port, {id, wParam, lParam});
}

void View::SetFolderChaingingFlag(bool changing)
{
    CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("ChangeFolder"), changing ? 1 : 0);
    m_folderPollAnswer = changing;
    m_lastFolderPoll = NowMilliseconds();
}

bool View::IsChangingFolder() const
{
    if (!m_changeFolder)
        return false;
    if (m_changeFolder->IsActive())
        return true;
    std::lock_guard lock(m_filledMutex);
    return m_filled && m_filled->ticket == m_changeTicket;
}

bool View::IsContinueChangeFolder() const
{
    if (m_cancelChangeFolder)
        return false;
    const int64_t now = NowMilliseconds();
    if (now - m_lastFolderPoll >= kFolderPollInterval) {
        m_folderPollAnswer = CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("ChangeFolder"), 0) != 0;
        m_lastFolderPoll = now;
    }
    return m_folderPollAnswer;
}

void View::SetExecuteState(bool running)
{
    CRegistryKey(keys::kExeState).SetDwordIfChanged(QStringLiteral("OvCubeview_Created"), running ? 1 : 0);
}

void View::ShowFileCount()
{
    if (!m_status)
        return;
    m_status->fileCounter = m_groups.CountEntries(m_settings.filterMask);
    m_status->ShowCount(m_status->fileCounter);
}

void View::ReportSelectCount()
{
    if (m_status)
        m_status->ShowText(m_selection.FileCount());
}

CgDevice::Caption View::CurrentCaption() const
{
    // The slots change only on this thread, and the caption is drawn while the engine is held.
    const CThumbnailPage* page = m_slots.PageAt(m_settings.Centre());
    if (!page)
        return {};
    return {page->GetDisplayName(), !page->GetGroupInfo().IsEmpty(), true};
}

bool View::Initialize()
{
    QWidget* pane = m_binding.pane;
    if (!pane)
        return false;
    m_modal.Reset();
    m_lock.Reset();
    m_settings.viewMode = mode::kThumbnail;
    m_settings.thumbSize = 0;
    m_settings.centerSheetRate = 80;
    m_settings.sheetCount = 1;
    m_settings.frames = {1, 1};
    m_settings.filterMask = MaskOfStoredFilter(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("FilterType"), 5));
    SetFolderChaingingFlag(false);
    {
        std::lock_guard lock(m_copyDataMutex);
        m_copyData.clear();
    }
    CRegistryKey(keys::kCubeview).SetDwordIfChanged(QStringLiteral("EnableAnimationSpeed"), 1);
    m_status = std::make_unique<COvStatusNotifier>(m_binding.host);
    for (int i = 0; i < m_slots.Size(); ++i)
        m_book.DelCGSheet(i);
    m_book.ClearPage();
    m_hybrid.Reset();
    m_book.CreateAllNullPage();

    if (!m_binding.position.isEmpty())
        pane->setGeometry(m_binding.position.toQRect());
    pane->setAttribute(Qt::WA_OpaquePaintEvent);
    pane->setFocusPolicy(Qt::StrongFocus);
    pane->setMouseTracking(true);
    pane->setAcceptDrops(true);
    pane->installEventFilter(this);
    m_device.Bind(pane, m_binding.offset, m_binding.background);
    CreateBars();

    const bool software = CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("UseHEL"), 0) == 1;
    if (FAILED(CreateCG(software)))
        PostRecreate();
    if (m_binding.manager && m_binding.port)
        platform::PostMessage(m_binding.manager, {OVM_REGISTER_WINDOW, m_binding.port, kThumbnailViewWindow});
    SetExecuteState(true);
    CRegistryKey(keys::kProduct).SetDwordIfChanged(QStringLiteral("EnableCardChangeThread"), 1);
    m_initialized = true;
    // The view is ready for its first folder: the pictures that the start makes of it ahead take all the cores now.
    firstfolder::Reinforce();
    return true;
}

void View::OnDestroy()
{
    if (!m_initialized)
        return;
    m_initialized = false;
    m_zoom->Close();
    if (m_rename.edit) {
        m_rename.edit->disconnect(this);
        delete m_rename.edit.data();
    }
    m_rename = {};
    ThreadStop();
    SetViewModeFlag(mode::kThumbnail, false);
    SetExecuteState(false);
    ResetFolder();
    DestroyCG();
    if (m_binding.pane)
        m_binding.pane->removeEventFilter(this);
    m_modal.Reset();
    m_lock.Reset();
    {
        std::lock_guard lock(m_copyDataMutex);
        m_copyData.clear();
    }
    m_status.reset();
    DestroyBars();
    m_device.SetHasFocus(false);
    m_device.Bind(nullptr, {}, {});
}

void View::SetFocus()
{
    if (m_binding.pane)
        m_binding.pane->setFocus(Qt::OtherFocusReason);
}

HRESULT View::CreateCG(bool software)
{
    DestroyCG();
    const HRESULT result = m_device.Create(software);
    if (FAILED(result))
        return result;
    m_book.MakeSheetController();
    MakeFocusControl();
    CGSettingFromRegistry(false);
    CGFXManager* engine = m_device.Engine();
    // The grid follows the settings from the start, whatever sizes an earlier engine of the process left.
    engine->Sheet_SetSize(static_cast<float>(m_settings.centerSheetRate) * 0.01F);
    engine->Frame_SetSize(m_settings.ThumbnailSize());
    if (m_settings.Is(mode::kFocus))
        engine->Focus_SetWindowCount(m_settings.focusWindows);
    uint32_t columns = 1;
    uint32_t rows = 1;
    if (SUCCEEDED(engine->Frame_GetCount(&columns, &rows)))
        m_settings.frames = QSize(static_cast<int>(columns), static_cast<int>(rows));
    return result;
}

void View::DestroyCG()
{
    m_decode.Stop();
    m_focus.reset();
    m_book.DropSheetController();
    m_device.Destroy();
}

void View::PostRecreate()
{
    if (m_recreatePosted || m_device.IsGivenUp())
        return;
    m_recreatePosted = true;
    Post(Ov3dMessages::Get().recreateCg);
}

int View::Rebuild(PageInfo centre, bool keepSelection, bool setAllMode)
{
    const Selection::Snapshot kept = m_selection.Take();
    m_book.EraseAllSheet();
    m_book.CreateAllNullPage();
    if (keepSelection) {
        m_selection.Restore(kept);
        ReportSelectCount();
    }
    return m_book.RefreshSheets(centre, true, setAllMode, 0);
}

HRESULT View::RecreateCG()
{
    ThreadSuspend();
    m_decode.ForgetAll();
    QWidget* pane = m_binding.pane;
    if (!pane || !pane->isVisible())
        return E_PENDING;
    if (const HRESULT ready = gfxm::TestCooperativeLevel(); FAILED(ready))
        return ready;
    const PageInfo centre = m_book.Centre();
    // The focus view comes back on the picture that it showed.
    CThumbnail* focused = m_focus && m_settings.Is(mode::kFocus) ? m_focus->GetCurrent() : nullptr;
    CUBELUME_SETTING setting;
    const bool hadEngine = m_device.Engine() && SUCCEEDED(m_device.Engine()->GetGFXSetting(&setting));
    const Selection::Snapshot kept = m_selection.Take();
    m_book.EraseAllSheet();
    m_book.CreateAllNullPage();
    m_selection.Restore(kept);
    m_device.SetFlipOnly(true);
    const bool software = hadEngine ? setting.e3DDevice != CUBELUME_3DDEVICE_HARDWARE
                                    : CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("UseHEL"), 0) == 1;
    const HRESULT result = CreateCG(software);
    m_device.SetFlipOnly(false);
    if (FAILED(result)) {
        m_book.SetCenterPage(centre);
        return result;
    }
    if (hadEngine)
        m_device.Engine()->SetGFXSetting(&setting);
    // The new engine starts with the grid: a list is laid out first, so that the pages keep their size.
    if (m_settings.IsInfoMode() && m_book.Sheets()) {
        m_book.Sheets()->SetViewMode(CUBELUME_VIEWMODE_SHEETS, m_settings.Is(mode::kFileInfo)
                                                                   ? CUBELUME_THUMBNAILMODE_FILE_LIST
                                                                   : CUBELUME_THUMBNAILMODE_DETAIL_LIST);
        uint32_t columns = 1;
        uint32_t rows = 1;
        if (SUCCEEDED(m_device.Engine()->Frame_GetCount(&columns, &rows)))
            m_settings.frames = QSize(static_cast<int>(columns), static_cast<int>(rows));
    }
    m_book.RefreshSheets(centre, true, false, 0);
    if (CGFXManager* engine = m_device.Engine(); engine && m_settings.IsInfoMode()) {
        engine->InfoMode_Initialize();
        engine->InfoMode_SetVisible(true);
    }
    if (m_focus && m_settings.Is(mode::kFocus)) {
        if (focused)
            m_book.SetPage(focused, 0, false);
        CThumbnail* start = nullptr;
        if (const CThumbnailPage* page = m_book.CentrePage())
            for (const ThumbnailPtr& copy : page->Entries())
                if (!start && (RealOf(copy.get()) == focused || (!focused && copy->IsFocusPicture())))
                    start = copy.get();
        if (m_book.CentrePage())
            m_focus->EnterFocus(start, m_settings.focusWindows);
    }
    return S_OK;
}

void View::OnRecreateCG()
{
    m_recreatePosted = false;
    if (m_suspended)
        return;
    const HRESULT result = RecreateCG();
    if (FAILED(result)) {
        m_device.SaveException(result);
        // One failed rebuild is told; the next failure waits for something else to ask again.
        if (!m_recreateFailed)
            PostErrorMessage(0x80000000U | (static_cast<uint32_t>(result) & 0x7FFFFFFF), 0);
        m_recreateFailed = true;
        return;
    }
    m_recreateFailed = false;
    ThreadResume();
}

void View::CGClientResize(bool active)
{
    CGFXManager* engine = m_device.Engine();
    if (!engine || !m_binding.pane)
        return;
    std::lock_guard folder(m_folderMutex);
    ThreadSuspend();
    m_decode.ForgetAll();
    const Rect area = m_device.ClientRect();
    const PageInfo centre = m_book.Centre();
    const QSize old = m_settings.frames;
    // A folder change that the resize interrupted goes on afterwards.
    struct Resume
    {
        View& view;
        ~Resume() { view.ThreadResume(); }
    } resume{*this};
    const HRESULT result = engine->ResizeBuffer(std::max(0, area.width()), std::max(0, area.height()), active);
    if (FAILED(result)) {
        m_device.SaveException(result);
        PostRecreate();
        m_device.Update();
        return;
    }
    engine->Frame_SetSize(m_settings.ThumbnailSize());
    engine->Sheet_SetSize(m_settings.HasListSheets() ? kListSheetSize
                                                     : static_cast<float>(m_settings.centerSheetRate) * 0.01F);
    if (m_focus && m_settings.Is(mode::kFocus)) {
        // Under the focus view the sheets keep the layout that it returns to.
        engine->Sheet_SetThumbnailMode(SheetsUnderFocus());
        m_focus->Relayout();
    }
    uint32_t columns = 1;
    uint32_t rows = 1;
    engine->Frame_GetCount(&columns, &rows);
    const QSize grid(static_cast<int>(columns), static_cast<int>(rows));
    if (grid == old) {
        if (m_book.IsPageListEnabled())
            m_book.CGSetAllPage();
        m_device.Update();
        m_decode.Start();
    } else {
        m_settings.frames = grid;
        if (!centre.IsNone()) {
            // The centre page keeps its first entry in view when the grid changes.
            PageInfo kept = centre;
            kept.page = old.width() * old.height() * centre.page / std::max(1, grid.width() * grid.height());
            Rebuild(kept, true, false);
        } else {
            m_device.Update();
        }
    }
    // The lists follow their frames to the new size.
    if (m_settings.IsInfoMode()) {
        m_device.Update();
        engine->InfoMode_Initialize();
        engine->InfoMode_SetVisible(true);
    }
    if (m_status && !IsChangingFolder()) {
        m_status->SetProgress(-1);
        ShowFileCount();
    }
}

void View::ThreadStop()
{
    m_decode.Stop();
    ChangeFolderThreadStop();
}

long View::ThreadSuspend()
{
    m_decode.Stop();
    if (!m_changeFolder || !m_changeFolder->IsActive())
        return 1;
    m_changeFolder->Stop();
    // A stop that came after the change's last look at it found the folder filled and handed over: that folder only
    // waits to be shown, and the stop cancels nothing.
    if (m_changeFolder->HasDelivered()) {
        m_cancelChangeFolder = false;
        SetFolderChaingingFlag(true);
    }
    return 0;
}

long View::ThreadResume()
{
    if (m_decode.IsActive() || IsChangingFolder())
        return 1;
    // Only a change that was stopped before it handed its folder over runs again; what an earlier change left
    // behind to be dropped has no say in it.
    if (m_changeFolder && m_changeFolder->IsInterrupted() && !m_changeFolder->HasDelivered()) {
        m_cancelChangeFolder = false;
        SetFolderChaingingFlag(true);
        m_collect.start();
        return m_changeFolder->Start();
    }
    return m_decode.Resume();
}

int View::MessageBox(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    if (!m_binding.pane)
        return 0;
    ModalScope modal(m_modal);
    const QMessageBox::StandardButton pressed =
        ShowMessage(m_binding.pane, text, CMTLGetAppName(), MessageStyle{icon, buttons});
    switch (pressed) {
    case QMessageBox::Ok:
        return 1;
    case QMessageBox::Cancel:
        return 2;
    case QMessageBox::Yes:
        return 6;
    case QMessageBox::No:
        return 7;
    default:
        return 0;
    }
}

int View::ShowFileNotFound(const QString& path, bool isFolder)
{
    constexpr qsizetype kLongPath = 260;
    const bool longPath = path.size() > kLongPath;
    const uint32_t id = longPath ? (isFolder ? text::kFolderGoneLongPath : text::kFileGoneLongPath)
                                 : (isFolder ? text::kFolderGone : text::kFileGone);
    const int answer = MessageBox(FormatResString(id, path), QMessageBox::Critical,
                                  longPath ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == 1) {
        CThumbnail::DeleteFileFromDatabase(path);
        if (!longPath)
            Post(OVM_BROWSER_RELOAD);
    }
    return answer;
}

void View::PostErrorMessage(uint32_t id, uint32_t style)
{
    // One error waits at a time; later ones are dropped, and nothing is shown for a hidden pane.
    if (m_errorPending.exchange(true))
        return;
    Post(Ov3dMessages::Get().errorDisplay, id, style);
}

void View::OnErrorDisp(int64_t wParam, int64_t lParam)
{
    m_errorPending = false;
    if (!m_binding.pane || !m_binding.pane->isVisible())
        return;
    const auto id = static_cast<uint32_t>(wParam);
    if (id & 0x80000000U) {
        QString text = SystemErrorText(static_cast<HRESULT>(0x80070000U | (id & 0xFFFF)));
        if (text.isEmpty())
            text = SystemErrorText(static_cast<HRESULT>(id));
        MessageBox(text, QMessageBox::Critical, QMessageBox::Ok);
    } else {
        const QMessageBox::Icon icon = (lParam & 0x30) == 0x30 ? QMessageBox::Warning
                                       : (lParam & 0x40) != 0  ? QMessageBox::Information
                                       : (lParam & 0x20) != 0  ? QMessageBox::Question
                                                               : QMessageBox::Critical;
        MessageBox(LoadResString(id), icon, QMessageBox::Ok);
    }
}

bool View::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* pane = m_binding.pane;
    if (watched != pane || !pane)
        return false;
    if (event->type() == WidgetMessage::Kind()) {
        if (WidgetMessage* message = WidgetMessage::From(event))
            OnWidgetMessage(*message);
        return true;
    }
    const auto inArea = [this](QPoint point) { return m_device.ClientRect().contains(point); };
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(pane);
        m_device.PaintEvent(painter);
        return true;
    }
    case QEvent::Resize:
        EndRename();
        m_suspended = false;
        PlaceBars();
        CGClientResize(pane->isVisible());
        m_device.Invalidate();
        return false;
    case QEvent::FocusIn:
        if (!m_device.HasFocus()) {
            m_device.SetHasFocus(true);
            m_device.Invalidate();
        }
        return false;
    case QEvent::FocusOut:
        // The rename edit is part of the view: its focus keeps the frame's colour.
        if (m_device.HasFocus() && !(m_rename.edit && m_rename.edit->hasFocus())) {
            m_device.SetHasFocus(false);
            m_device.Invalidate();
        }
        return false;
    case QEvent::Leave:
        // Nothing of the focus view stays lit once the pointer has left the pane.
        if (m_settings.Is(mode::kFocus) && m_focus && IsCG())
            m_focus->OnMouseMove({}, kHitNothing, false);
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (IsDragging())
            return true;
        if ((mouse->buttons() & Qt::LeftButton) && IsCG() && !m_lock.IsLocked())
            OnMouseDrag(m_device.ToCg(mouse->position().toPoint()));
        if (m_settings.Is(mode::kFocus) && m_focus && IsCG() && !m_lock.IsLocked() && !IsChangingFolder())
            OnFocusMouse(event);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        pane->setFocus(Qt::MouseFocusReason);
        if (!inArea(point) || !IsCG() || m_lock.IsLocked())
            return true;
        if (m_settings.Is(mode::kFocus) && m_focus) {
            if (!IsChangingFolder()) {
                // A focus picture or a navigator picture can be dragged out.
                if (mouse->button() == Qt::LeftButton)
                    m_mouse.ArmDrag(m_device.ToCg(point));
                OnFocusMouse(event);
            }
            return true;
        }
        const Qt::KeyboardModifiers keys = mouse->modifiers();
        if (mouse->button() == Qt::LeftButton)
            m_mouse.LeftPress(m_device.ToCg(point), keys & Qt::ControlModifier, keys & Qt::ShiftModifier);
        else if (mouse->button() == Qt::RightButton)
            m_mouse.RightPress(m_device.ToCg(point));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        if (!IsCG() || m_lock.IsLocked())
            return true;
        if (m_settings.Is(mode::kFocus) && m_focus) {
            if (mouse->button() == Qt::LeftButton)
                m_mouse.Forget();
            if (!IsChangingFolder())
                OnFocusMouse(event);
            return true;
        }
        const Qt::KeyboardModifiers keys = mouse->modifiers();
        if (mouse->button() == Qt::LeftButton)
            m_mouse.LeftRelease(m_device.ToCg(point), inArea(point), keys & Qt::ControlModifier,
                                keys & Qt::ShiftModifier);
        else if (mouse->button() == Qt::RightButton)
            m_mouse.RightRelease(m_device.ToCg(point), inArea(point));
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return OnDragEvent(event);
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint point = mouse->position().toPoint();
        if (m_settings.Is(mode::kFocus) && m_focus) {
            if (IsCG() && !m_lock.IsLocked() && !IsChangingFolder() && inArea(point))
                OnFocusMouse(event);
            return true;
        }
        if (IsCG() && !m_lock.IsLocked() && mouse->button() == Qt::LeftButton)
            m_mouse.LeftDoubleClick(m_device.ToCg(point), inArea(point));
        return true;
    }
    case QEvent::Wheel: {
        EndRename();
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (IsCG() && !m_lock.IsLocked() && !IsChangingFolder())
            m_mouse.Wheel(wheel->angleDelta().y());
        return true;
    }
    case QEvent::Close:
        if (OnClose()) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        return OnKeyDown(key->key(), key->modifiers());
    }
    default:
        return false;
    }
}

} // namespace trevant
