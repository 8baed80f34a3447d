#include "test_host.h"

#include "support/registry_key.h"
#include "workers/decode_worker.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <numeric>
#include <thread>

namespace trevant::test {
namespace {

QString ChangeFolderText(const QString& folder)
{
    return QStringLiteral("0|Explorer|1|%1|1||").arg(platform::EscapeField(folder));
}

TEST(Workers, QuickFolderChangesEndOnTheLastFolder)
{
    QStringList folders;
    for (int f = 0; f < 20; ++f) {
        folders << support::MakeFolder(QStringLiteral("folder%1").arg(f));
        for (int i = 0; i < 40; ++i)
            support::WriteFile(folders.back() + QStringLiteral("/f%1.jpg").arg(i), QByteArray(64, char('a' + f)));
    }
    ViewHost host;
    for (const QString& folder : folders)
        host.SendBlock(OVCD_CHANGE_FOLDER, ChangeFolderText(folder));
    ASSERT_TRUE(support::WaitFor([&] {
        return host.view().Groups().Count() == 1 &&
               host.view().Groups().Page(0)->GetGroupInfo().GetGroupData() == folders.back() + u'/' &&
               host.view().Book().IsPageListEnabled();
    }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(host.view().Groups().Page(0)->Count(), 40);
    const CRegistryKey key(keys::kCubeview);
    EXPECT_EQ(key.GetDword(QStringLiteral("Busy"), 9), 0U);
    EXPECT_EQ(key.GetDword(QStringLiteral("ChangeFolder"), 9), 0U);
}

TEST(Workers, ClosingDuringAScanIsClean)
{
    const QString big = support::MakeFolder(QStringLiteral("big"));
    for (int i = 0; i < 3000; ++i)
        support::WriteFile(big + QStringLiteral("/f%1.jpg").arg(i), QByteArray(32, 'x'));
    for (int round = 0; round < 3; ++round) {
        ViewHost host;
        host.SendBlock(OVCD_CHANGE_FOLDER, ChangeFolderText(big));
        ASSERT_TRUE(support::WaitFor([&] { return host.view().IsChangingFolder() || host.view().IsDecoding(); }));
    }
    EXPECT_EQ(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Busy"), 9), 0U);
}

TEST(Workers, AResizeDuringAScanLetsItGoOn)
{
    QString folders[2];
    for (int k = 0; k < 2; ++k) {
        folders[k] = support::MakeFolder(QStringLiteral("big%1").arg(k));
        for (int i = 0; i < 3000; ++i)
            support::WriteFile(folders[k] + QStringLiteral("/f%1.jpg").arg(i), QByteArray(32, 'x'));
    }
    ViewHost host;
    // The scan of a folder may begin and end within one batch of events, on a fast machine or once this thread has
    // been held up by a loaded one: the two folders are asked for in turn until a scan is seen under way.
    bool scanning = false;
    for (int attempt = 0; attempt < 10 && !scanning; ++attempt) {
        host.SendBlock(OVCD_CHANGE_FOLDER, ChangeFolderText(folders[attempt % 2]));
        QElapsedTimer clock;
        clock.start();
        while (!(scanning = host.view().IsChangingFolder()) && clock.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!scanning) {
            ASSERT_TRUE(host.WaitIdle());
        }
    }
    ASSERT_TRUE(scanning) << "no scan was seen under way in ten changes of the folder";
    host.pane().resize(700, 500);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().IsPageListEnabled(); }));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(host.view().Groups().Count(), 1);
    EXPECT_EQ(host.view().Groups().Page(0)->Count(), 3000);
    EXPECT_EQ(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("ChangeFolder"), 9), 0U);
}

TEST(Workers, AFolderFilledJustAsTheWorkersAreSuspendedIsShown)
{
    // The workers are suspended while the view rebuilds its sheets: a resize of the pane, a sort. A suspension that
    // comes after the change has looked for the last time whether it goes on finds the folder filled already; it is
    // shown all the same, as the change would show it without the suspension.
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 3);
    struct Suspension
    {
        const char* what;
        std::function<void(ViewHost&)> run;
    };
    const Suspension suspensions[] = {
        {"a resize of the pane", [](ViewHost& host) { host.pane().resize(760, 540); }},
        {"a sort",
         [](ViewHost& host) {
             int64_t result = 0;
             host.view().OnTransfer({OVM_BROWSER_SORT, int64_t(host.mainPort()), 12}, &result);
         }},
    };
    for (const Suspension& suspension : suspensions) {
        SCOPED_TRACE(suspension.what);
        ViewHost host;
        View& view = host.view();
        ASSERT_TRUE(host.WaitIdle());
        // The change waits at its last step until the suspension has asked it to stop.
        std::atomic<bool> filled = false;
        std::atomic<bool> stopped = false;
        view.SetBeforeFolderDelivery([&] {
            filled = true;
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (view.IsContinueChangeFolder() && std::chrono::steady_clock::now() < limit)
                std::this_thread::yield();
            stopped = !view.IsContinueChangeFolder();
        });
        host.SendBlock(OVCD_CHANGE_FOLDER, ChangeFolderText(folder));
        ASSERT_TRUE(support::WaitFor([&] { return filled.load(); }));
        view.SetBeforeFolderDelivery({});
        suspension.run(host);
        // The sheet of the three pictures, each decoded, as the change would show it without the suspension.
        const auto shown = [&] {
            const CThumbnailPage* centre = view.Book().CentrePage();
            if (!centre || centre->Entries().size() != 3)
                return false;
            for (const ThumbnailPtr& copy : centre->Entries())
                if (!view.IsFrameDecoded(*copy->GetAlias()))
                    return false;
            return true;
        };
        EXPECT_TRUE(support::WaitFor(shown));
        EXPECT_TRUE(stopped) << "the change was not asked to stop";
        ASSERT_TRUE(host.WaitIdle());
        EXPECT_TRUE(shown());
        ASSERT_EQ(view.Groups().Count(), 1);
        EXPECT_EQ(view.Groups().Page(0)->Count(), 3);
        EXPECT_TRUE(host.status.fileCount.contains(QStringLiteral("3"))) << host.status.fileCount.toStdString();
        EXPECT_FALSE(view.IsCGLock());
        EXPECT_EQ(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("ChangeFolder"), 9), 0U);
    }
}

