#include "test_host.h"

#include "model/view_settings.h"
#include "support/registry_key.h"
#include "workers/decode_worker.h"
#include "workers/first_folder.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <pagemodel/thumbnail_page.h>
#include <platform/field_escape.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLoggingCategory>
#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace trevant::test {
namespace {

/// Ends the work of a case, whatever the case left running.
struct Ended
{
    ~Ended() { firstfolder::End(); }
};

firstfolder::Plan PlanFor(const QString& folder, int entries, int threads)
{
    firstfolder::Plan plan;
    plan.folder = folder;
    plan.sortKey = u'f';
    plan.mask = FileKind::kAny;
    plan.entries = entries;
    plan.threads = threads;
    return plan;
}

/// Begins the work ahead on the first `entries` of `folder`, lets the start go on and waits until that work is done.
[[nodiscard]] bool MakeAhead(const QString& folder, int entries, int threads)
{
    firstfolder::Begin(PlanFor(folder, entries, threads));
    firstfolder::Go();
    return support::WaitFor(&firstfolder::IsSettled);
}

/// Fresh entries of `folder` in name order, each with the view's decode size.
std::vector<ThumbnailPtr> FreshEntries(const QString& folder)
{
    CThumbnailPage page;
    page.Add(folder, QStringLiteral("*.*"), false);
    page.Sort(QStringLiteral("f"), true);
    std::vector<ThumbnailPtr> entries = page.Entries();
    for (const ThumbnailPtr& entry : entries)
        entry->SetDecodeSize(kDecodeSize);
    return entries;
}

QByteArray Pixels(CThumbnail& entry)
{
    const std::shared_ptr<const PackedDib> picture = entry.GetThumbnail();
    if (!picture)
        return {};
    return {reinterpret_cast<const char*>(picture->bytes().data()), qsizetype(picture->bytes().size())};
}

/// The thumbnails that a first visit of `folder` makes without any work ahead, in name order.
std::vector<QByteArray> PlainPictures(const QString& folder)
{
    std::vector<QByteArray> pictures;
    for (const ThumbnailPtr& entry : FreshEntries(folder))
        pictures.push_back(Pixels(*entry));
    return pictures;
}

/// Two folders of the same twelve pictures, one for the work ahead and one for a plain first visit: the media database
/// knows neither when their thumbnails are made.
struct TwinFolders
{
    QString plain = support::TestPath(QStringLiteral("plain"));
    QString early = support::TestPath(QStringLiteral("early"));

