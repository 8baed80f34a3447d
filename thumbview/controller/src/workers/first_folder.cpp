#include "workers/first_folder.h"

#include "model/folder_fill.h"
#include "model/sort_filter.h"
#include "model/view_settings.h"
#include "scene/frame_records.h"
#include "support/registry_key.h"
#include "workers/decode_control.h"

#include <cmlib/disks.h>
#include <cmlib/profile.h>
#include <controller/first_folder.h>
#include <interfaces/source_plugin.h>
#include <pagemodel/cubevault.h>
#include <pagemodel/file_system.h>
#include <pagemodel/thumbnail_page.h>
#include <platform/field_escape.h>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace trevant::firstfolder {

namespace {

/// The title of the hard-disk tree, which the folder pane shows first when no other tree was current.
constexpr char kDiskTree[] = "Explorer";
/// The frames of a sheet in a full-HD window at the middle thumbnail size: how many of the first sheet's entries are
/// made, at most, before the view knows its grid.
constexpr int kLikelySheetFrames = 40;
constexpr uint32_t kCancelled = 1223;

/// The stored view modes that open a folder on its first sheet: none stored yet, the grid and the two lists.
bool OpensOnFirstSheet(uint32_t stored)
{
    return stored == 0 || stored == 1 || stored == 3 || stored == 4;
}

/// Half the cores that this process may run on: the other half are left to the start's own work until the view is made.
int MakerCount()
{
    return std::max(1, QThread::idealThreadCount() / 2);
}

/// Three in four of the cores, once the view is made: the rest are left to the user-interface thread and the renderer,
/// which take the first sheet to the screen meanwhile and would otherwise wait for cores behind the last pictures.
int ReinforcedCount()
{
    return std::max(MakerCount(), QThread::idealThreadCount() * 3 / 4);
}

enum class Status {
    Queued,
    Running,
    Made,
    Taken,
};

struct Item
{
    ThumbnailPtr entry;
    int position = 0;
    Status status = Status::Queued;
};

struct Work
{
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Plan> plan;
    bool begun = false;
    /// The folder is listed and `items` stay as they are from then on.
    bool listed = false;
    bool go = false;
    /// The pictures may be made: the database is in use.
    bool open = false;
    /// No picture is begun any more.
    bool closed = false;
    /// What is made is dropped instead of kept.
    bool dropped = false;
    /// The view's first request, while the plan is still being made.
    std::optional<QStringList> asked;
    /// Whether a taker may find anything: the many decodes of the view after its first folder look only here.
    std::atomic<bool> live = false;
    int limit = 0;
    std::vector<Item> items;
    std::unordered_map<QString, size_t> byPath;
    std::thread master;
    /// The makers that `Reinforce` added; the master joins them before the database's use ends.
    std::vector<std::thread> helpers;
    bool reinforced = false;

