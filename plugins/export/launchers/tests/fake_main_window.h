#pragma once

// The main window and the export pane, as a launcher sees them: ports that keep what they are sent.

#include <interfaces/export_plugin.h>

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/module.h>

#include <support/wait.h>

#include <gtest/gtest.h>

#include <vector>

class FakeMainWindow
{
public:
    /// `selected` is what the thumbnail view reports as its selection count.
    explicit FakeMainWindow(int selected = 0) : m_selected(selected) {}

    platform::PortHandle port() const { return m_port.handle(); }
    platform::PortHandle pane() const { return m_pane.handle(); }

    /// The blocks that came with `code`, as they came.
    std::vector<QByteArray> blocks(uint32_t code) const
    {
        std::vector<QByteArray> found;
        for (const platform::Message& message : m_received)
            if (message.id == platform::WM_COPYDATA && message.code == code)
                found.push_back(message.data);
        return found;
    }
    /// The text of the one block with `code`; empty when none or several came.
    QString text(uint32_t code) const
    {
        const auto found = blocks(code);
        return found.size() == 1 ? QString::fromUtf8(found.front().constData()) : QString();
    }
    /// Whether the pane was given back, after the posted messages were handled.
    bool paneCanceled()
    {
        QCoreApplication::processEvents();
        return m_canceled;
    }

private:
    int m_selected;
    bool m_canceled = false;
    std::vector<platform::Message> m_received;
    platform::MessagePort m_port{[this](const platform::Message& message) {
        m_received.push_back(message);
        if (message.id == OVM_QUERY_SELECT_COUNT)
            CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("SelectFileCount"), m_selected);
        return int64_t(0);
    }};
    platform::MessagePort m_pane{[this](const platform::Message& message) {
        if (message.id == OVM_EXPORT_CANCELED)
            m_canceled = true;
        return int64_t(0);
    }};
};

/// A launcher loaded from the program folder.
class Launcher
{
public:
    explicit Launcher(const QString& file) : m_module(file) {}
    explicit operator bool() const { return bool(m_module); }

    HRESULT Open(FakeMainWindow& main, QList<CGFILEINFO> files, int32_t mode,
                 platform::PortHandle mainWindow = platform::PortHandle(-1))
    {
        auto* open = PICTAVO_BIND(m_module, OpenWindow);
        return open(0, main.pane(), mainWindow == platform::PortHandle(-1) ? main.port() : mainWindow, &files, mode);
    }
    HRESULT Info(EXPORTINFO* info, int32_t type = 0) { return PICTAVO_BIND(m_module, GetInfo)(type, info); }
    HRESULT Hint(int32_t type, int32_t which, QString* text)
    {
        return PICTAVO_BIND(m_module, GetErrorString)(type, which, text);
    }
    HRESULT FileMode(int32_t* mode) { return PICTAVO_BIND(m_module, GetFileMode)(0, mode); }

private:
    platform::Module m_module;
};
