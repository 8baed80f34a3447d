#include "test_host.h"

#include "widgets/folder_slider.h"
#include "widgets/hover_bitmap_button.h"

#include <cmlib/window_messages.h>
#include <cubelume/hit_ids.h>
#include <platform/field_escape.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QTest>

#include <gtest/gtest.h>

namespace trevant::test {
namespace {

namespace desktop = support::desktop;

QString Numbered(const QString& folder, int index)
{
    return folder + QStringLiteral("/p%1.jpg").arg(index, 3, 10, QLatin1Char('0'));
}

TEST(PaneBars, TheNavigationBarWalksThroughGroupsOfThreeOneAndTwoPages)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    ViewHost host;
    MakeColouredPictures(folder, 1, {64, 48});
    ASSERT_TRUE(host.ShowFolder(folder));
    const int perPage = host.view().Settings().PerPage();
    ASSERT_GT(perPage, 1);

    // Three categories of three, one and two pages.
    const std::array<int, 3> counts = {2 * perPage + 1, 1, perPage + 1};
    MakeColouredPictures(folder, counts[0] + counts[1] + counts[2], {64, 48});
    QString text = QStringLiteral("0|,Sea,Hills,2,Town,3|2|");
    int index = 0;
    for (int category = 0; category < 3; ++category)
        for (int i = 0; i < counts[category]; ++i)
            text += platform::EscapeField(Numbered(folder, index++)) + QStringLiteral("|%1||").arg(category);
    host.SendBlock(OVCD_CHANGE_FOLDER, text);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Groups().Count() == 3; }));
    ASSERT_TRUE(host.WaitIdle());

    CDlgFolderNavi* navi = host.view().FolderNavi();
    ASSERT_NE(navi, nullptr);
    ASSERT_TRUE(support::WaitFor([&] { return navi->Slider().maximum() == 5; }));
    EXPECT_EQ(navi->Slider().Segments().size(), 3U);
    EXPECT_FALSE(navi->PreviousButton().isEnabled()) << "greyed on the first page";
    EXPECT_TRUE(navi->NextButton().isEnabled());
    EXPECT_LE(host.view().Device().ClientRect().bottom, navi->geometry().top()) << "the 3D area ends above the bar";

    // Four clicks on the right arrow reach position 4: group 2, page 0. Each lands a pixel beside the one before,
    // since the pointer has to move for the click to be sent.
    const QPoint next = navi->NextButton().mapToGlobal(navi->NextButton().rect().center());
    for (int click = 0; click < 4; ++click) {
        const int before = navi->LastPosition();
        desktop::Click(next + QPoint(click % 2, 0));
        ASSERT_TRUE(support::WaitFor([&] { return navi->LastPosition() == before + 1; }, std::chrono::seconds(10)));
        ASSERT_TRUE(host.WaitIdle());
    }
    EXPECT_EQ(host.view().Book().Centre(), (PageInfo{2, 0}));
    EXPECT_EQ(navi->Slider().value(), 4);
    EXPECT_TRUE(navi->NextButton().isEnabled());
    desktop::Click(next);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Book().Centre() == PageInfo{2, 1}; }));
    ASSERT_TRUE(host.WaitIdle());
    QTest::qWait(50);
    EXPECT_FALSE(navi->NextButton().isEnabled()) << "greyed on the last page";
    EXPECT_TRUE(navi->PreviousButton().isEnabled());
    support::KeepScreenshot(host.pane(), QStringLiteral("trevant-navigation-bar"));

    // Hiding the bar gives its room to the 3D area.
    const int withBar = host.view().Device().ClientRect().bottom;
    host.view().ShowFolderNavi(false);
    EXPECT_GT(host.view().Device().ClientRect().bottom, withBar);
    host.view().ShowFolderNavi(true);
    EXPECT_EQ(host.view().Device().ClientRect().bottom, withBar);

    // Pages that the view turns to by itself move the thumb.
    host.view().MovePage(-5, false);
    ASSERT_TRUE(support::WaitFor([&] { return navi->Slider().value() == 0; }));
    EXPECT_FALSE(navi->PreviousButton().isEnabled());

    // Over the bars the view has nothing to tell.
    CHookToolTip* tip = host.view().ToolTip();
    ASSERT_NE(tip, nullptr);
    const QPoint onSlider = navi->Slider().mapToGlobal(navi->Slider().rect().center());
    desktop::Xdotool({QStringLiteral("mousemove"), QString::number(onSlider.x()), QString::number(onSlider.y())});
    QTest::qWait(CHookToolTip::kShowDelayMs + 300);
    EXPECT_FALSE(tip->isVisible());

    // A tool tip names the frame under the pointer once it rests there.
    ASSERT_TRUE(host.WaitIdle());
    const QPoint frame = host.PointWithHit(kHitFrame);
    ASSERT_FALSE(frame.isNull());
    desktop::Xdotool({QStringLiteral("mousemove"), QString::number(host.pane().mapToGlobal(frame).x()),
                      QString::number(host.pane().mapToGlobal(frame).y())});
    ASSERT_TRUE(support::WaitFor([&] { return tip->isVisible(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(tip->Text().startsWith(u'p')) << tip->Text().toStdString();
    QTest::qWait(150);
    support::KeepScreenshot(desktop::GrabScreen(), QStringLiteral("trevant-tooltip"));
    desktop::PressKeys(QStringLiteral("shift"));
    ASSERT_TRUE(support::WaitFor([&] { return !tip->isVisible(); }, std::chrono::seconds(2)));

    // Over the tag of the centre sheet it names the group.
    const QPoint tagPoint = host.PointWithHit(kHitSheetTag);
    ASSERT_FALSE(tagPoint.isNull());
    const QPoint tag = host.pane().mapToGlobal(tagPoint);
    desktop::Xdotool({QStringLiteral("mousemove"), QString::number(tag.x()), QString::number(tag.y())});
    ASSERT_TRUE(support::WaitFor([&] { return tip->isVisible(); }, std::chrono::seconds(5)));
    EXPECT_EQ(tip->Text(), QStringLiteral("Sea"));
}

TEST(PaneBars, TheThumbnailSizeSliderSetsTheSize)
{
    const QString folder = support::TestPath(QStringLiteral("pictures"));
    MakeColouredPictures(folder, 30, {64, 48});
    ViewHost host;
    ASSERT_TRUE(host.ShowFolder(folder));
    CThumbCountSlider* slider = host.view().ThumbCountSlider();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), static_cast<int>(host.view().Settings().thumbSize));
    const int perPage = host.view().Settings().PerPage();
    const QPoint end = slider->mapToGlobal(QPoint(*slider->Track().X(2), slider->height() / 2));
    desktop::Click(end);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Settings().thumbSize == 2; }, std::chrono::seconds(10)));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_GT(host.view().Settings().PerPage(), perPage) << "smaller thumbnails, more on a page";
    EXPECT_EQ(slider->value(), 2);

    // The pictures at its ends step it: the small sheet down, the large one up, and no further than its end.
    const QPoint small = slider->mapToGlobal(QPoint(4, slider->height() / 2));
    const QPoint large = slider->mapToGlobal(QPoint(slider->width() - 5, slider->height() / 2));
    desktop::Click(large);
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(host.view().Settings().thumbSize, 2U);
    desktop::Click(small);
    ASSERT_TRUE(support::WaitFor([&] { return host.view().Settings().thumbSize == 1; }, std::chrono::seconds(10)));
    ASSERT_TRUE(host.WaitIdle());
    EXPECT_EQ(slider->value(), 1);
}

} // namespace
} // namespace trevant::test
