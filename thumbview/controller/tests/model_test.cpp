#include "host/status_notifier.h"
#include "model/folder_fill.h"
#include "model/groups.h"
#include "model/selection.h"
#include "model/sort_filter.h"
#include "modes/hybrid_pages.h"
#include "support/dib_pixels.h"
#include "support/file_utilities.h"
#include "test_host.h"

#include <platform/folders.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

namespace trevant {
namespace {

/// Groups of these sizes, each filled with files of its own folder; the folders are named by `prefix` and the index.
GroupList MakeGroups(std::initializer_list<int> sizes, const QString& prefix = QStringLiteral("g"))
{
    GroupList groups;
    int g = 0;
    for (const int size : sizes) {
        const QString folder = support::MakeFolder(prefix + QString::number(g++));
        for (int i = 0; i < size; ++i)
            support::WriteFile(folder + QStringLiteral("/f%1.jpg").arg(i, 2, 10, QLatin1Char('0')), "x");
        const int index = groups.Append(CThumbnailGroupInfo(1, FolderText(folder)), QString());
        groups.Page(index)->Add(folder, QStringLiteral("*.*"), false);
    }
    return groups;
}

TEST(Groups, PagesAndTheirSlots)
{
    const GroupList groups = MakeGroups({7, 0, 3});
    const PageLayout layout{3, 0};
    EXPECT_EQ(groups.PagesOf(0, layout), 3);
    EXPECT_EQ(groups.PagesOf(1, layout), 1); // an empty group still has its sheet
    EXPECT_EQ(groups.AllPageCount(layout), 5);
    EXPECT_EQ(groups.PageIndex({2, 0}, layout), 4);
    EXPECT_EQ(groups.PageIndex({0, -1}, layout), -1);

    std::deque<Slot> pages;
    groups.GetNewPageList(0, -2, 5, layout, pages);
    std::vector<PageInfo> places;
    for (const Slot& slot : pages)
        places.push_back(slot.page ? slot.info : PageInfo{});
    EXPECT_EQ(places, (std::vector<PageInfo>{{0, -1}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}));
    groups.GetNewPageList(0, 2, 5, layout, pages);
    places.clear();
    for (const Slot& slot : pages)
        places.push_back(slot.page ? slot.info : PageInfo{});
    EXPECT_EQ(places, (std::vector<PageInfo>{{0, 2}, {1, 0}, {2, 0}, {0, -1}, {0, -1}}));
    ASSERT_TRUE(pages[0].page);
    EXPECT_EQ(pages[0].page->Count(), 1);
    EXPECT_EQ(pages[0].page->Entries().front()->GetFileName(), QStringLiteral("f06.jpg"));
    EXPECT_TRUE(pages[0].page->Entries().front()->GetAlias());

    const auto navigation = groups.GetEachPageCount(layout);
    ASSERT_EQ(navigation.size(), 3U);
    EXPECT_EQ(navigation[0], (CDlgFolderNaviInfo{QStringLiteral("g0"), 3, RGB(128, 128, 248)}));
    EXPECT_EQ(navigation[1].pages, 1);

    PageInfo place;
    int index = 0;
    const ThumbnailPtr last = groups.Page(2)->Entries().back();
    ASSERT_TRUE(groups.Locate(last.get(), layout, place, index));
    EXPECT_EQ(place, (PageInfo{2, 0}));
    EXPECT_EQ(index, 2);
}

TEST(Groups, ColoursFollowPlaceOrCategory)
{
    GroupList groups = MakeGroups({1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(GroupColor(*groups.Page(7), 7), RGB(128, 248, 128));
    const int category = groups.Append(CThumbnailGroupInfo(2), QStringLiteral("Sea"));
    EXPECT_EQ(GroupColor(*groups.Page(category), category), RGB(128, 128, 248));
    groups.Page(category)->SetUserNumber(3);
    EXPECT_EQ(GroupColor(*groups.Page(category), category), RGB(248, 128, 128));
}

TEST(Groups, ThePagesOfGroupsOfThreeOneAndTwoPages)
{
    // What the navigation bar's slider counts in: its position is a page index over all groups.
    const GroupList groups = MakeGroups({7, 2, 4}, QStringLiteral("slider"));
    const PageLayout layout{3, 0};
    const auto navigation = groups.GetEachPageCount(layout);
    ASSERT_EQ(navigation.size(), 3U);
    EXPECT_EQ((std::vector<int>{navigation[0].pages, navigation[1].pages, navigation[2].pages}),
              (std::vector<int>{3, 1, 2}));
    struct Case
    {
        int position;
        int group;
        PageInfo page;
    };
    for (const Case& c :
         {Case{0, 0, {0, 0}}, Case{2, 0, {0, 2}}, Case{3, 1, {1, 0}}, Case{4, 2, {2, 0}}, Case{5, 2, {2, 1}}}) {
        SCOPED_TRACE(c.position);
        QString name;
        COLORREF color = 0;
        ASSERT_TRUE(groups.GetClassifiedInfo(false, c.position, layout, name, color));
        EXPECT_EQ(name, QStringLiteral("slider%1").arg(c.group));
        EXPECT_EQ(groups.PageIndex(c.page, layout), c.position);
    }
    QString name;
    COLORREF color = 0;
    EXPECT_FALSE(groups.GetClassifiedInfo(false, 6, layout, name, color));
    EXPECT_EQ(groups.AllPageCount(layout), 6);
}

TEST(Groups, SelectingACategoryTakesItsEntriesOnEveryPage)
{
    GroupList groups = MakeGroups({2, 30}, QStringLiteral("category"));
    CThumbnailPage& page = *groups.Page(1);
    ASSERT_TRUE(QFile::remove(page.Entries()[29]->GetFullPath()));
    Selection selection;
    selection.SelectGroup(groups, 1, 0);
    EXPECT_EQ(selection.Records().size(), 29U) << "a file that is gone is left out";
    EXPECT_EQ(selection.LastEntry(), page.Entries()[28].get());
    for (int i = 0; i < 29; ++i)
        EXPECT_TRUE(page.Entries()[i]->IsSelect());
    EXPECT_FALSE(groups.Page(0)->Entries()[0]->IsSelect());
}

/// The groups that the three hybrid slots show; -1 for a free slot.
std::vector<int> ShownGroups(const HybridPages& hybrid)
{
    std::vector<int> shown;
    for (const Slot& slot : hybrid.Items())
        shown.push_back(slot.info.IsNone() ? -1 : slot.info.group);
    return shown;
}

struct Hybrid : ::testing::Test
{
    Hybrid() { settings.viewMode = mode::kHybrid; }

    ViewSettings settings;
    COvException lastError;
    CgDevice device{settings, lastError};
};

TEST_F(Hybrid, TheSlotsSkipTheCentreGroupAndStayInTheList)
{
    GroupList five = MakeGroups({1, 1, 1, 1, 1}, QStringLiteral("five"));
    struct Case
    {
        int start;
        int centre;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{0, 1, {0, 2, 3}}, Case{0, 0, {1, 2, 3}}, Case{1, 4, {1, 2, 3}}, Case{2, 2, {1, 3, 4}},
                          Case{2, 3, {1, 2, 4}}}) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.centre);
        HybridPages hybrid(five, settings, device);
        for (int i = 0; i < c.start; ++i)
            hybrid.Move(false, {-1, 0});
        ASSERT_EQ(hybrid.Start(), c.start);
        ASSERT_EQ(hybrid.Adjust({c.centre, 0}), 1);
        EXPECT_EQ(ShownGroups(hybrid), c.shown);
        EXPECT_EQ(hybrid.Start(), c.shown.front());
    }

