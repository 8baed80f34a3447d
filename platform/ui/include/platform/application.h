#pragma once

#include <platform/export.h>

#include <QApplication>

namespace platform {

/// The application object of every program of the suite: X11, the one style and palette, the locale's language, and
/// the C locale for numbers in files.
class PICTAVO_API Application : public QApplication
{
public:
    Application(int& argc, char** argv);

    /// Tells the user if the settings were found damaged and set aside. Programs call it before their first window.
    static void reportDamagedSettings();

    /// Delivers the event; after one that the loop itself delivered, the urgent calls asked for meanwhile.
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
