#include "host/view.h"

#include "model/sort_filter.h"
#include "support/registry_key.h"
#include "support/resources.h"
#include "workers/first_folder.h"

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>
#include <pagemodel/cubevault.h>
#include <pagemodel/file_system.h>
#include <platform/field_escape.h>

#include <QFileInfo>
#include <QMetaObject>

#include <cerrno>

namespace trevant {

namespace {

constexpr int kExplorer = 1;
constexpr int kFavorite = 2;
constexpr int64_t kExportPaneOff = 2;
constexpr int64_t kExportPaneOn = 0x10002;
constexpr uint32_t kEnableViewLists = OVM_ENABLE_VIEW_LISTS;

/// The folder of a file path, with its trailing "/".
QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.left(slash + 1);
}

} // namespace

FillContext View::MakeFillContext()
{
    FillContext context;
    context.shouldContinue = [this] { return IsContinueChangeFolder(); };
    COvStatusNotifier* status = m_status.get();
    context.progress = [status](int percent) {
        if (status)
            status->SetProgress(percent);
    };
    context.countTick = [status] {
        if (status)
            status->Tick();
    };
    context.postError = [this](uint32_t id) { PostErrorMessage(id, 16); };
    context.layout = m_settings.Layout();
    bool ascending = true;
    context.sortKey = SortLetter(GetSortType(), m_settings.useDateTimeOriginal, &ascending);
    context.ascending = ascending;
    context.folderVisible = m_settings.folderVisible;
    context.pool = &m_decode.Pool();
    // A fresh folder opens on the first sheet of its first group, except in the focus view, which looks for the page
    // of a picture that it can show: that sheet's decoding begins while the sheets are made.
    if (!m_settings.Is(mode::kFocus))
        context.filled = [decode = &m_decode, layout = context.layout](const GroupList& groups) {
            if (groups.IsEmpty() || !groups.Page(0))
                return;
            CThumbnailPage sheet;
            if (groups.Page(0)->GetPage(0, layout.perPage, sheet, layout.mask, true) == 0)
                decode->DecodeAhead(sheet);
        };
    return context;
}

void View::ResetFolder()
{
    WaitCursorGuard wait;
    m_decode.Stop();
    m_decode.ClearQueue();
    m_decode.ForgetAhead();
    m_book.EraseAllSheet();
    m_groups.Clear();
    m_book.CreateAllNullPage();
}

void View::ChangeFolderThreadStop()
{
    if (!m_changeFolder)
        return;
    m_changeFolder.reset();
    m_cancelChangeFolder = false;
    if (m_changeFolderLocked) {
        m_changeFolderLocked = false;
        m_lock.Release();
    }
    m_device.SetFlipOnly(false);
}

void View::ChangeFolderThreadStart(std::unique_ptr<CCopyDataDispatcher> request)
{
    ThreadStop();
    const uint64_t ticket = ++m_changeTicket;
    auto finished = [this](std::unique_ptr<FolderChangeResult> result) {
        {
            std::lock_guard lock(m_filledMutex);
            m_filled = std::move(result);
        }
        m_collectNow.Ask();
    };
    auto stopRequest = [this] {
        CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("ChangeFolder"), 0);
        m_folderPollAnswer = false;
        m_cancelChangeFolder = true;
    };
    // The cancel flag is cleared before the worker can look at it.
    m_cancelChangeFolder = false;
    SetFolderChaingingFlag(true);
    m_changeFolder = std::make_unique<CChangeFolderWorker>(std::move(request), MakeFillContext(), ticket,
                                                           std::move(finished), std::move(stopRequest));
    m_changeFolder->SetBeforeDelivery(m_beforeFolderDelivery);
    if (m_thumbSlider)
        m_thumbSlider->setEnabled(false);
    m_lock.Take();
    m_changeFolderLocked = true;
    m_device.SetFlipOnly(true);
    m_changeFolder->Start();
    m_collect.start();
}

void View::CollectFromWorkers()
{
    if (m_status)
        m_status->Collect();
    std::unique_ptr<FolderChangeResult> filled;
    {
        std::lock_guard lock(m_filledMutex);
        filled = std::move(m_filled);
    }
    if (filled && filled->ticket == m_changeTicket)
        OnFolderFilled(std::move(filled));
    if (!IsChangingFolder()) {
        std::lock_guard lock(m_filledMutex);
        if (!m_filled)
            m_collect.stop();
    }
}

