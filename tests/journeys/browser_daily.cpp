// The browser in daily use: the real program on its own X server, driven with the mouse at a user's varying pace.

#include "panes.h"

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
/// The border of a thumbnail's frame on the sheet.
const QColor kFrameBorder(186, 250, 255);
/// How long a shown sheet may take to draw every thumbnail that it shows, as the typical case of a journey.
constexpr auto kDrawTime = 2s;
/// How long any one sheet may take before a thumbnail counts as lost: a busy machine can stall a single sheet past
/// the typical time, but never this long.
constexpr auto kLostTime = 15s;

/// Waits for `ready` for at most kLostTime and adds the time that it took to `times`.
template <typename Ready>
bool TimedWait(Ready ready, std::vector<std::chrono::milliseconds>& times)
{
    const auto start = std::chrono::steady_clock::now();
    const bool done = support::WaitFor(ready, kLostTime);
    times.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    return done;
}

std::chrono::milliseconds Median(std::vector<std::chrono::milliseconds> times)
{
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

/// A picture of one flat colour, so that its thumbnail can be told on the screen.
QColor ColourOf(int index)
{
    return QColor::fromHsv((index * 37) % 360, 255, index % 2 ? 255 : 190);
}

void SaveFlat(const QString& path, int index)
{
    support::SavePicture(path, support::FlatPicture({320, 240}, ColourOf(index)));
}

/// The browser, started on the folder given, with the window's client area.
struct Browser
{
    std::unique_ptr<support::RunningProgram> program;
    qulonglong window = 0;
    QRect client;

    void Start(const QString& programFolder = {})
    {
        const QString path = programFolder.isEmpty() ? QStringLiteral("Ovidra2") : programFolder + "/Ovidra2";
        program = std::make_unique<support::RunningProgram>(path);
        window = support::desktop::WaitForWindow(kMainWindow);
        ASSERT_NE(window, 0u);
        ASSERT_TRUE(support::WaitFor(
            [] { return CMGetProfileInt(QStringLiteral("ExeState0007"), QStringLiteral("Enable"), 0) == 1; }));
        client = support::desktop::WindowRect(window);
    }

    void Quit()
    {
        ASSERT_TRUE(support::WaitFor([&] {
            support::desktop::Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
            support::desktop::PressKeys(QStringLiteral("ctrl+q"));
            return program->hasEnded(500);
        })) << "the browser to close on ctrl+q";
        program.reset();
    }
};

/// The centres of the frames on the screen, row by row, found by the bright top edges of their borders. The sheet is
/// drawn in perspective light, so only the top edge has the border's own colour; a frame is a little taller than wide,
/// and the bright bottom edge of a short frame falls inside it.
std::vector<QPoint> FrameCentres(const QImage& screen, const QRect& area)
{
    std::vector<QRect> frames;
    const auto border = [&](int x, int y) { return support::IsNear(screen.pixelColor(x, y), kFrameBorder, 8); };
    for (int y = area.top() + 1; y < area.bottom(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            if (!border(x, y) || border(x, y - 1))
                continue;
            int end = x;
            while (end < area.right() && border(end, y))
                ++end;
            const QRect frame(x, y, end - x, (end - x) * 115 / 100);
            const bool inside =
                std::any_of(frames.begin(), frames.end(), [&](const QRect& known) { return known.intersects(frame); });
            if (end - x >= 40 && !inside)
                frames.push_back(frame);
            x = end;
        }
    }
    // Bright edges inside the pictures are narrower than a frame.
    int widest = 0;
    for (const QRect& frame : frames)
        widest = std::max(widest, frame.width());
    std::vector<QPoint> centres;
    for (const QRect& frame : frames)
        if (frame.width() * 100 >= widest * 85)
            centres.push_back(frame.center());
    return centres;
}

/// The places of the sheet's slots in reading order, from the frames found: their columns and rows form a grid, in
/// which a frame whose border is hidden, by a folder's picture say, still has its place.
std::vector<QPoint> Slots(const std::vector<QPoint>& frames)
{
    const auto lines = [&](auto coordinate) {
        std::vector<int> values;
        for (const QPoint& frame : frames)
            if (std::none_of(values.begin(), values.end(), [&](int v) { return std::abs(v - coordinate(frame)) < 8; }))
                values.push_back(coordinate(frame));
        std::sort(values.begin(), values.end());
        return values;
    };
    const std::vector<int> columns = lines([](const QPoint& p) { return p.x(); });
    const std::vector<int> rows = lines([](const QPoint& p) { return p.y(); });
    std::vector<QPoint> places;
    for (const int y : rows)
        for (const int x : columns)
            places.emplace_back(x, y);
    return places;
}

/// The part of the screen that the thumbnail view takes: right of the folder pane.
QRect ViewArea(const Browser& browser)
{
    const QRect& c = browser.client;
    return QRect(c.left() + c.width() / 6, c.top() + 90, c.width() * 5 / 6 - 60, c.height() - 140);
}

/// How many pixels of the picture lie near each of the colours, in one pass. The journey looks at the screen hundreds
/// of times, so the colours are taken apart once, not at every pixel.
std::vector<int> CountColours(const QImage& picture, const std::vector<QColor>& colours, int tolerance = 10)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<int> channels;
    for (const QColor& colour : colours)
        channels.insert(channels.end(), {colour.red(), colour.green(), colour.blue()});
    const size_t count = colours.size();
    std::vector<int> counts(count);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            const int red = int((row[x] >> 16) & 0xFF);
            const int green = int((row[x] >> 8) & 0xFF);
            const int blue = int(row[x] & 0xFF);
            for (size_t c = 0; c < count; ++c)
                if (std::abs(red - channels[3 * c]) <= tolerance &&
                    std::abs(green - channels[3 * c + 1]) <= tolerance &&
                    std::abs(blue - channels[3 * c + 2]) <= tolerance) {
                    ++counts[c];
                    break;
                }
        }
    }
    return counts;
}

