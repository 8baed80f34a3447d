// The JPEG decoder: a real file in, its pixels as stored out; anything else refused with an empty picture.

#include <jfixel/jfixel.h>

#include <cmlib/dib.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFileInfo>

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

TEST(Jfixel, EncodesPlainAndForDvCameras)
{
    const std::vector<uint8_t> packed =
        CCMDIB::FromImage(support::QuarterPicture(QSize(64, 48))).RemapToGlobalMemoryAddress();
    const QString plain = support::TestPath("plain.jpg");
    const QString camera = support::TestPath("camera.jpg");
    ASSERT_EQ(JpegCoder(plain, packed, 90, kJpegCoderPlain), S_OK);
    ASSERT_EQ(JpegCoder(camera, packed, 100, kJpegCoderForDvCamera), S_OK);
    EXPECT_EQ(support::ExifTag(camera, "YCbCrSubSampling"), "YCbCr4:2:2 (2 1)");
    EXPECT_EQ(support::ExifTag(camera, "EncodingProcess"), "Baseline DCT, Huffman coding");
    CCMDIB read;
    ASSERT_EQ(JpegDecoder(plain, nullptr, nullptr, &read), S_OK);
    EXPECT_TRUE(support::IsNear(read.ToImage().pixelColor(60, 44), Qt::yellow));

    EXPECT_EQ(JpegCoder(support::TestPath("bad.jpg"), std::vector<uint8_t>(12), 90, 0), E_INVALIDARG);
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("bad.jpg")));
    EXPECT_TRUE(FAILED(JpegCoder(plain + "/inside.jpg", packed, 90, 0)));
}
