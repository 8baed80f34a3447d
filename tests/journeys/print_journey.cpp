// Printing from the real browser: the export pane's buttons and the File menu's print commands, clicked with the
// mouse, up to the sheets on the test's PDF printer.

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pdf_printer.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
const QString kPrintDialog = QStringLiteral("^Print Dialogue$");

TEST(PrintJourney, TheFileMenuOpensThePrintDialogOnTheKindItNames)
{
    const QString queue = support::PdfQueue();
    ASSERT_FALSE(queue.isEmpty());
    for (int number = 0; number < 3; ++number)
        support::SavePicture(QStringLiteral("photos/trip/photo%1.jpg").arg(number),
                             support::PhotoLikePicture(QSize(640, 480), number));
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"),
                         support::TestPath(QStringLiteral("photos")));
    // The documents are named after the suite; a name of its own keeps other tests' documents apart.
    const QString title = support::UniqueJobTitle(QStringLiteral("journey"));
    CMWriteProfileString(QStringLiteral("Settings"), QStringLiteral("AppName"), title);

    const QString program =
        support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")});
    support::RunningProgram browser(program + QStringLiteral("/Ovidra2"), {},
                                    {QStringLiteral("PRINTER=") + queue, QStringLiteral("LPDEST=") + queue});
    const qulonglong window = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = support::desktop::WindowRect(window);
    const QImage screen = support::desktop::GrabScreen();
    int paneTop = client.top();
    while (paneTop < client.bottom() && !support::IsNear(screen.pixelColor(client.left() + 1, paneTop), Qt::cyan))
        ++paneTop;
    support::desktop::Click({client.left() + 34, paneTop + 33});
    ASSERT_TRUE(support::WaitFor([] {
        return CMGetProfileString(QStringLiteral("Retouchio\\DataDir"), QStringLiteral("PhotoDir"))
            .endsWith(QStringLiteral("/trip/"));
    }));
    QTest::qWait(2000);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-print-browser"));

    // Each print command of the File menu, clicked, opens the dialog on its kind, and Enter prints it.
    struct Command
    {
        int item;   ///< among the four print commands
        int sheets; ///< what the kind prints of three pictures
        bool names; ///< whether the sheet names the pictures
        const char* shot;
    };
    for (const Command& command :
         {Command{0, 3, false, "journey-print-image"}, Command{1, 1, true, "journey-print-index"},
          Command{2, 1, false, "journey-print-simple"}}) {
        SCOPED_TRACE(command.shot);
        support::desktop::Click({client.left() + 20, client.top() + 10});
        // The print commands lie between the menu's two separators, the only lines right of their texts.
        std::vector<int> lines;
        ASSERT_TRUE(support::WaitFor([&] {
            const QImage menu = support::desktop::GrabScreen();
            const int x = client.left() + 165;
            const QColor background = menu.pixelColor(x, client.top() + 40);
            lines.clear();
            for (int y = client.top() + 30; y < client.top() + 400 && lines.size() < 2; ++y)
                if (!support::IsNear(menu.pixelColor(x, y), background, 24) && (lines.empty() || y > lines.back() + 4))
                    lines.push_back(y);
            return lines.size() == 2 && lines[1] - lines[0] > 40;
        })) << "the File menu to open";
        if (command.item == 0)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-print-menu"));
        const int pitch = (lines[1] - lines[0]) / 4;
        support::desktop::Click({client.left() + 60, lines[0] + pitch * command.item + pitch / 2});
        // The browser asks which pictures: with none selected, all of the folder.
        const qulonglong question = support::desktop::WaitForWindow(QStringLiteral("^Read Image Setup$"));
        ASSERT_NE(question, 0u);
        if (command.item == 0)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-print-question"));
        support::desktop::Xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(question)});
        support::desktop::PressKeys(QStringLiteral("Return"));
        const qulonglong dialog = support::desktop::WaitForWindow(kPrintDialog);
        if (!dialog)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-print-no-dialog"));
        ASSERT_NE(dialog, 0u);
        QTest::qWait(1000);
        support::KeepScreenshot(support::desktop::GrabScreen(), QString::fromLatin1(command.shot));
        support::desktop::Xdotool(
            {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog)});
        support::desktop::PressKeys(QStringLiteral("Return"));
        const QString pdf = support::WaitForPdf(title + QStringLiteral("_1"));
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(support::PdfPageCount(pdf), command.sheets);
        EXPECT_EQ(support::PdfText(pdf).contains(QStringLiteral("photo1.jpg")), command.names);
        QFile::remove(pdf);
        ASSERT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kPrintDialog) == 0; }));
    }
    // As in the other journeys, ctrl+q goes again until the browser has ended, so that a press that does not reach it
    // leaves no browser running; one that hangs in its end still fails here, and the screen shows what it shows.
    const bool ended = support::WaitFor([&] {
        support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        support::desktop::PressKeys(QStringLiteral("ctrl+q"));
        return browser.hasEnded(500);
    });
    if (!ended)
        support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-print-not-closed"));
    EXPECT_TRUE(ended) << "the browser to close on ctrl+q";
}

} // namespace
