#pragma once

// The browser's side of the start-up, in the test's process: it answers a request for the export list as the browser
// does, and records what it received.

#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/message_port.h>

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

/// The browser's side: it answers a request for the export list with `list`, as the browser does.
class StandInBrowser
{
public:
    explicit StandInBrowser(QStringList paths = {}) : m_paths(std::move(paths))
    {
        m_port = std::make_unique<platform::MessagePort>([this](const platform::Message& message) {
            received.push_back(message.id);
            if (message.id == OVM_EXPORT_WND && answers) {
                const auto asker = platform::PortHandle(message.wParam);
                // Answered from the event loop, as the browser does; not at all once this object is gone.
                QMetaObject::invokeMethod(
                    &m_context, [this, asker] { platform::SendMessage(asker, listBlock()); }, Qt::QueuedConnection);
            }
            return int64_t(0);
        });
    }

    platform::Message listBlock() const
    {
        QString text = QStringLiteral("0|0|0|");
        for (const QString& path : m_paths)
            text += platform::EscapeField(path) + QStringLiteral("|1|0||");
        return platform::TextBlock(m_port->handle(), OVCD_EXPORT_FILE_LIST, text);
    }

    platform::PortHandle handle() const { return m_port->handle(); }

    std::vector<uint32_t> received;
    bool answers = true;

private:
    QStringList m_paths;
    QObject m_context;
    std::unique_ptr<platform::MessagePort> m_port;
};
