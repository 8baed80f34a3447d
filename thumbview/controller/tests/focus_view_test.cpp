#include "test_host.h"

#include "support/registry_key.h"
#include "support/resources.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <controller/view_commands.h>
#include <cubelume/hit_ids.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

/// Puts the stand-in of the adjustment tool where the view looks for the tool.
void UseStandinAdjuster()
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("libTonevane.so")});
    const QString target = folder + QStringLiteral("/libTonevane.so");
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile(QStringLiteral("libtonevane_standin.so")), target));
    support::UseProgramFolder(folder);
}

const CThumbnail* CentreCopy(View& view, int index)
{
    const CThumbnailPage* centre = view.Book().CentrePage();
    return centre && index < int(centre->Entries().size()) ? centre->Entries()[size_t(index)].get() : nullptr;
}

uint32_t StoredMode()
{
    return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Mode"), 0);
}

TEST(FocusView, DoubleClickOpensThePictureAndTheSliderChoosesTheWindows)
{
    const QString folder = support::TestPath(QStringLiteral("focus"));
    MakeColouredPictures(folder, 10, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* third = CentreCopy(view, 2);
    ASSERT_TRUE(third);
    const uint32_t thirdFrame = third->GetUniqueID();
    const QPoint point = host.FramePoint(*third);
    ASSERT_FALSE(point.isNull());
    QTest::mouseDClick(&host.pane(), Qt::LeftButton, {}, point);
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    EXPECT_EQ(StoredMode(), 5u);
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_TRUE(view.Focus());
    EXPECT_EQ(view.Focus()->ShownFrames(), std::vector<uint32_t>{thirdFrame});
    uint32_t count = 0;
    EXPECT_EQ(view.GetFocusCount(&count), S_OK);
    EXPECT_EQ(count, 1u);
    QList<CGFILEINFO> files;
    view.GetFileData(&files, FILEDATA_EXPANDED);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.front().state, CGFILEINFO::kSelected | CGFILEINFO::kInFocusWindow);
    support::KeepScreenshot(host.pane(), QStringLiteral("focus-one"));

    // Each slider position has its number of windows, kept full from the picture shown first.
    CGFXManager& engine = *view.Device().Engine();
    for (const auto& [position, windows] : std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 6}, {0, 1}}) {
        EXPECT_TRUE(view.OnThumbnailCountSliderPosition(position));
        ASSERT_TRUE(host.WaitIdle());
        FOCUS_COUNT shown = 0;
        engine.Focus_GetWindowCount(&shown);
        EXPECT_EQ(shown, windows) << position;
        EXPECT_EQ(int(view.Focus()->ShownFrames().size()), windows) << position;
        if (windows == 6) {
            EXPECT_EQ(view.Focus()->ShownFrames().front(), thirdFrame);
            support::KeepScreenshot(host.pane(), QStringLiteral("focus-six"));
        }
    }
    EXPECT_FALSE(view.OnThumbnailCountSliderPosition(0)) << "the same count changes nothing";

    // A right click returns to the sheets with the selection kept.
    const QPoint anywhere = host.PointWithHit(kHitFocusWindow);
    ASSERT_FALSE(anywhere.isNull());
    QTest::mouseClick(&host.pane(), Qt::RightButton, {}, anywhere);
    EXPECT_FALSE(view.Settings().Is(mode::kFocus));
    EXPECT_EQ(StoredMode(), 1u);
    ASSERT_EQ(view.GetSelection().Records().size(), 1u);
    EXPECT_EQ(view.GetSelection().LastEntry(), RealOf(const_cast<CThumbnail*>(CentreCopy(view, 2))));
    EXPECT_EQ(view.GetFocusCount(&count), S_FALSE);
}

