#include "command_line.h"

namespace tunebaker {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments) {
        const QStringView text = argument.startsWith(u'-') ? QStringView(argument).mid(1) : QStringView(argument);
        if (text.isEmpty())
            continue;
        const QString value = text.mid(1).toString();
        switch (text.front().unicode()) {
        case 'i':
            line.input = value;
            break;
        case 'o':
            line.outputFolder = value;
            break;
        case 'p':
            line.batchFolder = value;
            break;
        case 'm':
            line.title = QString(value).remove(u'"');
            break;
        case 'd':
            line.dialog = true;
            break;
        case '2':
            line.stereo44k = true;
            break;
        case 'w':
            line.refuse = true;
            break;
        default:
            break;
        }
    }
    return line;
}

} // namespace tunebaker