bool View::OnChangeFolder(const QString& text)
{
    m_zoom->Close();
    CRegistryKey(keys::kProduct).SetDwordIfChanged(QStringLiteral("EnableCardChangeThread"), 1);
    ThreadStop();
    if (m_focus && m_settings.Is(mode::kFocus)) {
        OnTonevaneSave();
        m_focus->SetCurrent(nullptr);
    }
    if (m_status)
        m_status->fileCounter = 0;
    if (IsContinueChangeFolder()) {
        SetFolderChaingingFlag(false);
        for (int pass = 0; pass < 2; ++pass)
            for (const Group& group : m_groups.Groups())
                group.page->Stop();
    }
    std::lock_guard folder(m_folderMutex);
    auto request = std::make_unique<CCopyDataDispatcher>(text);
    firstfolder::Asked(request->nMode == kExplorer ? request->arrFirst : QStringList());
    // The folder opens on its first sheet, in the grid of this moment.
    if (!m_settings.Is(mode::kFocus))
        firstfolder::Limit(m_settings.PerPage());
    if (request->nMode == kFavorite && IsFavoriteShown(m_groups, *request)) {
        ShowFileCount();
        return true;
    }
    if (request->nMode == kExplorer)
        Post(Ov3dMessages::Get().outProjectTask, 3, kExportPaneOff);
    ResetFolder();
    m_device.Invalidate();
    ChangeFolderThreadStart(std::move(request));
    return true;
}

void View::OnFolderFilled(std::unique_ptr<FolderChangeResult> result)
{
    if (!m_changeFolder)
        return;
    // The worker has delivered; it ends by itself, and is waited for before anything else runs.
    m_changeFolder->Join();
    const int mode = m_changeFolder->Request().nMode;
    m_groups = std::move(result->groups);
    TellNaviFolders();
    bool shown = result->added;
    if (result->added) {
        m_book.SetCenterPage({0, -1});
        // The focus view stays open on the page of the folder's first picture that it can show.
        PageInfo first{0, 0};
        int index = 0;
        if (m_focus && m_settings.Is(mode::kFocus) && !m_groups.FindFirstFocus(m_settings.Layout(), first, index))
            first = {0, 0};
        shown = m_book.SetPage(first.group, first.page, 100, true, false) == 1;
    }
    if (mode == kExplorer && !ProcessWindow(kSlideShowWindow))
        Post(Ov3dMessages::Get().outProjectTask, 3, kExportPaneOn);
    if (!IsContinueChangeFolder()) {
        ChangeFolderThreadStop();
        return;
    }
    if (shown)
        m_book.CGSetAllPage();
    if (m_changeFolderLocked) {
        m_changeFolderLocked = false;
        m_lock.Release();
    }
    m_device.SetFlipOnly(false);
    Post(Ov3dMessages::Get().changeFolderDestroy);
    ShowFileCount();
    m_device.Invalidate();
}

void View::OnThreadChangeFolderDestroy()
{
    PostToWindow(kToolBarWindow, kEnableViewLists, 0, m_groups.IsEmpty() ? 0 : 1);
    if (m_thumbSlider) {
        if (!m_groups.IsEmpty())
            m_thumbSlider->setEnabled(!m_settings.IsInfoMode());
        else if (m_settings.Is(mode::kFocus))
            m_thumbSlider->setEnabled(false);
    }
    if (IsChangingFolder())
        return;
    SetFolderChaingingFlag(false);
    m_changeFolder.reset();
    if (m_groups.IsEmpty() && m_settings.Is(mode::kFocus))
        if (CGFXManager* engine = m_device.Engine()) {
            engine->SheetNavi_ThumbnailButton_ChangeImage(CUBELUME_BUTTON_DISABLED);
            engine->SheetNavi_ZoomButton_ChangeImage(CUBELUME_BUTTON_DISABLED);
        }
    if (!m_decode.IsActive() && m_decode.Worker().Count() > 0)
        m_decode.Start();
    if (std::exchange(m_reloadAfterChange, false))
        ReloadAllGroups();
}

bool View::GotoFolder(const CThumbnailGroupInfo& info, const QString& name, const QString& path)
{
    if (path.isEmpty() || !IsValidPath(path))
        return false;
    // An unreadable folder leaves the view as it is and says why.
    if (!ListFolderEntries(path)) {
        MessageBox(SystemErrorText(static_cast<HRESULT>(0x80070000U | ERROR_ACCESS_DENIED)), QMessageBox::Critical,
                   QMessageBox::Ok);
        return false;
    }
    const CThumbnailGroupInfo groupInfo = info;
    const QString groupName = name;
    const QString folder = path;
    m_decode.Stop();
    ChangeFolderThreadStop();
    ResetFolder();
    std::lock_guard lock(m_folderMutex);
    SetFolderChaingingFlag(true);
    int added = 0;
    {
        FillContext context = MakeFillContext();
        COvTransCallBack progress(context, 0, 100, CalcFileCount(folder, context));
        added = AddFolder(m_groups, folder, static_cast<int>(groupInfo.GetGroupID()) - 1, groupName, context, false,
                          &progress);
    }
    SetFolderChaingingFlag(false);
    if (!added)
        return false;
    TellNaviFolders();
    m_book.SetPage(0, 0, 100, false, false);
    const QString report = QStringLiteral("%1|%2|%3|%4||")
                               .arg(static_cast<int>(groupInfo.GetGroupID()) - 1)
                               .arg(platform::EscapeField(groupName))
                               .arg(1)
                               .arg(platform::EscapeField(FolderText(folder)));
    SendCopyData(OVCD_CHANGE_FOLDER, report);
    SetFocus();
    ShowFileCount();
    return true;
}

