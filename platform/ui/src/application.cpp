#include <platform/application.h>

#include "dialog_frames.h"
#include "palette.h"
#include "urgent_calls.h"

#include <platform/folders.h>
#include <platform/language.h>
#include <platform/settings.h>

#include <QMessageBox>
#include <QStyleFactory>

#include <clocale>

namespace platform {
namespace {

/// The programs place their windows beside each other, which only X11 lets them do.
int& BeforeQt(int& argc)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return argc;
}

/// Fontconfig's first face for Japanese is fixed-pitch, in which "aqua.png" reads as "aqua,png". The interface takes
/// the first proportional Japanese face that is installed, and the usual face after it for anything that it lacks.
void UseProportionalJapaneseFace(QApplication& application)
{
    QFont font = QApplication::font();
    // Faces that are not installed are passed over.
    font.setFamilies(QStringList{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")} + font.families());
    application.setFont(font);
}

/// How deep the thread is in the delivery of events: 0 between the events that its loop delivers.
thread_local int t_delivering = 0;

} // namespace

Application::Application(int& argc, char** argv) : QApplication(BeforeQt(argc), argv)
{
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(SuitePalette());
    // Qt set the whole locale from the environment; numbers in files and settings stay in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    SetLanguage(CurrentLanguage());
    if (CurrentLanguage() == Language::Japanese)
        UseProportionalJapaneseFace(*this);
    installEventFilter(new DialogFrames(this));
    // What programs that were killed left in their private folders goes. On the starting thread: a thread of its own
    // would still run when the program forks a child, which could then wait for ever on a lock that it holds, or
    // join it on the child's way out; the folders are few, and removing them takes far less than the first window.
    RemoveAbandonedPrivateFolders();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Posted events and timers come many in one go, without the loop looking at its other sources in between; an
    // urgent call asked for meanwhile comes after the one at hand. Events of the window system are left as they come:
    // Qt goes on with the window of one after it is delivered.
    const bool between = t_delivering == 0 && !event->spontaneous();
    ++t_delivering;
    const bool delivered = QApplication::notify(receiver, event);
    --t_delivering;
    if (between && UrgentCallsAsked())
        MakeAskedUrgentCalls();
    return delivered;
}

void Application::reportDamagedSettings()
{
    const auto path = settings::DamagedStorePath();
    if (!path)
        return;
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Application", "Pictavo"),
                    QCoreApplication::translate("Application",
                                                "The settings were damaged. They have been set aside as %1, and "
                                                "Pictavo starts with its default settings.")
                        .arg(*path),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace platform
