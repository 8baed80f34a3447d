// The JPEG decoder: a real file in, its pixels as stored out; anything else refused with an empty picture.

#include <jfixel/jfixel.h>

#include <cmlib/dib.h>
#include <support/home.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

TEST(Jfixel, DecodesTheStoredPixelsAndRefusesWhatIsNoJpeg)
{
    const QString photo =
        support::SavePicture("turned.jpg", support::QuarterPicture(QSize(64, 48)), {"Orientation#=6"});
    CCMDIB picture;
    int32_t width = -1;
    int32_t height = -1;
    ASSERT_EQ(JpegDecoder(photo, &width, &height, &picture), S_OK);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(picture.GetBitCount(), 24);
    // As stored: the orientation tag leaves red at the top left.
    EXPECT_TRUE(support::IsNear(picture.ToImage().pixelColor(4, 4), Qt::red));

    const QString png = support::SavePicture("quarters.png", support::QuarterPicture(QSize(8, 8)));
    const QString truncated = support::WriteFile("cut.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4));
    for (const QString& path : {png, truncated, support::TestPath("missing.jpg")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(FAILED(JpegDecoder(path, &width, &height, &picture)));
        EXPECT_TRUE(picture.IsEmpty());
        EXPECT_EQ(width, 0);
    }
}