bool View::GotoSubFolder(CThumbnailPage* page, CThumbnail* folder)
{
    if (!page || !folder)
        return false;
    WaitCursorGuard wait;
    const CThumbnailGroupInfo info = page->GetGroupInfo();
    const QString name = page->GetName();
    const QString path = folder->GetFullPath();
    if (!GotoFolder(info, name, path))
        return false;
    if (CGFXManager* engine = m_device.Engine())
        engine->SheetSetAnimType(MOTIONMAKER_ANIMTYPE_SKIP);
    m_book.CGSetAllPage();
    m_device.Update();
    m_decode.BeginThread();
    return true;
}

bool View::GotoParentFolder()
{
    WaitCursorGuard wait;
    const CThumbnailPage* centre = m_book.CentrePage();
    if (!centre)
        return false;
    if (centre->GetGroupInfo().IsEmpty())
        return true;
    if (!m_binding.manager)
        return false;
    platform::PostMessage(m_binding.manager, {OVM_FOLDER_UP, m_binding.port, 0});
    return true;
}

int View::AddFile(const QString& path, int kind, const QString& name)
{
    (void)name;
    if (path.isEmpty())
        return 0;
    m_decode.Stop();
    const CThumbnailPage* centre = m_book.CentrePage();
    if (!centre || centre->GetGroupInfo().IsEmpty() || !IsValidPath(path))
        return 0;
    CThumbnail entry;
    if (entry.SetPath(path) != 0)
        return 0;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return 0;
    const CThumbnailGroupInfo info(static_cast<uint32_t>(kind + 1), FolderOf(path));
    int group = -1;
    for (int g = 0; g < m_groups.Count(); ++g)
        if (m_groups.Page(g)->GetGroupInfo() == info)
            group = g;
    if (group < 0)
        group = m_groups.Append(info, QString());
    CThumbnailPage& page = *m_groups.Page(group);
    for (const ThumbnailPtr& existing : page.Entries())
        if (*existing == path)
            return 0;
    if (page.Add(entry) != 0)
        return 0;
    bool shifted = false;
    const int count = m_settings.Slots();
    for (int i = 0; i < count && i < m_slots.Size(); ++i) {
        const Slot& slot = m_slots.items[i];
        if (!slot.page)
            continue;
        if (slot.info.group == group)
            shifted = true;
        if (shifted) {
            m_book.DelCGSheet(i);
        } else {
            for (const ThumbnailPtr& copy : slot.page->Entries())
                if (*copy == path)
                    m_book.UpdateCGThumbnail(*copy, true);
        }
    }
    m_book.AdjustCGSheet(-1, false);
    return 1;
}

int View::UpdateFile(const QString& path, bool& added)
{
    if (path.isEmpty())
        return 0;
    m_decode.Stop();
    const QString folder = FolderOf(path);
    std::vector<std::pair<int, QString>> additions;
    for (int g = 0; g < m_groups.Count(); ++g) {
        CThumbnailPage& page = *m_groups.Page(g);
        bool listed = false;
        for (const ThumbnailPtr& entry : page.Entries())
            if (*entry == path) {
                listed = true;
                entry->ClearImage();
                entry->ClearImageInfo();
                entry->UpdateModifyTime();
            }
        if (!listed && page.GetGroupInfo().GetGroupData() == folder)
            additions.emplace_back(static_cast<int>(page.GetGroupInfo().GetGroupID()) - 1, page.GetName());
    }
    for (const auto& [kind, name] : additions)
        if (AddFile(path, kind, name) == 1)
            added = true;
    for (int i = 0; i < m_settings.Slots() && i < m_slots.Size(); ++i)
        if (const CThumbnailPage* page = m_slots.PageAt(i))
            for (const ThumbnailPtr& copy : page->Entries())
                if (*copy == path) {
                    copy->ResetAngle();
                    m_book.UpdateCGThumbnail(*copy, true);
                }
    ShowFileCount();
    m_decode.Start();
    return 1;
}