    ~Work()
    {
        {
            const std::lock_guard lock(mutex);
            closed = dropped = true;
        }
        changed.notify_all();
        if (master.joinable())
            master.join();
    }
};

Work& TheWork()
{
    static Work work;
    return work;
}

bool IsClosed(Work& work)
{
    const std::lock_guard lock(work.mutex);
    return work.closed;
}

/// Whether a request for these folders shows the plan's folder alone; with the lock held.
bool IsThePlannedFolder(const Work& work, const QStringList& folders)
{
    return work.plan && folders.size() == 1 && FolderText(folders.front()) == FolderText(work.plan->folder);
}

/// Drops what was made and begins nothing more; with the lock held.
void ForgetLocked(Work& work)
{
    work.closed = work.dropped = true;
    work.live = false;
    for (Item& item : work.items)
        if (item.status == Status::Made || item.status == Status::Queued) {
            item.status = Status::Taken;
            item.entry.reset();
        }
}

/// The folder's entries in the view's order, and of them the pictures that its first sheets show.
std::vector<Item> ListPictures(Work& work, const Plan& plan)
{
    std::vector<Item> items;
    CThumbnailPage page;
    const CThumbnailPage::AddCallback stopIfClosed = [&work](CThumbnail&) -> uint32_t {
        return IsClosed(work) ? kCancelled : 0;
    };
    if (page.Add(plan.folder, QStringLiteral("*.*"), plan.folderVisible, stopIfClosed) != 0 || IsClosed(work))
        return items;
    FillContext context;
    context.shouldContinue = [&work] { return !IsClosed(work); };
    SortPage(page, plan.sortKey, plan.ascending, context);
    CThumbnailPage shown;
    if (page.GetPage(0, plan.entries, shown, plan.mask, true) != 0)
        return items;
    int position = 0;
    for (const ThumbnailPtr& copy : shown.Entries()) {
        if (ThumbnailPtr real = copy->GetAlias(); real && TurnOf(real) == Turn::Picture)
            items.push_back({std::move(real), position});
        ++position;
    }
    return items;
}

/// Makes the pictures one after the other, each next in the view's order, until none is left or the work closes.
void MakePictures(Work& work)
{
    for (;;) {
        Item* item = nullptr;
        ThumbnailPtr entry;
        {
            std::unique_lock lock(work.mutex);
            work.changed.wait(lock, [&work] { return work.open || work.closed; });
            if (work.closed)
                return;
            const auto next = std::find_if(work.items.begin(), work.items.end(), [&work](const Item& candidate) {
                return candidate.status == Status::Queued && candidate.position < work.limit;
            });
            if (next == work.items.end())
                return;
            item = &*next;
            item->status = Status::Running;
            entry = item->entry;
        }
        // What a decode job of the view asks of the entry, so that the view finds all of it made.
        entry->SetDecodeSize(kDecodeSize);
        CFrameImageBuilder(*entry, fib::kDecodedFrame, kDecodeSize).GetImage();
        entry->IsExif();
        {
            const std::lock_guard lock(work.mutex);
            item->status = work.dropped ? Status::Taken : Status::Made;
            if (work.dropped)
                item->entry.reset();
        }
        work.changed.notify_all();
    }
}

void RunMaster(Work& work, const std::function<std::optional<Plan>()>& planned, int threads)
{
    // The threads are made first, while the start has loaded few libraries yet: a thread that is made while another
    // loads one waits for that.
    std::vector<std::thread> makers;
    for (int i = 1; i < threads; ++i)
        makers.emplace_back([&work] { MakePictures(work); });
    const std::optional<Plan> plan = planned();
    std::vector<Item> items;
    {
        const std::lock_guard lock(work.mutex);
        if (plan && !work.closed) {
            work.plan = plan;
            work.limit = std::min(work.limit, plan->entries);
            if (work.asked && !IsThePlannedFolder(work, *work.asked))
                ForgetLocked(work);
        } else {
            work.closed = true;
        }
    }
    if (plan)
        items = ListPictures(work, *plan);
    bool open = false;
    {
        std::unique_lock lock(work.mutex);
        if (!work.dropped)
            work.items = std::move(items);
        for (size_t i = 0; i < work.items.size(); ++i)
            work.byPath.emplace(work.items[i].entry->GetFullPath(), i);
        work.listed = true;
        work.changed.wait(lock, [&work] { return work.go || work.closed; });
        open = !work.closed && !work.items.empty();
    }
    // One use of the database for all the pictures, held until the view's own decoding has begun, so that the database
    // is opened once.
    if (open && FAILED(CubevaultInitialize()))
        open = false;
    {
        const std::lock_guard lock(work.mutex);
        work.open = open;
        if (!open)
            work.closed = true;
    }
    work.changed.notify_all();
    if (open)
        MakePictures(work);
    for (std::thread& maker : makers)
        maker.join();
    const auto joinHelpers = [&work] {
        // Once the work is closed no helper is added, so the list stays as it is.
        for (std::thread& helper : work.helpers)
            helper.join();
        work.helpers.clear();
    };
    if (!open) {
        joinHelpers();
        return;
    }
    {
        std::unique_lock lock(work.mutex);
        work.changed.wait(lock, [&work] { return work.closed; });
    }
    joinHelpers();
    CubevaultFinalize();
}

void Start(std::function<std::optional<Plan>()> planned, int threads)
{
    Work& work = TheWork();
    const std::lock_guard lock(work.mutex);
    if (work.begun)
        return;
    work.begun = true;
    work.live = true;
    work.limit = std::numeric_limits<int>::max();
    work.master = std::thread([&work, planned = std::move(planned), threads] { RunMaster(work, planned, threads); });
}

} // namespace

std::optional<Plan> PlanFromSettings()
{
    const QString tree = CMGetProfileString(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("CurrentTree"));
    if (!tree.isEmpty() && tree != QLatin1String(kDiskTree))
        return std::nullopt;
    const QString open = CMGetProfileString(QStringLiteral("HddPIN\\FolderInfo"), QStringLiteral("OpenFolder"));
    if (open.isEmpty() || open.contains(kFolderSeparator))
        return std::nullopt;
    Plan plan;
    plan.folder = platform::UnescapeField(open);
    FindRecord find;
    if (!plan.folder.startsWith(u'/') || !IsValidPath(plan.folder, &find) || find.type != FindRecord::Type::Folder)
        return std::nullopt;
    // A removable, optical or remote volume is left to the view alone, which reads it once.
    if (!CMTLIsFixedDrive(plan.folder))
        return std::nullopt;
    const CRegistryKey view(keys::kCubeview);
    if (!OpensOnFirstSheet(view.GetDword(QStringLiteral("Mode"), 0)))
        return std::nullopt;
    uint32_t sort = view.GetDword(QStringLiteral("SortType"), sortkind::kDefault);
    if (sort < sortkind::kUnsorted || sort > sortkind::kLast)
        sort = sortkind::kDefault;
    plan.sortKey = SortLetter(sort, view.GetDword(QStringLiteral("UseDateTimeOriginal"), 0) != 0, &plan.ascending);
    // Sorting by shooting date reads every file of the folder: that reading is the view's alone.
    if (plan.sortKey == u't')
        return std::nullopt;
    plan.folderVisible = view.GetDword(QStringLiteral("FolderVisible"), 0) != 0;
    plan.mask = MaskOfStoredFilter(view.GetDword(QStringLiteral("FilterType"), 5));
    plan.entries = kLikelySheetFrames;
    plan.threads = MakerCount();
    return plan;
}

