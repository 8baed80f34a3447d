// The timeline and the frames of effect slide shows: lengths, the pictures left out, the five effects, upright and
// undistorted pictures, regions and the error picture.

#include "frame_painter.h"
#include "scenario.h"

#include <support/home.h>
#include <support/pictures.h>

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using namespace slidecorex;

struct Entries
{
    AnalysisList list;
    ~Entries() { AnzrDeleteImageList(&list); }
    ANALYSIS_ENTRY& add(const QString& path)
    {
        auto* entry = new ANALYSIS_ENTRY;
        entry->path = path;
        entry->index = int(list.size());
        list.push_back(entry);
        return *entry;
    }
};

QImage Frame(const Scenario& scenario, int position, QSize size = QSize(320, 240))
{
    PictureCache pictures(size, scenario.errorPicture);
    QImage frame(size, QImage::Format_RGB32);
    QPainter painter(&frame);
    DrawFrame(painter, QRectF(QPointF(0, 0), QSizeF(size)), scenario, position, pictures);
    return frame;
}

TEST(ScenarioTest, LengthsAreMetAndPicturesThatDoNotFitAreLeftOut)
{
    Entries entries;
    for (int i = 0; i < 10; ++i)
        entries.add(QStringLiteral("/pictures/%1.jpg").arg(i));
    struct Case
    {
        int wanted;
        int length;
        size_t used;
    } cases[] = {{-1, 10 * kAutomaticSlideUnits, 10}, {20, 600, 10}, {5, 150, 3}, {999, 29970, 10}};
    for (const Case& c : cases) {
        const Scenario scenario = BuildScenario(kEffectCrossFade, 0, c.wanted, entries.list);
        EXPECT_EQ(scenario.length, c.length) << c.wanted;
        ASSERT_EQ(scenario.slides.size(), c.used) << c.wanted;
        // The slides follow one another without a gap and end with the show.
        int next = 0;
        for (const ScenarioSlide& slide : scenario.slides) {
            EXPECT_EQ(slide.start, next);
            EXPECT_GE(slide.length, kMinimumSlideUnits);
            next += slide.length;
        }
        EXPECT_EQ(next, scenario.length);
        EXPECT_EQ(scenario.slides.front().path, QStringLiteral("/pictures/0.jpg"));
    }
}

TEST(ScenarioTest, TheRegionIsTheUsersElseTheDetectedOneAndOffShowsTheWholePicture)
{
    ANALYSIS_ENTRY entry;
    entry.detected = {10, 10, 50, 50};
    EXPECT_EQ(FramingRegion(entry), (Rect{10, 10, 50, 50}));
    entry.region = {20, 20, 80, 60};
    entry.regionFlags = kRegionSet;
    EXPECT_EQ(FramingRegion(entry), (Rect{20, 20, 80, 60}));
    entry.region = {-1, -1, -1, -1};
    entry.regionFlags = 0;
    EXPECT_TRUE(FramingRegion(entry).isEmpty());
}

TEST(ScenarioTest, FramesShowThePicturesInOrderUprightAndUndistorted)
{
    Entries entries;
    // A square picture with a red top half: upright, it stands as a square with red above.
    QImage square(200, 200, QImage::Format_RGB32);
    square.fill(Qt::blue);
    QPainter(&square).fillRect(0, 0, 200, 100, Qt::red);
    entries.add(support::SavePicture(QStringLiteral("order/square.png"), square));
    entries.add(
        support::SavePicture(QStringLiteral("order/green.png"), support::FlatPicture(QSize(320, 240), Qt::green)));
    for (int type = 0; type < kEffectTypeCount; ++type) {
        const Scenario scenario = BuildScenario(type, 0, 10, entries.list);
        const QImage first = Frame(scenario, scenario.slides[0].start + scenario.slides[0].length / 2);
        const QImage second = Frame(scenario, scenario.slides[1].start + scenario.slides[1].length / 2);
        EXPECT_TRUE(support::IsNear(first.pixelColor(160, 120 - 30), Qt::red, 40)) << type;
        EXPECT_TRUE(support::IsNear(first.pixelColor(160, 120 + 30), Qt::blue, 40)) << type;
        EXPECT_TRUE(support::IsNear(second.pixelColor(160, 120), Qt::green, 40)) << type;
        if (type != kEffectPanZoom && type != kEffectPrints) {
            // Whole and square: as wide as high on the 4:3 frame, black beside it.
            const int red =
                support::CountPixelsNear(first, Qt::red, 40) + support::CountPixelsNear(first, Qt::blue, 40);
            EXPECT_NEAR(red, 240 * 240, 240 * 12) << type;
            EXPECT_TRUE(support::IsNear(first.pixelColor(10, 120), Qt::black, 20)) << type;
        }
    }
}

TEST(ScenarioTest, TheFiveEffectsDifferInTheirChanges)
{
    Entries entries;
    entries.add(support::SavePicture(QStringLiteral("effects/a.png"), support::PhotoLikePicture(QSize(400, 300), 1)));
    entries.add(support::SavePicture(QStringLiteral("effects/b.png"), support::PhotoLikePicture(QSize(300, 400), 2)));
    std::vector<QImage> frames;
    for (int type = 0; type < kEffectTypeCount; ++type) {
        const Scenario scenario = BuildScenario(type, 0, 10, entries.list);
        frames.push_back(Frame(scenario, scenario.slides[1].start + scenario.transition() / 2));
    }
    for (size_t a = 0; a < frames.size(); ++a)
        for (size_t b = a + 1; b < frames.size(); ++b)
            EXPECT_NE(frames[a], frames[b]) << a << " " << b;
}

TEST(ScenarioTest, PanAndZoomEndsOnTheRegionWhichThenFillsMostOfTheFrame)
{
    Entries entries;
    QImage picture(1600, 1200, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    QPainter(&picture).fillRect(1000, 700, 300, 225, QColor(220, 30, 30));
    ANALYSIS_ENTRY& entry = entries.add(support::SavePicture(QStringLiteral("region/patch.png"), picture));
    entry.region = {1000, 700, 1300, 925};
    entry.regionFlags = kRegionSet;
    const Scenario framed = BuildScenario(kEffectPanZoom, 1, 10, entries.list);
    const QImage end = Frame(framed, framed.length * 9 / 10);
    EXPECT_GT(support::CountPixelsNear(end, QColor(220, 30, 30), 30), 320 * 240 * 6 / 10);
    // Without the option the region is not framed.
    const Scenario whole = BuildScenario(kEffectPanZoom, 0, 10, entries.list);
    EXPECT_LT(support::CountPixelsNear(Frame(whole, whole.length * 9 / 10), QColor(220, 30, 30), 30), 320 * 240 / 4);
}

TEST(ScenarioTest, AnUnreadablePictureShowsTheErrorPicture)
{
    Entries entries;
    entries.add(support::WriteFile(QStringLiteral("broken/broken.jpg"), "not a picture"));
    Scenario scenario = BuildScenario(kEffectCrossFade, 0, 5, entries.list);
    EXPECT_TRUE(support::IsNear(Frame(scenario, 75).pixelColor(160, 30), QColor(0x2C, 0x57, 0x67), 20));
    scenario.errorPicture =
        support::SavePicture(QStringLiteral("broken/error.png"), support::FlatPicture(QSize(320, 240), Qt::yellow));
    EXPECT_TRUE(support::IsNear(Frame(scenario, 75).pixelColor(160, 120), Qt::yellow, 30));
}

} // namespace
