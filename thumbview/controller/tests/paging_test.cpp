#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <cubelume/hit_ids.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;

struct Paging : ::testing::Test
{
    void Open(int pictures)
    {
        folder = support::TestPath(QStringLiteral("pictures"));
        MakeColouredPictures(folder, pictures, {64, 48});
        host = std::make_unique<ViewHost>();
        ASSERT_TRUE(host->ShowFolder(folder));
    }

    PageInfo Centre() const { return host->view().Book().Centre(); }

    /// Waits until the centre page is `page` and everything is decoded.
    [[nodiscard]] bool WaitForPage(int page)
    {
        return support::WaitFor([&] { return Centre().page == page; }, std::chrono::seconds(20)) && host->WaitIdle();
    }

    QPoint Screen(QPoint pane) { return host->pane().mapToGlobal(pane); }

    QString folder;
    std::unique_ptr<ViewHost> host;
};

TEST_F(Paging, KeysWheelStacksAndBundlesTurnPages)
{
    Open(200);
    const int perPage = host->view().Settings().PerPage();
    ASSERT_GT(perPage, 1);
    const int pages = (200 + perPage - 1) / perPage;
    ASSERT_GE(pages, 6);
    ASSERT_TRUE(host->TakeKeyboard());

    desktop::PressKeys(QStringLiteral("Right"));
    ASSERT_TRUE(WaitForPage(1));
    const CThumbnailPage* centre = host->view().Book().CentrePage();
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->Entries().front()->GetFileName(),
              QStringLiteral("p%1.jpg").arg(perPage, 3, 10, QLatin1Char('0')));
    desktop::PressKeys(QStringLiteral("Left"));
    ASSERT_TRUE(WaitForPage(0));

    const QPoint middle = Screen(host->view().Device().ClientRect().center());
    desktop::Click(middle, 5);
    ASSERT_TRUE(WaitForPage(1));
    desktop::Click(middle, 4);
    ASSERT_TRUE(WaitForPage(0));

    const QPoint stack = host->PointWithHit(kHitRightSheet);
    ASSERT_FALSE(stack.isNull());
    desktop::Click(Screen(stack));
    ASSERT_TRUE(support::WaitFor([&] { return Centre().page > 0; }));
    ASSERT_TRUE(host->WaitIdle());
    const int afterStack = Centre().page;

    const QPoint bundle = host->PointWithHit(kHitBundleSheet);
    ASSERT_FALSE(bundle.isNull());
    desktop::Click(Screen(bundle));
    ASSERT_TRUE(support::WaitFor([&] { return Centre().page > afterStack; }));
    ASSERT_TRUE(host->WaitIdle());
    support::KeepScreenshot(host->pane(), QStringLiteral("trevant-paged"));

    // Every sheet on screen shows the pages around the centre, in order.
    const View& view = host->view();
    std::lock_guard lock(view.Book().Slots().mutex);
    const int centreSlot = view.Settings().Centre();
    for (int i = 0; i < view.Book().Slots().Size(); ++i) {
        const Slot& slot = view.Book().Slots().items[i];
        if (slot.page) {
            EXPECT_EQ(slot.info.page, Centre().page + i - centreSlot);
        }
    }
}

TEST_F(Paging, TheNavigationBarAsksAndMoves)
{
    Open(120);
    const uint32_t navi = Ov3dMessages::Get().folderNavi;
    const auto ask = [&](int64_t command, int64_t argument) {
        int64_t result = -1;
        EXPECT_TRUE(host->view().OnTransfer({navi, command, argument}, &result));
        return result;
    };
    EXPECT_EQ(ask(49, 0), 1);
    const int perPage = host->view().Settings().PerPage();
    EXPECT_EQ(ask(48, 0), (120 + perPage - 1) / perPage);
    ask(50, 2);
    ASSERT_TRUE(WaitForPage(2));
    ask(52, 18);
    ASSERT_TRUE(host->WaitIdle());
    EXPECT_EQ(host->view().Book().CentrePage()->Entries().front()->GetFileName(),
              QStringLiteral("p%1.jpg").arg(119 - 2 * perPage, 3, 10, QLatin1Char('0')));
    ask(33, 0);
    ASSERT_TRUE(support::WaitFor([&] { return !host->MessagesOf(OVM_FOLDER_BACK).empty(); }));
}

