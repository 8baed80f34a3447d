// The home page button of the browser's export pane: the selected pictures reach the homepage creator, which shows
// them in its preview. The real browser, plug-in and program on their own X server, driven as a user drives them.

#include "panes.h"

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QColor>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace {

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
const QString kScopeDialog = QStringLiteral("^Read Image Setup$");
const QString kHomepageCreator = QStringLiteral("^Home Page Creation$");
constexpr int kPictures = 61;

/// A picture of one flat colour, so that its thumbnail can be told on the screen.
QColor ColourOf(int index)
{
    return QColor::fromHsv((index * 37) % 360, 255, index % 2 ? 255 : 190);
}

/// How many of the pictures' colours cover a patch of at least `least` pixels in the area.
int ColoursShown(const QImage& screen, const QRect& area, int least)
{
    const QImage pixels = screen.copy(area).convertToFormat(QImage::Format_RGB32);
    std::vector<int> counts(kPictures);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            for (int c = 0; c < kPictures; ++c) {
                const QColor colour = ColourOf(c);
                if (std::abs(qRed(row[x]) - colour.red()) <= 12 && std::abs(qGreen(row[x]) - colour.green()) <= 12 &&
                    std::abs(qBlue(row[x]) - colour.blue()) <= 12) {
                    ++counts[size_t(c)];
                    break;
                }
            }
    }
    return int(std::count_if(counts.begin(), counts.end(), [least](int n) { return n >= least; }));
}

} // namespace

TEST(HomepageExport, TheHomePageButtonShowsTheSelectedPicturesInThePreview)
{
    // As root the homepage creator starts its preview without the web engine's sandbox by itself.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
#if defined(__SANITIZE_ADDRESS__)
    // Chromium inside the homepage creator frees some objects with a size other than their own and keeps allocations
    // until the process ends; neither is ours to mend, so the sanitizers leave both alone in the programs started here.
    qputenv("ASAN_OPTIONS", "new_delete_type_mismatch=0:detect_leaks=0");
#endif
    for (int p = 0; p < kPictures; ++p)
        support::SavePicture(support::TestPath(QStringLiteral("photos/trip/p%1.jpg").arg(p, 2, 10, QChar(u'0'))),
                             support::FlatPicture({320, 240}, ColourOf(p)));
    CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("FolderVisible"), 1);
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"),
                         support::TestPath(QStringLiteral("photos")));
    // Only the home page button stands in the export pane, at its top.
    const QString programs = support::MakeProgramFolder(
        {QStringLiteral("sample_source.kxf")},
        {QStringLiteral("*.kxf"), QStringLiteral("Slidrova.kxe"), QStringLiteral("Printrova.kxe")});
    support::RunningProgram browser(programs + QStringLiteral("/Ovidra2"));
    const qulonglong window = support::desktop::WaitForWindow(kMainWindow);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
    const QRect client = support::desktop::WindowRect(window);

    // The sample tree's only folder, "trip", lies at the top of the folder pane.
    const QPoint trip = journeys::SampleFolderRow(client);
    ASSERT_FALSE(trip.isNull()) << "the folder pane with the sample tree";
    support::desktop::Click(trip);
    const int paneTop = journeys::PanesTop(support::desktop::GrabScreen(), client);
    const QRect view(client.left() + client.width() / 6, client.top() + 90, client.width() * 2 / 3,
                     client.height() / 2);
    ASSERT_TRUE(support::WaitFor([&] { return ColoursShown(support::desktop::GrabScreen(), view, 1500) >= 6; }))
        << "the folder's pictures to show";
    support::desktop::Click(view.center());
    support::desktop::PressKeys(QStringLiteral("ctrl+a"));
    QTest::qWait(500);

    int paneLeft = -1;
    ASSERT_TRUE(support::WaitFor([&] {
        paneLeft = journeys::ExportPaneLeft(support::desktop::GrabScreen(), client, paneTop + 8);
        return paneLeft > 0;
    })) << "the export pane";
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-homepage-selected"));
    support::desktop::Click({paneLeft + 40, paneTop + 36});

    const qulonglong scope = support::desktop::WaitForWindow(kScopeDialog);
    ASSERT_NE(scope, 0u) << "the read scope question";
    QTest::qWait(300);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-homepage-scope"));
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(scope)});
    support::desktop::PressKeys(QStringLiteral("Return"));

    ASSERT_TRUE(support::WaitFor([] {
        return CMGetProfileInt(QStringLiteral("ExeState"), QStringLiteral("Pagorna_Created"), 0) == 1;
    })) << "the list of the selected pictures to arrive";
    const qulonglong creator = support::desktop::WaitForWindow(kHomepageCreator);
    ASSERT_NE(creator, 0u);
    // The preview shows the thumbnails of the first main page, which holds sixty of the pictures.
    const QRect creatorArea = support::desktop::WindowRect(creator);
    const QRect preview(creatorArea.left() + creatorArea.width() / 4, creatorArea.top(), creatorArea.width() * 3 / 4,
                        creatorArea.height());
    const bool shown = support::WaitFor(
        [&] { return ColoursShown(support::desktop::GrabScreen(), preview, 400) >= 20; }, std::chrono::seconds(90));
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-homepage-preview"));
    ASSERT_TRUE(shown) << "the preview to show the pictures";
    // It takes the browser's place, within the frames that the window manager draws.
    EXPECT_LE(std::abs(creatorArea.width() - client.width()), 8) << creatorArea.width();
    EXPECT_LE(std::abs(creatorArea.height() - client.height()), 30) << creatorArea.height();

    // Closing the window asks first; then the browser is back, and it quits.
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(creator)});
    support::desktop::PressKeys(QStringLiteral("alt+F4"));
    qulonglong question = 0;
    ASSERT_TRUE(support::WaitFor([&] {
        question = 0;
        for (const QString& found :
             support::desktop::Xdotool({QStringLiteral("search"), QStringLiteral("--name"), kHomepageCreator})
                 .split(u'\n', Qt::SkipEmptyParts))
            if (found.toULongLong() != creator)
                question = found.toULongLong();
        return question != 0;
    })) << "the question before the end";
    QTest::qWait(300);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-homepage-end"));
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(question)});
    support::desktop::PressKeys(QStringLiteral("Return"));
    EXPECT_TRUE(support::WaitFor([] { return support::desktop::FindWindow(kHomepageCreator) == 0; }))
        << "the homepage creator to end";
    EXPECT_TRUE(support::WaitFor(
        [] { return CMGetProfileInt(QStringLiteral("ExeState"), QStringLiteral("Pagorna_Created"), 1) == 0; }));
    ASSERT_TRUE(support::WaitFor([&] {
        support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        support::desktop::PressKeys(QStringLiteral("ctrl+q"));
        return browser.hasEnded(500);
    })) << "the browser to close on ctrl+q";
}
