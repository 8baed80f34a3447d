#include <platform/process.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace platform;

TEST(ChildProcess, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    const QString folder = support::MakeFolder("work");
    ChildProcess child;
    ASSERT_EQ(child.start({"touch", {"a b;c", "$HOME", "*"}, folder}), S_OK);
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(support::ListFolder(folder), QStringList({"$HOME", "*", "a b;c"}));
    EXPECT_EQ(child.processId(), 0);
}

TEST(ChildProcess, ExitCodesAndSignalsAreTold)
{
    ChildProcess never;
    EXPECT_EQ(never.wait(), -1);
    EXPECT_FALSE(never.isRunning());

    ChildProcess failing;
    ASSERT_EQ(failing.start({"/bin/sh", {"-c", "exit 3"}}), S_OK);
    EXPECT_EQ(failing.wait(), 3);
    EXPECT_EQ(failing.wait(), 3);

    ChildProcess sleeper;
    ASSERT_EQ(sleeper.start({"sleep", {"100"}}), S_OK);
    EXPECT_TRUE(sleeper.isRunning());
    EXPECT_GT(sleeper.processId(), 0);
    sleeper.kill();
    EXPECT_FALSE(sleeper.isRunning());
    EXPECT_EQ(sleeper.wait(), 128 + 9);

    ChildProcess missing;
    EXPECT_EQ(missing.start({support::TestPath("no-such-program")}), E_FILE_NOT_FOUND);
    EXPECT_EQ(missing.start({"no-such-program-on-the-path"}), E_FILE_NOT_FOUND);
    EXPECT_EQ(missing.processId(), 0);
}

TEST(ChildProcess, ThePlacementTravelsToTheChildAlone)
{
    const QString peer = support::TestOnlyFile("port_peer");
    const QString told = support::TestPath("placement");
    const auto startedWith = [&](std::optional<Placement> placement) {
        ChildProcess child;
        EXPECT_EQ(child.start({peer, {"--placement", told}, {}, placement}), S_OK);
        EXPECT_EQ(child.wait(), 0);
        return support::ReadFile(told);
    };

    EXPECT_EQ(startedWith(Placement{{10, 20, 810, 620}, ShowState::Maximized}), "10 20 810 620 2");
    EXPECT_EQ(startedWith(Placement{{-5, 0, 100, 206}}), "-5 0 100 206 0");

    // What this process was started with is not handed down.
    qputenv("PICTAVO_PLACEMENT", "1,2,3,4,minimized");
    ASSERT_TRUE(StartPlacement());
    EXPECT_EQ(StartPlacement()->state, ShowState::Minimized);
    EXPECT_EQ(startedWith(std::nullopt), "none");
    for (const char* bad : {"1,2,3,minimized", "1,2,x,4,normal", "1,2,3,4,huge", ""}) {
        qputenv("PICTAVO_PLACEMENT", bad);
        EXPECT_FALSE(StartPlacement()) << bad;
    }
}

TEST(FreeMemory, ThreadsThatHandItBackOrLookAtTheHeapAtOnceTakeTurns)
{
    // The first trim or look at a heap that nothing has used yet sets it up: under the address sanitizer, whose
    // allocator stands in for the system's, two threads at once met a half-made heap and crashed.
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([] {
            for (int round = 0; round < 50; ++round) {
                ReturnFreeMemory();
                EXPECT_LT(HeapMappedBytes(), size_t(1) << 40);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
}

TEST(ThreadPriority, TheLowestIsTheCallingThreadsAlone)
{
    const auto own = [] {
        errno = 0;
        return getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)));
    };
    const int before = own();
    int background = -100;
    int otherThread = -100;
    std::thread([&] {
        RunThisThreadAtLowestPriority();
        background = own();
        // A thread that it starts inherits the priority.
        std::thread([&] { otherThread = own(); }).join();
    }).join();
    EXPECT_EQ(background, 19);
    EXPECT_EQ(otherThread, 19);
    // Neither the calling thread nor the process around it is lowered.
    EXPECT_EQ(own(), before);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(getpid())), before);
    int sibling = -100;
    std::thread([&] { sibling = own(); }).join();
    EXPECT_EQ(sibling, before);
}