TEST(Workers, OneThreadDrawsWhatAllCoresDraw)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 45, {120, 90});
    QImage pictures[2];
    for (int threads : {1, 0}) {
        ViewHost host({900, 640}, threads);
        // The pointer, wherever an earlier case left it, stays off the pane: a slider or button under it lights up
        // once the window system reports it there, which one grab may catch and the other not.
        const QRect screen = host.pane().screen()->geometry();
        for (const QPoint corner : {screen.bottomRight(), screen.bottomLeft(), screen.topRight(), screen.topLeft()})
            if (!host.pane().frameGeometry().adjusted(-1, -1, 1, 1).contains(corner)) {
                QCursor::setPos(corner);
                break;
            }
        ASSERT_TRUE(host.ShowFolder(folder));
        host.view().Device().Update();
        // Without the rim, which shows whether the pane has the keyboard focus: the window manager may give it to
        // either window.
        pictures[threads == 0] = host.pane().grab(host.pane().rect().adjusted(2, 2, -2, -2)).toImage();
    }
    support::KeepScreenshot(pictures[1], QStringLiteral("trevant-all-cores"));
    EXPECT_EQ(pictures[0], pictures[1]);
}

TEST(Workers, EveryThumbnailOfASubfolderIsDrawnAfterTheDecoderRestarts)
{
    // Opening a subfolder restarts the decoder while it works on the new sheets; frames that it had handed over by
    // then belong to the new folder and must not be dropped.
    CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("FolderVisible"), 1);
    const QString top = support::TestPath(QStringLiteral("top"));
    for (const char* name : {"a", "b", "c"})
        MakeColouredPictures(top + u'/' + QLatin1String(name), 60, {200, 150});
    ViewHost host({1000, 720}, 2);
    View& view = host.view();
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(host.ShowFolder(top));
        const CThumbnailPage* centre = view.Book().CentrePage();
        ASSERT_TRUE(centre);
        ASSERT_EQ(centre->Entries().size(), 3U);
        const ThumbnailPtr folder = centre->Entries()[size_t(round % 3)];
        ASSERT_TRUE(view.GotoSubFolder(const_cast<CThumbnailPage*>(centre), folder.get()));
        ASSERT_TRUE(host.WaitIdle());
        const CThumbnailPage* shown = view.Book().CentrePage();
        ASSERT_TRUE(shown);
        ASSERT_FALSE(shown->Entries().empty());
        int missing = 0;
        for (const ThumbnailPtr& copy : shown->Entries())
            missing += !view.IsFrameDecoded(*copy->GetAlias());
        EXPECT_EQ(missing, 0) << "round " << round;
    }
}

