#pragma once

#include "commands/file_clipboard.h"
#include "commands/vanish_watch.h"
#include "focus/focus_ctrl.h"
#include "host/registered_messages.h"
#include "host/status_notifier.h"
#include "input/command_table.h"
#include "input/mouse_input.h"
#include "model/copy_data.h"
#include "model/groups.h"
#include "model/selection.h"
#include "model/view_settings.h"
#include "modes/hybrid_pages.h"
#include "modes/view_modes.h"
#include "scene/cg_device.h"
#include "scene/sheet_book.h"
#include "support/guards.h"
#include "support/last_error.h"
#include "widgets/cg_menu.h"
#include "widgets/folder_navi.h"
#include "widgets/hook_tooltip.h"
#include "widgets/rename_edit.h"
#include "widgets/skin_slider.h"
#include "widgets/widget_message.h"
#include "workers/change_folder_worker.h"
#include "workers/decode_control.h"
#include "zoom/zoom_navigator.h"

#include <controller/trevant.h>

#include <platform/urgent_call.h>

#include <QMenu>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace trevant {

/// Everything behind `CTrevant`: the state of the view and the handlers of its messages and events. The page model,
/// the scene, the workers and the input rules live in the collaborators that it holds; each is handed only what it
/// needs. User-interface thread only, but `IsContinueChangeFolder` and `PostErrorMessage`, which any thread may call.
class View : public QObject, private MouseInput::Actions, private ViewModes::Host, private FocusOwner
{
public:
    explicit View(const CTrevant::Binding& binding);
    ~View() override;