/// A double click with the mouse at a pace between a quick and a slow user's.
void DoubleClickAt(QPoint point, QRandomGenerator& random)
{
    support::desktop::Xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    QTest::qWait(int(random.bounded(20, 250)));
    support::desktop::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                               QStringLiteral("--delay"), QString::number(random.bounded(40, 220)),
                               QStringLiteral("1")});
}

TEST(BrowserDaily, SubfoldersAndTheFocusViewOpenedByDoubleClickDrawEveryThumbnail)
{
    // Fifty folders, each inside the one before: seven pictures and the next folder, which comes first on the sheet.
    // The levels take their colours in turn from two sets, so that a sheet left over from the level before is seen.
    constexpr int kLevels = 50;
    constexpr int kPictures = 7;
    std::vector<QColor> sets[2];
    QString folder = support::TestPath(QStringLiteral("photos/trip"));
    // The last level visited has its next folder too, so that every sheet is laid out alike.
    for (int level = 0; level <= kLevels + 1; ++level) {
        for (int p = 0; p < kPictures; ++p)
            SaveFlat(folder + QStringLiteral("/p%1.jpg").arg(p), (level % 2) * kPictures + p);
        folder += QStringLiteral("/day%1").arg(level + 1);
    }
    for (int set = 0; set < 2; ++set)
        for (int p = 0; p < kPictures; ++p)
            sets[set].push_back(ColourOf(set * kPictures + p));
    CMWriteProfileInt(QStringLiteral("Cubeview"), QStringLiteral("FolderVisible"), 1);
    CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"),
                         support::TestPath(QStringLiteral("photos")));
    Browser browser;
    ASSERT_NO_FATAL_FAILURE(
        browser.Start(support::MakeProgramFolder({QStringLiteral("sample_source.kxf")}, {QStringLiteral("*.kxf")})));
    // The sample tree's only folder, "trip", lies at the top of the folder pane.
    const QPoint trip = journeys::SampleFolderRow(browser.client);
    ASSERT_FALSE(trip.isNull()) << "the folder pane with the sample tree";
    support::desktop::Click(trip);

    // A level is drawn whole when all its pictures show and none of the level before, the next folder's own
    // thumbnail, which shows pictures of the level after, left aside.
    std::vector<QPoint> frames;
    const auto drawn = [&](int level, int least = 1500) {
        const QRect area = ViewArea(browser);
        QImage view = support::desktop::GrabScreen().copy(area);
        if (!frames.empty()) {
            QPainter blank(&view);
            blank.fillRect(QRect(frames.front() - area.topLeft() - QPoint(80, 85), QSize(160, 170)), Qt::black);
        }
        std::vector<QColor> both = sets[level % 2];
        both.insert(both.end(), sets[(level + 1) % 2].begin(), sets[(level + 1) % 2].end());
        const std::vector<int> counts = CountColours(view, both);
        for (size_t c = 0; c < counts.size(); ++c)
            if (c < size_t(kPictures) ? counts[c] < least : counts[c] > least / 4)
                return false;
        return true;
    };
    const bool found = support::WaitFor([&] {
        frames = Slots(FrameCentres(support::desktop::GrabScreen(), ViewArea(browser)));
        return int(frames.size()) >= kPictures + 1 && drawn(0);
    });
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-trip"));
    ASSERT_TRUE(found) << frames.size() << " frames";

    QRandomGenerator random(2501);
    std::vector<std::chrono::milliseconds> sheetTimes;
    std::vector<std::chrono::milliseconds> focusTimes;
    for (int level = 1; level <= kLevels; ++level) {
        DoubleClickAt(frames.front(), random);
        const bool whole = TimedWait([&] { return drawn(level); }, sheetTimes);
        if (!whole)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-level-%1").arg(level));
        ASSERT_TRUE(whole) << "level " << level << " was not drawn whole: a thumbnail is lost";
        // At every level a picture opens in the focus view, and a right click goes back to the sheet.
        const int p = int(random.bounded(kPictures));
        DoubleClickAt(frames[size_t(p + 1)], random);
        const bool focused = TimedWait(
            [&] {
                const QImage view = support::desktop::GrabScreen().copy(ViewArea(browser));
                return CountColours(view, {sets[level % 2][size_t(p)]}).front() > 30000;
            },
            focusTimes);
        if (!focused)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-focus-%1").arg(level));
        EXPECT_TRUE(focused) << "level " << level << ": the focus view did not show p" << p;
        QTest::qWait(int(random.bounded(0, 300)));
        support::desktop::Click(ViewArea(browser).center(), 3);
        EXPECT_TRUE(TimedWait([&] { return drawn(level); }, sheetTimes))
            << "level " << level << ": back from the focus view, the sheet is not drawn whole";
        QTest::qWait(int(random.bounded(0, 300)));
    }
    // A single sheet may be late on a busy machine; the typical one is drawn within the draw time.
    const auto slowest = *std::max_element(sheetTimes.begin(), sheetTimes.end());
    std::printf("sheets: median %lld ms, slowest %lld ms; focus view: median %lld ms\n",
                (long long)Median(sheetTimes).count(), (long long)slowest.count(),
                (long long)Median(focusTimes).count());
    EXPECT_LE(Median(sheetTimes), kDrawTime);
    EXPECT_LE(Median(focusTimes), kDrawTime);
    browser.Quit();
}

} // namespace

