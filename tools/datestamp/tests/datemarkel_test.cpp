#include "date_stamp.h"

#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/small_volume.h>
#include <toolentries/datemarkel.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImageReader>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

const platform::Module& Tool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/libDatemarkel.so");
    return module;
}

/// The picture as a viewer shows it, turned by its Exif orientation.
QImage Upright(const QString& path)
{
    CCMDIB picture;
    if (FAILED(picture.Load(path, kLoadMain)))
        return {};
    if (picture.GetOrientationInfo(path) == 6)
        picture.RotationFilter(90);
    return picture.ToImage();
}

/// How many pixels of `picture` inside `area` are near `color`.
int Near(const QImage& picture, const QRect& area, const QColor& color)
{
    return support::CountPixelsNear(picture.copy(area), color, 40);
}

TEST(DateStamp, MeasuresTextsAndTheirPlace)
{
    EXPECT_EQ(MeasuresFor(640).letterHeight, 29);
    EXPECT_EQ(MeasuresFor(640).margin, 37);
    EXPECT_EQ(MeasuresFor(2048).letterHeight, 92);
    EXPECT_EQ(MeasuresFor(2048).margin, 120);
    const QDate date(2004, 7, 15);
    EXPECT_EQ(StampText(date, QLocale(QLocale::Japanese, QLocale::Japan)), "2004/07/15");
    EXPECT_EQ(StampText(date, QLocale(QLocale::German, QLocale::Germany)), "15.07.2004");
    EXPECT_TRUE(StampText(date, QLocale(QLocale::English, QLocale::UnitedStates)).endsWith("2004"));
    // A short date that names the month in letters is stamped in digits, in its own order.
    EXPECT_EQ(QLocale::c().toString(date, QLocale::ShortFormat), "15 Jul 2004");
    EXPECT_EQ(StampText(date, QLocale::c()), "15/07/2004");

    // White letters with a black edge, inside the corner's box, and nothing changed above it.
    for (const QColor& sky : {QColor(Qt::white), QColor(Qt::black)}) {
        QImage picture = support::FlatPicture({2048, 1536}, sky).convertToFormat(QImage::Format_RGB32);
        const QImage before = picture;
        ASSERT_TRUE(StampInto(picture, "2004/07/15"));
        const QRect corner(2048 - 120 - 800, 1536 - 120 - 140, 800, 140);
        EXPECT_GT(Near(picture, corner, Qt::white), 2000);
        EXPECT_GT(Near(picture, corner, Qt::black), 2000);
        EXPECT_EQ(picture.copy(0, 0, 2048, 1200), before.copy(0, 0, 2048, 1200));
        EXPECT_EQ(picture.copy(2048 - 119, 0, 119, 1536), before.copy(2048 - 119, 0, 119, 1536));
        support::KeepScreenshot(picture.copy(1000, 1200, 1048, 336),
                                sky == Qt::white ? "datemarkel-white" : "datemarkel-black");
    }
    // A low panorama gets smaller letters; a strip too low for any gets none.
    QImage panorama = support::FlatPicture({6000, 300}, Qt::gray).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(StampInto(panorama, "2004/07/15"));
    EXPECT_GT(Near(panorama, panorama.rect(), Qt::white), 500);
    QImage sliver = support::FlatPicture({6000, 1}, Qt::gray).convertToFormat(QImage::Format_RGB32);
    EXPECT_FALSE(StampInto(sliver, "2004/07/15"));
}

