#pragma once

// A stand-in for the browser's main window in the retouch program's tests: it keeps what reaches its port.

#include <cmlib/window_messages.h>

#include <platform/message_port.h>

#include <QString>

#include <algorithm>
#include <vector>

struct Browser
{
    std::vector<platform::Message> received;
    platform::MessagePort port{[this](const platform::Message& message) -> int64_t {
        received.push_back(message);
        return 1;
    }};

    /// The switch by which the program learns the port.
    QString Switch() const { return QStringLiteral("-w%1").arg(port.handle(), 8, 16, QLatin1Char('0')); }
    /// The saves that the program told of.
    int Saved() const
    {
        return int(std::count_if(received.begin(), received.end(),
                                 [](const platform::Message& m) { return m.id == OVM_FILE_SAVED; }));
    }
};
