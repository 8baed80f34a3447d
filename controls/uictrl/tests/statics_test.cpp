#include <uictrl/statics.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/printers.h>

#include <QPainter>

#include <gtest/gtest.h>

using namespace support;

namespace {

QString Picture(const QString& name, QSize size, const QStringList& tags = {})
{
    return SavePicture(TestPath(name), PhotoLikePicture(size), tags);
}

} // namespace

TEST(PictureStatic, ShowsAFileUprightAndStretched)
{
    CBitmapStatic stillPicture;
    EXPECT_EQ(stillPicture.SetFileName(""), S_OK);
    EXPECT_TRUE(stillPicture.picture().image().isNull());

    const QString turned = Picture("turned.jpg", {160, 120}, {"Orientation#=6"});
    EXPECT_EQ(stillPicture.SetFileName(turned), S_OK);
    EXPECT_EQ(stillPicture.picture().image().size(), QSize(120, 160));
    EXPECT_TRUE(FAILED(stillPicture.SetFileName(TestPath("missing.jpg"))));
    EXPECT_TRUE(stillPicture.picture().image().isNull());

    stillPicture.SetFileName(turned);
    stillPicture.resize(60, 30);
    const QImage shown = stillPicture.grab().toImage();
    EXPECT_EQ(shown.size(), QSize(60, 30));
}

TEST(PictureStatic, ShrinksOnlyLargePictures)
{
    const struct
    {
        QSize picture;
        HRESULT result;
        QSize after;
    } cases[] = {
        {{2048, 1536}, S_OK, {640, 480}},
        {{800, 600}, S_OK, {800, 600}},
        {{320, 240}, E_FAIL, {320, 240}},
    };
    for (const auto& [size, result, after] : cases) {
        CBitmapStatic stillPicture;
        stillPicture.SetFileName(Picture("shrink.png", size));
        EXPECT_EQ(stillPicture.ResizeBmpStatic({640, 480}), result) << size.width();
        EXPECT_EQ(stillPicture.picture().image().size(), after);
    }
    CBitmapStatic empty;
    EXPECT_EQ(empty.ResizeBmpStatic({1, 1}), E_FAIL);
}

TEST(PictureStatic, MarksAreFramedInRedWithinThePicture)
{
    const QString path = SavePicture(TestPath("faces.png"), FlatPicture({640, 480}, Qt::white));
    const struct
    {
        const char* marks;
        int redPixels;
    } cases[] = {
        {"1 100 100 20 20|0 5 5 5 5|", 41 * 41 - 33 * 33},
        {"1 100 100 20 20", 0},
        {"", 0},
        // A mark over the corner keeps the part that lies in the picture.
        {"1 0 0 10 10|", 11 * 11 - 7 * 7},
        {"1 5000 -300 10 10|", 0},
    };
    for (const auto& [marks, redPixels] : cases) {
        StaticPicture picture;
        EXPECT_EQ(picture.loadMarked(path, marks), S_OK);
        ASSERT_EQ(picture.image().size(), QSize(640, 480));
        EXPECT_EQ(CountPixelsNear(picture.image(), QColor(255, 0, 0), 0), redPixels) << marks;
    }
    // A picture without orientation is fitted into the frame all the same.
    StaticPicture wide;
    EXPECT_EQ(wide.loadMarked(Picture("wide.jpg", {800, 400}), "1 320 240 8 8|"), S_OK);
    EXPECT_EQ(wide.image().size(), QSize(640, 480));
}

TEST(PictureStatic, HistogramBars)
{
    HistogramLevels levels{};
    StaticPicture picture;
    picture.drawHistogram(levels);
    ASSERT_EQ(picture.image().size(), QSize(128, 64));
    EXPECT_EQ(CountPixelsNear(picture.image(), QColor(44, 86, 103), 0), 128 * 64);

    levels[63] = 64;
    levels[10] = 200;
    levels[1] = 3;
    picture.drawHistogram(levels);
    const QImage& bars = picture.image();
    for (int row = 0; row < 64; ++row) {
        EXPECT_EQ(bars.pixelColor(126, row), QColor(252, 252, 252));
        EXPECT_EQ(bars.pixelColor(127, row), QColor(254, 254, 254));
        EXPECT_EQ(bars.pixelColor(20, row), QColor(40, 40, 40)) << "a bar above 64 fills the column";
    }
    EXPECT_EQ(bars.pixelColor(2, 63), QColor(4, 4, 4));
    EXPECT_EQ(bars.pixelColor(3, 61), QColor(6, 6, 6));
    EXPECT_EQ(bars.pixelColor(3, 60), QColor(44, 86, 103));
}

TEST(Panels, StatusMessagePictureMessageAndColour)
{
    CVIsualStatus status;
    status.resize(status.sizeHint());
    EXPECT_EQ(status.sizeHint(), QSize(398, 21));
    const QImage blank = status.grab().toImage();
    status.SetMassege("Reading 12 pictures");
    EXPECT_EQ(status.GetMassege(), "Reading 12 pictures");
    const QImage written = status.grab().toImage();
    EXPECT_NE(blank, written);
    EXPECT_GT(CountPixelsNear(written.copy(0, 0, 200, 21), QColor(211, 168, 152), 40), 20)
        << "text in the inverse colour";
    KeepScreenshot(status, "status_panel");

    CBitmapMessage message;
    EXPECT_FALSE(message.SetInfoID(":/Widgetra/missing.svg", "Hello"));
    EXPECT_TRUE(message.SetInfoID(":/Widgetra/status_background.svg", "First\nSecond"));
    EXPECT_EQ(message.size(), QSize(398, 21));
    EXPECT_EQ(message.SetTextLine(2), 1);

    QString first = "a", second = "b";
    EXPECT_FALSE(CBitmapMessage::StrCRCut("\nx", first, second));
    EXPECT_EQ(first, "a");
    EXPECT_TRUE(CBitmapMessage::StrCRCut("one\ntwo", first, second));
    EXPECT_EQ(first, "one");
    EXPECT_EQ(second, "two");
    EXPECT_TRUE(CBitmapMessage::StrCRCut("one\ntwo"));
    EXPECT_FALSE(CBitmapMessage::StrCRCut("one"));

    CColorStatic colour;
    colour.resize(10, 10);
    colour.setColor(RGB(10, 200, 30));
    EXPECT_EQ(colour.grab().toImage().pixelColor(5, 5), QColor(10, 200, 30));
}