TEST(Datemarkel, StampsTheUprightViewAndKeepsTheStoredOrientation)
{
    auto* isDated = PICTAVO_BIND(Tool(), IsDateTime);
    auto* stamp = PICTAVO_BIND(Tool(), DatemarkelTimeImage);
    ASSERT_TRUE(isDated && stamp);
    const QString turned = support::SavePicture("turned.jpg", support::FlatPicture({1200, 900}, Qt::white),
                                                {"Orientation#=6", "DateTimeOriginal=2004:07:15 10:00:00"});
    const QString plain = support::SavePicture("plain.jpg", support::FlatPicture({640, 480}, Qt::white));
    EXPECT_EQ(isDated(turned), 1);
    EXPECT_EQ(isDated(plain), 0);

    for (const char* kind : {"jpg", "bmp", "tif"}) {
        const QString output = support::TestPath(QStringLiteral("stamped.%1").arg(QLatin1String(kind)));
        ASSERT_EQ(stamp(turned, output), S_OK) << kind;
        const QImage upright = Upright(output);
        ASSERT_EQ(upright.size(), QSize(900, 1200)) << kind;
        const int margin = MeasuresFor(900).margin;
        const QRect corner(900 - margin - 300, 1200 - margin - 80, 300, 80);
        EXPECT_GT(Near(upright, corner, Qt::black), 100) << kind;
        EXPECT_EQ(Near(upright, QRect(0, 0, 900, 900), Qt::black), 0) << kind;
    }
    EXPECT_EQ(support::ExifTag(support::TestPath("stamped.jpg"), "Orientation#"), "6");
    EXPECT_EQ(support::ExifTag(support::TestPath("stamped.jpg"), "DateTimeOriginal"), "2004:07:15 10:00:00");

    EXPECT_EQ(stamp(plain, support::TestPath("none.jpg")), E_FAIL);
    EXPECT_FALSE(QFile::exists(support::TestPath("none.jpg")));
    EXPECT_EQ(stamp(turned, support::TestPath("stamped.png")), E_FAIL);
    EXPECT_FALSE(QFile::exists(support::TestPath("stamped.png")));

    QImage stamped;
    const QImage picture = support::FlatPicture({640, 480}, Qt::white);
    ASSERT_EQ(PICTAVO_BIND(Tool(), DatemarkelTime)(turned, picture, &stamped), 1);
    EXPECT_NE(stamped, picture);
    EXPECT_EQ(PICTAVO_BIND(Tool(), DatemarkelTime)(plain, picture, &stamped), 0);
}

TEST(Datemarkel, StampsEveryOrientationUpright)
{
    auto* stamp = PICTAVO_BIND(Tool(), DatemarkelTimeImage);
    ASSERT_TRUE(stamp);
    const QImage scene = support::UprightScene(QSize(480, 320));
    ExifInfo dated;
    dated.dateTimeOriginal = QStringLiteral("2004:07:15 10:00:00");
    const PictureInfoList date{{kInfoExif, dated}};
    for (const support::OrientedPicture& file : support::SaveOrientations("eight", scene)) {
        SCOPED_TRACE(file.orientation);
        ASSERT_EQ(CCMDIB().AppendExif(file.path, file.path, &date), S_OK);
        const QString tag = QString::number(file.orientation);
        for (const char* kind : {"jpg", "bmp"}) {
            const QString output = support::TestPath(QStringLiteral("stamped%1.%2").arg(tag, QLatin1String(kind)));
            ASSERT_EQ(stamp(file.path, output), S_OK) << kind;
            // A JPEG keeps its pixels as stored, with the tag; a bitmap is upright.
            CCMDIB written;
            ASSERT_EQ(written.Load(output, kLoadMain), S_OK);
            if (QLatin1String(kind) == QLatin1String("jpg")) {
                EXPECT_EQ(support::ExifTag(output, "Orientation#"), tag);
                ASSERT_TRUE(SUCCEEDED(written.RotationFilter2(file.orientation)));
            }
            const QImage upright = written.ToImage();
            ASSERT_EQ(upright.size(), scene.size()) << kind;
            // The date lies in the yellow bottom right quarter of the upright picture, and nowhere else.
            const QRect corner(240, 160, 240, 160);
            EXPECT_GT(Near(upright, corner, Qt::black) + Near(upright, corner, Qt::white), 100) << kind;
            EXPECT_LT(support::MeanDifference(upright.copy(0, 0, 480, 160), scene.copy(0, 0, 480, 160)), 10) << kind;
            EXPECT_LT(support::MeanDifference(upright, scene), 20) << kind;
        }
    }
}

