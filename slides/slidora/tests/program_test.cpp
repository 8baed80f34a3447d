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

/// A picture of one flat colour, so that its thumbnail can be told on the screen.
QColor ColourOf(int index)
{
    return QColor::fromHsv((index * 47) % 360, 255, index % 2 ? 255 : 150);
}

/// The started program's window, and what its strip shows.
struct Strip
{
    QRect window;
    int count = 0;

    /// Where the view's point lies on the screen: the panels take 52 pixels, the border 3.
    QPoint At(QPoint inView) const { return window.topLeft() + QPoint(3, 52) + inView; }
    QPoint Cell(int i) const { return At(QPoint(76 * i + 48, 45)); }

    /// The visible cells as letters, "A" for the first slide, "." for an empty cell.
    QString Visible(int cells = 9) const
    {
        const QImage screen = desktop::GrabScreen();
        QString letters;
        for (int i = 0; i < cells; ++i) {
            const QColor seen = screen.pixelColor(Cell(i));
            QChar letter = u'.';
            for (int c = 0; c < count; ++c)
                if (support::IsNear(seen, ColourOf(c), 24))
                    letter = QChar(u'A' + c);
            letters += letter;
        }
        return letters;
    }

    /// Waits until the strip shows `letters`, and says what it showed when it does not.
    ::testing::AssertionResult Shows(const QString& letters) const
    {
        QString seen;
        if (support::WaitFor([&] { return (seen = Visible(int(letters.size()))) == letters; },
                             std::chrono::seconds(10)))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the strip shows " << seen.toStdString() << ", not " << letters.toStdString();
    }

    /// Opens sub-menu `index` of the menu panel and presses the item's key.
    void Menu(int index, const QString& key) const
    {
        desktop::Click(window.topLeft() + QPoint(3 + 99 * index + 48, 26 + 5 + 8));
        QTest::qWait(300);
        desktop::PressKeys(key);
        QTest::qWait(200);
    }
};

