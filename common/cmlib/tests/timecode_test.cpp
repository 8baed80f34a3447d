#include <cmlib/timecode.h>

#include <gtest/gtest.h>

namespace {

QString Clock(const CCMTimecode& timecode)
{
    return timecode.Format();
}

} // namespace

TEST(Timecode, FrameCountsAndBack)
{
    const struct
    {
        int32_t frames;
        FrameRate mode;
        const char* clock;
    } cases[] = {
        {107892, FrameRate::NtscDropFrame, "01:00:00:00"},
        {1800, FrameRate::NtscDropFrame, "00:01:00:02"},
        {17982, FrameRate::NtscDropFrame, "00:10:00:00"},
        {1799, FrameRate::NtscDropFrame, "00:00:59:29"},
        {90000, FrameRate::Pal, "01:00:00:00"},
        {1501, FrameRate::Pal, "00:01:00:01"},
        {108000, FrameRate::Ntsc, "01:00:00:00"},
        {1829, FrameRate::Ntsc, "00:01:00:29"},
    };
    for (const auto& test : cases) {
        const CCMTimecode timecode(test.frames, test.mode);
        EXPECT_EQ(Clock(timecode), test.clock) << test.frames;
        EXPECT_EQ(timecode.TotalFrame(), test.frames) << test.clock;
        EXPECT_EQ(timecode.GetYear(), 1971);
    }
    CCMTimecode timecode(FrameRate::Pal);
    EXPECT_EQ(timecode.SetTime(10, FrameRate::Default), E_FAIL);
    EXPECT_EQ(timecode.SetTime(10, static_cast<FrameRate>(24)), E_FAIL);
    EXPECT_EQ(Clock(timecode), "00:00:00:00");
}

TEST(Timecode, TextsAreReadAtFixedPlaces)
{
    const struct
    {
        const char* text;
        FrameRate mode;
        HRESULT result;
        const char* read;
    } cases[] = {
        {"12:34:56", FrameRate::Ntsc, S_OK, "71/01/01 12:34:56:00"},
        {"12:34:56;15", FrameRate::Ntsc, S_OK, "71/01/01 12:34:56:15"},
        {"04/06/24", FrameRate::Ntsc, S_OK, "04/06/24 00:00:00:00"},
        {"04/06/24 01:02:03:04", FrameRate::Pal, S_OK, "04/06/24 01:02:03:04"},
        {"71/01/01 00:00:00:00", FrameRate::Ntsc, S_OK, "71/01/01 00:00:00:00"},
        {"70/01/01 00:00:00:00", FrameRate::Ntsc, E_FAIL, "71/01/01 00:00:00:00"},
        {"12:34:56:25", FrameRate::Pal, E_FAIL, "71/01/01 00:00:00:00"},
        {"12:34:56:25", FrameRate::Ntsc, S_OK, "71/01/01 12:34:56:25"},
        {"24:00:00", FrameRate::Ntsc, E_FAIL, "71/01/01 00:00:00:00"},
        {"1:2:3", FrameRate::Ntsc, E_FAIL, "71/01/01 00:00:00:00"},
        {"12-34-56", FrameRate::Ntsc, E_FAIL, "71/01/01 00:00:00:00"},
    };
    for (const auto& test : cases) {
        CCMTimecode timecode(test.mode);
        EXPECT_EQ(timecode.SetAllTime(QString::fromLatin1(test.text)), test.result) << test.text;
        EXPECT_EQ(timecode.Format("%y/%m/%d %H:%M:%S:%F"), test.read) << test.text;
    }
}

TEST(Timecode, ArithmeticCarriesFramesIntoSeconds)
{
    const CCMTimecode start(10, 0, 5, 20, FrameRate::Pal);
    EXPECT_EQ(Clock(start + 7), "10:00:06:02");
    EXPECT_EQ(Clock(start - 21), "10:00:04:24");
    EXPECT_EQ(Clock(start - 25), "10:00:04:20");
    EXPECT_EQ(Clock(start + CCMTimecodeSpan(0, 1, 0, 0, 10, FrameRate::Pal)), "11:00:06:05");
    EXPECT_EQ(Clock(start - CCMTimecodeSpan(0, 0, 0, 6, 0, FrameRate::Pal)), "09:59:59:20");

    CCMTimecode moving = start;
    ++moving;
    ++moving;
    --moving;
    moving += 4;
    EXPECT_EQ(Clock(moving), "10:00:06:00");
    const CCMTimecodeSpan between = moving - CCMTimecode(9, 59, 59, 24, FrameRate::Pal);
    EXPECT_EQ(between.Format(), "00:00:06:01");

    // The mode belongs to the object: assignment and comparison leave it aside.
    CCMTimecode ntsc(10, 0, 5, 20, FrameRate::Ntsc);
    EXPECT_EQ(ntsc, start);
    EXPECT_LT(start, start + 1);
    ntsc = start + 3;
    EXPECT_EQ(ntsc.mode(), FrameRate::Ntsc);
    EXPECT_EQ(Clock(ntsc + 7), "10:00:06:00");
}