bool View::OnAddFiles(const QString& text)
{
    const CThumbnailPage* centre = m_book.CentrePage();
    if (!centre || centre->GetGroupInfo().IsEmpty())
        return false;
    const CCopyDataDispatcher request(text);
    int failed = 0;
    int last = 0;
    const QString name = request.Name();
    for (const QString& path : request.arrFirst) {
        last = AddFile(path, request.nFirst, name);
        if (last != 1)
            ++failed;
    }
    if (failed == request.arrFirst.size())
        return false;
    Sort(GetSortType());
    m_book.CGSetAllPage();
    m_device.Update();
    ShowFileCount();
    return last == 1;
}

bool View::OnUpdateFiles(const QString& text)
{
    const CCopyDataDispatcher request(text);
    bool any = false;
    bool added = false;
    for (const QString& path : request.arrFirst)
        any = UpdateFile(path, added) == 1 || any;
    if (!any)
        return false;
    if (added)
        Sort(GetSortType());
    m_book.CGSetAllPage();
    m_device.Update();
    ShowFileCount();
    return true;
}

bool View::OnRotationFiles(const QString& text)
{
    const CCopyDataDispatcher request(text);
    int angle = std::abs(request.Name().toInt()) % 360;
    if (angle > 180)
        angle -= 360;
    if (angle == 0)
        return true;
    CGFXManager* engine = m_device.Engine();
    for (const QString& path : request.arrFirst) {
        for (const Group& group : m_groups.Groups())
            for (const ThumbnailPtr& entry : group.page->Entries())
                if (*entry == path)
                    entry->ClearImage();
        if (!engine || !m_book.CentrePage())
            continue;
        for (const Slot& slot : m_slots.items)
            if (slot.page)
                for (const ThumbnailPtr& copy : slot.page->Entries())
                    if (*copy == path)
                        engine->FrameAnimRotate(slot.page->GetUniqueID(), copy->GetUniqueID(), angle);
    }
    // Turned pictures are decoded again for their windows.
    if (m_focus && m_settings.Is(mode::kFocus)) {
        const std::vector<uint32_t> shown = m_focus->ShownFrames();
        m_focus->ShowFocus(m_settings.focusWindows, shown.empty() ? kGfxNoId : shown.front());
        m_decode.Start();
    }
    return true;
}

void View::ReloadAllGroups()
{
    // A reload asked for while another folder is being filled, after a copy into it, say, would show the old
    // folder's entries and cancel the new one: it waits for the new folder and then finds the copied files there.
    if (IsChangingFolder()) {
        m_reloadAfterChange = true;
        return;
    }
    m_zoom->Close();
    OnTonevaneSave();
    if (m_status)
        m_status->fileCounter = 0;
    ThreadSuspend();
    CRegistryKey(keys::kProduct).SetDwordIfChanged(QStringLiteral("EnableCardChangeThread"), 1);
    m_decode.ClearQueue();
    // The entries are made anew, so the focus view lets go of the one it shows.
    if (m_focus)
        m_focus->SetCurrent(nullptr);
    WaitCursorGuard wait;
    const PageInfo centre = m_book.Centre();
    for (const Slot& slot : m_slots.items)
        if (slot.page)
            for (const ThumbnailPtr& copy : slot.page->Entries())
                if (const ThumbnailPtr real = copy->GetAlias()) {
                    real->ClearImage();
                    real->ClearImageInfo();
                }
    m_book.EraseAllSheet();
    SetFolderChaingingFlag(true);
    {
        FillContext context = MakeFillContext();
        int total = 0;
        for (const Group& group : m_groups.Groups())
            total += group.page->GetGroupInfo().IsEmpty()
                         ? 1
                         : CalcFileCount(group.page->GetGroupInfo().GetGroupData(), context);
        COvTransCallBack progress(context, 0, 100, total);
        const CThumbnailPage::AddCallback callback = [&progress](CThumbnail& entry) { return progress(entry); };
        for (const Group& group : m_groups.Groups()) {
            CThumbnailPage& page = *group.page;
            const CThumbnailGroupInfo info = page.GetGroupInfo();
            if (info.IsEmpty()) {
                page.RemoveAllInvalidThumbnail();
            } else {
                page.RemoveAll();
                page.Add(info.GetGroupData(), QStringLiteral("*.*"), m_settings.folderVisible, callback);
            }
            SortPage(page, context.sortKey, context.ascending, context);
        }
    }
    SetFolderChaingingFlag(false);
    m_book.CreateAllNullPage();
    m_book.RefreshSheets(centre, true, false, 100);
    ShowFileCount();
    ThreadResume();
}

} // namespace trevant
