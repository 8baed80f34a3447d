// The settings store under the real programs: the browser and the retouch program start, list folders, quit and are
// killed in every order, with a small writer of settings among them, and the store stays whole with every value.

#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <memory>
#include <vector>

namespace {

namespace desktop = support::desktop;
using namespace std::chrono_literals;

const QString kBrowser = QStringLiteral("^Tessavo - Pictavo for DV$");
const QString kRetouch = QStringLiteral("^Untitled - Retouch$");

/// The programs of these tests keep their settings in a home of their own, which this process never opens: a
/// process that has the store open would guard it for them.
class ProgramsHome
{
public:
    ProgramsHome() : m_folder(support::MakeFolder(QStringLiteral("programs home"))) {}

    QString store() const { return m_folder + QStringLiteral("/settings.db"); }
    QStringList environment() const { return {QStringLiteral("PICTAVO_HOME=") + m_folder}; }
    const QString& folder() const { return m_folder; }

    /// What sqlite3 says of the whole store.
    QString integrity() const
    {
        return support::RunTool("sqlite3", {store(), "PRAGMA integrity_check"}).text().trimmed();
    }

    /// The values that the writer stored, in order.
    QStringList written() const
    {
        return support::RunTool("sqlite3", {store(), "SELECT value FROM settings WHERE key = "
                                                     "'Software\\Tessavo\\Test\\Journey' ORDER BY value"})
            .text()
            .split(u'\n', Qt::SkipEmptyParts);
    }

    /// Whether the process holds a lock on the store, as each connection does.
    bool isHeldBy(qint64 pid) const { return support::HoldsLock(pid, store()); }

private:
    QString m_folder;
};

/// A program of the suite, started in the programs' home, that quits through its keys or is killed.
class Program
{
public:
    /// `inFolder` starts it with the store's folder as its working folder, as from a terminal there.
    Program(const ProgramsHome& home, const QString& name, const QString& title, bool inFolder = false) : m_title(title)
    {
        const QString previous = QDir::currentPath();
        if (inFolder)
            QDir::setCurrent(home.folder());
        m_program = std::make_unique<support::RunningProgram>(name, QStringList(), home.environment());
        QDir::setCurrent(previous);
        m_window = desktop::WaitForWindow(title);
        EXPECT_NE(m_window, 0u) << name.toStdString();
        EXPECT_TRUE(support::WaitFor([&] { return home.isHeldBy(pid()); })) << name.toStdString();
    }

    qint64 pid() { return m_program->process().processId(); }
    qulonglong window() const { return m_window; }

    void quit()
    {
        EXPECT_TRUE(support::WaitFor([&] {
            desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(m_window)});
            desktop::PressKeys(QStringLiteral("ctrl+q"));
            return m_program->hasEnded(500);
        })) << m_title.toStdString();
        EXPECT_EQ(m_program->waitForExit(), 0) << m_title.toStdString();
    }

    void kill()
    {
        ::kill(pid_t(pid()), SIGKILL);
        m_program->waitForExit();
    }

private:
    QString m_title;
    std::unique_ptr<support::RunningProgram> m_program;
    qulonglong m_window = 0;
};

/// Writes numbered values into the store from a small program of its own, starting and quitting each time: a
/// process that closes the store, and so takes its log into the file if it finds no other program holding it.
class Writer
{
public:
    explicit Writer(const ProgramsHome& home) : m_home(home) {}

    void writeSome()
    {
        support::RunningProgram writer(support::TestOnlyFile("settings_writer"), {"--hold", "Journey"},
                                       m_home.environment());
        ASSERT_EQ(writer.readLine(), "open");
        for (int i = 0; i < 3; ++i) {
            writer.process().write(QByteArray::number(++m_next) + '\n');
            ASSERT_EQ(writer.readLine(), QString::number(m_next));
            m_written += QString::number(m_next);
        }
        writer.process().write("q\n");
        ASSERT_EQ(writer.waitForExit(), 0);
    }

    QStringList written() const
    {
        QStringList sorted = m_written;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return sorted;
    }

private:
    const ProgramsHome& m_home;
    int m_next = 0;
    QStringList m_written;
};

TEST(SettingsStoreJourney, TheRetouchProgramsFileDialogInTheStoresFolderLeavesTheStoreGuarded)
{
    ProgramsHome home;
    Writer writer(home);
    writer.writeSome();
    Program retouch(home, QStringLiteral("Retouchio"), kRetouch, true);
    // File > Open lists the working folder, where the store's files lie, and tells the kind of each.
    desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(retouch.window())});
    desktop::PressKeys(QStringLiteral("ctrl+o"));
    const qulonglong dialog = desktop::WaitForWindow(QStringLiteral("^Open$"));
    ASSERT_NE(dialog, 0u);
    // Its listing takes a moment; a lock that it drops goes within it.
    EXPECT_FALSE(support::WaitFor([&] { return !home.isHeldBy(retouch.pid()); }, 3s))
        << "the dialog's listing took the program's lock on the store";
    // Another program comes and goes: it must find the store in use and leave its log and index where they are.
    writer.writeSome();
    EXPECT_TRUE(QFileInfo::exists(home.store() + "-wal"));
    EXPECT_TRUE(QFileInfo::exists(home.store() + "-shm"));
    desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog)});
    desktop::PressKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(support::WaitFor([] { return desktop::FindWindow(QStringLiteral("^Open$")) == 0; }));
    retouch.quit();
    writer.writeSome();
    EXPECT_EQ(home.integrity(), "ok");
    EXPECT_EQ(home.written(), writer.written());
}

TEST(SettingsStoreJourney, TheBrowserAndTheRetouchProgramEndInEveryOrderAndTheStoreKeepsEveryValue)
{
    ProgramsHome home;
    Writer writer(home);
    // Each program ends first once by quitting and once by a kill, and the other ends the other way.
    for (const bool browserFirst : {true, false}) {
        for (const bool firstKilled : {false, true}) {
            const std::string round =
                std::string(browserFirst ? "browser" : "retouch") + " first, " + (firstKilled ? "killed" : "quitting");
            auto browser = std::make_unique<Program>(home, QStringLiteral("Ovidra2"), kBrowser);
            writer.writeSome();
            auto retouch = std::make_unique<Program>(home, QStringLiteral("Retouchio"), kRetouch, true);
            writer.writeSome();
            std::unique_ptr<Program>& first = browserFirst ? browser : retouch;
            std::unique_ptr<Program>& second = browserFirst ? retouch : browser;
            firstKilled ? first->kill() : first->quit();
            first.reset();
            writer.writeSome();
            firstKilled ? second->quit() : second->kill();
            second.reset();
            writer.writeSome();
            ASSERT_EQ(home.integrity(), "ok") << round;
            ASSERT_EQ(home.written(), writer.written()) << round;
        }
    }
}

} // namespace
