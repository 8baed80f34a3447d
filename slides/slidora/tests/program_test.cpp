// The real program, started as the browser starts it, beside a stand-in for the browser in the test's process.

#include "stand_in_browser.h"

#include <cmlib/profile.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using support::RunningProgram;
namespace desktop = support::desktop;

QString WindowArgument(const StandInBrowser& browser)
{
    return QStringLiteral("-w%1").arg(browser.handle(), 8, 16, QChar('0')).toUpper().replace("-W", "-w");
}

QStringList ThreePhotos()
{
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths.append(support::SavePicture(QStringLiteral("photos/p%1.jpg").arg(i),
                                          support::PhotoLikePicture(QSize(320, 240), i)));
    return paths;
}

/// Gives the window the keyboard and presses `keys` there.
void PressIn(qulonglong window, const QString& keys)
{
    desktop::Xdotool({"windowactivate", "--sync", QString::number(window)});
    desktop::PressKeys(keys);
}

/// The flags that an earlier start may have left.
void ForgetFlags()
{
    CMRemoveProfileKey("ExeState", "Slidora_Created");
    CMRemoveProfileKey("ExeState", "SlidoraNotClose");
}

bool Received(const StandInBrowser& browser, uint32_t message)
{
    return std::find(browser.received.begin(), browser.received.end(), message) != browser.received.end();
}

/// Waits for the choice of pictures and keeps a picture of it.
qulonglong WaitForChoice(const QString& screenshot)
{
    const qulonglong dialog = desktop::WaitForWindow("^Slidora$");
    if (dialog != 0) {
        QTest::qWait(300);
        support::KeepScreenshot(desktop::GrabScreen().copy(desktop::WindowRect(dialog).adjusted(-2, -28, 2, 2)),
                                screenshot);
    }
    return dialog;
}

TEST(Program, StartedByTheBrowserItAsksForThePicturesAndASecondStartRaisesIt)
{
    ForgetFlags();
    StandInBrowser browser(ThreePhotos());
    RunningProgram program("Slidora", {"-S", WindowArgument(browser)});
    const qulonglong choice = WaitForChoice("slidora-choice");
    ASSERT_NE(choice, 0u);
    PressIn(choice, "Return");
    ASSERT_TRUE(support::WaitFor([] { return CMGetProfileInt("ExeState", "Slidora_Created", 0) == 1; }));
    const qulonglong frame = desktop::WaitForWindow("^Untitled - Slidora$");
    ASSERT_NE(frame, 0u);
    EXPECT_TRUE(Received(browser, OVM_REGISTER_WINDOW));
    EXPECT_TRUE(Received(browser, OVM_QUERY_SELECT_COUNT));
    ASSERT_TRUE(support::WaitFor([] { return CMGetProfileInt("ExeState", "SlidoraNotClose", 1) == 0; }));

    desktop::Xdotool({"windowminimize", QString::number(frame)});
    ASSERT_TRUE(support::WaitFor([&] { return desktop::FindWindow("^Untitled - Slidora$") == 0; }));
    RunningProgram second("Slidora", {WindowArgument(browser)});
    EXPECT_EQ(second.waitForExit(), 0);
    ASSERT_TRUE(support::WaitFor([&] { return desktop::FindWindow("^Untitled - Slidora$") != 0; }));
    EXPECT_EQ(desktop::FindWindow("^Slidora$"), 0u) << "the second start showed a window";
}

TEST(Program, CancelEndsThePictureChoiceWithoutAFlag)
{
    ForgetFlags();
    StandInBrowser browser(ThreePhotos());
    RunningProgram program("Slidora", {WindowArgument(browser)});
    const qulonglong choice = desktop::WaitForWindow("^Slidora$");
    ASSERT_NE(choice, 0u);
    PressIn(choice, "Escape");
    EXPECT_EQ(program.waitForExit(), 259 & 0xFF);
    EXPECT_EQ(CMGetProfileInt("ExeState", "Slidora_Created", -1), uint32_t(-1));
}

TEST(Program, AFolderNamedLikeASwitchChangesNothing)
{
    const QString link = support::TestPath("x-D");
    ASSERT_TRUE(QFile::link(platform::ProgramFolder(), link));
    StandInBrowser browser(ThreePhotos());
    RunningProgram program(link + "/Slidora", {WindowArgument(browser)});
    ASSERT_NE(desktop::WaitForWindow("^Slidora$"), 0u);
    EXPECT_TRUE(Received(browser, OVM_EXPORT_WND));
    EXPECT_FALSE(Received(browser, OVM_REQUEST_PLUGIN_LIST));
}

TEST(Program, AMissingResourceFileIsNamedAndEndsTheProgram)
{
    for (const char* file : {"Resvora.rcd", "Resource.rcd"}) {
        SCOPED_TRACE(file);
        const QString folder = support::MakeProgramFolder({}, {file});
        StandInBrowser browser;
        RunningProgram program(folder + "/Slidora", {WindowArgument(browser)});
        const qulonglong box = desktop::WaitForWindow("^Slidora$");
        ASSERT_NE(box, 0u);
        QTest::qWait(200);
        support::KeepScreenshot(desktop::GrabScreen().copy(desktop::WindowRect(box)),
                                QStringLiteral("slidora-missing-%1").arg(file));
        PressIn(box, "Return");
        EXPECT_EQ(program.waitForExit(), 1);
        EXPECT_TRUE(browser.received.empty());
        QDir(folder).removeRecursively();
    }
}

TEST(Program, TheChoiceInEveryLanguage)
{
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"}) {
        StandInBrowser browser(ThreePhotos());
        RunningProgram program("Slidora", {"-S", WindowArgument(browser)}, {QStringLiteral("LC_ALL=") + locale});
        const qulonglong choice = WaitForChoice(QStringLiteral("slidora-choice-%1").arg(QString(locale).left(2)));
        ASSERT_NE(choice, 0u) << locale;
        PressIn(choice, "Escape");
        EXPECT_EQ(program.waitForExit(), 3);
    }
}

} // namespace
