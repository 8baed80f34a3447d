#include <platform/folders.h>
#include <platform/settings.h>

#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <array>
#include <csignal>
#include <map>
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

QString StorePath()
{
    return ConfigFolder() + "/settings.db";
}

/// What sqlite3 says of the store's whole structure.
QString IntegrityOfStore()
{
    QProcess sqlite;
    sqlite.start("sqlite3", {StorePath(), "PRAGMA integrity_check"});
    sqlite.waitForFinished();
    return QString::fromUtf8(sqlite.readAllStandardOutput() + sqlite.readAllStandardError()).trimmed();
}

/// The stores set aside, without their logs.
QStringList SetAside()
{
    QStringList stores = QDir(ConfigFolder()).entryList({"settings.db.damaged-*"}, QDir::Files);
    stores.removeIf([](const QString& name) { return name.endsWith("-wal") || name.endsWith("-shm"); });
    return stores;
}

/// Whether the process holds a lock on the store, as every connection of it does while it is open: a process whose
/// lock went would let another take the store for unused and reset its log.
bool HoldsStoreLock(qint64 pid)
{
    return support::HoldsLock(pid, StorePath());
}

/// A program of the suite that keeps the store open and writes what it is told to.
class Holder
{
public:
    explicit Holder(const QString& name)
        : m_name(name), m_program(std::make_unique<support::RunningProgram>(support::TestOnlyFile("settings_writer"),
                                                                            QStringList{"--hold", name}))
    {
        EXPECT_EQ(m_program->readLine(), "open") << name.toStdString();
    }

    /// Writes the value from the main thread or from a thread of its own; true once it is stored and read back.
    bool write(uint32_t value, bool mainThread)
    {
        m_program->process().write((mainThread ? "m" : "") + QByteArray::number(value) + '\n');
        return m_program->readLine() == QString::number(value);
    }

    void quit()
    {
        m_program->process().write("q\n");
        EXPECT_EQ(m_program->waitForExit(), 0) << m_name.toStdString();
    }

    void kill()
    {
        ::kill(pid_t(m_program->process().processId()), SIGKILL);
        m_program->waitForExit();
    }

    /// Reads the start of each of the store's files and closes them, as a program that shows their folder does.
    void readStoreFiles()
    {
        m_program->process().write("r\n");
        EXPECT_EQ(m_program->readLine(), "read") << m_name.toStdString();
    }

    qint64 pid() { return m_program->process().processId(); }

private:
    QString m_name;
    std::unique_ptr<support::RunningProgram> m_program;
};

/// Gives the programs started from here a home of their own, whose store this process never opens.
void UseHomeOfProgramsAlone(const char* name)
{
    qputenv("PICTAVO_HOME", QFile::encodeName(support::MakeFolder(name)));
}

/// The values stored under the test key of `name`, as sqlite3 reads them.
std::vector<uint32_t> StoredValues(const QString& name)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {StorePath(), "SELECT value FROM settings WHERE key = 'Software\\Tessavo\\Test\\" + name +
                                              "' ORDER BY value"});
    sqlite.waitForFinished();
    std::vector<uint32_t> values;
    for (const QByteArray& line : sqlite.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            values.push_back(line.toUInt());
    }
    return values;
}

