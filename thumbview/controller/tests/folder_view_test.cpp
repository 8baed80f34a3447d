#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

uint32_t Cubeview(const char* name)
{
    return CRegistryKey(keys::kCubeview).GetDword(QString::fromLatin1(name), 0xFFFF);
}

TEST(FolderView, ShowsAFolderOfPicturesInNameOrder)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 200);
    ViewHost host;
    ASSERT_TRUE(support::WaitFor([&] { return !host.MessagesOf(OVM_REGISTER_WINDOW).empty(); }));
    const auto registered = host.MessagesOf(OVM_REGISTER_WINDOW);
    ASSERT_EQ(registered.size(), 1U);
    EXPECT_EQ(registered[0].wParam, host.panePort());
    EXPECT_EQ(registered[0].lParam, 0);

    ASSERT_TRUE(host.ShowFolder(folder));
    const View& view = host.view();
    ASSERT_EQ(view.Groups().Count(), 1);
    EXPECT_EQ(view.Groups().Page(0)->Count(), 200);
    const CThumbnailPage* centre = view.Book().CentrePage();
    ASSERT_NE(centre, nullptr);
    const auto entries = centre->Entries();
    ASSERT_GT(entries.size(), 1U);
    EXPECT_EQ(entries.front()->GetFileName(), QStringLiteral("p000.jpg"));
    EXPECT_EQ(entries[1]->GetFileName(), QStringLiteral("p001.jpg"));
    for (const ThumbnailPtr& copy : entries)
        EXPECT_EQ(copy->GetAlias()->GetDecodeImageType(), DecodeKind::Picture);

    EXPECT_EQ(Cubeview("Busy"), 0U);
    EXPECT_EQ(Cubeview("ChangeFolder"), 0U);
    ASSERT_FALSE(host.status.progress.empty());
    EXPECT_EQ(host.status.progress.back(), -1);
    EXPECT_TRUE(host.status.fileCount.contains(QStringLiteral("200"))) << host.status.fileCount.toStdString();

    // What the screen shows, not a new drawing: the caption strip names the folder.
    const QRect onScreen(host.pane().mapToGlobal(QPoint(0, 0)), host.pane().size());
    const QImage screen = support::desktop::GrabScreen().copy(onScreen);
    support::KeepScreenshot(screen, QStringLiteral("trevant-folder-screen"));
    EXPECT_GT(support::CountPixelsNear(screen.copy(0, 0, screen.width(), 26), QColor(45, 124, 156), 40), 100);

    host.view().Device().Update();
    const QImage shot = support::KeepScreenshot(host.pane(), QStringLiteral("trevant-folder"));
    EXPECT_GT(support::CountPixelsNear(shot, PictureColour(0), 12), 300);
    EXPECT_GT(support::CountPixelsNear(shot, PictureColour(1), 12), 300);
}

} // namespace
} // namespace trevant::test