    bool Initialize();
    void OnDestroy();
    bool OnTransfer(const platform::Message& message, int64_t* result);
    bool OnCommand(uint32_t id);
    bool IsCommandEnabled(uint32_t id) const;
    /// Enables, checks and labels the items of `menu` and its sub-menus that are the view's commands.
    void OnInitMenuPopup(QMenu& menu) const;
    void SetFocus();
    bool IsCG() const { return m_device.Engine() && m_book.Sheets(); }
    bool IsModal() const { return m_modal.IsModal(); }
    bool IsCGLock() const { return m_lock.IsLocked(); }
    /// Whether files are being dragged out of the view.
    bool IsDragging() const;

    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope);
    HRESULT QuerySelectCount(QUERYSELECT_TYPE type, uint32_t* count);
    HRESULT GetFocusCount(uint32_t* count);

    // For the tests

    /// The threads that decode, from the next `Initialize` on; 0 means one a core.
    void SetDecodeThreads(int threads) { m_decode.SetThreads(threads); }
    const GroupList& Groups() const { return m_groups; }
    const SheetBook& Book() const { return m_book; }
    const HybridPages& Hybrid() const { return m_hybrid; }
    ViewModes& Modes() { return m_modes; }
    const ViewSettings& Settings() const { return m_settings; }
    const Selection& GetSelection() const { return m_selection; }
    CgDevice& Device() { return m_device; }
    /// Whether a folder is being filled, or its entries wait to be shown.
    bool IsChangingFolder() const;
    bool IsDecoding() const { return m_decode.IsActive(); }
    /// Whether decoded frames are still to be applied, or a drawing of the pane is still to run.
    bool IsDrawingPending() const { return m_decode.IsApplying() || m_device.IsDrawingDue(); }
    /// Whether blocks that the pane was sent wait to be handled: a block is taken in a moment after it came.
    bool HasBlocksWaiting()
    {
        std::lock_guard lock(m_copyDataMutex);
        return !m_copyData.empty();
    }
    /// Whether the frame of this real entry has been given its decoded picture.
    bool IsFrameDecoded(const CThumbnail& real) { return m_decode.Worker().IsDone(&real); }
    /// Runs on the thread of each folder change from the next on, once the folder is filled and the change has looked
    /// for the last time whether it goes on, just before the folder is handed over.
    void SetBeforeFolderDelivery(std::function<void()> hook) { m_beforeFolderDelivery = std::move(hook); }

    // Operations that the messages and the tests use

    void Sort(uint32_t kind);
    uint32_t GetSortType() const;
    int OnFilter(uint32_t kind);
    bool SelectThumbnail(uint32_t hitId, bool select) override;
    int ShiftSelectThumbnail(uint32_t hitId) override;
    void UnSelectAllThumbnail() override;
    void SelectAllThumbnail();
    void ReverseSelectThumbnail();
    void MovePage(int delta, bool fromEnd) override;
    /// The selected picture that a larger view should open: one on the centre sheet (its copy), else the nearest
    /// selected one after the centre page, else before it (the real entry).
    HRESULT GetEnlargeTargetSelectThumbnail(CThumbnail** target) const;
    /// The full paths of the selected files of kinds with every bit of `mask`. Without `cut` every cut mark is
    /// cleared; with it the selected files are marked as cut, also on the sheets.
    QStringList CreateSelectFileList(bool cut, uint32_t mask);
    int AddFile(const QString& path, int kind, const QString& name);
    int UpdateFile(const QString& path, bool& added);
    void ReloadAllGroups();
    /// Selects every entry of the group on a slot's sheet, also on the pages that are not shown.
    void SelectAllCategory(int slot);
    /// Opens the property sheet of the one selected file: 1 when it was there, 0 otherwise.
    int ShowMetaInfo();
    int CGSettingFromRegistry(bool reload);
    int SheetSetting(uint32_t thumbSize, uint32_t sheetCount, uint32_t rate, uint32_t useDateTimeOriginal,
                     uint32_t folderVisible, bool reload);
    int AnimSetting(bool useHEL, uint32_t speed, bool recreate);
    bool GotoParentFolder();
    bool GotoSubFolder(CThumbnailPage* page, CThumbnail* folder);
    bool IsContinueChangeFolder() const;
    void PostErrorMessage(uint32_t id, uint32_t style);

    // The bars of the pane
    /// Shows or hides the folder-navigation bar; the 3D area takes the room that it leaves.
    void ShowFolderNavi(bool show);
    /// Shows or hides the arrow buttons of the folder-navigation bar.
    void ShowFolderNaviSliderBtn(bool show);
    CDlgFolderNavi* FolderNavi() const { return m_folderNavi; }
    CThumbCountSlider* ThumbCountSlider() const { return m_thumbSlider; }
    CHookToolTip* ToolTip() const { return m_toolTip.get(); }
    // Menus
    /// What the rules of the menus look at now. For the main window's menus the selected pictures whose thumbnails
    /// are not there yet are decoded, to learn whether they can be turned, and the export entries are left out.
    CommandContext GatherCommandContext(bool forMainMenus) const;
    /// Shows the context menu at the mouse for the selection (`onItem`) or for no item, and carries out the chosen
    /// command once the menu has closed. 0 when it cannot be shown.
    int ShowCGMenu(bool onItem);

    // The file commands
    bool CutOrCopySelectFiles(bool cut);
    bool PasteFileFromClipBoard();
    int DeleteSelectFiles();
    int SelItemRotation(int angle);
    CFileClipboard& Clipboard() { return m_clipboard; }
    /// Cancels a cut or copy: `empty` takes the view's own files off the clipboard (and does nothing when they are
    /// no longer there), `marks` clears the cut marks of the entries. The frames lose their marks in either case.
    void ClearClipBoard(bool empty, bool marks);

    // The focus view
    /// Enters the focus view on the selected picture that a larger view would show, or leaves it; 0 on failure.
    int SetFocusMode(bool enter);
    /// Settles the adjustments that wait to be saved, as before the view leaves the pictures of the focus windows.
    void OnTonevaneSave();
    /// The thumbnail-count slider moved to `position`: in the focus view it chooses the number of windows. False
    /// when nothing changed.
    bool OnThumbnailCountSliderPosition(int position);
    COvFocusCtrl* Focus() const { return m_focus.get(); }
    /// Opens the in-place edit over the name of the one selected entry; false when it cannot be renamed now.
    bool RenameSelectFile();
    /// Ends an open rename as a click elsewhere would: what was typed is used.
    void EndRename();
    bool IsRenaming() const { return m_rename.edit != nullptr; }
    CRenameEdit* RenameEdit() const { return m_rename.edit; }

    // The zoom window
    /// Opens the zoom window on `entry`, or without one on the selected picture that a larger view would show.
    bool GotoZoomMode(CThumbnail* entry);
    bool IsZoomMode() const;
    COvZoomNavigator& ZoomNavigator() { return *m_zoom; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // MouseInput::Actions
    uint32_t HitTest(QPoint cg) const override;
    int SelectionCount() const override { return static_cast<int>(m_selection.Records().size()); }
    bool IsLastSelectedFrame(uint32_t hitId) const override;
    bool IsSelectedHit(uint32_t hitId) const override;
    void MoveToSheet(uint32_t sheetId) override;
    void MoveToBundle(uint32_t bundleId) override;
    void OpenHit(uint32_t hitId) override;
    void Redraw() override { m_device.Update(); }
    bool IsBusy() const override { return IsChangingFolder(); }
    const ViewSettings& ViewState() const override { return m_settings; }
    void ShowContextMenu(bool onItem) override;
    void SelectAllCategory() override { SelectAllCategory(m_settings.Centre()); }
    void MoveHybridSheet(bool back) override;
    void SwapHybridSheet(int slot) override;
    void ChangeHybridSheet(int slot, int step, bool wrap) override;

    // ViewModes::Host
    bool HasPane() const override { return m_binding.pane != nullptr; }
    void ReleaseClipboardFiles() override;
    void LockPaneDrawing(bool lock) override;
    void ShowSelection() override;
    void ShowError(uint32_t textId) override;
    /// A view mode that the main window or the menu asks for; `result`, when given, is 0 when the focus view or the
    /// zoom window opened.
    bool OnBrowserChangeMode(int64_t lParam, int64_t* result);

    // Binding, device and workers
    void Post(uint32_t id, int64_t wParam = 0, int64_t lParam = 0) const;
    platform::PortHandle ProcessWindow(int index) const;
    void PostToWindow(int index, uint32_t id, int64_t wParam, int64_t lParam) const;
    HRESULT CreateCG(bool software);
    void DestroyCG();
    HRESULT RecreateCG();
    void CGClientResize(bool active);
    void ThreadStop();
    long ThreadSuspend();
    long ThreadResume();
    void SetFolderChaingingFlag(bool changing);
    void SetExecuteState(bool running);
    void ShowFileCount();
    void ReportSelectCount();
    CgDevice::Caption CurrentCaption() const;
    FillContext MakeFillContext();

    // The bars and the tool tip
    void CreateBars();
    void DestroyBars();
    /// Places the bars in the pane and leaves the 3D area the rest.
    void PlaceBars();
    void CreateThumbCountSlider();
    /// Gives the navigation bar the groups and the centre page.
    void TellNaviFolders();
    void TellNaviCentre(PageInfo centre);
    /// A message of one of the pane's own controls.
    bool OnWidgetMessage(WidgetMessage& message);
    void OnHScroll(int64_t code, const QObject* sender);
    void OnThumbnailCountSliderScroll();
    /// After a switch of the sheet mode: the navigation bar's arrows (state 1) and whether the slider can be used.
    void OnSheetModeShown(int naviState, bool sliderEnabled);
    /// The text of the tool tip at the pointer: true when the view answers, with an empty text for none.
    bool ToolTipText(QString& text) const;

    // Messages
    bool OnCopyData(const platform::Message& message);
    void OnDelayCopyData();
    bool OnChangeFolder(const QString& text);
    bool OnAddFiles(const QString& text);
    bool OnUpdateFiles(const QString& text);
    bool OnRotationFiles(const QString& text);
    bool SendCopyData(uint32_t code, const QString& text) const;
    bool OnOvMsgNotify(uint32_t id, int64_t wParam, int64_t lParam, int64_t* result);
    bool OnExportWndMessage(int64_t lParam);
    bool OnBrowserQuerySelectCount();
    bool OnBrowserCGSettingMsg(int64_t lParam);
    bool OnBrowserAnimSettingMsg(int64_t lParam);
    void OnErrorDisp(int64_t wParam, int64_t lParam);
    /// While the main program manages the suite's processes, closing the pane only hides it: true then.
    bool OnClose();
    /// A command of the folder-navigation bar; `result` is what the bar gets back.
    void OnFolderNaviMessage(int64_t command, int64_t argument, int64_t* result);
    void OnOutProjectTask(int64_t task, int64_t argument);
    void OnThreadChangeFolderDestroy();
    void OnRecreateCG();
    void OnFolderFilled(std::unique_ptr<FolderChangeResult> result);
    void CollectFromWorkers();
    void ResetFolder();
    /// Builds every sheet again around a centre page, keeping the selection when asked.
    int Rebuild(PageInfo centre, bool keepSelection, bool setAllMode);
    void PostRecreate();
    void ChangeFolderThreadStart(std::unique_ptr<CCopyDataDispatcher> request);
    void ChangeFolderThreadStop();
    bool GotoFolder(const CThumbnailGroupInfo& info, const QString& name, const QString& path);
    int ShowFileNotFound(const QString& path, bool isFolder);
    int MessageBox(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);

    // Settings, sort and filter
    void SetSortType(uint32_t kind);
    void SetFilterType(uint32_t mask);
    void SetViewModeFlag(uint32_t flags, bool force) override;
    bool SyncSelect();

    void OnClipboardReplaced();

    // Dragging
    void OnMouseDrag(QPoint cg);
    /// Runs one drag of what the press at `hit` took, to its end.
    bool OnHandleDrag(uint32_t hit);
    bool OnDragEvent(QEvent* event);
    void OnRenameFinished(const QString& text, bool cancelled);

    // The zoom window
    std::unique_ptr<COvZoomNavigator> MakeZoomNavigator();
    bool SelectZoomed(int group, const ThumbnailPtr& entry, bool select);
    void OnZoomClosed(int group, const ThumbnailPtr& entry);

    // FocusOwner
    COLORREF CentreColour() const override;
    int TurnTo(const CThumbnail* real) override;
    bool SelectFrame(uint32_t hitId, bool select) override { return SelectThumbnail(hitId, select); }
    bool DeleteFile(const QString& path) override;
    void OpenZoom(CThumbnail* real) override { GotoZoomMode(real); }
    void LeaveFocus() override { SetFocusMode(false); }
    void SettlePending() override { OnTonevaneSave(); }
    void AnnounceUpdate(const QString& updateText) override;
    bool OfferReload(CThumbnail& copy) override;
    void TellPending(bool pending) override;
    int Ask(const QString& text, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) override
    {
        return MessageBox(text, icon, buttons);
    }
    bool AskAdjustNotice() override;
    ModalCounter& Modal() override { return m_modal; }
    CgLock& Lock() override { return m_lock; }
    void Invalidate() override { m_device.Invalidate(); }
    bool SlideShowRunning() const override { return m_slideShowRunning; }

    // The focus view
    void MakeFocusControl();
    /// The frames of the focus windows in window order; none outside the focus view.
    std::vector<uint32_t> FocusFrames() const;
    /// Before and after the centre page changes in the focus view.
    void BeforeFocusTurn();
    /// The layout of the sheets that the focus view returns to.
    CUBELUME_THUMBNAILMODE SheetsUnderFocus() const;
    /// Under the focus view, lays the sheets out as the mode it returns to and takes their grid.
    void LayOutSheetsUnderFocus();
    void AfterFocusTurn(bool fromEnd);
    /// Left and Right in the focus view: the previous or next set of pictures, or the page before or after.
    bool OnFocusShortCut(int code);
    void OnFocusMouse(QEvent* event);
    void NotifySlideShow(bool running);
    /// The thumbnail-count slider as the focus view or the sheets use it.
    void ShowThumbSliderFor(bool focus, bool enabled);

    // Input
    bool OnKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void OnShortCut(int code);

    const CTrevant::Binding& m_binding;
    ViewSettings m_settings;
    COvException m_lastError;
    GroupList m_groups;
    Selection m_selection;
    ModalCounter m_modal;
    CgLock m_lock;
    OvCGPageList m_slots;
    CgDevice m_device;
    DecodeControl m_decode;
    HybridPages m_hybrid;
    SheetBook m_book;
    ViewModes m_modes;
    MouseInput m_mouse;
    CFileClipboard m_clipboard;
    std::unique_ptr<COvZoomNavigator> m_zoom;
    std::unique_ptr<COvFocusCtrl> m_focus;
    /// The focus view as the mode switch asks for it.
    struct FocusModes : IFocusModes
    {
        explicit FocusModes(View& owner) : view(owner) {}
        bool SetFocusMode(bool enter) override
        {
            return view.SetFocusMode(enter) != 0 && view.m_settings.Is(mode::kFocus) == enter;
        }
        View& view;
    } m_focusModes{*this};
    bool m_settlingPending = false;
    /// The rename edit while it is open, and what it renames.
    struct OpenRename
    {
        QPointer<CRenameEdit> edit;
        int group = 0;
        ThumbnailPtr entry;
        bool isFolder = false;
    };
    OpenRename m_rename;
    /// Files that another program has taken by a paste or a drop, until they go.
    CVanishWatch m_vanish;
    std::unique_ptr<COvStatusNotifier> m_status;
    QPointer<CDlgFolderNavi> m_folderNavi;
    QPointer<CThumbCountSlider> m_thumbSlider;
    std::unique_ptr<CHookToolTip> m_toolTip;
    std::unique_ptr<COvCGMenu> m_menu;
    std::unique_ptr<CChangeFolderWorker> m_changeFolder;
    std::function<void()> m_beforeFolderDelivery;
    uint64_t m_changeTicket = 0;
    /// A reload came while a folder was being filled; it runs once the folder is shown.
    bool m_reloadAfterChange = false;
    /// What the change-folder worker found, waiting for the user-interface thread.
    mutable std::mutex m_filledMutex;
    std::unique_ptr<FolderChangeResult> m_filled;
    /// Fetches what the change-folder worker found and the status it asked for, while it runs.
    QTimer m_collect;
    /// Fetches the folder that the worker has filled at once, ahead of the window's paints and layouts that wait.
    platform::UrgentCall m_collectNow{[this] { CollectFromWorkers(); }};
    std::atomic<bool> m_cancelChangeFolder = false;
    mutable std::atomic<int64_t> m_lastFolderPoll = 0;
    mutable std::atomic<bool> m_folderPollAnswer = false;
    std::mutex m_copyDataMutex;
    std::deque<platform::Message> m_copyData;
    bool m_copyDataWaiting = false;
    std::mutex m_folderMutex;
    std::atomic<bool> m_errorPending = false;
    bool m_initialized = false;
    bool m_slideShowRunning = false;
    bool m_suspended = false;
    bool m_changeFolderLocked = false;
    bool m_recreatePosted = false;
    bool m_recreateFailed = false;
};

} // namespace trevant