TEST(SettingsProcessesTest, ProgramsThatStartQuitAndAreKilledInEveryOrderKeepTheStoreWholeWithEveryWrite)
{
    UseHomeOfProgramsAlone("programs");
    // Three programs start one after the other and end in each of the six orders, by quitting or by being killed;
    // while they end, those that remain write on, and a fourth program starts and writes among them.
    std::map<QString, std::vector<uint32_t>> written;
    uint32_t next = 1;
    const auto writeSome = [&](Holder& holder, const QString& name) {
        for (int i = 0; i < 6; ++i, ++next) {
            ASSERT_TRUE(holder.write(next, i % 2 == 0)) << name.toStdString() << " " << next;
            written[name].push_back(next);
        }
    };
    std::array<int, 3> order{0, 1, 2};
    int round = 0;
    do {
        std::array<std::unique_ptr<Holder>, 3> holders;
        std::array<QString, 3> names;
        for (int i = 0; i < 3; ++i) {
            names[size_t(i)] = QStringLiteral("R%1P%2").arg(round).arg(i);
            holders[size_t(i)] = std::make_unique<Holder>(names[size_t(i)]);
            writeSome(*holders[size_t(i)], names[size_t(i)]);
        }
        for (int step = 0; step < 3; ++step) {
            const auto ending = size_t(order[size_t(step)]);
            for (size_t i = 0; i < 3; ++i) {
                if (holders[i]) {
                    EXPECT_TRUE(HoldsStoreLock(holders[i]->pid())) << names[i].toStdString();
                }
            }
            // Each program ends once by a kill in every position, the others quit.
            if ((step + round) % 3 == 0)
                holders[ending]->kill();
            else
                holders[ending]->quit();
            holders[ending].reset();
            if (step == 1) {
                Holder newcomer(QStringLiteral("R%1N").arg(round));
                writeSome(newcomer, QStringLiteral("R%1N").arg(round));
                newcomer.quit();
            }
            for (size_t i = 0; i < 3; ++i) {
                if (holders[i])
                    writeSome(*holders[i], names[i]);
            }
        }
        ASSERT_EQ(IntegrityOfStore(), "ok") << "after round " << round;
        ASSERT_TRUE(SetAside().isEmpty()) << "after round " << round;
        ++round;
    } while (std::next_permutation(order.begin(), order.end()));

    // Every write that a program saw stored is there, and a program that starts afresh finds the store sound.
    for (const auto& [name, values] : written)
        EXPECT_EQ(StoredValues(name), values) << name.toStdString();
    const support::ToolResult examined = support::RunTool(support::TestOnlyFile("settings_writer"), {"--examine"});
    EXPECT_EQ(examined.text(), "sound\n7");
}

TEST(SettingsProcessesTest, AProgramThatReadsTheStoresFilesKeepsItsHoldOnTheStore)
{
    UseHomeOfProgramsAlone("store files read");
    // A program that has the store open lists its folder, and something in it reads the files there; then other
    // programs come and go, and each believes itself the last one to close the store.
    Holder reader("Reader");
    std::map<QString, std::vector<uint32_t>> written;
    uint32_t next = 1;
    const auto writeSome = [&](Holder& holder, const QString& name) {
        for (int i = 0; i < 4; ++i, ++next) {
            ASSERT_TRUE(holder.write(next, i % 2 == 0)) << name.toStdString() << " " << next;
            written[name].push_back(next);
        }
    };
    writeSome(reader, "Reader");
    reader.readStoreFiles();
    EXPECT_TRUE(HoldsStoreLock(reader.pid()));
    for (const QString name : {"First", "Second"}) {
        Holder other(name);
        writeSome(other, name);
        other.quit();
        writeSome(reader, "Reader");
        reader.readStoreFiles();
    }
    reader.quit();

    EXPECT_EQ(IntegrityOfStore(), "ok");
    EXPECT_TRUE(SetAside().isEmpty());
    for (const auto& [name, values] : written)
        EXPECT_EQ(StoredValues(name), values) << name.toStdString();
}

TEST(SettingsProcessesTest, ADamagedStoreIsSetAsideOnlyWhenNoOtherProgramHasItOpen)
{
    UseHomeOfProgramsAlone("damaged under a program");
    Holder running("Running");
    ASSERT_TRUE(running.write(1, true));
    // The store goes bad on the disk under the running program: its log is taken into the file, and the table's
    // page is broken.
    QProcess sqlite;
    sqlite.start("sqlite3", {StorePath(), "PRAGMA wal_checkpoint(TRUNCATE)"});
    ASSERT_TRUE(sqlite.waitForFinished());
    {
        QFile store(StorePath());
        ASSERT_TRUE(store.open(QIODevice::ReadWrite));
        ASSERT_TRUE(store.seek(4096));
        store.write("\x0d\xff\xff\xff\xff", 5);
    }
    // A program that starts now cannot read the store, but it must not move it away under the running one: what
    // that one writes would go into the file set aside, and the two would then work on different stores.
    const support::ToolResult second = support::RunTool(support::TestOnlyFile("settings_writer"), {"--examine"});
    EXPECT_TRUE(second.text().startsWith("sound")) << second.text().toStdString();
    EXPECT_TRUE(SetAside().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(StorePath()));
    running.quit();

    // The first program to start when none has it open sets it aside, and starts afresh.
    const support::ToolResult first = support::RunTool(support::TestOnlyFile("settings_writer"), {"--examine"});
    const QStringList lines = first.text().split(u'\n');
    ASSERT_EQ(lines.size(), 2) << first.text().toStdString();
    EXPECT_TRUE(lines[0].startsWith(StorePath() + ".damaged-")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "7");
    EXPECT_EQ(SetAside().size(), 1);
    EXPECT_EQ(IntegrityOfStore(), "ok");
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
