// The slide show started from the browser: the real browser hands its pictures to the real slide show program.

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

namespace desktop = support::desktop;

const QColor kColours[] = {QColor(220, 40, 40), QColor(40, 200, 60), QColor(40, 80, 220)};

TEST(SlidesJourney, TheBrowsersPicturesBecomeAStripOfSlides)
{
    for (int i = 0; i < 3; ++i)
        support::SavePicture(support::TestPath(QStringLiteral("photos/show/p%1.jpg").arg(i)),
                             support::FlatPicture({320, 240}, kColours[i]));
    CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("FolderVisible"), 1);
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), support::TestPath("photos"));
    const QString folder = support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")});
    support::RunningProgram browser(folder + "/Ovidra2");
    const qulonglong window = desktop::WaitForWindow(QStringLiteral("^Tessavo - Pictavo for DV$"));
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = desktop::WindowRect(window);
    const QImage first = desktop::GrabScreen();
    int paneTop = client.top();
    while (paneTop < client.bottom() && !support::IsNear(first.pixelColor(client.left() + 1, paneTop), Qt::cyan))
        ++paneTop;
    desktop::Click({client.left() + 34, paneTop + 33});
    ASSERT_TRUE(support::WaitFor([&] {
        const QImage screen = desktop::GrabScreen();
        int seen = 0;
        for (const QColor& colour : kColours)
            seen += support::CountPixelsNear(screen, colour, 12) > 5000 ? 1 : 0;
        return seen == 3;
    })) << "the browser did not show the three pictures";
    support::KeepScreenshot(desktop::GrabScreen(), "journey-slides-browser");

    // The export pane's Slidora button, with nothing selected: the slide show asks which pictures to take.
    desktop::Click({client.right() - 58, client.top() + 175});
    const qulonglong choice = desktop::WaitForWindow(QStringLiteral("^Slidora$"));
    ASSERT_NE(choice, 0u);
    QTest::qWait(300);
    support::KeepScreenshot(desktop::GrabScreen(), "journey-slides-choice");
    desktop::Xdotool({"windowactivate", "--sync", QString::number(choice)});
    desktop::PressKeys("Return");
    const qulonglong show = desktop::WaitForWindow(QStringLiteral("^Untitled - Slidora$"));
    ASSERT_NE(show, 0u);
    const QRect strip = desktop::WindowRect(show);
    // The browser lays the slide show out as a strip as wide as its own window.
    EXPECT_EQ(strip.height(), 206);
    EXPECT_GE(strip.width(), 715);
    const auto cell = [&](const QImage& screen, int i) {
        return screen.pixelColor(strip.topLeft() + QPoint(3 + 76 * i + 48, 52 + 45));
    };
    const bool shown = support::WaitFor([&] {
        const QImage screen = desktop::GrabScreen();
        for (int i = 0; i < 3; ++i)
            if (!support::IsNear(cell(screen, i), kColours[i], 24))
                return false;
        return std::none_of(std::begin(kColours), std::end(kColours),
                            [&](const QColor& colour) { return support::IsNear(cell(screen, 3), colour, 24); });
    });
    EXPECT_TRUE(shown) << "the strip does not show the three pictures in their order";
    // The kind's button switches to the plain slide show, whose slides show their times.
    const QPoint plain = strip.topLeft() + QPoint(3 + 24, 52 + 118);
    EXPECT_TRUE(support::WaitFor([&] {
        desktop::Click(plain);
        return support::IsNear(desktop::GrabScreen().pixelColor(plain), QColor(0x2C, 0x57, 0x67), 30);
    })) << "the plain kind's button did not become the current one";
    QTest::qWait(200);
    support::KeepScreenshot(desktop::GrabScreen().copy(strip), "journey-slides-strip");
    desktop::Xdotool({"windowactivate", "--sync", QString::number(show)});
    desktop::Click(strip.topLeft() + QPoint(strip.width() - 27, 11));
    EXPECT_TRUE(support::WaitFor([] { return desktop::FindWindow(QStringLiteral("^Untitled - Slidora$")) == 0; }));
}

} // namespace
