// Tunebaker turns background-music files of the .zwc form into the .zwv form, one file or a whole folder.

#include "command_line.h"
#include "modes.h"

#include <platform/application.h>
#include <platform/folders.h>

#include <QCoreApplication>

#include <memory>

int main(int argc, char** argv)
{
    // The silent mode must run where there is no screen at all.
    const bool screen = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    std::unique_ptr<QCoreApplication> application;
    if (screen)
        application = std::make_unique<platform::Application>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    if (!screen)
        platform::RemoveAbandonedPrivateFolders();
    QCoreApplication::setApplicationName(QStringLiteral("Tunebaker"));

    // A screen's application has taken Qt's own options out of argv by now; without one, "-platform" and its value
    // go here, so that neither is read as a letter of ours ("-p", "o...").
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!screen && (argument == QLatin1String("-platform") || argument == QLatin1String("--platform"))) {
            ++i;
            continue;
        }
        arguments << argument;
    }
    return tunebaker::Run(tunebaker::ParseCommandLine(arguments), screen);
}
