#include "test_host.h"

#include "modes/hybrid_pages.h"
#include "support/registry_key.h"
#include "workers/decode_worker.h"

#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <cubelume/hit_ids.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

namespace trevant::test {
namespace {

const QStringList kCameraTags{QStringLiteral("Make=Kestrel Optics"),
                              QStringLiteral("Model=K-20"),
                              QStringLiteral("ExposureTime=0.008"),
                              QStringLiteral("FNumber=5.6"),
                              QStringLiteral("ISO=200"),
                              QStringLiteral("DateTimeOriginal=2026:07:14 09:30:05")};

/// Photos with a camera's tags, named "shot-00.jpg" on.
QString MakeCameraFolder(const QString& name, int count)
{
    const QString folder = support::MakeFolder(name);
    for (int i = 0; i < count; ++i)
        support::SavePicture(folder + QStringLiteral("/shot-%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                             support::PhotoLikePicture({320, 240}, i), kCameraTags);
    return folder;
}

uint32_t StoredMode()
{
    return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Mode"), 0);
}

std::set<const CThumbnail*> Selected(const View& view)
{
    std::set<const CThumbnail*> entries;
    for (const SELECTINFO& record : view.GetSelection().Records())
        entries.insert(record.entry.get());
    return entries;
}

std::vector<int> ShownGroupsOf(const View& view)
{
    std::vector<int> shown;
    for (const Slot& slot : view.Hybrid().Items())
        shown.push_back(slot.info.IsNone() ? -1 : slot.info.group);
    return shown;
}

struct InformationLists : ::testing::Test
{
    void SetUp() override
    {
        folder = MakeCameraFolder(QStringLiteral("camera"), 30);
        host = std::make_unique<ViewHost>();
        host->status.windows[kToolBarWindow] = host->mainPort();
        ASSERT_TRUE(host->ShowFolder(folder));
    }

    void ChangeMode(int mode)
    {
        int64_t result = 0;
        EXPECT_TRUE(host->view().OnTransfer({OVM_BROWSER_CHANGEMODE, 0, mode}, &result));
        ASSERT_TRUE(host->WaitIdle());
    }

    int Announced(int mode) const
    {
        int count = 0;
        for (const platform::Message& message : host->MessagesOf(OVM_NOTIFY_VIEWMODE))
            count += message.wParam == mode ? 1 : 0;
        return count;
    }

    bool CentreHolds(const CThumbnail* entry) const
    {
        const CThumbnailPage* centre = host->view().Book().CentrePage();
        if (!centre)
            return false;
        for (const ThumbnailPtr& copy : centre->Entries())
            if (RealOf(copy.get()) == entry)
                return true;
        return false;
    }

    QString folder;
    std::unique_ptr<ViewHost> host;
};

TEST_F(InformationLists, EachModeKeepsTheSelectionAndThePageAndIsStored)
{
    View& view = host->view();
    view.MovePage(1, false);
    ASSERT_TRUE(support::WaitFor([&] { return view.Book().Centre().page == 1; }) && host->WaitIdle());
    const CThumbnailPage* centre = view.Book().CentrePage();
    ASSERT_TRUE(centre && centre->Count() >= 3);
    const CThumbnail* first = RealOf(centre->Entries().front().get());
    for (const int i : {0, 2})
        ASSERT_TRUE(view.SelectThumbnail(kHitFrame | (centre->Entries()[i]->GetUniqueID() & 0xFFFF), true));
    const std::set<const CThumbnail*> selected = Selected(view);
    const int gridPerPage = view.Settings().PerPage();

    struct Case
    {
        int mode;
        uint32_t bits;
        CUBELUME_THUMBNAILMODE layout;
        const char* shot;
    };
    for (const Case& c :
         {Case{ViewModeCode::kFileInfo, mode::kFileInfo, CUBELUME_THUMBNAILMODE_FILE_LIST, "trevant-file-information"},
          Case{ViewModeCode::kCameraInfo, mode::kCameraInfo, CUBELUME_THUMBNAILMODE_DETAIL_LIST,
               "trevant-camera-information"},
          Case{ViewModeCode::kThumbnail, mode::kThumbnail, CUBELUME_THUMBNAILMODE_GRID, nullptr}}) {
        SCOPED_TRACE(c.mode);
        ChangeMode(c.mode);
        EXPECT_EQ(view.Settings().viewMode, c.bits);
        EXPECT_EQ(StoredMode(), static_cast<uint32_t>(c.mode));
        EXPECT_EQ(Announced(c.mode), 1);
        EXPECT_EQ(view.Device().Engine()->GetThumbnailMode(), c.layout);
        ASSERT_FALSE(host->status.progress.empty());
        EXPECT_EQ(host->status.progress.back(), -1) << "the status bar keeps no progress once the list stands";
        EXPECT_TRUE(CentreHolds(first)) << "the first picture of the old centre page stays in the centre";
        EXPECT_EQ(Selected(view), selected);
        for (const CThumbnail* entry : selected)
            EXPECT_TRUE(entry->IsSelect());
        if (c.shot)
            support::KeepScreenshot(host->pane(), QString::fromLatin1(c.shot));
    }
    EXPECT_EQ(view.Settings().PerPage(), gridPerPage);

    // A smaller pane holds fewer rows; the lists are laid out again beside their frames.
    ChangeMode(ViewModeCode::kCameraInfo);
    host->pane().resize(820, 560);
    ASSERT_TRUE(host->WaitIdle());
    EXPECT_TRUE(CentreHolds(first));
    EXPECT_EQ(Selected(view), selected);
    support::KeepScreenshot(host->pane(), QStringLiteral("trevant-camera-information-small"));
    host->pane().resize(1000, 720);
    ASSERT_TRUE(host->WaitIdle());

    // A new engine, as after a lost device, shows the same list around the same pictures.
    const CThumbnail* shown = RealOf(view.Book().CentrePage()->Entries().front().get());
    int64_t result = 0;
    view.OnTransfer({Ov3dMessages::Get().recreateCg, 0, 0}, &result);
    ASSERT_TRUE(host->WaitIdle());
    EXPECT_EQ(view.Settings().viewMode, mode::kCameraInfo);
    EXPECT_EQ(view.Device().Engine()->GetThumbnailMode(), CUBELUME_THUMBNAILMODE_DETAIL_LIST);
    EXPECT_TRUE(CentreHolds(shown));
    EXPECT_EQ(Selected(view), selected);
    support::KeepScreenshot(host->pane(), QStringLiteral("trevant-camera-information-recreated"));
    ChangeMode(ViewModeCode::kHybrid);
    EXPECT_TRUE(CentreHolds(shown)) << "the hybrid view, too, opens on the pictures that were shown";
    ChangeMode(ViewModeCode::kThumbnail);

    // Asking for the mode that is on tells the main window again and builds nothing anew.
    const CThumbnailPage* before = view.Book().CentrePage();
    ChangeMode(ViewModeCode::kThumbnail);
    EXPECT_EQ(Announced(ViewModeCode::kThumbnail), 3);
    EXPECT_EQ(view.Book().CentrePage(), before);
}

TEST_F(InformationLists, TheFocusViewIsLeftForAListOrTheHybridView)
{
    View& view = host->view();
    const CThumbnailPage* centre = view.Book().CentrePage();
    ASSERT_TRUE(view.SelectThumbnail(kHitFrame | (centre->Entries()[1]->GetUniqueID() & 0xFFFF), true));
    const std::set<const CThumbnail*> selected = Selected(view);
    CGFXManager& engine = *view.Device().Engine();
    for (const int mode : {ViewModeCode::kFileInfo, ViewModeCode::kHybrid}) {
        SCOPED_TRACE(mode);
        ChangeMode(ViewModeCode::kFocus);
        ASSERT_EQ(view.Settings().viewMode, mode::kFocus);
        ASSERT_NE(engine.Focus_GetFrameID(0), kGfxNoId);
        ChangeMode(mode);
        EXPECT_EQ(StoredMode(), static_cast<uint32_t>(mode == ViewModeCode::kHybrid ? 1 : mode));
        EXPECT_EQ(engine.Focus_GetFrameID(0), kGfxNoId) << "no focus window is left on the screen";
        EXPECT_EQ(view.Focus()->GetCurrent(), nullptr);
        EXPECT_EQ(Selected(view), selected);
    }
    EXPECT_EQ(engine.GetViewMode(), CUBELUME_VIEWMODE_HYBRID);
}

TEST(HybridView, GroupsOfThreeOneAndTwoPages)
{
    ViewHost host;
    const int perPage = host.view().Settings().PerPage();
    ASSERT_GT(perPage, 1);
    QString text = QStringLiteral("0|Explorer|1|");
    int g = 0;
    for (const int pages : {3, 1, 2}) {
        const QString folder = support::MakeFolder(QStringLiteral("group%1").arg(g++));
        MakeColouredPictures(folder, (pages - 1) * perPage + 1, {64, 48});
        text += platform::EscapeField(folder) + QStringLiteral("|1||");
    }
    host.SendBlock(OVCD_CHANGE_FOLDER, text);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().IsPageListEnabled(); }) && host.WaitIdle());
    View& view = host.view();
    ASSERT_EQ(view.Groups().Count(), 3);
    const PageLayout layout = view.Settings().Layout();
    ASSERT_EQ(view.Groups().PagesOf(0, layout), 3);
    ASSERT_EQ(view.Groups().PagesOf(1, layout), 1);
    ASSERT_EQ(view.Groups().PagesOf(2, layout), 2);

