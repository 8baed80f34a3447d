#include "window_geometry.h"

#include <gtest/gtest.h>

namespace ovidra {
namespace {

const Rect kWork{0, 0, 1280, 1000};

TEST(WindowGeometry, SavedFrameComesBackIntoTheWorkArea)
{
    struct Case
    {
        Rect saved;
        Rect fitted;
    } cases[] = {
        {{10, 20, 310, 620}, {10, 20, 810, 620}},        // a width of 300 becomes 800
        {{-50, -40, 850, 660}, {0, 0, 850, 660}},        // left and top at least 0
        {{100, 1500, 900, 2100}, {100, 400, 900, 1000}}, // below the work area: moved up
        {{2000, 0, 2900, 600}, {380, 0, 1280, 600}},     // right of it: moved left
        {{0, 0, 800, 100}, {0, 0, 800, 600}},            // at least 600 high
    };
    for (const Case& test : cases)
        EXPECT_EQ(FitSavedFrame(test.saved, kWork), test.fitted);
    // The saved frame counts from the work area's corner.
    EXPECT_EQ(FitSavedFrame({0, 0, 800, 600}, {0, 30, 1280, 1000}), (Rect{0, 30, 800, 630}));
    // A work area lower than 600 limits the height.
    EXPECT_EQ(FitSavedFrame({0, 0, 800, 100}, {0, 0, 1024, 500}), (Rect{0, 0, 800, 500}));
}

TEST(WindowGeometry, SlideShowStripLiesBelowTheMainWindowOrAtTheBottom)
{
    EXPECT_EQ(SlideShowStrip({100, 50, 900, 650}, false, 0, kWork), (Rect{100, 650, 900, 856}));
    EXPECT_EQ(SlideShowStrip({100, 50, 900, 900}, false, 0, kWork), (Rect{100, 794, 900, 1000}));
    EXPECT_EQ(SlideShowStrip({0, 0, 1280, 1000}, true, 1270, kWork), (Rect{0, 794, 1270, 1000}));
}

TEST(WindowGeometry, MainWindowGoesAboveTheSlideShow)
{
    EXPECT_EQ(FrameAboveSlideShow({100, 650, 900, 856}, {100, 50, 900, 650}, kWork), (Rect{100, 50, 900, 650}));
    // Too tall to leave room: its top moves up by the excess, never above the work area.
    EXPECT_EQ(FrameAboveSlideShow({0, 794, 1280, 1000}, {0, 100, 1280, 900}, kWork), (Rect{0, 0, 1280, 794}));
}

TEST(WindowGeometry, FolderColumnGivesWayToANarrowView)
{
    EXPECT_EQ(ShrinkFolderColumn(600, 450, 500, 581), 469);
    EXPECT_EQ(ShrinkFolderColumn(300, 450, 500, 581), 300); // not wider than the view
    EXPECT_EQ(ShrinkFolderColumn(600, 520, 500, 581), 600); // the view is wide enough
    EXPECT_EQ(ShrinkFolderColumn(100, 50, 500, 581), 0);
}

} // namespace
} // namespace ovidra
