#include <platform/folders.h>
#include <platform/settings.h>

#include <support/home.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <array>
#include <memory>

namespace platform::settings {
namespace {

QString WriterKey(int writer)
{
    return QStringLiteral("Software\\Tessavo\\Test\\W%1").arg(writer);
}

TEST(SettingsProcessesTest, FourWritersAndOneKilledLoseNoFinishedWrite)
{
    constexpr int kWriters = 4;
    constexpr int kVictim = 2;
    constexpr int kCount = 400;
    // This process reads a value before the others write it, so a stale answer would show afterwards.
    EXPECT_EQ(ReadNumber(WriterKey(0), "Value0"), std::nullopt);

    std::array<std::unique_ptr<QProcess>, kWriters> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers[i] = std::make_unique<QProcess>();
        writers[i]->start(support::TestOnlyFile("settings_writer"),
                          {QStringLiteral("W%1").arg(i), QString::number(kCount)});
        ASSERT_TRUE(writers[i]->waitForStarted());
    }
    QByteArray victimOutput;
    while (victimOutput.count('\n') < 50 && writers[kVictim]->state() == QProcess::Running) {
        writers[kVictim]->waitForReadyRead(100);
        victimOutput += writers[kVictim]->readAllStandardOutput();
    }
    writers[kVictim]->kill();
    writers[kVictim]->waitForFinished();
    victimOutput += writers[kVictim]->readAllStandardOutput();

    for (int i = 0; i < kWriters; ++i) {
        if (i == kVictim)
            continue;
        ASSERT_TRUE(writers[i]->waitForFinished(120000));
        EXPECT_EQ(writers[i]->exitCode(), 0) << writers[i]->readAllStandardError().toStdString();
        EXPECT_EQ(writers[i]->readAllStandardOutput().count('\n'), kCount);
        for (int value = 0; value < kCount; ++value)
            ASSERT_EQ(ReadNumber(WriterKey(i), QStringLiteral("Value%1").arg(value)), uint32_t(value)) << i;
    }
    // Every write that the killed one reported as done is there.
    const QList<QByteArray> done = victimOutput.split('\n');
    ASSERT_GE(done.size(), 50);
    for (const QByteArray& line : done) {
        if (!line.isEmpty()) {
            EXPECT_EQ(ReadNumber(WriterKey(kVictim), "Value" + QString::fromLatin1(line)), line.toUInt());
        }
    }
    EXPECT_EQ(SubKeys("Software\\Tessavo\\Test").size(), kWriters);
}

TEST(SettingsProcessesTest, TheStoreIsOneTableThatSqliteReads)
{
    ASSERT_TRUE(WriteText("Software\\Tessavo\\Ovidra2\\Settings", "AppName", "Pictavo"));
    ASSERT_TRUE(WriteNumber("Software\\Tessavo\\Ovidra2\\Common", "FreeLimit", 102400));
    QProcess sqlite;
    sqlite.start("sqlite3",
                 {ConfigFolder() + "/settings.db", ".tables", "SELECT key, name, value FROM settings ORDER BY name"});
    ASSERT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()),
              QStringLiteral("settings\n"
                             "Software\\Tessavo\\Ovidra2\\Settings|AppName|Pictavo\n"
                             "Software\\Tessavo\\Ovidra2\\Common|FreeLimit|102400\n"));
    sqlite.start("sqlite3", {ConfigFolder() + "/settings.db", "PRAGMA journal_mode"});
    ASSERT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(sqlite.readAllStandardOutput(), QByteArray("wal\n"));
}

} // namespace
} // namespace platform::settings
