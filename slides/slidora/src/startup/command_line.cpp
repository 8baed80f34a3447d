#include "command_line.h"

namespace slidora {

bool CommandLine::has(QStringView name) const
{
    return std::any_of(m_arguments.begin(), m_arguments.end(),
                       [&](const QString& argument) { return argument == name; });
}

bool CommandLine::asksForServer() const
{
    for (const QString& argument : m_arguments) {
        if (argument.size() < 2 || (argument[0] != u'/' && argument[0] != u'-'))
            continue;
        const QStringView name = QStringView(argument).mid(1);
        if (name.compare(u"Embedding", Qt::CaseInsensitive) == 0 ||
            name.compare(u"Automation", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<uint32_t> CommandLine::numberAfter(QStringView name) const
{
    for (const QString& argument : m_arguments) {
        if (!argument.startsWith(name))
            continue;
        uint32_t value = 0;
        for (const QChar c : QStringView(argument).mid(name.size())) {
            if (c < u'0' || c > u'9')
                break;
            value = value * 10 + uint32_t(c.unicode() - u'0');
        }
        return value;
    }
    return std::nullopt;
}

std::optional<platform::PortHandle> CommandLine::callerWindow() const
{
    for (const QString& argument : m_arguments) {
        if (!argument.startsWith(u"-w"))
            continue;
        platform::PortHandle window = 0;
        for (const QChar c : QStringView(argument).mid(2, 8)) {
            const int digit = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
            if (digit < 0)
                break;
            window = window * 16 + platform::PortHandle(digit);
        }
        return window;
    }
    return std::nullopt;
}

} // namespace slidora