    // The navigation bar's request for group 2, page 0, which its slider gives at position 4.
    int64_t result = 0;
    view.OnTransfer({Ov3dMessages::Get().folderNavi, 50, int64_t{2} << 16}, &result);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre(), (PageInfo{2, 0}));
    EXPECT_EQ(view.Groups().PageIndex(view.Book().Centre(), layout), 4);
    view.MovePage(-2, false);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre(), (PageInfo{0, 2})) << "back over the one page of group 1";

    EXPECT_TRUE(view.OnTransfer({OVM_BROWSER_CHANGEMODE, 0, ViewModeCode::kHybrid}, &result));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Settings().viewMode, mode::kHybrid);
    EXPECT_EQ(StoredMode(), 1U) << "the hybrid view is stored as the thumbnail view";
    EXPECT_EQ(view.Device().Engine()->GetViewMode(), CUBELUME_VIEWMODE_HYBRID);
    EXPECT_EQ(ShownGroupsOf(view), (std::vector<int>{1, 2, -1}));
    {
        std::lock_guard lock(view.Book().Slots().mutex);
        for (const Slot& slot : view.Book().Slots().items)
            if (slot.page) {
                EXPECT_EQ(slot.info.group, 0) << "the sheets show the centre group alone";
            }
    }
    view.MovePage(3, false);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre(), (PageInfo{0, 2})) << "paging stays in the centre group";
    view.MovePage(-2, false);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre(), (PageInfo{0, 0}));
    support::KeepScreenshot(host.pane(), QStringLiteral("trevant-hybrid"));

    EXPECT_TRUE(view.OnTransfer({OVM_BROWSER_CHANGEMODE, 0, ViewModeCode::kThumbnail}, &result));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Device().Engine()->GetViewMode(), CUBELUME_VIEWMODE_SHEETS);
    EXPECT_EQ(view.Book().Centre(), (PageInfo{0, 0}));
    EXPECT_EQ(view.Settings().PerPage(), perPage);
    view.MovePage(3, false);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre(), (PageInfo{1, 0})) << "the thumbnail view pages across groups again";
}

