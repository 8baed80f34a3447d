#pragma once

// The slide show's command line. Every switch is a whole argument, so that a folder or a path that merely holds one
// ("x-D") changes nothing; the caller window follows "-w" within its argument, as the browser sends it
// ("-w0001ABCD").

#include <platform/message_port.h>

#include <QStringList>

#include <optional>

namespace slidora {

class CommandLine
{
public:
    /// The arguments after the program's own path.
    explicit CommandLine(QStringList arguments) : m_arguments(std::move(arguments)) {}

    /// Whether `name` ("-D", "/l0") is one of the arguments, exactly.
    bool has(QStringView name) const;

    /// Whether the program was started to serve embedded documents ("/Embedding", "/Automation", or with "-").
    bool asksForServer() const;

    /// The caller window of "-w": up to eight hexadecimal digits, read as far as they go; 0 without digits.
    /// Nothing when there is no "-w".
    std::optional<platform::PortHandle> callerWindow() const;

    /// The decimal number that follows `name` ("/h12") within its argument; 0 without digits, nothing without it.
    std::optional<uint32_t> numberAfter(QStringView name) const;

    const QStringList& arguments() const { return m_arguments; }

private:
    QStringList m_arguments;
};

} // namespace slidora