/// The pictures that a worker of `threads` threads delivers for fresh entries of `folder`, in delivery order, after
/// the decoding of the first `ahead` of them was begun ahead, and with `forget` dropped again.
std::vector<QByteArray> DeliveredPictures(const QString& folder, size_t ahead, int threads, bool forget)
{
    CThumbnailPage page;
    page.Add(folder, QStringLiteral("*.*"), false);
    const std::vector<ThumbnailPtr> entries = page.Entries();
    WorkPool pool(threads);
    std::mutex mutex;
    std::vector<DecodedFrame> delivered;
    CDecodeWorker worker(pool, kDecodeSize, [&](DecodedFrame frame) {
        std::lock_guard lock(mutex);
        delivered.push_back(std::move(frame));
    });
    worker.DecodeAhead({entries.begin(), entries.begin() + std::ptrdiff_t(std::min(ahead, entries.size()))});
    if (forget)
        worker.ForgetAhead();
    std::vector<CDecodeWorker::Item> items;
    for (size_t i = 0; i < entries.size(); ++i)
        items.push_back({entries[i], uint32_t(i + 1)});
    worker.SetQueue(std::move(items));
    worker.Start();
    const bool all = support::WaitFor([&] {
        std::lock_guard lock(mutex);
        return delivered.size() == entries.size();
    });
    worker.Stop();
    std::vector<QByteArray> pictures;
    if (!all)
        return pictures;
    for (const DecodedFrame& frame : delivered) {
        EXPECT_EQ(frame.frameId, uint32_t(pictures.size() + 1)) << "queue order";
        const QBIMAGE& image = frame.record->GetImage();
        pictures.emplace_back(reinterpret_cast<const char*>(image.pDib.data()), qsizetype(image.pDib.size()));
    }
    return pictures;
}

TEST(Workers, PicturesDecodedAheadComeInQueueOrderAsWithout)
{
    // With one thread, the queue's jobs wait for decodes that the same thread began ahead of them; with several, for
    // decodes that are still under way beside them.
    const QString folder = support::TestPath(QStringLiteral("ahead"));
    MakeColouredPictures(folder, 12, {640, 480});
    const std::vector<QByteArray> plain = DeliveredPictures(folder, 0, 1, false);
    ASSERT_EQ(plain.size(), 12U);
    EXPECT_NE(plain.front(), plain.back());
    struct Case
    {
        size_t ahead;
        int threads;
        bool forget;
    };
    for (const Case& run : {Case{12, 1, false}, Case{6, 3, false}, Case{12, 4, false}, Case{12, 2, true}}) {
        const std::vector<QByteArray> pictures = DeliveredPictures(folder, run.ahead, run.threads, run.forget);
        EXPECT_EQ(pictures, plain) << run.ahead << " ahead on " << run.threads << " threads, forget " << run.forget;
    }
}