TEST(FolderEntries, DoubleClickEntersAFolderAndBackspaceAsksForTheParent)
{
    CRegistryKey(keys::kCubeview).SetDword(QStringLiteral("FolderVisible"), 1);
    const QString root = support::TestPath(QStringLiteral("root"));
    MakeColouredPictures(root + QStringLiteral("/sub"), 3, {64, 48});
    MakeColouredPictures(root, 2, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(root));
    const CThumbnailPage* centre = host.view().Book().CentrePage();
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->Count(), 3);
    const ThumbnailPtr folder = centre->Entries().front();
    ASSERT_TRUE(folder->IsDirectory());
    const QPoint point = host.FramePoint(*folder);
    ASSERT_FALSE(point.isNull());

    desktop::DoubleClick(host.pane().mapToGlobal(point));
    ASSERT_TRUE(support::WaitFor([&] { return !host.BlocksOf(OVCD_CHANGE_FOLDER).isEmpty(); }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(host.BlocksOf(OVCD_CHANGE_FOLDER),
              QStringList{QStringLiteral("0|Explorer|1|%1/||").arg(platform::EscapeField(root + "/sub"))});
    ASSERT_EQ(host.view().Groups().Count(), 1);
    EXPECT_EQ(host.view().Groups().Page(0)->Count(), 3);

    ASSERT_TRUE(host.TakeKeyboard());
    desktop::PressKeys(QStringLiteral("BackSpace"));
    ASSERT_TRUE(support::WaitFor([&] { return !host.MessagesOf(OVM_FOLDER_UP).empty(); }));
    EXPECT_EQ(host.MessagesOf(OVM_FOLDER_UP).front().wParam, host.panePort());
}

TEST(FolderEntries, AMovieOpensWithTheDesktopsProgramOrSaysThatThereIsNone)
{
    const QString root = support::TestPath(QStringLiteral("clips"));
    support::WriteFile(root + QStringLiteral("/clip.avi"), "RIFF....AVI LIST");
    // The desktop knows the system's types, but only the programs of this test.
    const QString applications = support::TestPath(QStringLiteral("data"));
    QDir().mkpath(applications + QStringLiteral("/applications"));
    QFile::link(QStringLiteral("/usr/share/mime"), applications + QStringLiteral("/mime"));
    const QByteArray dataFolders = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", applications.toUtf8());
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(root));
    const CThumbnailPage* centre = host.view().Book().CentrePage();
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(centre->Count(), 1);
    const QPoint point = host.pane().mapToGlobal(host.FramePoint(*centre->Entries().front()));

    {
        support::DialogScript script;
        script.answer();
        desktop::DoubleClick(point);
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages(),
                  QStringList{"This file cannot be opened. No program is set up to open files of this kind."});
    }

    const QString marker = support::TestPath(QStringLiteral("opened.txt"));
    const QString player = support::WriteFile(support::TestPath(QStringLiteral("player.sh")),
                                              "#!/bin/sh\necho \"$1\" > '" + marker.toUtf8() + "'\n");
    QFile::setPermissions(player, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    support::WriteFile(applications + QStringLiteral("/applications/player.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Player\nExec=" + player.toUtf8() +
                           " %f\nMimeType=video/x-msvideo;\n");
    support::WriteFile(QDir::homePath() + QStringLiteral("/.config/mimeapps.list"),
                       "[Default Applications]\nvideo/x-msvideo=player.desktop\n");
    support::DialogScript none;
    desktop::DoubleClick(point);
    EXPECT_TRUE(support::WaitFor([&] { return QFile::exists(marker); }, std::chrono::seconds(20)));
    QFile::remove(QDir::homePath() + QStringLiteral("/.config/mimeapps.list"));
    qputenv("XDG_DATA_DIRS", dataFolders);
    // The process's type database may have taken its types from this test's folder, and it looks at its folders
    // again only after some seconds: it must leave this one before the folder goes, or the next test finds no types.
    QTest::qWait(5100);
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("image/jpeg")).comment(), QStringLiteral("JPEG image"));
}

TEST(Categories, AListInThreeCategoriesShowsThreeColouredGroups)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 6, {64, 48});
    ViewHost host;
    QString text = QStringLiteral("0|,Sea,Hills,2,Town,3|2|");
    for (int i = 0; i < 6; ++i)
        text += platform::EscapeField(folder + QStringLiteral("/p%1.jpg").arg(i, 3, 10, QLatin1Char('0'))) +
                QStringLiteral("|%1||").arg(i % 3);
    host.SendBlock(OVCD_CHANGE_FOLDER, text);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().IsPageListEnabled(); }));
    ASSERT_TRUE(host.WaitIdle());
    const GroupList& groups = host.view().Groups();
    ASSERT_EQ(groups.Count(), 3);
    QStringList names;
    std::set<COLORREF> colours;
    for (int g = 0; g < 3; ++g) {
        QString name;
        COLORREF colour = 0;
        ASSERT_TRUE(groups.GetClassifiedInfo(true, g, host.view().Settings().Layout(), name, colour));
        names << name;
        colours.insert(colour);
        EXPECT_EQ(groups.Page(g)->Count(), 2);
    }
    EXPECT_EQ(names, (QStringList{"Sea", "Hills", "Town"}));
    EXPECT_EQ(colours.size(), 3U);
    support::KeepScreenshot(host.pane(), QStringLiteral("trevant-categories"));
}

} // namespace
} // namespace trevant::test
