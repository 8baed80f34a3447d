#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <utime.h>

namespace trevant::test {
namespace {

QStringList CentreNames(ViewHost& host)
{
    QStringList names;
    if (const CThumbnailPage* centre = host.view().Book().CentrePage())
        for (const ThumbnailPtr& copy : centre->Entries())
            names << copy->GetFileName();
    return names;
}

void Route(ViewHost& host, uint32_t id, int64_t lParam)
{
    int64_t result = 0;
    host.view().OnTransfer({id, int64_t(host.mainPort()), lParam}, &result);
}

void SetWriteTime(const QString& path, time_t time)
{
    const utimbuf times{time, time};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

/// Files whose names, sizes, extensions and dates each give another order.
QString SortableFolder()
{
    const QString folder = support::TestPath(QStringLiteral("mixed"));
    struct File
    {
        const char* name;
        int side;
        time_t time;
    };
    for (const File& file : {File{"b.png", 40, 3000}, File{"c.jpg", 90, 1000}, File{"a.jpg", 20, 2000}}) {
        const QString path = support::SavePicture(folder + u'/' + QString::fromLatin1(file.name),
                                                  support::PhotoLikePicture({file.side, file.side}, file.side));
        SetWriteTime(path, file.time);
    }
    support::WriteFile(folder + QStringLiteral("/d.avi"), QByteArray(5000, 'x'));
    SetWriteTime(folder + QStringLiteral("/d.avi"), 500);
    return folder;
}

TEST(FolderChanges, SortsAndFiltersChangeTheSheetsAndAreKept)
{
    const QString folder = SortableFolder();
    {
        ViewHost host;
        ASSERT_TRUE(host.ShowFolder(folder));
        EXPECT_EQ(CentreNames(host), (QStringList{"a.jpg", "b.png", "c.jpg", "d.avi"}));
        const struct
        {
            int code;
            QStringList names;
        } sorts[] = {
            {18, {"d.avi", "c.jpg", "b.png", "a.jpg"}}, {11, {"d.avi", "c.jpg", "a.jpg", "b.png"}},
            {12, {"b.png", "a.jpg", "c.jpg", "d.avi"}}, {15, {"d.avi", "a.jpg", "c.jpg", "b.png"}},
            {16, {"b.png", "c.jpg", "a.jpg", "d.avi"}}, {17, {"a.jpg", "b.png", "c.jpg", "d.avi"}},
        };
        for (const auto& sort : sorts) {
            Route(host, OVM_BROWSER_SORT, sort.code);
            ASSERT_TRUE(host.WaitIdle());
            EXPECT_EQ(CentreNames(host), sort.names) << sort.code;
        }
        Route(host, OVM_BROWSER_SORT, 13);
        ASSERT_TRUE(host.WaitIdle());
        const QStringList bySize = CentreNames(host);
        Route(host, OVM_BROWSER_SORT, 14);
        ASSERT_TRUE(host.WaitIdle());
        QStringList reversed = CentreNames(host);
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(bySize, reversed);
        EXPECT_EQ(bySize.front(), QStringLiteral("a.jpg"));

        const struct
        {
            int mask;
            QStringList names;
        } filters[] = {{0, {"c.jpg", "a.jpg"}}, {3, {"c.jpg", "b.png", "a.jpg"}}, {4, {"d.avi"}}};
        Route(host, OVM_BROWSER_SORT, 18);
        for (const auto& filter : filters) {
            Route(host, OVM_BROWSER_MASK, filter.mask);
            ASSERT_TRUE(host.WaitIdle());
            EXPECT_EQ(CentreNames(host), filter.names) << filter.mask;
        }

        // Smaller thumbnails put more on a sheet.
        const int before = host.view().Settings().PerPage();
        Route(host, OVM_BROWSER_CGSETTING, 0xFFFF02);
        ASSERT_TRUE(host.WaitIdle());
        EXPECT_GT(host.view().Settings().PerPage(), before);
    }
    ViewHost again;
    ASSERT_TRUE(again.ShowFolder(folder));
    EXPECT_EQ(CentreNames(again), QStringList{"d.avi"});
    EXPECT_EQ(again.view().Settings().thumbSize, 2U);
    Route(again, OVM_BROWSER_MASK, 5);
    ASSERT_TRUE(again.WaitIdle());
    EXPECT_EQ(CentreNames(again), (QStringList{"d.avi", "c.jpg", "b.png", "a.jpg"}));
}

TEST(FolderChanges, SettingsOutOfRangeAreRepaired)
{
    const CRegistryKey key(keys::kCubeview);
    ViewHost host;
    key.SetDword(QStringLiteral("CenterSheetRate"), 5);
    key.SetDword(QStringLiteral("AnimationSpeed"), 11);
    key.SetDword(QStringLiteral("UseHEL"), 2);
    key.SetDword(QStringLiteral("SortType"), 25);
    Route(host, OVM_BROWSER_CGSETTING, 0xFFFFFFFF);
    EXPECT_EQ(key.GetDword(QStringLiteral("CenterSheetRate"), 0), 80U);
    EXPECT_LE(key.GetDword(QStringLiteral("AnimationSpeed"), 99), 10U);
    EXPECT_EQ(key.GetDword(QStringLiteral("UseHEL"), 9), 0U);
    EXPECT_EQ(host.view().GetSortType(), 17U);
    EXPECT_EQ(key.GetDword(QStringLiteral("SortType"), 0), 17U);
}

TEST(FolderChanges, AddedAndRewrittenFilesAreShown)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 3, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    const QString added = support::SavePicture(folder + QStringLiteral("/p001b.jpg"),
                                               support::FlatPicture({64, 48}, QColor(250, 250, 0)));
    host.SendBlock(OVCD_ADD_FILES, QStringLiteral("0|Explorer|1|%1||").arg(platform::EscapeField(added)));
    ASSERT_TRUE(support::WaitFor([&] { return CentreNames(host).size() == 4; }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(CentreNames(host), (QStringList{"p000.jpg", "p001.jpg", "p001b.jpg", "p002.jpg"}));

    const QString rewritten = folder + QStringLiteral("/p000.jpg");
    support::SavePicture(rewritten, support::FlatPicture({64, 48}, QColor(0, 250, 250)));
    SetWriteTime(rewritten, 4000);
    host.SendBlock(OVCD_UPDATE_FILES, QStringLiteral("0|Explorer|1|%1||").arg(platform::EscapeField(rewritten)));
    ASSERT_TRUE(support::WaitFor([&] {
        const ThumbnailPtr first = host.view().Book().CentrePage()->Entries().front()->GetAlias();
        const auto picture = first->GetDecodeImageType() == DecodeKind::Picture ? first->GetThumbnail() : nullptr;
        return picture && support::IsNear(picture->toImage().pixelColor(80, 60), QColor(0, 250, 250), 30);
    }));
    ASSERT_TRUE(host.WaitIdle());
    const QImage shot = support::KeepScreenshot(host.pane(), QStringLiteral("trevant-updated"));
    EXPECT_GT(support::CountPixelsNear(shot, QColor(0, 250, 250), 30), 300);
    EXPECT_GT(support::CountPixelsNear(shot, QColor(250, 250, 0), 30), 300);
}

TEST(FolderChanges, EmptyBrokenAndOddRequests)
{
    const QString empty = support::MakeFolder(QStringLiteral("empty"));
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 2, {64, 48});
    support::WriteFile(folder + QStringLiteral("/broken.jpg"), QByteArray("not a picture at all"));
    ViewHost host;

    ASSERT_TRUE(host.ShowFolder(empty));
    EXPECT_EQ(host.view().Groups().Count(), 1);
    ASSERT_NE(host.view().Book().CentrePage(), nullptr);
    EXPECT_EQ(host.view().Book().CentrePage()->Count(), 0);

    ASSERT_TRUE(host.ShowFolder(folder));
    ASSERT_EQ(host.view().Groups().Count(), 1);
    ASSERT_EQ(host.view().Groups().Page(0)->Count(), 3);
    const ThumbnailPtr broken = host.view().Groups().Page(0)->Entries().front();
    ASSERT_EQ(broken->GetFileName(), QStringLiteral("broken.jpg"));
    EXPECT_EQ(broken->GetDecodeImageType(), DecodeKind::Icon);

    host.SendBlock(OVCD_CHANGE_FOLDER, QStringLiteral("nothing to see"));
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Groups().IsEmpty(); }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_FALSE(host.view().Book().IsPageListEnabled());

    // A list that names a file twice keeps what the database knows of it.
    const QString file = folder + QStringLiteral("/p000.jpg");
    CThumbnail entry;
    ASSERT_EQ(entry.SetPath(file), 0);
    ASSERT_TRUE(entry.SetComment(QStringLiteral("our cat")));
    const QString twice = platform::EscapeField(file);
    host.SendBlock(OVCD_CHANGE_FOLDER, QStringLiteral("0|,Pets|2|%1|0||%1|0||").arg(twice));
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().IsPageListEnabled(); }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(host.view().Groups().Page(0)->Count(), 1);
    QString comment;
    EXPECT_TRUE(entry.GetComment(comment));
    EXPECT_EQ(comment, QStringLiteral("our cat"));
}

} // namespace
} // namespace trevant::test

