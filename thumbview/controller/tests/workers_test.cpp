#include "test_host.h"

#include "support/registry_key.h"

#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <gtest/gtest.h>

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
    const QString big = support::MakeFolder(QStringLiteral("big"));
    for (int i = 0; i < 3000; ++i)
        support::WriteFile(big + QStringLiteral("/f%1.jpg").arg(i), QByteArray(32, 'x'));
    ViewHost host;
    host.SendBlock(OVCD_CHANGE_FOLDER, ChangeFolderText(big));
    ASSERT_TRUE(support::WaitFor([&] { return host.view().IsChangingFolder(); }));
    host.pane().resize(700, 500);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().IsPageListEnabled(); }));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(host.view().Groups().Count(), 1);
    EXPECT_EQ(host.view().Groups().Page(0)->Count(), 3000);
    EXPECT_EQ(CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("ChangeFolder"), 9), 0U);
}

TEST(Workers, OneThreadDrawsWhatAllCoresDraw)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 45, {120, 90});
    QImage pictures[2];
    for (int threads : {1, 0}) {
        ViewHost host({900, 640}, threads);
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

} // namespace
} // namespace trevant::test