    TwinFolders()
    {
        MakeColouredPictures(plain, 12, {640, 480});
        MakeColouredPictures(early, 12, {640, 480});
    }
};

bool DatabaseExists()
{
    return QFile::exists(platform::DataFolder() + QStringLiteral("/media.db"));
}

TEST(FirstFolder, PlansOnlyAFolderThatTheStartOpensOnItsFirstSheet)
{
    const QString folder = support::MakeFolder(QStringLiteral("start"));
    const QString other = support::MakeFolder(QStringLiteral("other"));
    const QString disk = QStringLiteral("HddPIN\\FolderInfo");
    const QString pane = QStringLiteral("OvFolder\\FolderInfo");
    const CRegistryKey view(keys::kCubeview);
    struct Case
    {
        const char* what;
        std::function<void()> set;
        bool planned;
    };
    const Case cases[] = {
        {"nothing set", [] {}, false},
        {"the folder", [] {}, true},
        {"a missing folder",
         [&] { CMWriteProfileString(disk, QStringLiteral("OpenFolder"), folder + QStringLiteral("/gone")); }, false},
        {"two folders",
         [&] {
             CMWriteProfileString(disk, QStringLiteral("OpenFolder"),
                                  platform::EscapeField(folder) + u'|' + platform::EscapeField(other));
         },
         false},
        {"the desktop",
         [&] { CMWriteProfileString(disk, QStringLiteral("OpenFolder"), QStringLiteral("**Desktop**")); }, false},
        {"the disk tree current", [&] { CMWriteProfileString(pane, QStringLiteral("CurrentTree"), "Explorer"); }, true},
        {"another tree current", [&] { CMWriteProfileString(pane, QStringLiteral("CurrentTree"), "Favorites"); },
         false},
        {"the focus view", [&] { view.SetDword(QStringLiteral("Mode"), 5); }, false},
        {"the file list", [&] { view.SetDword(QStringLiteral("Mode"), 3); }, true},
        {"shooting dates",
         [&] {
             view.SetDword(QStringLiteral("SortType"), 11);
             view.SetDword(QStringLiteral("UseDateTimeOriginal"), 1);
         },
         false},
        {"file dates", [&] { view.SetDword(QStringLiteral("SortType"), 12); }, true},
        {"a removable volume", [&] { qputenv("PICTAVO_CARDS", folder.toUtf8()); }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case from the same ground: the folder set, the grid, sorted by name.
        qunsetenv("PICTAVO_CARDS");
        CMWriteProfileString(disk, QStringLiteral("OpenFolder"), i > 0 ? platform::EscapeField(folder) : QString());
        CMWriteProfileString(pane, QStringLiteral("CurrentTree"), QString());
        view.SetDword(QStringLiteral("Mode"), 1);
        view.SetDword(QStringLiteral("SortType"), 17);
        view.SetDword(QStringLiteral("UseDateTimeOriginal"), 0);
        cases[i].set();
        const std::optional<firstfolder::Plan> plan = firstfolder::PlanFromSettings();
        EXPECT_EQ(plan.has_value(), cases[i].planned) << cases[i].what;
        if (!plan)
            continue;
        EXPECT_EQ(plan->folder, folder) << cases[i].what;
        EXPECT_GT(plan->entries, 0);
        EXPECT_GE(plan->threads, 1);
    }
    qunsetenv("PICTAVO_CARDS");

    CMWriteProfileString(disk, QStringLiteral("OpenFolder"), platform::EscapeField(folder));
    view.SetDword(QStringLiteral("SortType"), 12);
    view.SetDword(QStringLiteral("FilterType"), 0);
    const std::optional<firstfolder::Plan> dated = firstfolder::PlanFromSettings();
    ASSERT_TRUE(dated);
    EXPECT_EQ(dated->sortKey, QChar(u'd'));
    EXPECT_FALSE(dated->ascending);
    EXPECT_EQ(dated->mask, uint32_t(FileKind::kJpeg));
}

TEST(FirstFolder, TheViewTakesOverWhatWasMadeAndGetsTheSamePixels)
{
    const Ended ended;
    const TwinFolders twins;
    const QString& plainFolder = twins.plain;
    const QString& folder = twins.early;
    const std::vector<QByteArray> plain = PlainPictures(plainFolder);
    ASSERT_EQ(plain.size(), 12U);
    EXPECT_NE(plain.front(), plain.back());

    ASSERT_TRUE(MakeAhead(folder, 8, 3));
    const std::vector<ThumbnailPtr> entries = FreshEntries(folder);
    ASSERT_EQ(entries.size(), 12U);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(firstfolder::TakeOver(*entries[i]), i < 8) << i;
        EXPECT_EQ(Pixels(*entries[i]), plain[i]) << i;
        EXPECT_FALSE(firstfolder::TakeOver(*entries[i])) << "taken once";
    }
}

TEST(FirstFolder, MoreMakersOnceTheViewIsReadyMakeTheSamePicturesAndStopWithTheWork)
{
    const Ended ended;
    const TwinFolders twins;
    const QString& plainFolder = twins.plain;
    const QString& folder = twins.early;

    // Added before the start goes on, the makers wait with the others; a start that ends there stores nothing.
    firstfolder::Begin(PlanFor(folder, 8, 1));
    firstfolder::Reinforce();
    firstfolder::End();
    EXPECT_FALSE(DatabaseExists());
    const std::vector<QByteArray> plain = PlainPictures(plainFolder);

    // Added while the one maker works, they make the first sheet's pictures and nothing beyond it, as it would.
    firstfolder::Begin(PlanFor(folder, 8, 1));
    firstfolder::Go();
    firstfolder::Reinforce();
    ASSERT_TRUE(support::WaitFor(&firstfolder::IsSettled));
    const std::vector<ThumbnailPtr> entries = FreshEntries(folder);
    ASSERT_EQ(entries.size(), 12U);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(firstfolder::TakeOver(*entries[i]), i < 8) << i;
        EXPECT_EQ(Pixels(*entries[i]), plain[i]) << i;
    }
    firstfolder::End();

    // Added after the view's decoding has begun, none is made.
    firstfolder::Begin(PlanFor(folder, 8, 1));
    firstfolder::Yield();
    firstfolder::Reinforce();
    firstfolder::Go();
    ASSERT_TRUE(support::WaitFor(&firstfolder::IsSettled));
    for (const ThumbnailPtr& entry : FreshEntries(folder))
        EXPECT_FALSE(firstfolder::TakeOver(*entry));
}

