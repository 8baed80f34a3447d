#include "host.h"

#include "device/device.h"
#include "device/frame_memory.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace cubelume;

namespace {

constexpr size_t kLargePage = size_t(2) << 20;

/// Whether every byte of the mapping reads as zero after a write at each of its pages: the mapping is whole, present
/// and fresh.
bool ZeroedAndWritable(const FrameMapping& mapping)
{
    for (size_t offset = 0; offset < mapping.length; offset += 4096)
        if (std::any_of(mapping.start + offset, mapping.start + offset + 4096, [](uchar byte) { return byte != 0; }))
            return false;
    for (size_t offset = 0; offset < mapping.length; offset += 4096)
        mapping.start[offset + 4095] = 0xAB;
    return mapping.start[mapping.length - 1] == 0xAB;
}

} // namespace

TEST(FrameMemoryAhead, GivesReadiedMappingsCutToWhatEachFrameNeedsAndNoneTooSmall)
{
    FrameMemoryAhead ahead;
    EXPECT_FALSE(ahead.Take(100)); // nothing readied
    ahead.Ready(3 * kLargePage + 1, 2);
    EXPECT_EQ(ahead.Count(), 2);
    EXPECT_FALSE(ahead.Take(4 * kLargePage + 1)); // larger than any readied
    EXPECT_FALSE(ahead.Take(0));
    EXPECT_EQ(ahead.Count(), 2);

    const FrameMapping cut = ahead.Take(kLargePage + 5);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut.length, 2 * kLargePage);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(cut.start) % kLargePage, 0U);
    EXPECT_TRUE(ZeroedAndWritable(cut));
    const FrameMapping whole = ahead.Take(4 * kLargePage);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.length, 4 * kLargePage);
    EXPECT_TRUE(ZeroedAndWritable(whole));
    EXPECT_EQ(ahead.Count(), 0);
    EXPECT_FALSE(ahead.Take(100));
    UnmapFrameMemory(cut);
    UnmapFrameMemory(whole);

    // A readying replaces the one before; a drop lets go of everything, also while the making is under way.
    ahead.Ready(kLargePage, 3);
    ahead.Ready(kLargePage, 1);
    EXPECT_EQ(ahead.Count(), 1);
    ahead.Ready(kLargePage, 2);
    ahead.Drop();
    EXPECT_EQ(ahead.Count(), 0);
}

TEST(FrameMemoryAhead, AWindowThatGrowsToTheScreenDrawsIntoTheMemoryMadeAheadAndOneThatDoesNotLetsItGo)
{
    EngineHost host({320, 240});
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    WallClock clock;
    const QSize screen = host.screen()->availableGeometry().size();
    const Rect area = Rect::FromSize({}, screen);
    {
        CQBDevice device(clock);
        ASSERT_EQ(device.Create(&host, CUBELUME_3DDEVICE_HARDWARE, {320, 240}), S_OK)
            << device.GetFailure().toStdString();
        EXPECT_EQ(device.MemoryAheadCount(), 2);
        // The back surface and the presented frame of the new size take the two, and show the background whole.
        host.resize(screen);
        ASSERT_EQ(device.Resize(screen), S_OK);
        EXPECT_EQ(device.MemoryAheadCount(), 1);
        ASSERT_EQ(device.SetArea(&area, &area), S_OK);
        ASSERT_EQ(device.Clear(), S_OK);
        ASSERT_EQ(device.Present(), S_OK);
        EXPECT_EQ(device.MemoryAheadCount(), 0);
        QImage background(screen, QImage::Format_ARGB32_Premultiplied);
        background.fill(kBackgroundColor);
        EXPECT_EQ(device.GetPresented().image, background);
        EXPECT_EQ(device.GetBackImage(), background);
    }
    host.resize(320, 240);
    CQBDevice device(clock);
    ASSERT_EQ(device.Create(&host, CUBELUME_3DDEVICE_HARDWARE, {320, 240}), S_OK);
    EXPECT_EQ(device.MemoryAheadCount(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return device.MemoryAheadCount() == 0; }, CQBDevice::kMemoryAheadKeptMs * 3));
    // A device as large as the screen readies nothing.
    host.resize(screen);
    CQBDevice whole(clock);
    ASSERT_EQ(whole.Create(&host, CUBELUME_3DDEVICE_HARDWARE, screen), S_OK);
    EXPECT_EQ(whole.MemoryAheadCount(), 0);
}