TEST(Workers, APausedWorkerBeginsNoDecodeUntilResumedANewQueueOrTheLimit)
{
    using namespace std::chrono_literals;
    const QString folder = support::TestPath(QStringLiteral("paused"));
    MakeColouredPictures(folder, 6, {320, 240});
    // Fresh entries of the folder each time, so that nothing is decoded already.
    struct Run
    {
        std::vector<ThumbnailPtr> entries;
        WorkPool pool{2};
        std::mutex mutex;
        std::vector<uint32_t> delivered;
        CDecodeWorker worker{pool, kDecodeSize, [this](DecodedFrame frame) {
                                 std::lock_guard lock(mutex);
                                 delivered.push_back(frame.frameId);
                             }};
        explicit Run(const QString& folder)
        {
            CThumbnailPage page;
            page.Add(folder, QStringLiteral("*.*"), false);
            entries = page.Entries();
        }
        void Queue()
        {
            std::vector<CDecodeWorker::Item> items;
            for (size_t i = 0; i < entries.size(); ++i)
                items.push_back({entries[i], uint32_t(i + 1)});
            worker.SetQueue(std::move(items));
        }
        size_t Count()
        {
            std::lock_guard lock(mutex);
            return delivered.size();
        }
        bool AllInOrder()
        {
            const bool all = support::WaitFor([this] { return Count() == entries.size(); });
            std::lock_guard lock(mutex);
            std::vector<uint32_t> order(entries.size());
            std::iota(order.begin(), order.end(), 1U);
            return all && delivered == order;
        }
    };

    {
        Run run(folder);
        run.Queue();
        const std::function<void()> resume = run.worker.PauseBriefly(60000);
        run.worker.Start();
        std::this_thread::sleep_for(300ms);
        EXPECT_EQ(run.Count(), 0U) << "decoded while paused";
        resume();
        EXPECT_TRUE(run.AllInOrder()) << "after the resume";
    }
    {
        Run run(folder);
        run.Queue();
        QElapsedTimer clock;
        clock.start();
        run.worker.PauseBriefly(400);
        run.worker.Start();
        EXPECT_TRUE(run.AllInOrder()) << "at the limit";
        EXPECT_GE(clock.elapsed(), 390);
    }
    {
        Run run(folder);
        run.worker.PauseBriefly(60000);
        run.Queue();
        run.worker.Start();
        EXPECT_TRUE(run.AllInOrder()) << "a new queue is not paused";
    }
    std::function<void()> late;
    {
        // Pictures begun ahead are not held; a resume after the worker has gone does nothing.
        Run run(folder);
        run.worker.DecodeAhead(run.entries);
        run.Queue();
        late = run.worker.PauseBriefly(60000);
        run.worker.Start();
        EXPECT_TRUE(run.AllInOrder()) << "begun ahead";
    }
    late();
}

TEST(Workers, APaneThatWaitsForItsPicturesDrawsAtTheirEndOrAtTheLimit)
{
    using namespace std::chrono_literals;
    const QString folder = support::TestPath(QStringLiteral("waiting"));
    MakeColouredPictures(folder, 4, {120, 90});
    ViewHost host({900, 640});
    ASSERT_TRUE(host.ShowFolder(folder));
    CgDevice& device = host.view().Device();
    // Each drawing asked for tells when it shows; one that does not come in time is still waited for afterwards.
    auto shown = std::make_shared<bool>(false);
    const auto drawnWithin = [&](std::chrono::milliseconds limit) {
        *shown = false;
        device.WhenShown([shown] { *shown = true; });
        device.Invalidate();
        return support::WaitFor([&] { return *shown; }, limit);
    };

    device.WaitBriefly(60000);
    EXPECT_FALSE(drawnWithin(300ms)) << "put off while waiting";
    device.EndWait();
    EXPECT_TRUE(drawnWithin(5s)) << "drawn once the wait ends";

    device.WaitBriefly(100);
    EXPECT_TRUE(drawnWithin(5s)) << "drawn at the limit";

    // A folder change that holds the pane keeps it held past the end of a wait.
    device.Hold(true);
    device.WaitBriefly(50);
    EXPECT_FALSE(drawnWithin(300ms));
    device.Hold(false);
    EXPECT_TRUE(drawnWithin(5s));
}

TEST(Workers, OnlyASheetWhosePicturesAreOnTheirWayIsWaitedFor)
{
    // The first sheet's pictures are decoded ahead and waited for; a sheet that is decoded already, as the first one
    // is when the user turns back to it, is drawn at once.
    const QString folder = support::TestPath(QStringLiteral("sheets"));
    MakeColouredPictures(folder, 100, {64, 48});
    ViewHost host;
    View& view = host.view();
    ASSERT_TRUE(host.ShowFolder(folder));
    EXPECT_FALSE(view.Device().IsWaiting());
    for (const uint32_t command : {ViewCommand::kNextPage, ViewCommand::kPreviousPage}) {
        ASSERT_TRUE(view.OnCommand(command));
        EXPECT_FALSE(view.Device().IsWaiting()) << command;
        ASSERT_TRUE(host.WaitIdle());
    }
}

} // namespace
} // namespace trevant::test
