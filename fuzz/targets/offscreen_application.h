#pragma once

// For readers that draw or look up fonts: Qt's application, offscreen, made once for the process, with the settings
// that the code reads kept in a private folder that goes when the process ends.

#include <QByteArray>
#include <QGuiApplication>
#include <QTemporaryDir>

/// Makes the application on the first call; `name` is the program's name that Qt is given.
inline void StartOffscreenApplication(const char* name)
{
    static QTemporaryDir home;
    static int argc = 1;
    static QByteArray program(name);
    static char* argv[] = {program.data(), nullptr};
    static const QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}
