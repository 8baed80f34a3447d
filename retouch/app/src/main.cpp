// Retouchio, the retouch program: lays photographs out in the frames of a page, draws and writes on them, and keeps
// the work as a project. One instance runs; a second start hands its command line to the first and ends.

#include "file_list.h"
#include "main_frame.h"

#include <retouchdoc/settings.h>

#include <cmlib/window_messages.h>

#include <platform/application.h>
#include <platform/named_lock.h>
#include <platform/process.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace {

/// How long a second start waits for the first instance's window.
constexpr int kHandOverWaitMilliseconds = 5000;

/// Gives the arguments, with absolute paths, to the running instance; false when its window never came.
bool HandOver(const QStringList& arguments)
{
    const QStringList absolute = retouch::AbsoluteArguments(arguments, QDir::currentPath());
    retouch::SetCmdLineArgs(absolute.join(u'\n'));
    QElapsedTimer waited;
    waited.start();
    platform::PortHandle first = 0;
    while ((first = platform::FindPortWithProperty(QString::fromLatin1(retouch::CMainFrame::kPortProperty))) == 0 &&
           waited.elapsed() < kHandOverWaitMilliseconds)
        QThread::msleep(50);
    return first != 0 && platform::PostMessage(
                             first, platform::TextBlock(0, OVM_RETOUCH_ACTIVATE, retouch::EncodeArguments(absolute)));
}

} // namespace

int main(int argc, char** argv)
{
    platform::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Retouchio"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PICTAVO_RETOUCH_VERSION));
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    retouch::LoadSettings();
    platform::NamedLock instance(QStringLiteral("Retouchio"));
    if (!instance.try_lock())
        return HandOver(arguments) ? 0 : 1;
    platform::Application::reportDamagedSettings();

    retouch::CMainFrame frame;
    if (!frame.ProcessCommandLine(arguments, true))
        return 1;
    if (const std::optional<platform::Placement> placement = platform::StartPlacement()) {
        frame.ApplyStartPlacement(placement->frame.toQRect());
    }
    return QApplication::exec();
}
