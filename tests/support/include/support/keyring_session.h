#pragma once

#include <support/programs.h>
#include <support/wait.h>

#include <QTemporaryDir>

#include <memory>

/// A private D-Bus session bus with an unlocked keyring on it. Qt keeps its connection to the session bus for the
/// whole process, so there is one for all tests: `Shared` starts it and points this test at it.
class KeyringSession
{
public:
    static KeyringSession& Shared()
    {
        static KeyringSession session;
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.address.toUtf8());
        return session;
    }

    KeyringSession()
    {
        // The keyring's files outlive each test's own home.
        const QString home = m_home.path();
        const QStringList environment = {"HOME=" + home, "XDG_DATA_HOME=" + home + "/data",
                                         "XDG_CONFIG_HOME=" + home + "/config", "XDG_RUNTIME_DIR=" + home};
        m_bus = std::make_unique<support::RunningProgram>(
            "/usr/bin/dbus-daemon", QStringList{"--session", "--nofork", "--nopidfile", "--print-address=1"},
            environment);
        address = m_bus->readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        m_keyring = std::make_unique<support::RunningProgram>(
            "/usr/bin/gnome-keyring-daemon", QStringList{"--foreground", "--unlock", "--components=secrets"},
            environment);
        m_keyring->process().write("keyring-of-the-test");
        m_keyring->process().closeWriteChannel();
        ready = support::WaitFor(
            [] {
                const support::ToolResult owner = support::RunTool(
                    "dbus-send", {"--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus.NameHasOwner", "string:org.freedesktop.secrets"});
                return owner.text().contains("boolean true");
            },
            std::chrono::seconds(20));
    }
    ~KeyringSession()
    {
        m_keyring.reset();
        m_bus.reset();
    }

    QString address;
    bool ready = false;

private:
    QTemporaryDir m_home{"/tmp/uplinkra-keyring-XXXXXX"};
    std::unique_ptr<support::RunningProgram> m_bus;
    std::unique_ptr<support::RunningProgram> m_keyring;
};