TEST(Timecode, DatesAndFormats)
{
    CCMTimecode timecode(2004, 6, 24, 13, 1, 2, 3, FrameRate::Ntsc);
    EXPECT_EQ(timecode.DateFormat(), "04/06/24 13:01:02");
    EXPECT_EQ(timecode.Format2(), "13010203");
    EXPECT_EQ(timecode.Format("%M:%S.%F"), "01:02.03");
    EXPECT_EQ(timecode.SetDate(2037, 12, 31), S_OK);
    EXPECT_EQ(timecode.SetDate(2038, 1, 1), E_FAIL);
    EXPECT_EQ(timecode.SetTime(24, 0, 0, 0), E_FAIL);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, frame = 0;
    timecode.GetAllTime(&year, &month, &day, &hour, &minute, &second, &frame);
    EXPECT_EQ(QList<int>({year, month, day, hour, minute, second, frame}), QList<int>({2037, 12, 31, 13, 1, 2, 3}));
    EXPECT_EQ(timecode.TotalFrame(FrameRate::Pal), (13 * 3600 + 62) * 25 + 3);
    EXPECT_EQ(timecode.dateTime(), QDateTime(QDate(2037, 12, 31), QTime(13, 1, 2)));
    EXPECT_TRUE(CCMTimecode::CheckNumber(u"07x", 1, 7));
    EXPECT_FALSE(CCMTimecode::CheckNumber(u"7", 1, 7));
}

TEST(Timecode, NonDropTimesAreRenumbered)
{
    CCMTimecode timecode(0, 1, 0, 0, FrameRate::NtscDropFrame);
    EXPECT_EQ(Clock(timecode.NonDrop2Drop()), "00:01:00:02");
    CCMTimecode pal(0, 1, 0, 0, FrameRate::Pal);
    EXPECT_EQ(Clock(pal.NonDrop2Drop()), "00:01:00:00");
}

TEST(TimecodeSpan, CountsTextsAndFormats)
{
    EXPECT_EQ(CCMTimecodeSpan(61, FrameRate::Ntsc).Format(), "00:00:02:01");
    EXPECT_EQ(CCMTimecodeSpan(61, FrameRate::Pal).Format(), "00:00:02:11");
    const CCMTimecodeSpan days(2, 3, 4, 5, 6, FrameRate::Ntsc);
    EXPECT_EQ(days.Format("%D %H:%M:%S:%F %%"), "2 03:04:05:06 %");
    EXPECT_EQ(days.TotalFrame(), ((2 * 24 + 3) * 3600 + 4 * 60 + 5) * 30 + 6);
    EXPECT_EQ(days.TotalFrame(FrameRate::NtscDropFrame),
              CCMTimecode(3, 4, 5, 6, FrameRate::Ntsc).TotalFrame(FrameRate::NtscDropFrame));

    CCMTimecodeSpan span;
    EXPECT_EQ(span.SetAllTime("01:02:03:29"), S_OK);
    EXPECT_EQ(span.Format(), "01:02:03:29");
    EXPECT_EQ(span.SetAllTime("01:02:03:30"), E_FAIL);
    EXPECT_EQ(span.SetAllTime("01/02/03"), S_OK);
    EXPECT_EQ(span.Format(), "00:00:00:00");
    span = 90;
    EXPECT_EQ(span.TotalFrame(), 90);
}

TEST(Timecode, ArchivesHoldSixteenAndEightBytes)
{
    CCMTimecode timecode(12, 34, 56, 7, FrameRate::Ntsc);
    CCMTimecodeSpan span(0, 1, 2, 3, 4, FrameRate::Ntsc);
    platform::Archive out;
    timecode.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 16);
    span.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 24);
    EXPECT_EQ(out.bytes().mid(8, 8), QByteArray(8, '\0'));

    platform::Archive in(out.bytes());
    CCMTimecode loaded(FrameRate::Pal);
    CCMTimecodeSpan loadedSpan;
    loaded.Serialize(in);
    loadedSpan.Serialize(in);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(loaded, timecode);
    EXPECT_EQ(loaded.mode(), FrameRate::Pal);
    EXPECT_EQ(loadedSpan.Format(), "01:02:03:04");
}
