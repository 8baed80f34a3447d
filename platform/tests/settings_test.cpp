#include <platform/folders.h>
#include <platform/module.h>
#include <platform/settings.h>
#include <platform/sqlite.h>

#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <thread>
#include <utility>

namespace platform::settings {
namespace {

// Keys that no deliverable gives defaults for, so that the defaults of the program folder do not show up here.
const QString kCommon = QStringLiteral("Software\\Tessavo\\SettingsTest\\Common");

TEST(SettingsTest, KeepsNumbersTextsAndBytesUnderAnyCase)
{
    EXPECT_EQ(ReadNumber(kCommon, "FreeLimit"), std::nullopt);
    EXPECT_TRUE(WriteNumber(kCommon, "FreeLimit", 102400));
    EXPECT_TRUE(WriteText(kCommon, "AppName", "Pictavo"));
    EXPECT_TRUE(WriteBytes(kCommon, "Placement", QByteArray("\0\1\2", 3)));
    EXPECT_TRUE(WriteNumber(kCommon, "Big", 0xFFFFFFFF));

    EXPECT_EQ(ReadNumber("software\\TESSAVO\\settingstest\\common", "freelimit"), 102400u);
    EXPECT_EQ(ReadText(kCommon, "APPNAME"), QStringLiteral("Pictavo"));
    EXPECT_EQ(ReadBytes(kCommon, "Placement"), QByteArray("\0\1\2", 3));
    EXPECT_EQ(ReadNumber(kCommon, "Big"), 0xFFFFFFFFu);

    // A value of another type reads as missing.
    EXPECT_EQ(ReadText(kCommon, "FreeLimit"), std::nullopt);
    EXPECT_EQ(ReadNumber(kCommon, "AppName"), std::nullopt);

    EXPECT_TRUE(WriteText(kCommon, "freelimit", "now a text"));
    EXPECT_EQ(ReadNumber(kCommon, "FreeLimit"), std::nullopt);
    EXPECT_EQ(ReadText(kCommon, "FreeLimit"), QStringLiteral("now a text"));
    EXPECT_EQ(ValueNames(kCommon), (QStringList{"AppName", "Big", "FreeLimit", "Placement"}));

    // The unnamed value of a key is a value like any other.
    EXPECT_TRUE(WriteText(kCommon, "", "unnamed"));
    EXPECT_EQ(ReadText(kCommon, ""), QStringLiteral("unnamed"));
    EXPECT_EQ(ValueNames(kCommon), (QStringList{"", "AppName", "Big", "FreeLimit", "Placement"}));
    EXPECT_TRUE(RemoveValue(kCommon, ""));

    EXPECT_TRUE(WriteText(kCommon, "Empty", QString()));
    EXPECT_EQ(ReadText(kCommon, "Empty"), QString(""));
    EXPECT_TRUE(WriteBytes(kCommon, "NoBytes", QByteArray()));
    EXPECT_EQ(ReadBytes(kCommon, "NoBytes"), QByteArray());
}

TEST(SettingsTest, RemovesValuesAndWholeKeys)
{
    const QString base = QStringLiteral("Software\\Tessavo\\SettingsTest");
    WriteNumber(base + "\\ExeState\\0007", "Enable", 1);
    WriteNumber(base + "\\ExeState\\0008", "Enable", 1);
    WriteNumber(base + "\\ExeState", "Pagorna_Created", 0);
    WriteNumber(base + "\\ExeStateOther", "Kept", 1);
    // Wildcards of LIKE are plain characters in a key.
    WriteNumber(base + "\\Exe_tate\\0001", "Kept", 1);

    EXPECT_EQ(SubKeys(base), (QStringList{"Exe_tate", "ExeState", "ExeStateOther"}));
    EXPECT_EQ(SubKeys(base + "\\exestate"), (QStringList{"0007", "0008"}));

    EXPECT_TRUE(RemoveValue(base + "\\ExeState\\0007", "ENABLE"));
    EXPECT_EQ(ReadNumber(base + "\\ExeState\\0007", "Enable"), std::nullopt);
    EXPECT_TRUE(RemoveValue(base + "\\Missing", "Missing"));

    EXPECT_TRUE(RemoveKey(base + "\\ExeState"));
    EXPECT_EQ(ReadNumber(base + "\\ExeState\\0008", "Enable"), std::nullopt);
    EXPECT_EQ(ReadNumber(base + "\\ExeState", "Pagorna_Created"), std::nullopt);
    EXPECT_EQ(ReadNumber(base + "\\ExeStateOther", "Kept"), 1u);
    EXPECT_EQ(ReadNumber(base + "\\Exe_tate\\0001", "Kept"), 1u);
}

TEST(SettingsTest, AWriteOfOneValueKeepsTheOthersCachedUntilAnotherProgramWrites)
{
    const QString key = QStringLiteral("Software\\Tessavo\\SettingsTest\\Kept");
    ASSERT_TRUE(WriteNumber(key, "Untouched", 1));
    ASSERT_TRUE(WriteNumber(key, "Written", 1));
    ASSERT_TRUE(WriteNumber(key, "Removed", 1));
    // Read once, so that all three are cached.
    ASSERT_EQ(ReadNumber(key, "Untouched"), 1u);
    ASSERT_EQ(ReadNumber(key, "Written"), 1u);
    ASSERT_EQ(ReadNumber(key, "Removed"), 1u);
    // A change behind the store's back, which no program announces, shows whether a value is read from the cache.
    {
        sqlite::Database behind(ConfigFolder() + "/settings.db");
        behind.run("UPDATE settings SET value = 2 WHERE key = ? AND name = 'Untouched'", key);
    }

    // This program's own writes drop only what they changed, under any case.
    ASSERT_TRUE(WriteNumber(key, "WRITTEN", 3));
    ASSERT_TRUE(RemoveValue(key.toUpper(), "removed"));
    EXPECT_EQ(ReadNumber(key, "Written"), 3u);
    EXPECT_EQ(ReadNumber(key, "Removed"), std::nullopt);
    EXPECT_EQ(ReadNumber(key, "Untouched"), 1u);

    // Once another program has written, the next write of this one keeps nothing it read before.
    const support::ToolResult other = support::RunTool(support::TestOnlyFile("settings_writer"), {"Kept", "1"});
    ASSERT_EQ(other.exitCode, 0) << other.errors.toStdString();
    ASSERT_TRUE(WriteNumber(key, "Written", 4));
    EXPECT_EQ(ReadNumber(key, "Untouched"), 2u);
    EXPECT_EQ(ReadNumber(QStringLiteral("Software\\Tessavo\\Test\\Kept"), "Value0"), 0u);

    // A whole key's removal drops the cache of everything.
    ASSERT_EQ(ReadNumber(key, "Written"), 4u);
    ASSERT_TRUE(RemoveKey(key));
    EXPECT_EQ(ReadNumber(key, "Written"), std::nullopt);
    EXPECT_EQ(ReadNumber(key, "Untouched"), std::nullopt);
}

TEST(SettingsTest, DefaultsShowThroughUntilOverwritten)
{
    EXPECT_EQ(ReadNumber(kCommon, "FreeLimit"), std::nullopt);
    const QString program = support::MakeFolder("program");
    support::WriteFile("program/defaults/Ovidra2.ini", "; what an installation writes\n"
                                                       "[Software\\Tessavo\\SettingsTest\\Common]\n"
                                                       "FreeLimit=102400\n"
                                                       "Mask=0x0C\n"
                                                       "FirstName=\"Material Folder\"\n"
                                                       "[Software\\Tessavo\\Ovidra2\\ExeState\\0004]\n"
                                                       "ExePath=\"Retouchio\"\n");
    support::WriteFile("program/defaults/Zeta.ini", "[Software\\Tessavo\\SettingsTest\\Common]\nFreeLimit=1\n");
    support::UseProgramFolder(program);

    EXPECT_EQ(ReadNumber(kCommon, "freelimit"), 102400u);
    EXPECT_EQ(ReadNumber(kCommon, "Mask"), 12u);
    EXPECT_EQ(ReadText(kCommon, "FirstName"), QStringLiteral("Material Folder"));
    EXPECT_EQ(ReadText("Software\\Tessavo\\Ovidra2\\ExeState\\0004", "ExePath"), QStringLiteral("Retouchio"));
    EXPECT_EQ(SubKeys("Software\\Tessavo\\Ovidra2\\ExeState"), QStringList{"0004"});

    EXPECT_TRUE(WriteNumber(kCommon, "FreeLimit", 5));
    EXPECT_EQ(ReadNumber(kCommon, "FreeLimit"), 5u);
    EXPECT_EQ(ValueNames(kCommon), (QStringList{"FirstName", "FreeLimit", "Mask"}));
    EXPECT_TRUE(RemoveValue(kCommon, "FreeLimit"));
    EXPECT_EQ(ReadNumber(kCommon, "FreeLimit"), 102400u);
}

TEST(SettingsTest, AThreadReadsItsFirstSettingsWhileAnotherLoadsAPlugIn)
{
    const QString program = support::MakeFolder("program");
    support::WriteFile("program/defaults/Ovidra2.ini", "[Software\\Tessavo\\SettingsTest\\Common]\nFreeLimit=102400\n");
    support::UseProgramFolder(program);
    ASSERT_TRUE(WriteNumber(kCommon, "Stored", 7));
    const QString gate = support::MakeFolder("gate");
    // A copy of its own, which no other case of this process has loaded already.
    const QString plugIn = support::TestPath("slow.so");
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile("libslow_module.so"), plugIn));
    qputenv("PICTAVO_SLOW_MODULE_GATE", QFile::encodeName(gate));
    std::thread loader([&] { const Module slow(plugIn); });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!QFileInfo::exists(gate + "/loading") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool loading = QFileInfo::exists(gate + "/loading");
    // A thread of its own has no connection to the store yet, and the defaults have not been read.
    auto read = std::async(std::launch::async,
                           [] { return std::pair(ReadNumber(kCommon, "Stored"), ReadNumber(kCommon, "FreeLimit")); });
    const bool answered = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    support::WriteFile(gate + "/go", "");
    loader.join();
    qunsetenv("PICTAVO_SLOW_MODULE_GATE");
    EXPECT_TRUE(loading);
    EXPECT_TRUE(answered) << "the settings waited for the plug-in's loading";
    EXPECT_EQ(read.get(), std::pair(std::optional<uint32_t>(7u), std::optional<uint32_t>(102400u)));
}

