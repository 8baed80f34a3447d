#include <cmlib/disks.h>
#include <cmlib/profile.h>
#include <cmlib/timecode.h>
#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

namespace {

/// The kilobytes that df reports free to this user at `path`.
uint64_t FreeKilobytesByDf(const QString& path)
{
    const support::ToolResult df = support::RunTool("df", {"--output=avail", "-B1", path});
    return df.text().split('\n').last().trimmed().toULongLong() / 1024;
}

} // namespace

TEST(Disks, FreeSpaceAgreesWithTheSystem)
{
    const QString folder = support::MakeFolder("space");
    CCMTimecode recordingTime;
    uint64_t kilobytes = 0;
    ASSERT_EQ(CMTLGetDiskSpace(folder + "/not/yet/made", &recordingTime, &kilobytes, false), S_OK);
    // Other programs write meanwhile, so the two may differ by some megabytes, but no more.
    const uint64_t expected = FreeKilobytesByDf(folder);
    EXPECT_NEAR(static_cast<double>(kilobytes), static_cast<double>(expected), 65536.0);

    // One frame of DV takes 122 KB; a day is the most that is told.
    const CCMTimecode frames(static_cast<int32_t>(std::min<uint64_t>(kilobytes / 122, 86399 * 30)), FrameRate::Ntsc);
    EXPECT_EQ(recordingTime.Format("%H:%M"), frames.Format("%H:%M"));
    EXPECT_LE(recordingTime.GetHour(), 23);

    EXPECT_EQ(CMTLGetDiskSpace(folder, nullptr, &kilobytes, false), E_FAIL);
    EXPECT_EQ(CMTLGetDiskSpace(folder, &recordingTime, nullptr, false), E_FAIL);
}

TEST(Disks, OnlyFixedVolumesKeepAReserve)
{
    const QString folder = support::MakeFolder("fixed");
    const QString card = support::MakeCard();
    EXPECT_TRUE(CMTLIsFixedDrive(folder));
    EXPECT_FALSE(CMTLIsFixedDrive(card));
    EXPECT_TRUE(CMTLIsFixedDrive(folder));
    EXPECT_FALSE(CMTLIsFixedDrive("relative/path"));

    CCMTimecode recordingTime;
    uint64_t full = 0;
    ASSERT_EQ(CMTLGetDiskSpace(card, &recordingTime, &full, true), S_OK);
    EXPECT_NEAR(static_cast<double>(CMTLGetDiskSpaceEx(card)), static_cast<double>(full), 65536.0);

    // A reserve larger than the free space leaves nothing.
    ASSERT_TRUE(CMWriteProfileInt("Common", "FreeLimit", 0x7FFFFFFF));
    EXPECT_EQ(CMTLGetDiskSpaceEx(folder), 0u);
}

TEST(Disks, FoldersThatCanBeEntered)
{
    EXPECT_TRUE(CMTLDrive("/", false));
    EXPECT_FALSE(CMTLDrive(support::TestPath("missing"), false));
}
