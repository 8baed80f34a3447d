#include "test_host.h"

#include "support/registry_key.h"
#include "support/resources.h"
#include "zoom/zoom_geometry.h"

#include <controller/view_commands.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QTest>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

uint32_t StoredMode()
{
    return CRegistryKey(keys::kCubeview).GetDword(QStringLiteral("Mode"), 0);
}

TEST(ZoomMode, OpensOnTheSelectedPictureStepsWithTheFilterAndComesBackOnTheLastOneShown)
{
    const QString folder = support::TestPath(QStringLiteral("zoom"));
    MakeColouredPictures(folder, 40, {64, 48});
    const QString big =
        support::SavePicture(folder + QStringLiteral("/p001 big.jpg"), support::QuarterPicture({8000, 6000}));
    // A picture that the filter hides lies between two that it shows.
    support::SavePicture(folder + QStringLiteral("/p001 c.png"), support::FlatPicture({64, 48}, Qt::red));
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    View& view = host.view();
    view.OnFilter(0); // JPEG only
    ASSERT_TRUE(host.WaitIdle());

    // Nothing selected: the window cannot open, and the view says so.
    {
        support::DialogScript script;
        script.answer();
        EXPECT_FALSE(view.GotoZoomMode(nullptr));
        EXPECT_TRUE(script.isDone());
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_EQ(script.messages().front(), LoadResString(2505));
        EXPECT_TRUE(view.IsDecoding() || host.WaitIdle()) << "decoding goes on after the refusal";
    }

    const std::vector<ThumbnailPtr>& entries = view.Groups().Page(0)->Entries();
    const auto at = [&](const QString& name) {
        for (const ThumbnailPtr& entry : entries)
            if (entry->GetFileName() == name)
                return entry;
        return ThumbnailPtr();
    };
    ASSERT_TRUE(at(QStringLiteral("p001 big.jpg")));
    ASSERT_TRUE(view.SelectThumbnail(at(QStringLiteral("p001 big.jpg"))->GetUniqueID() | 0x200000, true));
    ASSERT_TRUE(view.OnCommand(ViewCommand::kZoomMode));
    ASSERT_TRUE(view.IsZoomMode());
    EXPECT_EQ(StoredMode(), 6u);
    COvZoomWnd* window = view.ZoomNavigator().Window();
    ASSERT_TRUE(support::WaitFor([&] { return window->IsOpened(); }));
    const QSize screen = window->ScreenPixels();
    EXPECT_EQ(window->Zoom(), zoom::FitZoom({8000, 6000}, screen));
    EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(window->DisplayRect())) << "the whole picture is seen";
    QTest::qWait(200);
    support::KeepScreenshot(*window, QStringLiteral("zoom-mode-big"));

    // Commands of the view do not reach past the window.
    EXPECT_TRUE(view.OnCommand(ViewCommand::kNextPage));
    EXPECT_TRUE(view.IsZoomMode());

    // A new engine under the open window keeps the mode and the animation speed.
    CUBELUME_SETTING before;
    ASSERT_EQ(view.Device().Engine()->GetGFXSetting(&before), S_OK);
    int64_t result = 0;
    view.OnTransfer({Ov3dMessages::Get().recreateCg, 0, 0}, &result);
    ASSERT_TRUE(host.WaitIdle());
    CUBELUME_SETTING after;
    ASSERT_EQ(view.Device().Engine()->GetGFXSetting(&after), S_OK);
    EXPECT_EQ(after.dwAnimSpeed, before.dwAnimSpeed);
    EXPECT_TRUE(view.IsZoomMode());
    EXPECT_EQ(StoredMode(), 6u);
    EXPECT_EQ(view.Settings().viewMode, mode::kThumbnail);

    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_EQ(view.ZoomNavigator().ShownEntry(), at(QStringLiteral("p002.jpg"))) << "the hidden PNG is skipped";
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(at(QStringLiteral("p002.jpg"))->IsSelect());
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(support::WaitFor([&] { return !view.IsZoomMode(); }));
    EXPECT_EQ(StoredMode(), 1u);
    ASSERT_TRUE(host.WaitIdle());
    ASSERT_EQ(view.GetSelection().Records().size(), 2u);
    EXPECT_EQ(view.GetSelection().LastEntry(), at(QStringLiteral("p002.jpg")).get());
    bool onCentre = false;
    for (const ThumbnailPtr& copy : view.Book().CentrePage()->Entries())
        onCentre = onCentre || (RealOf(copy.get()) == at(QStringLiteral("p002.jpg")).get() && copy->IsSelect());
    EXPECT_TRUE(onCentre) << "the view stands on the last picture shown, selected";

    // From the last picture of the first page, Right leads to the next page, and the view follows it there.
    const int perPage = view.Settings().PerPage();
    std::vector<ThumbnailPtr> shown;
    for (const ThumbnailPtr& entry : entries)
        if ((entry->GetType() & view.Settings().filterMask) == view.Settings().filterMask)
            shown.push_back(entry);
    ASSERT_GT(int(shown.size()), perPage);
    ASSERT_TRUE(view.GotoZoomMode(shown[size_t(perPage - 1)].get()));
    window = view.ZoomNavigator().Window();
    ASSERT_TRUE(support::WaitFor([&] { return window->IsOpened(); }));
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(support::WaitFor([&] { return !view.IsZoomMode(); }));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(view.Book().Centre().page, 1);
    EXPECT_TRUE(shown[size_t(perPage)]->IsSelect());
}

} // namespace
} // namespace trevant::test
