#include "model/folder_fill.h"
#include "model/groups.h"
#include "model/sort_filter.h"
#include "support/dib_pixels.h"
#include "support/file_utilities.h"

#include <platform/folders.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace trevant {
namespace {

/// Groups of these sizes, each filled with files of its own folder.
GroupList MakeGroups(std::initializer_list<int> sizes)
{
    GroupList groups;
    int g = 0;
    for (const int size : sizes) {
        const QString folder = support::MakeFolder(QStringLiteral("g%1").arg(g++));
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
