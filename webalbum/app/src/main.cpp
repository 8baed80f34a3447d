// Pagorna, the homepage creator: makes a web album of the pictures that the browser hands it.

#include <webalbum/command_line.h>
#include <webalbum/main_dialog.h>
#include <webalbum/run_observer.h>

#include <cmlib/messages.h>
#include <platform/application.h>
#include <platform/named_lock.h>
#include <platform/process.h>

#include <QMessageBox>

#include <cstdio>
#include <mutex>

#include <unistd.h>

int main(int argc, char** argv)
{
    // The web engine's sandbox cannot start for root. The preview shows only the album pages that this program
    // writes into its own work folder, so it runs without the sandbox then, and says so.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("Pagorna: running as root, so the preview's web engine runs without its sandbox.\n", stderr);
    }
    // The preview pane shares its OpenGL contexts with the window that holds it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::Application application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pagorna"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PICTAVO_PAGORNA_VERSION));
    const std::optional<pagorna::StartArguments> start =
        pagorna::ParseStartArguments(QCoreApplication::arguments().mid(1));
    if (!start) {
        ShowMessage(nullptr, QCoreApplication::translate("pagorna::CPagornaDlg", "Not individually activated."), {},
                    {QMessageBox::NoIcon, QMessageBox::Ok});
        return 0;
    }
    // The browser checks the same lock before it starts another copy.
    platform::NamedLock instance(QStringLiteral("Tessavo Pagorna Instance"));
    std::unique_lock running(instance, std::defer_lock);
    if (instance.isValid() && !running.try_lock()) {
        ShowMessage(nullptr,
                    QCoreApplication::translate("pagorna::CPagornaDlg", "The application has already been activated."),
                    {}, {QMessageBox::Critical, QMessageBox::Ok});
        return 0;
    }
    pagorna::CPagornaDlg dialog(start->browser);
    if (!dialog.Start())
        return 0;
    dialog.ShowOverBrowser(platform::StartPlacement());
    dialog.exec();
    return 0;
}