TEST(FirstFolder, ADecodeWorkerBesideTheMakersDeliversWhatItDeliversWithout)
{
    const Ended ended;
    const QString plainFolder = support::TestPath(QStringLiteral("plain"));
    MakeColouredPictures(plainFolder, 24, {640, 480});
    const std::vector<QByteArray> plain = PlainPictures(plainFolder);
    for (const int threads : {1, 4}) {
        // A folder of its own each time, which the media database does not know yet.
        const QString folder = support::TestPath(QStringLiteral("early%1").arg(threads));
        MakeColouredPictures(folder, 24, {640, 480});
        // The view's worker starts at once, so that its jobs meet pictures waiting, being made and made.
        firstfolder::Begin(PlanFor(folder, 16, 3));
        firstfolder::Go();
        const std::vector<ThumbnailPtr> entries = FreshEntries(folder);
        WorkPool pool(threads);
        std::mutex mutex;
        std::vector<DecodedFrame> delivered;
        CDecodeWorker worker(pool, kDecodeSize, [&](DecodedFrame frame) {
            std::lock_guard lock(mutex);
            delivered.push_back(std::move(frame));
        });
        worker.DecodeAhead({entries.begin(), entries.begin() + 8});
        std::vector<CDecodeWorker::Item> items;
        for (size_t i = 0; i < entries.size(); ++i)
            items.push_back({entries[i], uint32_t(i + 1)});
        worker.SetQueue(std::move(items));
        firstfolder::Yield();
        worker.Start();
        ASSERT_TRUE(support::WaitFor([&] {
            std::lock_guard lock(mutex);
            return delivered.size() == entries.size();
        }));
        worker.Stop();
        ASSERT_TRUE(support::WaitFor(&firstfolder::IsSettled));
        for (size_t i = 0; i < delivered.size(); ++i) {
            EXPECT_EQ(delivered[i].frameId, uint32_t(i + 1)) << "queue order";
            const QBIMAGE& image = delivered[i].record->GetImage();
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(image.pDib.data()), qsizetype(image.pDib.size())),
                      plain[i])
                << i << " on " << threads << " threads";
        }
        // Each picture was taken over or left to the worker, never kept for a second taker.
        for (const ThumbnailPtr& entry : FreshEntries(folder))
            EXPECT_FALSE(firstfolder::TakeOver(*entry));
        firstfolder::End();
    }
}

TEST(FirstFolder, NothingIsStoredBeforeTheStartGoesOnOrForAnotherFolder)
{
    const Ended ended;
    const QString folder = support::TestPath(QStringLiteral("early"));
    MakeColouredPictures(folder, 6, {320, 240});

    // A start that ends before its checks are passed, as a second instance does.
    firstfolder::Begin(PlanFor(folder, 6, 2));
    firstfolder::End();
    EXPECT_FALSE(DatabaseExists());

    // The view asks for another folder first: nothing more is made, and nothing is taken over.
    firstfolder::Begin(PlanFor(folder, 6, 2));
    firstfolder::Asked({support::MakeFolder(QStringLiteral("other"))});
    firstfolder::Go();
    ASSERT_TRUE(support::WaitFor(&firstfolder::IsSettled));
    for (const ThumbnailPtr& entry : FreshEntries(folder))
        EXPECT_FALSE(firstfolder::TakeOver(*entry));
    firstfolder::End();
    EXPECT_FALSE(DatabaseExists());

    // Asked for the folder itself, the work goes on; a second request stops it.
    firstfolder::Begin(PlanFor(folder, 6, 2));
    firstfolder::Asked({folder + u'/'});
    firstfolder::Go();
    ASSERT_TRUE(support::WaitFor(&firstfolder::IsSettled));
    firstfolder::Asked({folder});
    for (const ThumbnailPtr& entry : FreshEntries(folder))
        EXPECT_FALSE(firstfolder::TakeOver(*entry));
    firstfolder::End();
    EXPECT_TRUE(DatabaseExists());
}

TEST(FirstFolder, TheViewShowsTheFirstFolderAsWithoutTheWorkAhead)
{
    const Ended ended;
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 45, {320, 240});
    QImage shown[2];
    // With the work ahead first, while the media database knows none of the pictures; the second visit takes them from
    // there, which shows the same.
    for (const bool ahead : {true, false}) {
        if (ahead) {
            firstfolder::Begin(PlanFor(folder, 40, 3));
            firstfolder::Go();
        }
        ViewHost host({900, 640});
        ASSERT_TRUE(host.ShowFolder(folder));
        host.view().Device().Update();
        shown[ahead] = host.pane().grab(host.pane().rect().adjusted(2, 2, -2, -2)).toImage();
        if (ahead) {
            // The view took every picture that was made: none is left for another taker.
            for (const ThumbnailPtr& entry : FreshEntries(folder))
                EXPECT_FALSE(firstfolder::TakeOver(*entry));
        }
        firstfolder::End();
    }
    support::KeepScreenshot(shown[1], QStringLiteral("trevant-first-folder-ahead"));
    EXPECT_EQ(shown[0], shown[1]);
}

