#include "mail_sender.h"

#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace mailsender {

namespace {

constexpr int kStillRunningMs = 3000;

/// Whether the desktop names a program for mail: `MAILER`, or a handler of mailto links.
bool HasMailClient()
{
    if (!qEnvironmentVariable("MAILER").trimmed().isEmpty())
        return true;
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (query.isEmpty())
        return false;
    QProcess mime;
    mime.start(query, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/mailto")});
    if (!mime.waitForFinished(10000)) {
        mime.kill();
        mime.waitForFinished();
        return false;
    }
    return mime.exitCode() == 0 && !mime.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

Failure Send(const QStringList& paths)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (tool.isEmpty())
        return Failure::NoTool;
    if (!HasMailClient())
        return Failure::NoClient;
    QStringList arguments{QStringLiteral("--utf8")};
    for (const QString& path : paths)
        arguments << QStringLiteral("--attach") << path;
    // It may outlive this call and the dialog: it deletes itself when it ends, and is never ended from here.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    QEventLoop wait;
    bool ended = false, started = true;
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::NormalExit;
    QObject::connect(process, &QProcess::finished, &wait, [&](int code, QProcess::ExitStatus how) {
        ended = true;
        exitCode = code;
        status = how;
        wait.quit();
    });
    QObject::connect(process, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            started = false;
            wait.quit();
        }
    });
    QTimer::singleShot(kStillRunningMs, &wait, &QEventLoop::quit);
    process->start(tool, arguments);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!started)
        return Failure::NoTool;
    if (!ended)
        return Failure::None;
    return status == QProcess::NormalExit && exitCode == 0 ? Failure::None : Failure::ClientFailed;
}

} // namespace mailsender
