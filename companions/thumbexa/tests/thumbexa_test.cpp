// The Exif writers, read back with exiftool: which metadata of the source survive, and that the result describes
// the new, upright picture.

#include <thumbexa/thumbexa.h>

#include <cmlib/dib.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Writer = decltype(Exif_OutputFromFile);

const QStringList kCameraTags = {"Make=Pictavo Optics", "Model=PX-1", "DateTimeOriginal=2024:05:06 07:08:09",
                                 "Orientation#=6", "FNumber=2.8"};

QString CameraPhoto()
{
    return support::SavePicture("camera.jpg", support::PhotoLikePicture(QSize(400, 300)), kCameraTags);
}

std::vector<uint8_t> PackedDib(QSize size)
{
    return CCMDIB::FromImage(support::QuarterPicture(size)).RemapToGlobalMemoryAddress();
}

TEST(Thumbexa, WritersKeepWhatTheyPromiseAndDescribeTheNewPicture)
{
    const QString source = CameraPhoto();
    struct Case
    {
        const char* name;
        Writer* writer;
        bool keepsCamera;
    };
    for (const Case& c : {Case{"date", &Exif_OutputFromDate, false}, Case{"file", &Exif_OutputFromFile, true}}) {
        SCOPED_TRACE(c.name);
        const QString out = QFileInfo(source).absolutePath() + "/" + c.name + "-out.jpg";
        const std::vector<uint8_t> dib = PackedDib(QSize(120, 200));
        int32_t detail = -1;
        ASSERT_EQ(c.writer(source, out, dib, &detail, 90), kThumbexaWritten);
        EXPECT_EQ(detail, 0);

        QImage written(out);
        ASSERT_EQ(written.size(), QSize(120, 200));
        EXPECT_TRUE(support::IsNear(written.pixelColor(10, 10), Qt::red));
        EXPECT_EQ(support::ExifTag(out, "DateTimeOriginal"), "2024:05:06 07:08:09");
        EXPECT_EQ(support::ExifTag(out, "Orientation#"), "1");
        EXPECT_EQ(support::ExifTag(out, "ExifImageWidth"), "120");
        EXPECT_EQ(support::ExifTag(out, "ExifImageHeight"), "200");
        EXPECT_EQ(support::ExifTag(out, "Make"), c.keepsCamera ? "Pictavo Optics" : "");
        EXPECT_EQ(support::ExifTag(out, "Model"), c.keepsCamera ? "PX-1" : "");
        EXPECT_EQ(support::ExifTag(out, "FNumber"), c.keepsCamera ? "2.8" : "");

        // The thumbnail shows the new picture: tall, so fitted between bars, with red at its top left.
        const QString thumbnail = out + ".thumb.jpg";
        QProcess exiftool;
        exiftool.setStandardOutputFile(thumbnail);
        exiftool.start("exiftool", {"-b", "-ThumbnailImage", out});
        ASSERT_TRUE(exiftool.waitForFinished(60000));
        const QImage small(thumbnail);
        ASSERT_FALSE(small.isNull());
        EXPECT_EQ(small.size(), kExifThumbnailSize);
        const int left = (160 - 72) / 2;
        EXPECT_TRUE(support::IsNear(small.pixelColor(left + 8, 8), Qt::red, 40));
        EXPECT_TRUE(support::IsNear(small.pixelColor(4, 60), Qt::black, 24));
    }
}

TEST(Thumbexa, FailuresLeaveTheTargetAlone)
{
    const QString source = CameraPhoto();
    const QString target = support::SavePicture("old.jpg", support::FlatPicture(QSize(8, 8), Qt::green));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    for (Writer* writer : {&Exif_OutputFromDate, &Exif_OutputFromFile}) {
        int32_t detail = 0;
        const std::vector<uint8_t> broken(20, 0);
        EXPECT_EQ(writer(source, target, broken, &detail, 80), kThumbexaBadPicture);
        EXPECT_NE(detail, 0);
        const std::vector<uint8_t> dib = PackedDib(QSize(16, 16));
        EXPECT_EQ(writer(source + ".gone.jpg", target, dib, &detail, 80), kThumbexaNoSource);
        EXPECT_EQ(writer(source, target + ".xyz", dib, &detail, 80), kThumbexaWriteFailed);
        EXPECT_FALSE(QFile::exists(target + ".xyz"));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(Thumbexa, ReadsTheThumbnailThatAWrittenFileCarries)
{
    const QString out = QFileInfo(CameraPhoto()).absolutePath() + "/with-thumbnail.jpg";
    int32_t detail = 0;
    ASSERT_EQ(Exif_OutputFromFile(CameraPhoto(), out, PackedDib(QSize(160, 120)), &detail, 90), kThumbexaWritten);
    CCMDIB thumbnail;
    ASSERT_EQ(Exif_GetThumbnail(out, &thumbnail), kThumbexaWritten);
    EXPECT_EQ(thumbnail.GetDimensions(), kExifThumbnailSize);
    EXPECT_TRUE(support::IsNear(thumbnail.ToImage().pixelColor(8, 8), Qt::red, 40));

    // A file without Exif data and a missing one give nothing, and empty what the caller passed.
    const QString plain = support::SavePicture("plain.png", support::FlatPicture(QSize(8, 8), Qt::green));
    EXPECT_EQ(Exif_GetThumbnail(plain, &thumbnail), kThumbexaNoThumbnail);
    EXPECT_TRUE(thumbnail.IsEmpty());
    EXPECT_EQ(Exif_GetThumbnail(out + ".gone", &thumbnail), kThumbexaNoSource);
}

} // namespace

TEST(Thumbexa, ReadsThePrimaryPictureAndWritesAPictureWithExifDataOfItsOwn)
{
    const QString exif =
        support::SavePicture("primary.jpg", support::QuarterPicture(QSize(64, 48)), {"Orientation#=6"});
    CCMDIB primary;
    ASSERT_EQ(Exif_GetPrimaryImage(exif, &primary, 0), kThumbexaWritten);
    EXPECT_EQ(primary.GetDimensions(), QSize(64, 48));
    EXPECT_TRUE(support::IsNear(primary.ToImage().pixelColor(4, 4), Qt::red));
    const QString plain = support::SavePicture("plain.png", support::QuarterPicture(QSize(8, 8)));
    EXPECT_EQ(Exif_GetPrimaryImage(plain, &primary, 0), kThumbexaNoExif);
    EXPECT_TRUE(primary.IsEmpty());
    EXPECT_EQ(Exif_GetPrimaryImage(support::TestPath("missing.jpg"), &primary, 0), kThumbexaNoSource);

    const std::vector<uint8_t> packed =
        CCMDIB::FromImage(support::QuarterPicture(QSize(40, 30))).RemapToGlobalMemoryAddress();
    const QString target = support::TestPath("own.jpg");
    int32_t detail = -1;
    ASSERT_EQ(Exif_OutputFromDib(packed, target, &detail), kThumbexaWritten);
    EXPECT_EQ(detail, 0);
    EXPECT_EQ(support::ExifTag(target, "ExifVersion"), "0220");
    EXPECT_EQ(support::ExifTag(target, "Orientation#"), "1");
    EXPECT_EQ(support::ExifTag(target, "ExifImageWidth"), "40");
    EXPECT_EQ(Exif_OutputFromDib(std::vector<uint8_t>(8), target, &detail), kThumbexaBadPicture);
    EXPECT_EQ(Exif_OutputFromDib(packed, target + "/inside.jpg", &detail), kThumbexaWriteFailed);
    EXPECT_NE(detail, 0);
}
