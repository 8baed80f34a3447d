#include <retouchui/layout_settings.h>

#include <gtest/gtest.h>

using namespace retouch;

namespace {

LAYOUTDEF TwoFrames()
{
    LAYOUTDEF layout;
    layout.frameCount = 2;
    layout.frameRects = {{80, 60, 380, 540}, {420, 60, 720, 540}};
    layout.frameShapes.assign(2, DefaultFrameStyle());
    return layout;
}

} // namespace

TEST(LayoutSettings, ALayoutMatchesByBackgroundFramesAndOutlines)
{
    const LAYOUTDEF offered = TwoFrames();
    LAYOUTDEF page = offered;
    page.icon = QStringLiteral("other.svg"); // the icon does not count
    EXPECT_TRUE(LayoutMatches(offered, page));
    EXPECT_FALSE(LayoutDefEqual(offered, page));
    LAYOUTDEF moved = page;
    moved.frameRects[1].left += 1;
    EXPECT_FALSE(LayoutMatches(offered, moved));
    LAYOUTDEF coloured = page;
    coloured.backgroundColour = 0xFF;
    EXPECT_FALSE(LayoutMatches(offered, coloured));
    LAYOUTDEF outlined = page;
    outlined.frameShapes[0].attributes.lineWidth = 3;
    EXPECT_FALSE(LayoutMatches(offered, outlined));
    // A gradient counts by its fields, two single-frame layouts whatever their sizes.
    LAYOUTDEF free1;
    free1.width = free1.height = 0;
    free1.frameRects = {Rect{}};
    free1.frameShapes = {DefaultFrameStyle()};
    LAYOUTDEF free2 = free1;
    free2.width = 640;
    EXPECT_TRUE(LayoutMatches(free1, free2));
    free2.backgroundType = free1.backgroundType = kBackgroundGradient;
    free2.gradient.shadeDirection = 3;
    EXPECT_FALSE(LayoutMatches(free1, free2));
}

TEST(LayoutSettings, AnotherPageSizeScalesTheFrames)
{
    LAYOUTDEF layout;
    EXPECT_EQ(ScaledToPage(layout, {1600, 1200}).frameRects[0], (Rect{160, 120, 1440, 1080}));
    // Widths are rounded apart from their left edges.
    LAYOUTDEF odd;
    odd.frameRects = {{1, 1, 4, 4}};
    const LAYOUTDEF scaled = ScaledToPage(odd, {1200, 900});
    EXPECT_EQ(scaled.frameRects[0], (Rect{2, 2, 7, 7})); // 1.5 -> 2, width 4.5 -> 5
    EXPECT_EQ(QSize(scaled.width, scaled.height), QSize(1200, 900));
    EXPECT_EQ(PageSizeIndex({800, 600}), 5);
    EXPECT_EQ(PageSizeIndex({801, 600}), -1);
}
