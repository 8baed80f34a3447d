#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/rect.h>
#include <platform/system_time.h>

#include <gtest/gtest.h>

namespace {

TEST(RecordsTest, RectanglesEndJustOutside)
{
    const Rect rect{10, 20, 110, 70};
    EXPECT_EQ(rect.width(), 100);
    EXPECT_EQ(rect.toQRect(), QRect(10, 20, 100, 50));
    EXPECT_EQ(Rect::FromQRect(rect.toQRect()), rect);
    EXPECT_TRUE(rect.contains({109, 69}));
    EXPECT_FALSE(rect.contains({110, 20}));
    EXPECT_EQ(rect.intersected({110, 20, 200, 70}), Rect{});
    EXPECT_EQ(rect.intersected({100, 0, 200, 30}), (Rect{100, 20, 110, 30}));
    EXPECT_EQ(rect.united({}), rect);
    EXPECT_EQ((Rect{5, 5, 0, 0}).normalized(), (Rect{0, 0, 5, 5}));
}

TEST(RecordsTest, ColoursAndBitmapRows)
{
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    EXPECT_EQ(RedOf(0x563412), 0x12);
    EXPECT_EQ(BlueOf(0x563412), 0x56);
    EXPECT_EQ(DibStride(1, 24), 4);
    EXPECT_EQ(DibStride(5, 24), 16);
    EXPECT_EQ(DibStride(33, 1), 8);
}

TEST(RecordsTest, SystemTimeHoldsLocalFields)
{
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58, 7), Qt::LocalTime);
    const SYSTEMTIME fields = SYSTEMTIME::FromDateTime(moment);
    EXPECT_EQ(fields.wYear, 2024);
    EXPECT_EQ(fields.wMonth, 2);
    EXPECT_EQ(fields.wDay, 29);
    EXPECT_EQ(fields.wDayOfWeek, 4);
    EXPECT_EQ(fields.wMilliseconds, 7);
    EXPECT_EQ(fields.toDateTime(), moment);
    EXPECT_EQ(SYSTEMTIME::FromDateTime(QDateTime()), SYSTEMTIME{});
    EXPECT_FALSE(SYSTEMTIME{}.toDateTime().isValid());
    SYSTEMTIME impossible = fields;
    impossible.wDay = 30;
    EXPECT_FALSE(impossible.toDateTime().isValid());
}

} // namespace
