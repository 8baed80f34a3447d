#pragma once
// How the homepage creator was started: by the browser, with "-w" and its main window's port in eight hexadecimal
// digits, or on its own with "-t".

#include <platform/message_port.h>

#include <QStringList>

#include <optional>

namespace pagorna {

struct StartArguments
{
    platform::PortHandle browser = 0; ///< 0 after "-t"
};

/// The start, or nothing when neither switch stands as an argument of its own.
std::optional<StartArguments> ParseStartArguments(const QStringList& arguments);

} // namespace pagorna
