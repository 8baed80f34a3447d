#pragma once

// What the tests of the retouch program's controls share: a small test window on the real X server, the real mouse
// and keyboard, and screenshots for a person to look at.

#include <platform/language.h>

#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QApplication>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

namespace uitest {

/// Shows `window` at (40, 40) and waits until the window manager has mapped and activated it.
inline void Show(QWidget& window, const QString& title)
{
    window.setWindowTitle(title);
    window.move(40, 40);
    window.show();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(support::WaitFor([&] { return window.isActiveWindow(); }));
    QApplication::processEvents();
}

inline QPoint CentreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

inline void MoveTo(QPoint screen)
{
    support::desktop::Xdotool({"mousemove", QString::number(screen.x()), QString::number(screen.y())});
    QApplication::processEvents();
}

/// Clicks and lets the events arrive. The pointer first moves beside the point, since a synchronous move to where
/// it already is would wait in vain.
inline void Click(QPoint screen)
{
    support::desktop::Xdotool({"mousemove", QString::number(screen.x() + 3), QString::number(screen.y() + 3)});
    support::desktop::Click(screen);
    QApplication::processEvents();
}

inline void Keys(const QString& keys)
{
    support::desktop::PressKeys(keys);
    QApplication::processEvents();
}

/// The part of the screen that shows the visible windows, once every window has painted.
inline QImage Screen(const QString& name)
{
    QApplication::processEvents();
    QThread::msleep(150);
    QApplication::processEvents();
    QRect shown;
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown |= window->frameGeometry();
    const QImage screen = support::desktop::GrabScreen();
    return support::KeepScreenshot(shown.isValid() ? screen.copy(shown.adjusted(-8, -8, 8, 8)) : screen, name);
}

/// The languages in which each window is looked at.
inline const std::pair<platform::Language, const char*> kLanguages[] = {{platform::Language::English, "en"},
                                                                        {platform::Language::Japanese, "ja"},
                                                                        {platform::Language::German, "de"},
                                                                        {platform::Language::French, "fr"}};

/// Sets a language for the scope.
class InLanguage
{
public:
    explicit InLanguage(platform::Language language) { platform::SetLanguage(language); }
    ~InLanguage() { platform::SetLanguage(platform::Language::English); }
};

} // namespace uitest