TEST(SettingsTest, ThreadsWriteAndReadAtOnce)
{
    constexpr int kThreads = 4;
    constexpr int kCount = 200;
    std::vector<std::thread> threads;
    std::atomic<int> mismatches = 0;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &mismatches] {
            const QString key = QStringLiteral("Software\\Tessavo\\Threads\\T%1").arg(t);
            for (int i = 0; i < kCount; ++i) {
                WriteNumber(key, "Counter", i);
                if (ReadNumber(key, "Counter") != uint32_t(i))
                    ++mismatches;
                ReadNumber(QStringLiteral("Software\\Tessavo\\Threads\\T%1").arg((t + 1) % kThreads), "Counter");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(ReadNumber(QStringLiteral("Software\\Tessavo\\Threads\\T%1").arg(t), "Counter"),
                  uint32_t(kCount - 1));
}

// The connections of this process open on the store file.
int StoreConnections()
{
    const QString store = QFileInfo(ConfigFolder() + "/settings.db").canonicalFilePath();
    int count = 0;
    for (const QFileInfo& link : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        count += link.symLinkTarget() == store;
    return count;
}

TEST(SettingsTest, ThreadsThatMissTheCacheTogetherShareOneReadOfTheStore)
{
    constexpr int kThreads = 8;
    // A write drops the value from the cache, so every thread below misses it at the same moment.
    ASSERT_TRUE(WriteNumber(kCommon, "Together", 41));
    ASSERT_TRUE(WriteNumber(kCommon, "Together", 42));
    const int before = StoreConnections();
    std::latch started(kThreads + 1);
    std::latch counted(1);
    std::atomic<int> right = 0;
    std::atomic<int> read = 0;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            started.arrive_and_wait();
            right += ReadNumber(kCommon, "Together") == 42u;
            ++read;
            // Each thread keeps its connection, if it opened one, until the count is taken.
            counted.wait();
        });
    }
    started.arrive_and_wait();
    while (read < kThreads)
        std::this_thread::yield();
    const int during = StoreConnections();
    counted.count_down();
    threads.clear();
    EXPECT_EQ(right, kThreads);
    EXPECT_LE(during - before, 1) << before << " " << during;
}