    GroupList two = MakeGroups({1, 1}, QStringLiteral("two"));
    HybridPages hybrid(two, settings, device);
    ASSERT_EQ(hybrid.Adjust({0, 0}), 1);
    EXPECT_EQ(ShownGroups(hybrid), (std::vector<int>{1, -1, -1}));
    EXPECT_FALSE(hybrid.Move(false, {0, 0})) << "no group beyond the last";
    EXPECT_FALSE(hybrid.Move(true, {0, 0})) << "no group before the first";

    settings.viewMode = mode::kThumbnail;
    EXPECT_EQ(hybrid.Adjust({0, 0}), 0);
    settings.viewMode = mode::kHybrid;
    EXPECT_EQ(hybrid.Adjust({0, -1}), 0) << "nothing is shown";
}

TEST_F(Hybrid, LeafingAndSwappingRememberEachGroupsPage)
{
    settings.frames = {3, 1};
    GroupList groups = MakeGroups({4, 7, 1}, QStringLiteral("leaf"));
    HybridPages hybrid(groups, settings, device);
    const PageInfo centre{0, 1};
    ASSERT_EQ(hybrid.Adjust(centre), 1);
    ASSERT_EQ(ShownGroups(hybrid), (std::vector<int>{1, 2, -1}));

    // Group 1 has three pages: forward one, then round past its end; group 2's single page stays.
    EXPECT_TRUE(hybrid.Change(0, 1, true, centre));
    EXPECT_EQ(hybrid.Items()[0].info, (PageInfo{1, 1}));
    EXPECT_EQ(hybrid.Items()[0].page->Entries().front()->GetFileName(), QStringLiteral("f03.jpg"));
    EXPECT_TRUE(hybrid.Change(0, 2, true, centre));
    EXPECT_EQ(hybrid.Items()[0].info, (PageInfo{1, 0}));
    EXPECT_TRUE(hybrid.Change(1, 0, true, centre));
    EXPECT_EQ(hybrid.Items()[1].info, (PageInfo{2, 0}));
    EXPECT_FALSE(hybrid.Change(1, 0, false, centre));
    EXPECT_FALSE(hybrid.Change(2, 1, true, centre)) << "a free slot";
    EXPECT_FALSE(hybrid.Change(3, 1, true, centre)) << "no such slot";

    EXPECT_TRUE(hybrid.Change(0, 2, true, centre));
    const std::optional<PageInfo> target = hybrid.PrepareSwap(0, centre);
    ASSERT_TRUE(target);
    EXPECT_EQ(*target, (PageInfo{1, 2}));
    EXPECT_EQ(groups.At(0).rememberedPage, 1) << "the old centre group keeps its page for its return";
    ASSERT_EQ(hybrid.Adjust(*target), 1);
    EXPECT_EQ(ShownGroups(hybrid), (std::vector<int>{0, 2, -1}));
    EXPECT_EQ(hybrid.Items()[0].info, (PageInfo{0, 1}));
    EXPECT_FALSE(hybrid.PrepareSwap(2, *target)) << "a free slot leads nowhere";
}

TEST(FolderFill, ProgressRunsToItsEndAndCancelStops)
{
    std::vector<int> positions;
    FillContext context;
    context.progress = [&](int position) { positions.push_back(position); };
    {
        COvTransCallBack progress(context, 0, 100, 3);
        CThumbnail entry;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(progress(entry), 0U);
    }
    EXPECT_EQ(positions, (std::vector<int>{33, 66, 100, -1}));

    bool goOn = false;
    context.shouldContinue = [&] { return goOn; };
    COvTransCallBack cancelled(context, 0, 100, 3);
    CThumbnail entry;
    EXPECT_EQ(cancelled(entry), 1223U);
}

TEST(StatusNotifier, AWorkersProgressesReachTheStatusBarInOrderWithOnlyTheLastOfEachRun)
{
    struct Log : test::StatusRecorder
    {
        void SetStatusProgress(int percent) override { shown << QString::number(percent); }
        void SetStatusText(StatusPart, const QString& text) override { shown << text; }
        QStringList shown;
    } host;
    COvStatusNotifier status(&host);
    std::thread([&] {
        for (const int percent : {10, 20, 30})
            status.SetProgress(percent);
        status.ShowCount(7);
        status.SetProgress(40);
        status.SetProgress(100);
    }).join();
    EXPECT_TRUE(host.shown.isEmpty()) << "a worker's updates wait for the thread that made the notifier";
    status.Collect();
    ASSERT_EQ(host.shown.size(), 3);
    EXPECT_EQ(host.shown[0], QStringLiteral("30"));
    EXPECT_EQ(host.shown[2], QStringLiteral("-1"));
    std::thread([&] { status.SetProgress(50); }).join();
    status.Collect();
    EXPECT_EQ(host.shown.last(), QStringLiteral("50")) << "a collected progress is not replaced by the next one";

    // On its own thread every progress is shown at once.
    host.shown.clear();
    status.SetProgress(60);
    status.SetProgress(70);
    EXPECT_EQ(host.shown, (QStringList{QStringLiteral("60"), QStringLiteral("70")}));
}

TEST(FolderFill, AFolderIsAddedOnceAndRegisteredFoldersAreKnownExactly)
{
    const QString folder = support::MakeFolder(QStringLiteral("Photos"));
    support::WriteFile(folder + QStringLiteral("/a.jpg"), "x");
    GroupList groups;
    const FillContext context;
    EXPECT_EQ(AddFolder(groups, folder, 0, QStringLiteral("Explorer"), context, false, nullptr), 1);
    EXPECT_EQ(AddFolder(groups, folder + u'/', 0, QStringLiteral("Explorer"), context, false, nullptr), 0);
    EXPECT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups.Page(0)->GetGroupInfo().GetGroupData(), folder + u'/');
    EXPECT_EQ(AddFolder(groups, folder + QStringLiteral("-gone"), 0, QString(), context, false, nullptr), 0);
    EXPECT_EQ(groups.Count(), 1);