namespace {

/// The selected row of the folder pane's trees, found by the slate highlight of the tree that has the focus.
QRect SelectedRow(const Browser& browser)
{
    const QImage screen = support::desktop::GrabScreen();
    const int x = browser.client.left() + 150;
    int top = -1;
    int bottom = -1;
    for (int y = browser.client.top() + 110; y < browser.client.bottom() - 40; ++y) {
        if (support::IsNear(screen.pixelColor(x, y), QColor(0x2C, 0x57, 0x67), 12)) {
            if (top < 0)
                top = y;
            bottom = y;
        } else if (top >= 0) {
            break;
        }
    }
    if (top < 0)
        return {};
    return QRect(browser.client.left() + 2, top, 160, bottom - top + 1);
}

/// The middle of the title of the section that is the current source, which alone has the warm marker.
int CurrentSectionTitle(const Browser& browser)
{
    const QImage screen = support::desktop::GrabScreen();
    const int x = browser.client.left() + 8;
    const QColor marker(0xE8, 0x91, 0x3A);
    for (int y = browser.client.top() + 80; y < browser.client.bottom() - 20; ++y) {
        if (!support::IsNear(screen.pixelColor(x, y), marker, 24))
            continue;
        int end = y;
        while (support::IsNear(screen.pixelColor(x, end + 1), marker, 24))
            ++end;
        return (y + end) / 2;
    }
    return -1;
}

/// Whether the view shows every picture of `shown` and none of `hidden`.
bool Shows(const Browser& browser, const std::vector<QColor>& shown, const std::vector<QColor>& hidden)
{
    std::vector<QColor> all = shown;
    all.insert(all.end(), hidden.begin(), hidden.end());
    const std::vector<int> counts = CountColours(support::desktop::GrabScreen().copy(ViewArea(browser)), all);
    for (size_t c = 0; c < counts.size(); ++c)
        if (c < shown.size() ? counts[c] < 1500 : counts[c] > 300)
            return false;
    return true;
}

/// Drags with the left button from one point to another in steps, as a hand does.
void Drag(QPoint from, QPoint to, QRandomGenerator& random)
{
    using support::desktop::Xdotool;
    Xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
    QTest::qWait(int(random.bounded(50, 200)));
    Xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    const int steps = int(random.bounded(6, 16));
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (to - from) * i / steps;
        Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        QTest::qWait(int(random.bounded(15, 60)));
    }
    QTest::qWait(int(random.bounded(100, 400)));
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

TEST(BrowserDaily, AfterADropAndAfterAcquireTheViewShowsTheDestinationAndARestartShowsTheFolderLastClicked)
{
    // Four pictures in a trip's folder beside the folder where the card's pictures go, and three on a card.
    const QString pictures = QDir::homePath() + QStringLiteral("/Pictures");
    std::vector<QColor> trip;
    std::vector<QColor> card;
    for (int p = 0; p < 4; ++p) {
        SaveFlat(pictures + QStringLiteral("/trip/p%1.jpg").arg(p), p);
        trip.push_back(ColourOf(p));
    }
    support::MakeFolder(pictures + QStringLiteral("/Pictavo"));
    const QString cardFolder = support::MakeCard();
    for (int p = 0; p < 3; ++p) {
        SaveFlat(cardFolder + QStringLiteral("/DCIM/100PHOTO/IMGA000%1.JPG").arg(p), 7 + p);
        card.push_back(ColourOf(7 + p));
    }
    const std::vector<QColor> rest(trip.begin() + 1, trip.end());
    CMWriteProfileString(QStringLiteral("HddPIN\\FolderInfo"), QStringLiteral("OpenFolder"), pictures + "/trip");
    QRandomGenerator random(2502);

    Browser browser;
    ASSERT_NO_FATAL_FAILURE(browser.Start());
    std::vector<QPoint> frames;
    QRect tripRow;
    ASSERT_TRUE(support::WaitFor([&] {
        frames = Slots(FrameCentres(support::desktop::GrabScreen(), ViewArea(browser)));
        tripRow = SelectedRow(browser);
        return frames.size() >= trip.size() && !tripRow.isEmpty() && Shows(browser, trip, card);
    })) << "the trip's folder at the start";
    // The folders of Pictures come in name order: the one for the card lies just above the trip's.
    const QRect cardRow = tripRow.translated(0, -tripRow.height());

    // A picture dropped on the other folder is copied there, and the view follows it.
    Drag(frames.front(), {cardRow.left() + 80, cardRow.center().y()}, random);
    const bool moved = support::WaitFor([&] { return Shows(browser, {trip.front()}, rest); }, 10s);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-dropped"));
    ASSERT_TRUE(moved) << "after the drop, the view does not show the destination with the picture";
    EXPECT_EQ(SelectedRow(browser).top(), cardRow.top()) << "the tree does not highlight the destination";

    // Back to the trip, then Acquire, which copies the card into the other folder.
    support::desktop::Click(tripRow.center());
    const bool back = support::WaitFor([&] { return Shows(browser, trip, card); }, 10s);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-back"));
    ASSERT_TRUE(back) << "the trip after the drop";
    support::desktop::Click(browser.client.topLeft() + QPoint(192, 43));
    const qulonglong dialog = support::desktop::WaitForWindow(QStringLiteral("^Acquire from Memory Card$"));
    ASSERT_NE(dialog, 0u);
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog)});
    // The copies get a keyword, typed into its box.
    support::desktop::Click(support::desktop::WindowRect(dialog).topLeft() + QPoint(190, 188));
    support::desktop::TypeText(QStringLiteral("sea"));
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-acquire"));
    support::desktop::PressKeys(QStringLiteral("Return"));
    const qulonglong finish = support::desktop::WaitForWindow(QStringLiteral("^Finish$"));
    ASSERT_NE(finish, 0u);
    support::desktop::Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(finish)});
    support::desktop::PressKeys(QStringLiteral("Return"));
    std::vector<QColor> destination = card;
    destination.push_back(trip.front());
    const bool acquired = support::WaitFor([&] { return Shows(browser, destination, rest); }, 10s);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-acquired"));
    ASSERT_TRUE(acquired) << "after Acquire, the view does not show the destination with the card's pictures";

    // A click in the category tree, where the copies are filed by date, and then on the trip's folder.
    support::desktop::Click(browser.client.topLeft() + QPoint(50, 927));
    int title = -1;
    ASSERT_TRUE(support::WaitFor([&] { return (title = CurrentSectionTitle(browser)) > tripRow.bottom() + 100; }))
        << "the category section does not open";
    QTest::qWait(int(random.bounded(100, 600)));
    // Below the dates come the keywords: the expander, then the keyword.
    support::desktop::Click({browser.client.left() + 10, title + 2 * tripRow.height()});
    QTest::qWait(int(random.bounded(300, 800)));
    support::desktop::Click({browser.client.left() + 60, title + 3 * tripRow.height()});
    const bool filed = support::WaitFor([&] { return Shows(browser, card, rest); }, 10s);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-category"));
    ASSERT_TRUE(filed) << "the keyword does not show the copies";
    QTest::qWait(int(random.bounded(100, 600)));
    support::desktop::Click(tripRow.center());
    ASSERT_TRUE(support::WaitFor([&] { return Shows(browser, trip, card); }, 10s)) << "the trip after the category";
    browser.Quit();

    // The restart shows the folder last clicked, highlighted, and not the category.
    ASSERT_NO_FATAL_FAILURE(browser.Start());
    // The category tree reopens its keyword on its own a moment later, which must not take the view.
    const bool again = support::WaitFor([&] { return Shows(browser, trip, card); }, 10s) &&
                       !support::WaitFor([&] { return !Shows(browser, trip, card); }, 3s);
    support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-restarted"));
    EXPECT_TRUE(again) << "the restart does not show the trip's folder, or not for long";
    EXPECT_EQ(SelectedRow(browser).top(), tripRow.top()) << "the restart does not highlight the trip's folder";
    browser.Quit();
}

} // namespace
