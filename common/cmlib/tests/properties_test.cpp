#include <cmlib/shell.h>
#include <support/home.h>
#include <support/programs.h>

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

/// A session bus of the test's own, which this process uses from now on.
QString StartSessionBus(support::RunningProgram& daemon)
{
    const QString address = daemon.readLine();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    return address;
}

} // namespace

TEST(Properties, TheFileManagerIsAskedForTheItem)
{
    // A process keeps the first session bus that it reached, so the case runs where none has been reached.
    if (support::RunInOwnProcess())
        return;
    support::RunningProgram daemon(QStandardPaths::findExecutable("dbus-daemon"),
                                   {"--session", "--nofork", "--print-address=1"});
    const QString address = StartSessionBus(daemon);
    support::RunningProgram manager(support::TestOnlyFile("file_manager_standin"), {},
                                    {"DBUS_SESSION_BUS_ADDRESS=" + address});
    ASSERT_EQ(manager.readLine(), "ready");

    const QString path = support::WriteFile("a photo.jpg", "x");
    EXPECT_TRUE(CMTLShowProperties(path, nullptr));
    EXPECT_EQ(manager.readLine(), QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    EXPECT_FALSE(CMTLShowProperties(support::TestPath("missing.jpg"), nullptr));
}

TEST(Properties, WithoutAFileManagerNobodyAnswers)
{
    // A process keeps the first session bus that it reached, so the case runs where none has been reached.
    if (support::RunInOwnProcess())
        return;
    support::RunningProgram daemon(QStandardPaths::findExecutable("dbus-daemon"),
                                   {"--session", "--nofork", "--print-address=1"});
    StartSessionBus(daemon);
    EXPECT_FALSE(CMTLShowProperties(support::WriteFile("a.jpg", "x"), nullptr));
}