TEST(Categories, AShiftClickOnTheTagSelectsTheWholeGroup)
{
    const QString folder = support::TestPath(QStringLiteral("whole"));
    ViewHost host;
    const int perPage = host.view().Settings().PerPage();
    MakeColouredPictures(folder, 2 * perPage + 3, {64, 48});
    ASSERT_TRUE(host.ShowFolder(folder));
    const QPoint tag = host.PointWithHit(kHitSheetTag);
    ASSERT_FALSE(tag.isNull());
    namespace desktop = support::desktop;
    desktop::Xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    desktop::Click(host.pane().mapToGlobal(tag));
    desktop::Xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    ASSERT_TRUE(support::WaitFor([&] { return !host.view().GetSelection().IsEmpty(); }));
    EXPECT_EQ(host.view().GetSelection().FileCount(), 2 * perPage + 3) << "also the pictures of the pages not shown";
}

TEST(Properties, OpenForOneSelectedFileAndOfferAReloadForOneThatIsGone)
{
    const QString folder = support::TestPath(QStringLiteral("props"));
    MakeColouredPictures(folder, 3, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnailPage* centre = view.Book().CentrePage();
    ASSERT_TRUE(centre && centre->Count() == 3);
    const auto select = [&](int i) {
        return view.SelectThumbnail(kHitFrame | (centre->Entries()[i]->GetUniqueID() & 0xFFFF), true);
    };
    // Answers the next modal window and tells what it said.
    const auto answer = [](QDialogButtonBox::StandardButton button, QString* title) {
        QTimer::singleShot(300, [button, title] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_TRUE(modal);
            *title = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                *title = box->text();
                box->button(static_cast<QMessageBox::StandardButton>(button))->click();
            } else {
                modal->close();
            }
        });
    };

    EXPECT_EQ(view.ShowMetaInfo(), 0) << "nothing selected";
    ASSERT_TRUE(select(0));
    QString shown;
    answer(QDialogButtonBox::Close, &shown);
    EXPECT_TRUE(view.OnCommand(ViewCommand::kProperties));
    EXPECT_EQ(shown, QStringLiteral("Properties"));
    ASSERT_TRUE(select(1));
    EXPECT_EQ(view.ShowMetaInfo(), 0) << "two selected";

    view.UnSelectAllThumbnail();
    ASSERT_TRUE(select(2));
    const QString gone = centre->Entries()[2]->GetFullPath();
    ASSERT_TRUE(QFile::remove(gone));
    answer(QDialogButtonBox::Cancel, &shown);
    EXPECT_EQ(view.ShowMetaInfo(), 0);
    EXPECT_TRUE(shown.contains(QFileInfo(gone).fileName())) << shown.toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.Groups().Page(0)->Count(), 3) << "Cancel reloads nothing";
    answer(QDialogButtonBox::Ok, &shown);
    EXPECT_EQ(view.ShowMetaInfo(), 0);
    ASSERT_TRUE(support::WaitFor([&] { return view.Groups().Page(0)->Count() == 2; }));
}