TEST(FocusView, TheEffectButtonPreviewsAndLeavingSavesAfterTheNotice)
{
    UseStandinAdjuster();
    CMWriteProfileInt(QStringLiteral("TonevaneStandin"), QStringLiteral("Attention"), 1);
    const QString folder = support::TestPath(QStringLiteral("focus-effect"));
    MakeColouredPictures(folder, 4, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* first = CentreCopy(view, 0);
    ASSERT_TRUE(first);
    const QString path = first->GetFullPath();
    ASSERT_TRUE(view.SelectThumbnail(first->GetUniqueID() | kHitFrame, true));
    ASSERT_TRUE(view.OnCommand(ViewCommand::kFocusMode));
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_TRUE(view.Settings().Is(mode::kFocus));
    const QImage plain = host.pane().grab().toImage();

    const QPoint effect = host.PointWithHit(kHitFocusEffectButton);
    ASSERT_FALSE(effect.isNull()) << "the effect button shows where the tool is at hand";
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, effect);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Focus()->Pending(), QStringList{path});
    const QImage adjusted = host.pane().grab().toImage();
    EXPECT_NE(plain, adjusted) << "the preview changed";
    support::KeepScreenshot(adjusted, QStringLiteral("focus-effect"));

    // Leaving asks first; Yes writes the adjusted copy, which the sheets then show.
    support::DialogScript script;
    bool asked = false;
    script.then([&](QWidget& dialog) {
        asked = dialog.inherits("trevant::COvAdjustWarningDlg");
        support::KeepScreenshot(dialog, QStringLiteral("focus-adjust-notice"));
        support::FindButton(dialog, QStringLiteral("Save"))->click();
    });
    ASSERT_TRUE(view.OnCommand(ViewCommand::kThumbnailMode));
    EXPECT_TRUE(script.isDone());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(view.Settings().Is(mode::kFocus));
    const QString written = folder + QStringLiteral("/p000-tone.jpg");
    EXPECT_TRUE(QFileInfo::exists(written));
    ASSERT_TRUE(host.WaitIdle());
    bool listed = false;
    for (const ThumbnailPtr& entry : view.Groups().Page(0)->Entries())
        listed = listed || entry->GetFullPath() == written;
    EXPECT_TRUE(listed);
    EXPECT_FALSE(host.MessagesOf(OVM_REFRESH).empty());
}

TEST(FocusView, ThePropertyButtonTogglesThePanelAndAClickOnThePictureItsSelection)
{
    const QString folder = support::TestPath(QStringLiteral("focus-panel"));
    MakeColouredPictures(folder, 3, {160, 120});
    ViewHost host({1000, 720});
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    const CThumbnail* first = CentreCopy(view, 0);
    ASSERT_TRUE(view.SelectThumbnail(first->GetUniqueID() | kHitFrame, true));
    ASSERT_EQ(view.SetFocusMode(true), 1);
    ASSERT_TRUE(host.WaitIdle());
    CGFXManager& engine = *view.Device().Engine();

    const QPoint property = host.PointWithHit(kHitFocusPropertyButton);
    ASSERT_FALSE(property.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, property);
    EXPECT_EQ(engine.Property_IsShow(), 1);
    EXPECT_EQ(engine.PropGetMaxPage(), 3) << "the file, the camera and the format";
    support::KeepScreenshot(host.pane(), QStringLiteral("focus-property"));
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, property);
    EXPECT_NE(engine.Property_IsShow(), 1);

    // The picture's selection follows a click on it, and the selection count of the window with it.
    const QPoint picture = host.PointWithHit(kHitFocusWindow);
    ASSERT_FALSE(picture.isNull());
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, picture);
    EXPECT_FALSE(first->IsSelect());
    uint32_t selected = 7;
    EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_CENTER, &selected), S_OK);
    EXPECT_EQ(selected, 0u);
    QTest::mouseClick(&host.pane(), Qt::LeftButton, {}, picture);
    EXPECT_TRUE(first->IsSelect());
    EXPECT_EQ(view.QuerySelectCount(QUERYSELECT_CENTER, &selected), S_OK);
    EXPECT_EQ(selected, 1u);
}

} // namespace
} // namespace trevant::test
