#include "zoom/zoom_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevant::zoom {
namespace {

const QSize kScreen(1280, 1024);

std::vector<int> StepsFrom(int zoom, int fit, std::optional<int> (*step)(int, int))
{
    std::vector<int> steps{zoom};
    while (const std::optional<int> next = step(steps.back(), fit))
        steps.push_back(*next);
    return steps;
}

TEST(ZoomGeometry, ALargePhotoFitsBelowTheSmallestStepAndZoomsThroughEveryStep)
{
    const int fit = FitZoom({8000, 6000}, kScreen);
    EXPECT_EQ(fit, 16) << "1280 * 100 / 8000";
    EXPECT_EQ(LimitZoom(0, fit), 16) << "a new picture opens whole, not cropped at 25 %";
    EXPECT_EQ(StepsFrom(fit, fit, ZoomInStep), (std::vector{16, 25, 50, 75, 100, 150, 200, 400}));
    EXPECT_EQ(StepsFrom(400, fit, ZoomOutStep), (std::vector{400, 200, 150, 100, 75, 50, 25, 16}));
    EXPECT_TRUE(CanFit(100, fit));
    EXPECT_FALSE(CanFit(fit, fit));
    EXPECT_EQ(LimitZoom(5, fit), 16);
}

TEST(ZoomGeometry, SmallPicturesAndTheLimits)
{
    const int fit = FitZoom({200, 100}, kScreen);
    EXPECT_EQ(fit, 640);
    EXPECT_EQ(LimitZoom(0, fit), 400);
    EXPECT_FALSE(CanFit(400, fit)) << "the fit zoom lies above the largest";
    EXPECT_EQ(StepsFrom(25, fit, ZoomOutStep), std::vector{25});
    EXPECT_EQ(ZoomInStep(150, fit), 200);
    EXPECT_EQ(ZoomOutStep(26, fit), 25);
    EXPECT_EQ(ZoomInStep(400, fit), std::nullopt);
    EXPECT_EQ(ZoomInStep(100, 0), std::nullopt) << "no picture";
    EXPECT_EQ(FitZoom({}, kScreen), 0);

    EXPECT_TRUE(CanZoomTo({8000, 6000}, 100, 1000));
    EXPECT_TRUE(CanZoomTo({4000, 3000}, 200, 48'000'000));
    EXPECT_FALSE(CanZoomTo({4000, 3000}, 200, 47'999'999));
}

TEST(ZoomGeometry, ZoomingKeepsThePointUnderTheCentreAndPanningLeavesNoGap)
{
    const QSize picture(4000, 3000);
    QRect display = PlaceZoomed(picture, kScreen, 25, 25, {});
    EXPECT_EQ(display, QRect(140, 137, 1000, 750)) << "centred while it fits";

    display = PlaceZoomed(picture, kScreen, 50, 25, display);
    EXPECT_EQ(display.size(), QSize(2000, 1500));
    // The centre (640, 512) showed picture pixel (2000, 1500); at 50 % that pixel lies at 1000, 750 of the display.
    EXPECT_EQ(display.topLeft(), QPoint(640 - 1000, 512 - 750));

    const QRect right = Pan(display, kScreen, {-5000, 0});
    EXPECT_EQ(right.right() + 1, kScreen.width()) << "no gap at the right edge";
    EXPECT_EQ(Pan(right, kScreen, {30, 40}).topLeft(), right.topLeft() + QPoint(30, 40));
    EXPECT_EQ(Pan(display, kScreen, {9000, 9000}).topLeft(), QPoint(0, 0));

    // From a panned position too, the pixel under the centre stays there.
    const QRect corner = PlaceZoomed(picture, kScreen, 100, 50, Pan(display, kScreen, {9000, 9000}));
    EXPECT_EQ(corner.topLeft(), QPoint(0, 0) - QPoint(640, 512));

    const QRect wide = PlaceZoomed({8000, 1000}, kScreen, 25, 25, {});
    EXPECT_TRUE(CanPan(wide, kScreen));
    EXPECT_EQ(Pan(wide, kScreen, {0, 300}).top(), wide.top()) << "the direction that fits stays";
    EXPECT_FALSE(CanPan(QRect(0, 0, 1280, 1024), kScreen));
}

TEST(ZoomGeometry, OnlyThePartOnTheScreenIsDrawn)
{
    const QSize picture(8000, 6000);
    const QRect display(-4000, -3000, 8000, 6000); // 100 %, centred
    const VisiblePart part = VisiblePartOf(picture, display, kScreen);
    EXPECT_EQ(part.target, QRect(QPoint(0, 0), kScreen));
    EXPECT_EQ(part.source, QRectF(4000, 3000, 1280, 1024));

    const VisiblePart half = VisiblePartOf(picture, QRect(-1000, 0, 4000, 3000), kScreen);
    EXPECT_EQ(half.source, QRectF(2000, 0, 2560, 2048));
    EXPECT_TRUE(VisiblePartOf(picture, QRect(5000, 0, 10, 10), kScreen).target.isEmpty());
}

} // namespace
} // namespace trevant::zoom
