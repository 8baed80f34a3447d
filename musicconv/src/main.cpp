// Tunebaker turns background-music files of the .zwc form into the .zwv form, one file or a whole folder.

#include "command_line.h"
#include "modes.h"

#include <platform/application.h>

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
    QCoreApplication::setApplicationName(QStringLiteral("Tunebaker"));

    // Qt has taken its own options out of argv by now, so that "-platform" is not read as "-p".
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return tunebaker::Run(tunebaker::ParseCommandLine(arguments), screen);
}
