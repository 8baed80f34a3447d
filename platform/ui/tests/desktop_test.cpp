#include <platform/desktop_windows.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

using namespace support;

TEST(Desktop, TheMouseAndKeyboardReachARealWindow)
{
    QLineEdit edit;
    edit.setWindowTitle("Typing target");
    edit.resize(300, 40);
    edit.show();
    const qulonglong window = desktop::WaitForWindow("^Typing target$");
    ASSERT_NE(window, 0u);
    const QRect rect = desktop::WindowRect(window);
    EXPECT_EQ(rect.size(), edit.size());
    EXPECT_TRUE(WaitFor([&] { return edit.mapToGlobal(QPoint(0, 0)) == rect.topLeft(); }));

    desktop::Click(rect.center());
    ASSERT_TRUE(WaitFor([&] { return edit.hasFocus(); }));
    desktop::TypeText("Pictavo 1");
    desktop::PressKeys("BackSpace");
    EXPECT_TRUE(WaitFor([&] { return edit.text() == "Pictavo "; }));
    desktop::PressKeys("ctrl+a Delete");
    EXPECT_TRUE(WaitFor([&] { return edit.text().isEmpty(); }));

    const QImage screen = desktop::GrabScreen();
    EXPECT_EQ(screen.size(), QSize(1280, 1024));
}

TEST(Desktop, AnotherScreenSizeIsAServerOfItsOwn)
{
    XServer small(QSize(800, 600));
    ASSERT_FALSE(small.display().isEmpty());
    EXPECT_NE(small.display(), qEnvironmentVariable("DISPLAY"));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", small.display());
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", {"getdisplaygeometry"});
    ASSERT_TRUE(tool.waitForFinished());
    EXPECT_EQ(tool.readAllStandardOutput().trimmed(), "800 600");
    EXPECT_EQ(RunTool("xdotool", {"getdisplaygeometry"}).text(), "1280 1024");
}

TEST(Desktop, WindowsOfAProcessAreFoundTheirModalitySeenAndTheyCanBeKeptAbove)
{
    const int64_t self = QCoreApplication::applicationPid();
    EXPECT_TRUE(platform::WindowsOfProcess(self).isEmpty());
    EXPECT_FALSE(platform::HasModalWindow({self}));

    QWidget plain;
    plain.setWindowTitle("Plain window");
    plain.show();
    ASSERT_TRUE(WaitFor([&] { return platform::WindowsOfProcess(self).size() == 1; }));
    EXPECT_EQ(platform::WindowsOfProcess(self).front(), desktop::WaitForWindow("^Plain window$"));
    EXPECT_FALSE(platform::HasModalWindow({self}));

    QDialog dialog(&plain);
    dialog.setWindowTitle("Modal window");
    dialog.setModal(true);
    dialog.show();
    EXPECT_TRUE(WaitFor([&] { return platform::HasModalWindow({self}); }));
    EXPECT_FALSE(platform::HasModalWindow({self + 100000}));
    dialog.hide();
    EXPECT_TRUE(WaitFor([&] { return !platform::HasModalWindow({self}); }));

    const platform::DesktopWindow window = platform::WindowsOfProcess(self).value(0);
    // Its place on the screen with the frame, as the window manager keeps it.
    plain.move(120, 90);
    ASSERT_TRUE(WaitFor([&] { return platform::FrameOfWindow(window) == plain.frameGeometry(); }))
        << platform::FrameOfWindow(window).value_or(QRect()).x() << " " << plain.frameGeometry().x();
    EXPECT_GT(platform::FrameOfWindow(window)->height(), plain.height());
    EXPECT_FALSE(platform::FrameOfWindow(0));
    platform::KeepAbove(window);
    EXPECT_TRUE(WaitFor([&] {
        return RunTool("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})
            .text()
            .contains("_NET_WM_STATE_ABOVE");
    }));
}

TEST(Desktop, HeldButtonsAndKeysAreSeenAsTheServerSeesThem)
{
    QWidget target;
    target.setWindowTitle("Pressing target");
    target.resize(200, 100);
    target.show();
    const qulonglong window = desktop::WaitForWindow("^Pressing target$");
    ASSERT_NE(window, 0u);
    const QPoint inside = desktop::WindowRect(window).center();
    EXPECT_FALSE(platform::PrimaryButtonHeld());
    EXPECT_FALSE(platform::MenuKeyHeld());
    desktop::Xdotool(
        {"mousemove", "--sync", QString::number(inside.x()), QString::number(inside.y()), "mousedown", "1"});
    EXPECT_TRUE(WaitFor([] { return platform::PrimaryButtonHeld(); }));
    desktop::Xdotool({"mouseup", "1"});
    EXPECT_TRUE(WaitFor([] { return !platform::PrimaryButtonHeld(); }));
    desktop::Xdotool({"keydown", "Menu"});
    EXPECT_TRUE(WaitFor([] { return platform::MenuKeyHeld(); }));
    desktop::Xdotool({"keyup", "Menu"});
    EXPECT_TRUE(WaitFor([] { return !platform::MenuKeyHeld(); }));
}