TEST(SettingsTest, ADamagedStoreIsSetAsideAndTheSuiteStartsAfresh)
{
    // The store is examined when a program first opens it, so a program of its own opens this one.
    const QString home = support::MakeFolder("damaged home");
    support::WriteFile(home + "/settings.db",
                       QByteArray("this is no database, but someone's only notes").repeated(200));
    qputenv("PICTAVO_HOME", QFile::encodeName(home));
    const support::ToolResult examined = support::RunTool(support::TestOnlyFile("settings_writer"), {"--examine"});
    ASSERT_EQ(examined.exitCode, 0) << examined.errors.toStdString();
    const QStringList lines = examined.text().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(home + "/settings.db.damaged-")) << lines[0].toStdString();
    EXPECT_TRUE(support::ReadFile(lines[0]).startsWith("this is no database"));
    EXPECT_EQ(lines[1], "7");

    const support::ToolResult again = support::RunTool(support::TestOnlyFile("settings_writer"), {"--examine"});
    EXPECT_EQ(again.text(), "sound\n7");
}

TEST(SettingsTest, ASoundStoreIsNotSetAside)
{
    EXPECT_TRUE(WriteNumber(kCommon, "FreeLimit", 7));
    EXPECT_EQ(DamagedStorePath(), std::nullopt);
}

TEST(SettingsTest, OnlyTheUserMayReadTheStore)
{
    EXPECT_TRUE(WriteText(kCommon, "Server", "mail.example.org"));
    const auto mode = [](const QString& path) {
        struct stat facts
        {
        };
        return ::stat(QFile::encodeName(path).constData(), &facts) == 0 ? facts.st_mode & 0777 : 0777u;
    };
    EXPECT_EQ(mode(ConfigFolder()), 0700u);
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(mode(ConfigFolder() + "/settings.db" + suffix), 0600u) << suffix;
}

} // namespace
} // namespace platform::settings