    const auto check = [&](const QString& text) {
        return CheckRegisteredFolder(groups, CCopyDataDispatcher(text), [] { return true; });
    };
    EXPECT_EQ(check(QStringLiteral("0|Explorer|1|%1||").arg(folder)), 1242U);
    EXPECT_EQ(check(QStringLiteral("0|Explorer|1|%1||").arg(folder.toLower())), 0U);
    EXPECT_EQ(check(QStringLiteral("0|Explorer|1|%1x||").arg(folder)), 0U);
}

TEST(SortFilter, KindsLettersAndMasks)
{
    bool ascending = false;
    EXPECT_EQ(SortLetter(12, false, &ascending), QChar(u'd'));
    EXPECT_FALSE(ascending);
    EXPECT_EQ(SortLetter(11, true, &ascending), QChar(u't'));
    EXPECT_TRUE(ascending);
    EXPECT_EQ(SortLetter(17, false, nullptr), QChar(u'f'));
    EXPECT_TRUE(SortLetter(10, false, nullptr).isNull());
    const struct
    {
        uint32_t kind;
        uint32_t mask;
        uint32_t stored;
    } filters[] = {{0, 0x210, 0}, {1, 0x220, 3}, {2, 0x240, 3}, {3, 0x200, 3}, {4, 0x1000, 4}, {5, 0, 5}};
    for (const auto& filter : filters) {
        EXPECT_EQ(FilterMask(filter.kind), filter.mask);
        EXPECT_EQ(StoredFilter(filter.mask), filter.stored);
    }
    EXPECT_EQ(MaskOfStoredFilter(3), 0x200U);
    EXPECT_EQ(MaskOfStoredFilter(9), 0U);
}

