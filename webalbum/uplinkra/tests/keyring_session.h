#pragma once

#include <support/programs.h>
#include <support/wait.h>

#include <memory>

/// A private D-Bus session bus with an unlocked keyring on it, for the time of one test. Without it the keyring calls
/// find no Secret Service.
class KeyringSession
{
public:
    KeyringSession()
    {
        m_bus = std::make_unique<support::RunningProgram>(
            "/usr/bin/dbus-daemon", QStringList{"--session", "--nofork", "--nopidfile", "--print-address=1"});
        address = m_bus->readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        m_keyring = std::make_unique<support::RunningProgram>(
            "/usr/bin/gnome-keyring-daemon", QStringList{"--foreground", "--unlock", "--components=secrets"});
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
    std::unique_ptr<support::RunningProgram> m_bus;
    std::unique_ptr<support::RunningProgram> m_keyring;
};
