// The browser in daily use: the real program on its own X server, driven with the mouse at a user's varying pace.

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QColor>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

const QString kMainWindow = QStringLiteral("^Tessavo - Pictavo for DV$");
/// The border of a thumbnail's frame on the sheet.
const QColor kFrameBorder(186, 250, 255);
/// How long a shown sheet may take to draw every thumbnail that it shows.
constexpr auto kDrawTime = 2s;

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

/// How many pixels of the picture lie near each of the colours, in one pass.
std::vector<int> CountColours(const QImage& picture, const std::vector<QColor>& colours, int tolerance = 10)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<int> counts(colours.size());
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            for (size_t c = 0; c < colours.size(); ++c)
                if (std::abs(qRed(row[x]) - colours[c].red()) <= tolerance &&
                    std::abs(qGreen(row[x]) - colours[c].green()) <= tolerance &&
                    std::abs(qBlue(row[x]) - colours[c].blue()) <= tolerance) {
                    ++counts[c];
                    break;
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
    const QImage first = support::desktop::GrabScreen();
    int paneTop = browser.client.top();
    while (paneTop < browser.client.bottom() &&
           !support::IsNear(first.pixelColor(browser.client.left() + 1, paneTop), Qt::cyan))
        ++paneTop;
    support::desktop::Click({browser.client.left() + 34, paneTop + 33});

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
    for (int level = 1; level <= kLevels; ++level) {
        DoubleClickAt(frames.front(), random);
        const bool whole = support::WaitFor([&] { return drawn(level); }, kDrawTime);
        if (!whole)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-level-%1").arg(level));
        ASSERT_TRUE(whole) << "level " << level << " was not drawn whole within two seconds";
        // At every level a picture opens in the focus view, and a right click goes back to the sheet.
        const int p = int(random.bounded(kPictures));
        DoubleClickAt(frames[size_t(p + 1)], random);
        const bool focused = support::WaitFor(
            [&] {
                const QImage view = support::desktop::GrabScreen().copy(ViewArea(browser));
                return CountColours(view, {sets[level % 2][size_t(p)]}).front() > 30000;
            },
            kDrawTime);
        if (!focused)
            support::KeepScreenshot(support::desktop::GrabScreen(), QStringLiteral("journey-focus-%1").arg(level));
        EXPECT_TRUE(focused) << "level " << level << ": the focus view did not show p" << p;
        QTest::qWait(int(random.bounded(0, 300)));
        support::desktop::Click(ViewArea(browser).center(), 3);
        EXPECT_TRUE(support::WaitFor([&] { return drawn(level); }, kDrawTime))
            << "level " << level << ": back from the focus view, the sheet is not drawn whole";
        QTest::qWait(int(random.bounded(0, 300)));
    }
    browser.Quit();
}

} // namespace