/// Calls `seen` for each event of one type that reaches `watched`, before the object's own filters see it.
class EventWatch : public QObject
{
public:
    EventWatch(QObject& watched, QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen))
    {
        watched.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

/// The pictures of the centre sheet, or of the sheets beside it, that the view has decoded, and how many they hold.
std::pair<int, int> Decoded(View& view, bool centre)
{
    int decoded = 0;
    int total = 0;
    const OvCGPageList& sheets = view.Book().Slots();
    for (int slot = 0; slot < sheets.Size(); ++slot)
        if (const CThumbnailPage* page = sheets.PageAt(slot); page && (page == view.Book().CentrePage()) == centre)
            for (const ThumbnailPtr& copy : page->Entries()) {
                ++total;
                decoded += copy->GetAlias() && view.IsFrameDecoded(*copy->GetAlias());
            }
    return {decoded, total};
}

TEST(FirstFolder, TheOtherSheetsWaitUntilTheSheetMadeAheadIsShown)
{
    const Ended ended;
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 120, {320, 240});
    ASSERT_TRUE(MakeAhead(folder, 40, 3));
    ViewHost host({900, 640}, 4);
    View& view = host.view();
    // The other sheets' pictures that are decoded at the first drawing of the pane once the centre sheet's are all in.
    std::optional<std::pair<int, int>> others;
    const EventWatch watch(host.pane(), QEvent::Paint, [&] {
        const auto [decoded, total] = Decoded(view, true);
        if (!others && total > 0 && decoded == total)
            others = Decoded(view, false);
    });
    ASSERT_TRUE(host.ShowFolder(folder));
    ASSERT_TRUE(others);
    ASSERT_GT(others->second, 0);
    EXPECT_EQ(others->first, 0);
    // Then they are decoded, as they would be without the pause.
    const auto [decoded, total] = Decoded(view, false);
    EXPECT_EQ(decoded, total);
}

/// The texts of the decode trace, which is on while one of these lives; other messages go on as before.
class DecodeTrace
{
public:
    DecodeTrace()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pictavo.trevant.decode.debug=true"));
        const std::lock_guard lock(s_mutex);
        s_texts.clear();
        s_before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            std::unique_lock lock(s_mutex);
            if (context.category && std::strcmp(context.category, "pictavo.trevant.decode") == 0) {
                s_texts.push_back(text);
            } else if (const QtMessageHandler before = s_before) {
                lock.unlock();
                before(type, context, text);
            }
        });
    }
    ~DecodeTrace()
    {
        qInstallMessageHandler(s_before);
        QLoggingCategory::setFilterRules(QStringLiteral("pictavo.trevant.decode.debug=false"));
    }
    DecodeTrace(const DecodeTrace&) = delete;
    DecodeTrace& operator=(const DecodeTrace&) = delete;

    static bool Has(const QString& start)
    {
        const std::lock_guard lock(s_mutex);
        return std::any_of(s_texts.begin(), s_texts.end(), [&](const QString& text) { return text.startsWith(start); });
    }

private:
    static inline std::mutex s_mutex;
    static inline std::vector<QString> s_texts;
    static inline QtMessageHandler s_before = nullptr;
};

TEST(FirstFolder, TheSheetMadeAheadIsDrawnInTheTurnThatBringsItsLastPicture)
{
    const Ended ended;
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 60, {320, 240});
    ASSERT_TRUE(MakeAhead(folder, 40, 3));
    ViewHost host({900, 640}, 4);
    View& view = host.view();
    const DecodeTrace trace;
    // The turns of the event loop that began with the centre sheet's pictures all in and the sheet not yet drawn.
    int turns = 0;
    const EventWatch watch(*QCoreApplication::instance(), QEvent::Timer, [&] {
        const auto [decoded, total] = Decoded(view, true);
        turns += total > 0 && decoded == total && !DecodeTrace::Has(QStringLiteral("centre sheet shown"));
    });
    ASSERT_TRUE(host.ShowFolder(folder));
    ASSERT_TRUE(DecodeTrace::Has(QStringLiteral("centre sheet shown")));
    EXPECT_EQ(turns, 0);
}

} // namespace
} // namespace trevant::test
