#include "print_fixture.h"

#include <tablink/tablink.h>

#include <QPainter>

TEST(LayoutModel, ReadsWhatItCanOfEachPicture)
{
    const QString camera = fixture::CameraJpeg(
        QStringLiteral("camera.JPG"), support::QuarterPicture({300, 200}),
        {"Make=Tessavo", "Model=DV-1", "DateTimeOriginal=2024:05:06 07:08:09", "ExposureTime=1/125"},
        fixture::MakerNote({{34, 2}}));
    ASSERT_EQ(OvDBWEnrollFile(camera, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(camera, QStringLiteral("Low tide at the pier")), S_OK);
    const QString plain = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({300, 200}));
    const QString panorama =
        support::SavePicture(QStringLiteral("wide.png"), support::FlatPicture({20000, 150}, Qt::gray));
    const QString broken = support::WriteFile(QStringLiteral("broken.jpg"), "no picture");
    // A picture that is gone after it was read stays in the list.
    const QString shortPath = support::SavePicture(QStringLiteral("/tmp/s.bmp"), support::QuarterPicture({30, 20}));

    CPrintLayout layout;
    EXPECT_TRUE(layout.AddImage(camera));
    EXPECT_TRUE(layout.AddImage(plain));
    EXPECT_TRUE(layout.AddImage(panorama));
    EXPECT_FALSE(layout.AddImage(broken));
    EXPECT_TRUE(layout.AddImage(shortPath));
    QFile::remove(shortPath);
    ASSERT_EQ(layout.GetImageCount(), 4);

    const CPrintImage& first = *layout.image(0);
    EXPECT_EQ(first.fileType, QStringLiteral("JPEG Format(Exif)"));
    EXPECT_EQ(first.manufacturer, QStringLiteral("Tessavo"));
    EXPECT_EQ(first.comment, QStringLiteral("Low tide at the pier"));
    EXPECT_EQ(first.sizeClass, 2);
    EXPECT_GT(first.dateText.size(), 4);
    EXPECT_TRUE(layout.HasComment(0));
    EXPECT_EQ(layout.image(1)->fileType, QStringLiteral("PNG Format"));
    EXPECT_FALSE(layout.HasComment(1));
    EXPECT_EQ(layout.image(3)->fileType, QStringLiteral("BITMAP Format"));

    // The panorama is never trimmed.
    EXPECT_TRUE(layout.image(2)->extremeShape);
    EXPECT_FALSE(layout.GetTrim(2));
    layout.SetTrimAll(true);
    EXPECT_FALSE(layout.GetTrim(2));
    EXPECT_TRUE(layout.GetTrim(1));
    EXPECT_FALSE(layout.IsResizable(2));

    // Only a picture with a date gets one.
    layout.SetDatePositionAll(kBottomRight);
    EXPECT_EQ(layout.GetDatePosition(0), kBottomRight);
    EXPECT_EQ(layout.GetDatePosition(1), kNowhere);
}

TEST(LayoutModel, TrimmingStaysWithinItsLimits)
{
    const QString path = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({400, 300}));
    CPrintLayout layout;
    ASSERT_TRUE(layout.AddImage(path));
    const Rect page{50, 20, 230, 278};
    QImage canvas(400, 300, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_TRUE(layout.DrawImagePage(0, painter, page, DrawMode::Dialog));
    EXPECT_FALSE(layout.DrawImagePage(0, painter, page, DrawMode::Dialog));
    // A landscape picture on an upright page fills its height and may move sideways only.
    const Rect placed = layout.GetImageRect(0, &page);
    EXPECT_EQ(placed.top, page.top);
    EXPECT_EQ(placed.height(), page.height());
    const QSize limit = layout.GetTrimLimit(0);
    EXPECT_EQ(limit.height(), 0);
    EXPECT_GT(limit.width(), 0);
    layout.MoveTrimOffset(0, 10000, 50);
    EXPECT_EQ(layout.image(0)->trimOffsetX, limit.width());
    EXPECT_EQ(layout.image(0)->trimOffsetY, 0);
    layout.MoveTrimOffset(0, -30000, 0);
    EXPECT_EQ(layout.image(0)->trimOffsetX, -limit.width());
    layout.ResetAllTrimOffsets();
    EXPECT_EQ(layout.image(0)->trimOffsetX, 0);
}

TEST(LayoutModel, BackgroundsArePreparedOnce)
{
    const QString small = support::SavePicture(QStringLiteral("small.png"), support::FlatPicture({100, 50}, Qt::blue));
    const QString wide = support::SavePicture(QStringLiteral("wide.png"), support::FlatPicture({400, 100}, Qt::blue));
    CPrintLayout layout;
    layout.SetBackground(kImageSlot, &small, RGB(1, 2, 3), 0, false, 0, kBackgroundPicture);
    EXPECT_TRUE(layout.background(kImageSlot).imageLoaded);
    EXPECT_EQ(layout.background(kImageSlot).image.size(), QSize(356, 178));
    layout.SetBackground(kIndexSlot, &wide, RGB(1, 2, 3), 50, true, RGB(9, 9, 9), kBackgroundPicture);
    EXPECT_EQ(layout.background(kIndexSlot).image.size(), QSize(400, 100));
    // Half way to white.
    EXPECT_TRUE(support::IsNear(layout.background(kIndexSlot).image.pixelColor(10, 10), QColor(127, 127, 255), 3));

    // A background that no longer decodes turns itself off at the next drawing.
    const QString gone = support::TestPath(QStringLiteral("gone.png"));
    layout.SetBackground(kImageSlot, &gone, RGB(1, 2, 3), 0, false, 0, kBackgroundPicture);
    EXPECT_FALSE(layout.background(kImageSlot).imageLoaded);
    const QString path = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({40, 30}));
    ASSERT_TRUE(layout.AddImage(path));
    QImage canvas(100, 100, QImage::Format_RGB32);
    QPainter painter(&canvas);
    layout.DrawImagePage(0, painter, {0, 0, 100, 100}, DrawMode::Dialog);
    EXPECT_EQ(layout.background(kImageSlot).kind, kNoBackground);
}

TEST(LayoutModel, TheSimpleSheetPrintsOnlyAShootingDate)
{
    const PRINTERCAPS caps = fixture::Caps(200, 287);
    const Rect page{0, 0, caps.printableWidth, caps.printableHeight};
    const QColor dateColour(255, 63, 0);
    const struct
    {
        const char* name;
        QStringList tags;
        bool printed;
    } cases[] = {
        {"dated.jpg", {"DateTimeOriginal=2003:12:14 10:00:00"}, true},
        {"undated.jpg", {}, false},
    };
    for (const auto& test : cases) {
        const QString path = fixture::CameraJpeg(QLatin1String(test.name), support::FlatPicture({400, 300}, Qt::blue),
                                                 test.tags, fixture::MakerNote({{34, 1}}));
        CPrintLayout layout;
        ASSERT_TRUE(layout.AddImage(path));
        layout.BuildSimpleOrder();
        QImage sheet(page.width(), page.height(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        layout.DrawSimplePage(1, painter, page, caps, true, DrawMode::Printer);
        painter.end();
        // Even the lone "-" of an undated picture would leave a few dozen pixels in the date's colour.
        EXPECT_EQ(support::CountPixelsNear(sheet, dateColour, 40) > 0, test.printed) << test.name;
    }
}
