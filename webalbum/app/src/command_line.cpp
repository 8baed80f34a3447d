#include <webalbum/command_line.h>

namespace pagorna {

std::optional<StartArguments> ParseStartArguments(const QStringList& arguments)
{
    std::optional<StartArguments> start;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("-t")) {
            start = start.value_or(StartArguments{});
        } else if (argument.startsWith(QLatin1String("-w")) && argument.size() > 2) {
            bool ok = false;
            const uint32_t port = argument.mid(2, 8).toUInt(&ok, 16);
            if (ok)
                start = StartArguments{port};
        }
    }
    return start;
}

} // namespace pagorna