TEST(Datemarkel, SmallCameraPhotosKeepAQualityThatKeepsThePicture)
{
    auto* stamp = PICTAVO_BIND(Tool(), DatemarkelTimeImage);
    ASSERT_TRUE(stamp);
    // Small files of older cameras: one saved at a low quality, one whose thumbnail is as large as its picture. The
    // result's picture data come near the source's where the quality allows.
    struct Case
    {
        int quality;
        int thumbnailQuality;
    };
    for (const Case c : {Case{35, 30}, Case{70, 100}}) {
        const QString photo = support::SaveCameraJpeg("small.jpg", support::PhotoLikePicture({400, 300}, 1), c.quality,
                                                      support::PhotoLikePicture({160, 120}, 2), c.thumbnailQuality);
        const QString output = support::TestPath("stamped.jpg");
        QFile::remove(output);
        ASSERT_EQ(stamp(photo, output), S_OK);
        EXPECT_GE(support::JpegQuality(output), kLowestKeepingQuality) << c.quality;
        EXPECT_EQ(support::ExifTag(output, "Model"), "T1");
        if (c.quality >= kLowestKeepingQuality) {
            const double ratio = double(CMTLxPictureBytes(output)) / double(CMTLxPictureBytes(photo));
            EXPECT_GT(ratio, 0.8);
            EXPECT_LT(ratio, 1.25);
        }
    }
}

TEST(Datemarkel, AFullDiskLeavesTheOriginal)
{
    const QString source = support::SavePicture("photo.jpg", support::PhotoLikePicture({1600, 1200}),
                                                {"DateTimeOriginal=2004:07:15 10:00:00"});
    const QByteArray before = QCryptographicHash::hash(support::ReadFile(source), QCryptographicHash::Sha1);
    const QFile::Permissions mode = QFile::permissions(source);
    {
        support::FullDisk full(4096);
        EXPECT_TRUE(FAILED(PICTAVO_BIND(Tool(), DatemarkelTimeImage)(source, source)));
    }
    EXPECT_EQ(QCryptographicHash::hash(support::ReadFile(source), QCryptographicHash::Sha1), before);
    EXPECT_EQ(QFile::permissions(source), mode);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});

    // A stamp over the source keeps its mode.
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions narrow = QFile::permissions(source);
    ASSERT_EQ(PICTAVO_BIND(Tool(), DatemarkelTimeImage)(source, source), S_OK);
    EXPECT_NE(QCryptographicHash::hash(support::ReadFile(source), QCryptographicHash::Sha1), before);
    EXPECT_EQ(QFile::permissions(source), narrow);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
}

TEST(Datemarkel, ADiskThatFillsDuringTheSaveLeavesTheOriginal)
{
    const QString disk = support::MakeFolder("disk");
    const QByteArray photo = support::ReadFile(support::SavePicture(
        "photo.jpg", support::PhotoLikePicture({1600, 1200}), {"DateTimeOriginal=2004:07:15 10:00:00"}));
    // Room for the original and a few pages more: the stamped copy runs out of space on its way.
    const support::SmallVolume volume(disk, (photo.size() / 4096 + 3) * 4096);
    ASSERT_TRUE(volume.mounted()) << volume.error();
    const QString source = support::WriteFile(disk + "/photo.jpg", photo);
    QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions mode = QFile::permissions(source);
    CMWriteProfileInt("Common", "FreeLimit", 0);
    EXPECT_TRUE(FAILED(PICTAVO_BIND(Tool(), DatemarkelTimeImage)(source, source)));
    EXPECT_EQ(QCryptographicHash::hash(support::ReadFile(source), QCryptographicHash::Sha1),
              QCryptographicHash::hash(photo, QCryptographicHash::Sha1));
    EXPECT_EQ(QFile::permissions(source), mode);
    EXPECT_EQ(support::ListFolder(disk), QStringList{"photo.jpg"});
}

} // namespace
