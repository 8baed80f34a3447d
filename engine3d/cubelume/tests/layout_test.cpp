#include "focus/focus_layout.h"
#include "hybrid/strip_layout.h"
#include "sheets/id_pool.h"
#include "sheets/sheet_layout.h"

#include <cubelume/hit_ids.h>

#include <gtest/gtest.h>

#include <numbers>

using namespace cubelume;

TEST(SheetLayout, PlacesTheSideStacksBesideTheCentreSheet)
{
    QPoint point;
    ASSERT_EQ(SideStackPoint(kPlaceLeft, {800, 600}, 0.85f, point), S_OK);
    EXPECT_EQ(point, QPoint(60, 300));
    ASSERT_EQ(SideStackPoint(kPlaceLeft | 1, {800, 600}, 0.85f, point), S_OK);
    EXPECT_EQ(point, QPoint(53, 300));
    ASSERT_EQ(SideStackPoint(kPlaceRight | 2, {800, 600}, 0.85f, point), S_OK);
    EXPECT_EQ(point, QPoint(754, 300));
    EXPECT_EQ(SideStackPoint(kPlaceCenter, {800, 600}, 0.85f, point), E_INVALIDARG);
    EXPECT_EQ(SideStackPoint(kPlaceNone, {800, 600}, 0.85f, point), E_INVALIDARG);

    const float right = std::numbers::pi_v<float> * 0.5f;
    EXPECT_FLOAT_EQ(SideStackAngle(kPlaceLeft, 0.69f), -right);
    EXPECT_FLOAT_EQ(SideStackAngle(kPlaceRight | 3, 0.69f), right);
    EXPECT_FLOAT_EQ(SideStackAngle(kPlaceRight, 0.70f), std::numbers::pi_v<float> * 0.5277778f);
    EXPECT_EQ(SideStackAngle(kPlaceCenter, 0.8f), 0.0f);
    EXPECT_EQ(SideStackAngle(kPlaceNone, 0.8f), 0.0f);

    EXPECT_FLOAT_EQ(EyeDistance({800, 600}), 120.0f);
    EXPECT_FLOAT_EQ(EyeDistance({600, 800}), 120.0f);
    EXPECT_FLOAT_EQ(EyeDistance({1500, 900}), 150.0f);
}

TEST(SheetLayout, FitsAGridOfCellsIntoASheet)
{
    GridInput input{.sheetLeft = -8,
                    .sheetTop = 9,
                    .sheetWidth = 16,
                    .sheetHeight = 18,
                    .frameWidth = 2,
                    .frameHeight = 2,
                    .labelHeight = 0.5f};
    Grid grid;
    ASSERT_EQ(ComputeGrid(input, {}, grid), S_OK);
    // (16 − 1.2) / 2.1 and (18 − 0.7) / 2.7
    EXPECT_EQ(grid.columns, 7);
    EXPECT_EQ(grid.rows, 6);
    ASSERT_EQ(grid.cells.size(), 42u);
    EXPECT_NEAR(grid.cells[0].x(), -8 + 0.6f + 1, 1e-5);
    EXPECT_NEAR(grid.cells[0].y(), 9 - 0.35f - 1.25f, 1e-5);
    EXPECT_NEAR(grid.cells[8].x() - grid.cells[7].x(), 14.8f / 7, 1e-5);
    EXPECT_NEAR(grid.cells[7].y() - grid.cells[0].y(), -17.3f / 6, 1e-5);

    input.list = true;
    ASSERT_EQ(ComputeGrid(input, {}, grid), S_OK);
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.rows, 6); // (18 − 0.7) / 2.8
    EXPECT_NEAR(grid.cells[0].x(), -8 + 0.6f + 1.25f, 1e-5);

    input.frameHeight = 40;
    EXPECT_EQ(ComputeGrid(input, {}, grid), E_FAIL);
    EXPECT_EQ(grid.columns * grid.rows, 0);
}

TEST(IdPool, WrapsBelowTheHitTagsAndSkipsIdsInUse)
{
    IdPool pool;
    const uint32_t kept = pool.Take();
    EXPECT_EQ(kept, 0u);
    // 70,000 frames come and go; every id fits the low half of a hit id and none is handed out twice.
    uint32_t last = kept;
    for (int i = 0; i < 70000; ++i) {
        const uint32_t id = pool.Take();
        ASSERT_NE(id, kept);
        ASSERT_LT(id, IdPool::kLimit);
        pool.Release(id);
        last = id;
    }
    EXPECT_EQ(last, 70000u % IdPool::kLimit + 1);
    EXPECT_TRUE(pool.InUse(kept));

    IdPool full;
    for (uint32_t i = 0; i < IdPool::kLimit; ++i)
        ASSERT_EQ(full.Take(), i);
    EXPECT_EQ(full.Take(), IdPool::kNone);
    full.Release(1234);
    EXPECT_EQ(full.Take(), 1234u);
}

