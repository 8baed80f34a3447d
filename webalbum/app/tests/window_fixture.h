#pragma once
// A stand-in for the browser that starts the homepage creator, and the list that it sends.

#include <platform/field_escape.h>
#include <platform/message_port.h>
#include <support/home.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace pagorna::test {

struct Browser
{
    std::vector<platform::Message> messages;
    platform::MessagePort port{[this](const platform::Message& message) -> int64_t {
        messages.push_back(message);
        return 0;
    }};

    bool received(uint32_t id) const
    {
        return std::any_of(messages.begin(), messages.end(), [id](const auto& m) { return m.id == id; });
    }
};

/// The browser's list of `paths`, as its copy-data block brings it.
inline QString ListText(const QStringList& paths)
{
    QString text = QStringLiteral("0|0|0|");
    for (const QString& path : paths)
        text += platform::EscapeField(path) + QStringLiteral("|1|0||");
    return text;
}

inline QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

} // namespace pagorna::test
