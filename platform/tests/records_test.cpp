#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/rect.h>
#include <platform/system_time.h>

#include <gtest/gtest.h>

#include <QTimeZone>

#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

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

TEST(RecordsTest, LocalFieldsOfAMomentInARunAreThoseOfQtInEveryZoneAndAcrossEachChangeOfTime)
{
    const QByteArray zoneBefore = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // Zones east and west, half an hour off, a half-hour summer time, summer time in the southern winter, one that
    // dropped summer time, and a rule that names no file.
    const char* const zones[] = {"UTC",
                                 "Europe/Berlin",
                                 "America/New_York",
                                 "Asia/Kolkata",
                                 "Australia/Lord_Howe",
                                 "America/Sao_Paulo",
                                 "Pacific/Chatham",
                                 "EST5EDT,M3.2.0,M11.1.0"};
    const QDateTime from(QDate(2018, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime to(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    for (const char* zone : zones) {
        qputenv("TZ", zone);
        std::vector<int64_t> moments = {0,
                                        999,
                                        1000,
                                        951782400123,
                                        int64_t(2145916799) * 1000,
                                        int64_t(2145916799) * 1000 + 1,
                                        int64_t(2145916800) * 1000,
                                        -1,
                                        -86400000};
        // Each change of the zone's offset, and the moments around it.
        const QTimeZone named(zone);
        for (const QTimeZone::OffsetData& change : named.transitions(from, to)) {
            const int64_t at = change.atUtc.toMSecsSinceEpoch();
            for (const int64_t near : {-3600000, -1001, -1000, -1, 0, 1, 999, 1000, 3600000})
                moments.push_back(at + near);
        }
        // And a walk through the years in steps that fall on every minute and millisecond in turn.
        for (int64_t at = from.toMSecsSinceEpoch(); at < to.toMSecsSinceEpoch(); at += 3599 * 1000 + 7)
            moments.push_back(at);
        const platform::LocalTimeRun run;
        int differ = 0;
        for (const int64_t moment : moments) {
            const SYSTEMTIME ours = SYSTEMTIME::FromMSecsSinceEpoch(moment);
            const SYSTEMTIME qts = SYSTEMTIME::FromDateTime(QDateTime::fromMSecsSinceEpoch(moment));
            if (ours != qts && differ++ < 5)
                ADD_FAILURE() << zone << " " << moment;
        }
        EXPECT_EQ(differ, 0) << zone << ", " << moments.size() << " moments";
        EXPECT_GT(moments.size(), 15000u);
    }
    if (hadZone)
        qputenv("TZ", zoneBefore);
    else
        qunsetenv("TZ");
    tzset();
    // Outside a run the answer is the same.
    EXPECT_EQ(SYSTEMTIME::FromMSecsSinceEpoch(951782400123),
              SYSTEMTIME::FromDateTime(QDateTime::fromMSecsSinceEpoch(951782400123)));
}

TEST(RecordsTest, ARunThatFollowsAFreshLookOfTheZoneKeepsWhatThatLookFound)
{
    const QByteArray zoneBefore = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    constexpr int64_t kMoment = 951782400123;
    const auto hourIn = [](std::optional<std::chrono::milliseconds> fresh) {
        std::optional<platform::LocalTimeRun> run;
        if (fresh)
            run.emplace(*fresh);
        return SYSTEMTIME::FromMSecsSinceEpoch(kMoment).wHour;
    };
    qputenv("TZ", "UTC");
    EXPECT_EQ(hourIn(std::chrono::milliseconds(0)), 0);
    qputenv("TZ", "Asia/Tokyo");
    // Within its freshness the zone stays as the last look found it, past it the zone is looked up again; a look
    // just made is fresh for the next run.
    EXPECT_EQ(hourIn(std::chrono::hours(1)), 0);
    EXPECT_EQ(hourIn(std::chrono::milliseconds(0)), 9);
    EXPECT_EQ(hourIn(std::chrono::hours(1)), 9);
    // Outside a run the zone is always looked up, as Qt does.
    qputenv("TZ", "UTC");
    EXPECT_EQ(hourIn(std::nullopt), 0);
    if (hadZone)
        qputenv("TZ", zoneBefore);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace
