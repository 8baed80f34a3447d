#include <platform/named_lock.h>
#include <platform/shared_memory.h>
#include <support/home.h>
#include <support/programs.h>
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
    support::RunningProgram holder(support::TestOnlyFile("port_peer"), {"--lock", "single instance"});
    ASSERT_EQ(holder.readLine(), "locked");
    NamedLock lock("single instance");
    EXPECT_FALSE(lock.try_lock());

    support::RunningProgram stranger(support::TestOnlyFile("port_peer"), {"--lock", "elsewhere"},
                                     {"PICTAVO_HOME=" + support::MakeFolder("other home")});
    ASSERT_EQ(stranger.readLine(), "locked");
    NamedLock elsewhere("elsewhere");
    EXPECT_TRUE(elsewhere.try_lock());

    holder.process().kill();
    EXPECT_TRUE(support::WaitFor([&] { return lock.try_lock(); }));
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