/// Presses the left button at `from`, moves to `to` in steps and lets go, at a pace that a window manager follows
/// also on a busy machine.
void Drag(QPoint from, QPoint to)
{
    desktop::Xdotool({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
    QTest::qWait(200);
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        desktop::Xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(100);
    }
    QTest::qWait(200);
    desktop::Xdotool({"mouseup", "1"});
}

TEST(Program, TheStripWithTheRealMouse)
{
    ForgetFlags();
    constexpr int kSlides = 20;
    QStringList paths;
    for (int i = 0; i < kSlides; ++i)
        paths.append(support::SavePicture(QStringLiteral("mouse/m%1.jpg").arg(i, 2, 10, QChar('0')),
                                          support::FlatPicture(QSize(320, 240), ColourOf(i))));
    StandInBrowser browser(paths);
    RunningProgram program("Slidora", {"/ptv", "-S", WindowArgument(browser)});
    const qulonglong choice = desktop::WaitForWindow("^Slidora$");
    ASSERT_NE(choice, 0u);
    PressIn(choice, "Return");
    const qulonglong frame = desktop::WaitForWindow("^Untitled - Slidora$");
    ASSERT_NE(frame, 0u);
    // The window starts where the right border can be dragged further right.
    desktop::Xdotool({"windowmove", "--sync", QString::number(frame), "40", "60"});
    ASSERT_TRUE(support::WaitFor([&] { return desktop::WindowRect(frame).topLeft() == QPoint(40, 60); }))
        << "the window did not move";
    Strip strip{desktop::WindowRect(frame), kSlides};
    ASSERT_EQ(strip.window.size(), QSize(715, 206));
    ASSERT_TRUE(strip.Shows("ABCDEFGHI"));
    // The choice made the effect slide show, which has no times; the kind's button switches to the plain one.
    desktop::Click(strip.At(QPoint(46, 118)));
    QTest::qWait(300);

    // The scroll bar's right arrow steps to 12, where one empty cell follows the last slide; the left arrow, held,
    // repeats back to the start.
    const QPoint right = strip.At(QPoint(16 + 76 * 9 - 10 - 4, 97));
    const QPoint left = strip.At(QPoint(20, 97));
    desktop::Xdotool({"mousemove", "--sync", QString::number(right.x()), QString::number(right.y()), "click",
                      "--repeat", "14", "--delay", "150", "1"});
    EXPECT_TRUE(strip.Shows("MNOPQRST."));
    desktop::Xdotool({"mousemove", "--sync", QString::number(left.x()), QString::number(left.y()), "mousedown", "1"});
    QTest::qWait(2500);
    desktop::Xdotool({"mouseup", "1"});
    EXPECT_TRUE(strip.Shows("ABCDEFGHI"));
    support::KeepScreenshot(desktop::GrabScreen().copy(strip.window), "slidora-mouse-start");

    // A drag takes the slide out when it leaves its cell and puts it where the button goes up; undo brings it back.
    Drag(strip.Cell(1), strip.Cell(3));
    EXPECT_TRUE(strip.Shows("ACDBEFGHI"));
    strip.Menu(1, "u");
    EXPECT_TRUE(strip.Shows("ABCDEFGHI"));

    // Cut, paste, undo of the paste, paste again, delete.
    desktop::Click(strip.Cell(0));
    strip.Menu(1, "t");
    EXPECT_TRUE(strip.Shows("BCDEFGHIJ"));
    desktop::Click(strip.Cell(2));
    strip.Menu(1, "p");
    EXPECT_TRUE(strip.Shows("BCADEFGHI"));
    strip.Menu(1, "u");
    EXPECT_TRUE(strip.Shows("BCDEFGHIJ"));
    strip.Menu(1, "p");
    EXPECT_TRUE(strip.Shows("BCADEFGHI"));
    desktop::Click(strip.Cell(1));
    strip.Menu(1, "d");
    const qulonglong question = desktop::WaitForWindow("^Slidora$");
    ASSERT_NE(question, 0u);
    PressIn(question, "Return");
    EXPECT_TRUE(strip.Shows("BADEFGHIJ"));

    // A time set in its dialog shows in the badge above the thumbnail.
    const QRect badge(strip.At(QPoint(76 * 2 + 40, 0)), QSize(40, 13));
    const QImage before = desktop::GrabScreen().copy(badge);
    desktop::Click(strip.At(QPoint(76 * 2 + 65, 7)));
    const qulonglong time = desktop::WaitForWindow("^Display Time$");
    ASSERT_NE(time, 0u);
    desktop::Xdotool({"windowactivate", "--sync", QString::number(time)});
    desktop::TypeText("9");
    desktop::PressKeys("Return");
    ASSERT_TRUE(support::WaitFor([&] { return desktop::FindWindow("^Display Time$") == 0; }));
    EXPECT_TRUE(support::WaitFor([&] { return desktop::GrabScreen().copy(badge) != before; }))
        << "the badge did not change";
    support::KeepScreenshot(desktop::GrabScreen().copy(strip.window), "slidora-mouse-edited");

    // The bottom border does not size the window; the right one does, in width alone.
    Drag(strip.window.topLeft() + QPoint(300, 205), strip.window.topLeft() + QPoint(300, 305));
    QTest::qWait(300);
    EXPECT_EQ(desktop::WindowRect(frame).height(), 206);
    EXPECT_TRUE(support::WaitFor([&] {
        const QRect now = desktop::WindowRect(frame);
        Drag(now.topLeft() + QPoint(now.width() - 2, 100), now.topLeft() + QPoint(now.width() + 98, 160));
        return desktop::WindowRect(frame).width() > 760;
    })) << desktop::WindowRect(frame).width();
    EXPECT_EQ(desktop::WindowRect(frame).height(), 206);
}

} // namespace