namespace trevant::test {
namespace {

TEST(FolderChanges, AReloadDuringAFolderChangeWaitsAndShowsTheNewFolderWithItsNewFiles)
{
    // After a drop on a folder of the tree, or after Acquire, the tree opens the destination and the copy then asks
    // for a reload: it can come while the destination's entries wait to be shown.
    const QString trip = support::TestPath(QStringLiteral("trip"));
    const QString empty = support::MakeFolder(QStringLiteral("empty"));
    MakeColouredPictures(trip, 4, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(trip));
    View& view = host.view();
    // The fill waits at its last step while this thread handles the events that begin it; it then ends on its thread
    // while this one handles no event, so its entries are not taken yet.
    std::atomic<bool> filled = false;
    std::atomic<bool> deliver = false;
    view.SetBeforeFolderDelivery([&] {
        filled = true;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!deliver && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    });
    host.SendBlock(OVCD_CHANGE_FOLDER, QStringLiteral("1|Explorer|1|%1/||").arg(platform::EscapeField(empty)));
    ASSERT_TRUE(support::WaitFor([&] { return filled.load(); }));
    view.SetBeforeFolderDelivery({});
    ASSERT_TRUE(view.IsChangingFolder());
    deliver = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    support::SavePicture(empty + QStringLiteral("/copied.jpg"), support::PhotoLikePicture({64, 48}, 1));
    view.ReloadAllGroups();
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(view.Groups().Count(), 1);
    EXPECT_EQ(view.Groups().Page(0)->GetGroupInfo().GetGroupData(), empty + u'/');
    ASSERT_TRUE(view.Book().CentrePage());
    ASSERT_EQ(view.Book().CentrePage()->Entries().size(), 1U);
    EXPECT_EQ(view.Book().CentrePage()->Entries().front()->GetFileName(), QStringLiteral("copied.jpg"));
    EXPECT_TRUE(host.status.fileCount.contains(u'1')) << host.status.fileCount.toStdString();
}

} // namespace
} // namespace trevant::test