TEST(Pixels, ReadWriteAndMask)
{
    BITMAPINFOHEADER header;
    header.biWidth = 3;
    header.biHeight = 2;
    header.biBitCount = 16;
    std::vector<uint8_t> bits(8 * 2);
    SetPixelData(1, 1, header, {}, bits, 0xFFFFFF);
    EXPECT_EQ(bits[8 + 2] | bits[8 + 3] << 8, 0x7FFF);
    EXPECT_EQ(GetPixelData(1, 1, header, {}, bits), 0xFFFFFFU);
    EXPECT_EQ(GetPixelData(3, 0, header, {}, bits), 0U);

    header.biBitCount = 24;
    std::vector<uint8_t> rgb(12 * 2, 0);
    rgb[3] = 27;
    SetPixelData(2, 1, header, {}, rgb, 0x123456);
    EXPECT_EQ(rgb[12 + 6], 0x56);
    EXPECT_EQ(GetPixelData(2, 1, header, {}, rgb), 0x123456U);
    rgb[0] = rgb[1] = rgb[2] = 26;
    EXPECT_EQ(ConvertBmpForMask(header, rgb), S_OK);
    EXPECT_EQ(rgb[0], 28);
    EXPECT_EQ(rgb[3], 27); // (27, 0, 0) stays
    header.biBitCount = 8;
    EXPECT_EQ(ConvertBmpForMask(header, rgb), E_FAIL);
}

TEST(FileUtilities, ProtectedFoldersAndRecursiveLists)
{
    EXPECT_TRUE(IsProtectedFolder(QStringLiteral("/")));
    EXPECT_TRUE(IsProtectedFolder(QStringLiteral("/usr/")));
    EXPECT_TRUE(IsProtectedFolder(platform::UserFolderPath(platform::UserFolder::Home) + u'/'));
    EXPECT_TRUE(IsProtectedFolder(platform::UserFolderPath(platform::UserFolder::Pictures)));
    EXPECT_FALSE(IsProtectedFolder(support::MakeFolder(QStringLiteral("mine"))));
    EXPECT_FALSE(IsProtectedFolder(QString()));

    const QString top = support::MakeFolder(QStringLiteral("tree"));
    support::WriteFile(top + QStringLiteral("/a.jpg"), "x");
    support::WriteFile(top + QStringLiteral("/sub/b.jpg"), "x");
    ASSERT_EQ(::symlink(QFile::encodeName(top).constData(), QFile::encodeName(top + "/sub/loop").constData()), 0);
    QStringList files;
    ListFilesRecursive(top, files);
    EXPECT_EQ(files, (QStringList{top + "/a.jpg", top + "/sub/b.jpg"}));
}

} // namespace
} // namespace trevant