void Begin(Plan plan)
{
    const int threads = plan.threads;
    Start([plan = std::move(plan)]() -> std::optional<Plan> { return plan; }, threads);
}

void BeginFromSettings()
{
    Start(&PlanFromSettings, MakerCount());
}

void Go()
{
    Work& work = TheWork();
    {
        const std::lock_guard lock(work.mutex);
        work.go = true;
    }
    work.changed.notify_all();
}

void End()
{
    Work& work = TheWork();
    {
        const std::lock_guard lock(work.mutex);
        ForgetLocked(work);
    }
    work.changed.notify_all();
    if (work.master.joinable())
        work.master.join();
    const std::lock_guard lock(work.mutex);
    work.plan.reset();
    work.begun = work.listed = work.go = work.open = work.closed = work.dropped = work.reinforced = false;
    work.asked.reset();
    work.items.clear();
    work.byPath.clear();
}

bool TakeOver(CThumbnail& real)
{
    Work& work = TheWork();
    if (!work.live)
        return false;
    ThumbnailPtr made;
    {
        std::unique_lock lock(work.mutex);
        if (!work.begun || work.dropped)
            return false;
        // An entry's own lock may be taken under this one, never the other way round.
        const QString path = real.GetFullPath();
        if (!work.listed) {
            // The view is ahead of the listing: it makes every picture itself.
            work.closed = true;
            lock.unlock();
            work.changed.notify_all();
            return false;
        }
        const auto found = work.byPath.find(path);
        if (found == work.byPath.end())
            return false;
        Item& item = work.items[found->second];
        work.changed.wait(lock, [&item] { return item.status != Status::Running; });
        const bool ready = item.status == Status::Made;
        item.status = Status::Taken;
        made = std::move(item.entry);
        if (!ready)
            return false;
    }
    return real.TakeOver(*made);
}

void Reinforce()
{
    Work& work = TheWork();
    const std::lock_guard lock(work.mutex);
    if (!work.begun || work.closed || work.reinforced)
        return;
    work.reinforced = true;
    for (int i = MakerCount(); i < ReinforcedCount(); ++i)
        work.helpers.emplace_back([&work] { MakePictures(work); });
}

void Limit(int entries)
{
    Work& work = TheWork();
    const std::lock_guard lock(work.mutex);
    if (work.begun)
        work.limit = std::min(work.limit, std::max(0, entries));
}

void Yield()
{
    Work& work = TheWork();
    {
        const std::lock_guard lock(work.mutex);
        if (!work.begun)
            return;
        work.closed = true;
    }
    work.changed.notify_all();
}

void Asked(const QStringList& folders)
{
    Work& work = TheWork();
    {
        const std::lock_guard lock(work.mutex);
        if (!work.begun)
            return;
        const bool first = !work.asked;
        work.asked = folders;
        // Before the plan is made, its folder is compared once it is known.
        if (first && (!work.plan || IsThePlannedFolder(work, folders)))
            return;
        ForgetLocked(work);
    }
    work.changed.notify_all();
}

void Forget()
{
    Work& work = TheWork();
    {
        const std::lock_guard lock(work.mutex);
        if (!work.begun)
            return;
        ForgetLocked(work);
    }
    work.changed.notify_all();
}

bool IsSettled()
{
    Work& work = TheWork();
    const std::lock_guard lock(work.mutex);
    if (!work.begun)
        return true;
    if (!work.listed && !work.closed)
        return false;
    if (!work.open && !work.closed)
        return false;
    return std::none_of(work.items.begin(), work.items.end(), [&work](const Item& item) {
        return item.status == Status::Running ||
               (!work.closed && item.status == Status::Queued && item.position < work.limit);
    });
}

} // namespace trevant::firstfolder

namespace trevant {

FirstFolderAhead::FirstFolderAhead()
{
    firstfolder::BeginFromSettings();
}

FirstFolderAhead::~FirstFolderAhead()
{
    firstfolder::End();
}

void FirstFolderAhead::Go()
{
    firstfolder::Go();
}

} // namespace trevant
