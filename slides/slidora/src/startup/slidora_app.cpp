#include "slidora_app.h"

#include "files/resource_files.h"
#include "window/main_frame.h"

#include <cmlib/messages.h>
#include <platform/application.h>
#include <platform/named_lock.h>
#include <platform/process.h>

namespace slidora {
namespace {

/// Brings the first instance forward, when its window is up.
void GiveWay()
{
    if (const platform::PortHandle running =
            platform::FindPortWithProperty(QLatin1String(CMainFrame::kInstanceProperty)))
        platform::PostMessage(running, {CMainFrame::ActivateMessage(), 0, 0});
}

} // namespace

int RunSlidora(int argc, char** argv)
{
    platform::Application application(argc, argv);
    CommandLine line(application.arguments().mid(1));
    // No container can embed the slide show here, so a start as a server has nothing to serve.
    if (line.asksForServer())
        return 0;

    platform::NamedLock instance(QStringLiteral("Slidora"));
    if (!instance.try_lock()) {
        GiveWay();
        return 0;
    }
    platform::Application::reportDamagedSettings();
    if (!ResourceFiles::Load())
        return 1;
    const std::optional<platform::PortHandle> caller = line.callerWindow();
    if (!caller) {
        ShowMessage(nullptr, Text(kStartFromBrowser), Text(kProgramCaption));
        return 1;
    }

    Session session(std::move(line));
    session.caller = *caller;
    CMainFrame frame(session);
    frame.view().startConversation();
    if (const std::optional<platform::Placement> placement = platform::StartPlacement()) {
        // The browser lays the window out as a strip below its own.
        frame.setGeometry(placement->frame.toQRect());
        frame.raise();
    }
    frame.show();
    frame.markAsRunning();
    return application.exec();
}

} // namespace slidora