TEST(DecodedFrames, CarryTheFactsOfEachList)
{
    const QString folder = MakeCameraFolder(QStringLiteral("facts"), 1);
    CThumbnailPage page;
    page.Add(folder, QStringLiteral("*.*"), false);
    ASSERT_EQ(page.Count(), 1);
    const ThumbnailPtr entry = page.Entries().front();

    WorkPool pool(1);
    std::vector<DecodedFrame> delivered;
    std::mutex mutex;
    CDecodeWorker worker(pool, kDecodeSize, [&](DecodedFrame frame) {
        std::lock_guard lock(mutex);
        delivered.push_back(std::move(frame));
    });
    worker.SetFrameContent(fib::kFileListFrame, true);
    worker.SetQueue({{entry, 7}});
    worker.Start();
    ASSERT_TRUE(support::WaitFor([&] {
        std::lock_guard lock(mutex);
        return !delivered.empty();
    }));
    worker.Stop();

    const QBIMAGE& image = delivered.front().record->GetImage();
    EXPECT_EQ(image.dwFileSizeLow, static_cast<uint32_t>(QFileInfo(entry->GetFullPath()).size()));
    EXPECT_EQ(image.byBitCount, 24);
    EXPECT_EQ(image.stModified.toDateTime().date(), QFileInfo(entry->GetFullPath()).lastModified().date());
    EXPECT_EQ(image.nPropWidth, 320);
    ASSERT_TRUE(delivered.front().block);
    const auto* camera = std::get_if<PictureProperties>(delivered.front().block.get());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->model, QStringLiteral("K-20"));
    EXPECT_EQ(camera->shotTime.toDateTime(), QDateTime(QDate(2026, 7, 14), QTime(9, 30, 5)));
}

} // namespace
} // namespace trevant::test