TEST(FocusLayout, PlacesWindowsPicturesAndButtons)
{
    EXPECT_EQ(FocusWindowRects(1, {800, 540}), std::vector<QRect>{QRect(0, 0, 800, 540)});
    EXPECT_EQ(FocusWindowRects(2, {801, 540})[1], QRect(400, 0, 400, 540));
    EXPECT_EQ(FocusWindowRects(4, {800, 541})[3], QRect(400, 270, 400, 270));
    const auto six = FocusWindowRects(6, {800, 540});
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(six[2], QRect(533, 0, 266, 270));
    EXPECT_EQ(six[4], QRect(266, 270, 266, 270));
    for (int count : {0, 3, 5, 7})
        EXPECT_TRUE(FocusWindowRects(count, {800, 540}).empty()) << count;

    // A 400 × 300 window leaves 367 × 237 for the picture at (8, 21).
    const QRect window(100, 50, 400, 300);
    EXPECT_EQ(FocusPictureRect(window, {160, 120}), QRect(108 + 25, 71, 316, 237));
    EXPECT_EQ(FocusPictureRect(window, {1600, 100}), QRect(108, 71 + 107, 367, 22));
    EXPECT_EQ(FocusPictureRect(window, {1, 100000}), QRect(108 + 183, 71, 1, 237));

    const FocusButtonPlaces plain = FocusButtonPositions(window, false);
    EXPECT_EQ(plain.property, QPoint(478, 60));
    EXPECT_EQ(plain.play.y() - plain.property.y(), 40);
    EXPECT_EQ(plain.stop.y() - plain.property.y(), 60);
    const FocusButtonPlaces effect = FocusButtonPositions(window, true);
    EXPECT_EQ(effect.play.y() - effect.property.y(), 80);
    EXPECT_EQ(effect.save.y() - effect.property.y(), 60);
}

TEST(NaviLayout, LaysTheStripOutInCellsOf48)
{
    const NaviGeometry one = NaviLayout({800, 600}, 1);
    EXPECT_EQ(one.marginX, 8);
    EXPECT_EQ(one.marginY, 6);
    EXPECT_EQ(one.columns, 15);
    EXPECT_EQ(one.strip, QRect(0, 540, 800, 60));
    EXPECT_EQ(one.cell(0, {800, 600}), QRect(8, 546, 48, 48));

    const NaviGeometry many = NaviLayout({800, 600}, 16);
    EXPECT_EQ(many.rows, 2);
    EXPECT_EQ(many.strip, QRect(0, 492, 800, 108));
    EXPECT_EQ(many.cell(15, {800, 600}), QRect(8, 546, 48, 48));
    EXPECT_EQ(NaviLayout({10, 10}, 5).columns, 1);

    EXPECT_EQ(NaviPictureRect(QRect(8, 546, 48, 48), {48, 24}), QRect(11, 561, 42, 18));
    EXPECT_EQ(NaviPictureSize({3000, 2}), QSize(42, 1));

    const NaviButtonPlaces tall = NaviButtonPositions(QRect(0, 492, 800, 108), {18, 18}, {18, 18});
    EXPECT_EQ(tall.zoom, QPoint(779, 546));
    EXPECT_EQ(tall.thumbnail, QPoint(779, 577));
    const NaviButtonPlaces flat = NaviButtonPositions(QRect(0, 560, 800, 40), {18, 18}, {18, 18});
    EXPECT_EQ(flat.thumbnail.x(), 779 - 21);
    EXPECT_EQ(flat.separator, QRect(758 - 8, 560, 4, 40));
}

TEST(PanelLayout, ShowsThePanelLowAndKeepsItInsideWhenDragged)
{
    EXPECT_EQ(PanelDefaultRect({800, 600}, 60), QRect(100, 324, 600, 216));
    EXPECT_EQ(PanelDefaultRect({320, 240}, 60), QRect(10, 30, 300, 150));

    const QRect panel(100, 324, 600, 216);
    EXPECT_EQ(PanelMoved(panel, {-150, 0}, {800, 600}), QRect(0, 324, 600, 216));
    EXPECT_EQ(PanelMoved(panel, {300, 500}, {800, 600}), QRect(200, 384, 600, 216));
    EXPECT_EQ(PanelMoved(panel, {10, -5}, {800, 600}), QRect(110, 319, 600, 216));
}

TEST(StripLayout, FansGroupsPagesAndCellsAcrossTheLowerThird)
{
    const QSize buffer(800, 600);
    EXPECT_EQ(StripGroupRect(0, buffer), QRect(50, 400, 200, 200));
    EXPECT_EQ(StripGroupRect(2, buffer), QRect(550, 400, 200, 200));
    EXPECT_EQ(StripNameRect(1, buffer), QRect(300, 300, 200, 25));
    EXPECT_EQ(StripArrowRects(buffer).second, QRect(720, 400, 80, 60));

    const auto few = StripPageRects(QRect(50, 400, 200, 200), 3, buffer);
    EXPECT_EQ(few[2], QRect(116, 334, 200, 200));
    // However many pages, the fan climbs from the group to the middle of the buffer.
    const auto many = StripPageRects(QRect(50, 400, 200, 200), 50, buffer);
    EXPECT_EQ(many[1], QRect(52, 398, 200, 200));

    const auto cells = StripCellRects(QRect(0, 0, 200, 150), 2, 2);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], QRect(100 - 88, 75 - 66, 66, 50));
    EXPECT_EQ(cells[3], QRect(100 - 88 + 88, 75 - 66 + 66, 66, 50));
}
