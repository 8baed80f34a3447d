// The region's tracker keeps its ratio, its minimum size and its bound while it is dragged.

#include "effect/aspect_rect_tracker.h"

#include <gtest/gtest.h>

namespace {

using slidora::CAspectRectTracker;

CAspectRectTracker Tracker(const Rect& rect, const Rect& bound)
{
    CAspectRectTracker tracker;
    tracker.SetBoundRect(bound);
    tracker.SetTrackRect(rect);
    return tracker;
}

TEST(TrackerTest, ResizingKeepsTheRatioWithinTheBound)
{
    const int z = CAspectRectTracker().handleSize();
    struct Case
    {
        const char* what;
        int hit;
        Rect proposed;
        Rect bound;
        Rect expected;
    } cases[] = {
        {"corner", CAspectRectTracker::kBottomRight, {0, 0, 300, 120}, {-z, -z, 1000 + z, 1000 + z}, {0, 0, 300, 150}},
        {"corner at a low bound",
         CAspectRectTracker::kBottomRight,
         {0, 0, 300, 120},
         {-z, -z, 1000 + z, 130 + z},
         {0, 0, 260, 130}},
        {"top-left corner",
         CAspectRectTracker::kTopLeft,
         {-100, -20, 200, 100},
         {-500, -500, 1000, 1000},
         {-100, -50, 200, 100}},
        {"right edge", CAspectRectTracker::kRight, {0, 0, 240, 100}, {-500, -500, 1000, 1000}, {0, -10, 240, 110}},
    };
    for (const Case& c : cases) {
        CAspectRectTracker tracker = Tracker({0, 0, 200, 100}, c.bound);
        Rect r = c.proposed;
        tracker.AdjustRect(c.hit, r);
        EXPECT_EQ(r, c.expected) << c.what;
    }
}

TEST(TrackerTest, AMoveStaysInsideAndTheRatioIsTakenAtTheStartOfEachDrag)
{
    CAspectRectTracker tracker = Tracker({100, 100, 300, 200}, {0, 0, 507, 507});
    EXPECT_EQ(tracker.bound(), (Rect{7, 7, 500, 500}));
    EXPECT_EQ(tracker.HitTest({200, 150}), CAspectRectTracker::kMiddle);
    tracker.beginTrack(CAspectRectTracker::kMiddle, {200, 150});
    tracker.trackTo({600, 150});
    tracker.endTrack();
    EXPECT_EQ(tracker.rect(), (Rect{300, 100, 500, 200}));

    // The drag of the bottom-right handle, measured from where it was taken.
    tracker.beginTrack(CAspectRectTracker::kBottomRight, {503, 203});
    tracker.trackTo({403, 153});
    tracker.endTrack();
    EXPECT_EQ(tracker.rect(), (Rect{300, 100, 400, 150}));
    EXPECT_DOUBLE_EQ(tracker.ratio(), 2.0);

    // The minimum size holds against a drag past the opposite corner.
    tracker.setMinimumSize({30, 15});
    tracker.beginTrack(CAspectRectTracker::kBottomRight, {403, 153});
    tracker.trackTo({200, 50});
    EXPECT_GE(tracker.rect().width(), 30 + tracker.handleSize());
    EXPECT_GT(tracker.rect().width(), 0);
}

TEST(TrackerTest, AnEmptyRectangleHasTheRatioOneAndEmptyInputIsIgnored)
{
    CAspectRectTracker tracker;
    EXPECT_DOUBLE_EQ(tracker.ratio(), 1.0);
    tracker.SetTrackRect({});
    EXPECT_TRUE(tracker.rect().isEmpty());
    tracker.SetBoundRect({10, 10, 24, 30}); // nothing left inside the handles
    EXPECT_TRUE(tracker.bound().isEmpty());
    tracker.SetTrackRect({50, 50, 10, 10});
    EXPECT_TRUE(tracker.rect().isEmpty());
    tracker.SetTrackRect({10, 10, 50, 30});
    EXPECT_DOUBLE_EQ(tracker.ratio(), 2.0);
    Qt::CursorShape shape{};
    EXPECT_TRUE(CAspectRectTracker::SetHitCursor(CAspectRectTracker::kTopRight, &shape));
    EXPECT_EQ(shape, Qt::SizeBDiagCursor);
    EXPECT_FALSE(CAspectRectTracker::SetHitCursor(CAspectRectTracker::kNone, &shape));
}

} // namespace
