#include <platform/named_lock.h>
#include <platform/process.h>
#include <platform/shared_memory.h>
#include <support/home.h>
#include <support/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

using namespace platform;

TEST(NamedLock, TwoObjectsOfOneNameExcludeEachOther)
{
    NamedLock first("TESSAVO_OVIDRA_PROCESS_MANAGEMENT");
    NamedLock second("TESSAVO_OVIDRA_PROCESS_MANAGEMENT");
    NamedLock other("../../other\\name");
    ASSERT_TRUE(first.isValid());
    {
        const std::lock_guard held(first);
        EXPECT_FALSE(second.try_lock());
        EXPECT_TRUE(other.try_lock());
        other.unlock();
    }
    EXPECT_TRUE(second.try_lock());
    second.unlock();
}

TEST(NamedLock, AKilledHolderLeavesNothingBehindAndHomesAreApart)
{
    const QString peer = support::TestOnlyFile("port_peer");
    const auto holding = [](const QString& report) {
        return support::WaitFor([&] { return support::ReadFile(report) == "locked\n"; });
    };

    ChildProcess holder;
    const QString held = support::TestPath("held");
    ASSERT_EQ(holder.start({peer, {"--lock", "single instance", held}}), S_OK);
    ASSERT_TRUE(holding(held));
    NamedLock lock("single instance");
    EXPECT_FALSE(lock.try_lock());

    ChildProcess stranger;
    const QString elsewhere = support::TestPath("elsewhere");
    ASSERT_EQ(stranger.start({"env",
                              {"PICTAVO_HOME=" + support::MakeFolder("other home"), peer, "--lock", "single instance",
                               elsewhere}}),
              S_OK);
    ASSERT_TRUE(holding(elsewhere));

    holder.kill();
    EXPECT_TRUE(support::WaitFor([&] { return lock.try_lock(); }));
    lock.unlock();
    stranger.kill();
}

TEST(SharedMemory, OneNameIsOneMemoryUntilTheLastOneLetsGo)
{
    {
        SharedMemory first("thumbnail cache", 1 << 20);
        ASSERT_EQ(first.bytes().size(), size_t(1 << 20));
        EXPECT_TRUE(first.isNew());
        EXPECT_TRUE(std::ranges::all_of(first.bytes(), [](std::byte b) { return b == std::byte(0); }));
        first.bytes()[12345] = std::byte(7);

        SharedMemory second("thumbnail cache", 64);
        EXPECT_FALSE(second.isNew());
        ASSERT_EQ(second.bytes().size(), size_t(1 << 20));
        EXPECT_EQ(second.bytes()[12345], std::byte(7));
        second.bytes()[0] = std::byte(9);
        EXPECT_EQ(first.bytes()[0], std::byte(9));

        SharedMemory other("other", 16);
        EXPECT_TRUE(other.isNew());
    }
    SharedMemory again("thumbnail cache", 4096);
    EXPECT_TRUE(again.isNew());
    ASSERT_EQ(again.bytes().size(), size_t(4096));
    EXPECT_EQ(again.bytes()[0], std::byte(0));
}
