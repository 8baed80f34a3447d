// A stand-in for one of the suite's programs that the browser starts. It writes its arguments and every message that
// reaches its port, one line each, to the file named by PEER_LOG (else to its standard output), and carries out the
// commands of PEER_SCRIPT, separated by ";":
//
//   register INDEX            posts its registration to the main window
//   post ID LPARAM            posts a message to the main window, with its own port as wParam
//   send ID LPARAM            sends one and writes "result N"
//   wait MILLISECONDS
//   exit CODE                 ends at once
//   signal NUMBER             ends at once by that signal

#include <cmlib/window_messages.h>
#include <platform/message_port.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

void Print(const QString& line)
{
    const QString path = qEnvironmentVariable("PEER_LOG");
    QFile log(path);
    if (path.isEmpty() ? log.open(stdout, QIODevice::WriteOnly) : log.open(QIODevice::Append))
        log.write((line + u'\n').toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    Print(QStringLiteral("arguments ") + arguments.join(u' '));
    platform::PortHandle main = 0;
    for (const QString& argument : arguments)
        if (argument.startsWith(QLatin1String("-w")))
            main = argument.mid(2).toUInt(nullptr, 16);

    platform::MessagePort port([](const platform::Message& message) -> int64_t {
        QString line = QStringLiteral("message %1 %2 %3").arg(message.id).arg(message.wParam).arg(message.lParam);
        if (message.id == platform::WM_COPYDATA)
            line += QStringLiteral(" code %1 size %2 text %3")
                        .arg(message.code)
                        .arg(message.data.size())
                        .arg(message.text());
        Print(line);
        if (message.id == platform::WM_CLOSE)
            QCoreApplication::quit();
        return 7;
    });
    Print(QStringLiteral("port %1").arg(port.handle()));

    QStringList script = qEnvironmentVariable("PEER_SCRIPT").split(u';', Qt::SkipEmptyParts);
    std::function<void()> next = [&] {
        if (script.isEmpty())
            return;
        const QStringList words = script.takeFirst().split(u' ', Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        const auto id = words.value(1).toUInt();
        const auto lParam = words.value(2).toLongLong();
        int pause = 0;
        if (verb == QLatin1String("register"))
            platform::PostMessage(main, {OVM_REGISTER_WINDOW, port.handle(), words.value(1).toInt()});
        else if (verb == QLatin1String("post"))
            platform::PostMessage(main, {id, port.handle(), lParam});
        else if (verb == QLatin1String("send"))
            Print(
                QStringLiteral("result %1").arg(platform::SendMessage(main, {id, port.handle(), lParam}).value_or(-1)));
        else if (verb == QLatin1String("wait"))
            pause = words.value(1).toInt();
        else if (verb == QLatin1String("exit"))
            std::exit(words.value(1).toInt());
        else if (verb == QLatin1String("signal")) {
            std::signal(words.value(1).toInt(), SIG_DFL);
            std::raise(words.value(1).toInt());
        }
        QTimer::singleShot(pause, next);
    };
    QTimer::singleShot(0, next);
    return QCoreApplication::exec();
}
