// The picture and thumbnail files of a site, and the runs that must fail: damaged templates and pictures, a full
// disk, and a picture that would replace its own original.

#include "album_fixture.h"

#include <cmlib/dib.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>
#include <support/small_volume.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstring>

using namespace pagorna;
using namespace pagorna::test;

namespace {

QByteArray Hash(const QString& path)
{
    return QCryptographicHash::hash(support::ReadFile(path), QCryptographicHash::Sha256);
}

/// A run of a list template over `pictures` into `target`, with pictures only.
RunResult RunPictures(Album album, RecordingObserver& observer)
{
    album.settings.linkType = 0;
    return CPageGenerator(std::move(album), &observer).Generate(OutputMode::File);
}

} // namespace

TEST(PictureFiles, TurnsAndFitsPicturesAndCopiesUprightOnesWhole)
{
    const QString turned = support::SavePicture(
        "photos/turned.jpg", support::QuarterPicture({6000, 4000}),
        {"Orientation#=6", "DateTimeOriginal=2004:06:24 10:11:12", "ExifImageWidth=6000", "ExifImageHeight=4000"});
    const QString upright = support::SavePicture("photos/upright.jpg", support::PhotoLikePicture({640, 480}),
                                                 {"Orientation#=1", "DateTimeOriginal=2004:06:25 08:00:00"});
    const QString png = support::SavePicture("photos/drawing.png", support::PhotoLikePicture({200, 100}, 3));
    const QByteArray before[] = {Hash(turned), Hash(upright), Hash(png)};

    Album album = MakeAlbum(ShippedTemplate("pvlist001"), {turned, upright, png}, support::TestPath("site"));
    RecordingObserver observer;
    ASSERT_EQ(RunPictures(album, observer), RunResult::Complete);
    const QString folder = support::TestPath("site/picture") + "/";
    const QImage picture(folder + "IMGA0001.jpg");
    EXPECT_EQ(picture.size(), QSize(328, 492));
    // Turned a quarter clockwise: the red quarter that was at the top left is now at the top right.
    EXPECT_TRUE(support::IsNear(picture.pixelColor(300, 20), Qt::red))
        << picture.pixelColor(300, 20).name().toStdString();
    EXPECT_EQ(support::ExifTag(folder + "IMGA0001.jpg", "Orientation#"), "1");
    EXPECT_EQ(support::ExifTag(folder + "IMGA0001.jpg", "DateTimeOriginal"), "2004:06:24 10:11:12");
    EXPECT_EQ(QImage(folder + "thumb0001.jpg").size(), QSize(80, 120));
    // An upright picture that fits the box is not enlarged, and its thumbnail fits the template's box.
    EXPECT_EQ(QImage(folder + "IMGA0002.jpg").size(), QSize(640, 480));
    EXPECT_EQ(QImage(folder + "thumb0002.jpg").size(), QSize(160, 120));

    // Size choice 0 copies the upright JPEG file byte for byte, and still turns and re-encodes the others.
    album.settings.imageSize = 0;
    album.settings.targetFolder = support::TestPath("copies");
    ASSERT_EQ(RunPictures(album, observer), RunResult::Complete);
    const QString copies = support::TestPath("copies/picture") + "/";
    EXPECT_EQ(Hash(copies + "IMGA0002.jpg"), Hash(upright));
    EXPECT_EQ(QImage(copies + "IMGA0001.jpg").size(), QSize(4000, 6000));
    EXPECT_EQ(support::ExifTag(copies + "IMGA0001.jpg", "Orientation#"), "1");
    EXPECT_EQ(QImage(copies + "IMGA0003.jpg").format() != QImage::Format_Invalid, true);
    EXPECT_EQ(QImageReader(copies + "IMGA0003.jpg").format(), "jpeg");
    EXPECT_TRUE(observer.errors.empty());

    EXPECT_EQ(Hash(turned), before[0]);
    EXPECT_EQ(Hash(upright), before[1]);
    EXPECT_EQ(Hash(png), before[2]);
}

TEST(PictureFiles, EveryOrientationIsWrittenUprightWithOrientation1)
{
    const QImage scene = support::UprightScene();
    const QList<support::OrientedPicture> files = support::SaveOrientations("photos", scene);
    QStringList paths;
    for (const support::OrientedPicture& file : files)
        paths.append(file.path);
    Album album = MakeAlbum(ShippedTemplate("pvlist001"), paths, support::TestPath("site"));
    RecordingObserver observer;
    for (const int imageSize : {album.settings.imageSize, 0}) {
        album.settings.imageSize = imageSize;
        album.settings.targetFolder = support::TestPath(QStringLiteral("site%1").arg(imageSize));
        ASSERT_EQ(RunPictures(album, observer), RunResult::Complete);
        const QString folder = album.settings.targetFolder + "/picture/";
        for (const support::OrientedPicture& file : files) {
            SCOPED_TRACE(file.orientation);
            const QString number = QStringLiteral("%1.jpg").arg(file.orientation, 4, 10, QChar(u'0'));
            for (const QString& name : {"IMGA" + number, "thumb" + number}) {
                CCMDIB written;
                ASSERT_EQ(written.Load(folder + name, kLoadMain), S_OK) << name.toStdString();
                EXPECT_LT(support::MeanDifference(written.ToImage(), scene), 10) << name.toStdString();
                const QString tag = support::ExifTag(folder + name, "Orientation#");
                EXPECT_TRUE(tag.isEmpty() || tag == "1") << name.toStdString();
            }
        }
    }
    EXPECT_TRUE(observer.errors.empty());
}

TEST(PictureFiles, FailuresEndTheRunAndSaySo)
{
    const QStringList pictures = MakePictures("photos", 3);
    const QString damaged = support::WriteFile("photos/damaged.jpg", support::ReadFile(pictures[0]).left(200));
    Album album =
        MakeAlbum(ShippedTemplate("pvlist001"), {pictures[0], damaged, pictures[2]}, support::TestPath("site"));
    {
        RecordingObserver observer;
        EXPECT_EQ(RunPictures(album, observer), RunResult::Failed);
        ASSERT_EQ(observer.errors.size(), 1u);
        EXPECT_EQ(observer.errors[0].code, kErrorUnreadablePicture);
        EXPECT_TRUE(ErrorReportText(observer.errors[0]).contains(damaged));
        EXPECT_EQ(observer.ended, std::vector<RunResult>{RunResult::Failed});
    }

    // A site written into the pictures' own folder, flat, would write IMGA0001.jpg over the first of them.
    const QString own = support::SavePicture("album/IMGA0001.jpg", support::PhotoLikePicture({96, 72}));
    const QByteArray original = Hash(own);
    Album inPlace = MakeAlbum(ShippedTemplate("pvlist001"), {own}, support::TestPath("album"));
    inPlace.settings.flatLayout = true;
    inPlace.settings.imageSize = 1;
    RecordingObserver observer;
    EXPECT_EQ(RunPictures(inPlace, observer), RunResult::Failed);
    ASSERT_EQ(observer.errors.size(), 1u);
    EXPECT_EQ(observer.errors[0].code, kErrorOwnSource);
    EXPECT_EQ(observer.errors[0].file, own);
    EXPECT_EQ(Hash(own), original);
}

TEST(PictureFiles, DamagedTemplatesFailWithTheirMessage)
{
    const QStringList pictures = MakePictures("photos", 1);
    const QByteArray good = support::ReadFile(ShippedTemplate("pvlist001"));
    QByteArray lying = good;
    lying[4 * kWordPreviewOffset + 1] = char(0x7F); // the preview would lie far beyond the end
    QByteArray kind = good;
    kind[4 * kWordKind] = 7;
    const QString unpaired = "0DHTML0D<html>0DLOOP<>THMP</html>0DEXIT0DSUBHTML0D<p>0DPAGE</p>0DEXIT";
    const QString missing = "0DHTML0D<html>0DLOOP<>THMP0DLOOP</html>0DEXIT";
    const std::pair<const char*, QString> cases[] = {
        {"truncated", support::WriteFile("t/truncated.hpt", good.left(good.size() / 2))},
        {"lying offset", support::WriteFile("t/lying.hpt", lying)},
        {"unknown kind", support::WriteFile("t/kind.hpt", kind)},
        {"not a template", support::WriteFile("t/text.hpt", "<html></html>")},
        {"unpaired marker", MakeTemplate("unpaired1", kListTemplate, unpaired)},
        {"missing section", MakeTemplate("missing01", kListTemplate, missing)},
        {"missing file", support::TestPath("t/none.hpt")},
    };
    for (const auto& [name, path] : cases) {
        Album album = MakeAlbum(ShippedTemplate("pvlist001"), pictures, support::TestPath(name));
        album.settings.templateFile = path;
        RecordingObserver observer;
        EXPECT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Failed) << name;
        ASSERT_EQ(observer.errors.size(), 1u) << name;
        EXPECT_EQ(observer.errors[0].code == kErrorBadTemplate, std::string(name) != "missing file") << name;
        EXPECT_EQ(observer.errors[0].file, path) << name;
        EXPECT_FALSE(QFileInfo::exists(support::TestPath(name) + "/index.html")) << name;
    }
}

TEST(PictureFiles, AFullDiskFailsTheRunWithItsMessage)
{
    const QString disk = support::MakeFolder("disk");
    support::SmallVolume volume(disk, 96 << 10);
    ASSERT_TRUE(volume.mounted()) << volume.error();
    const QStringList pictures = MakePictures("photos", 12, {640, 480});
    Album album = MakeAlbum(ShippedTemplate("pvlist001"), pictures, disk + "/site");
    album.settings.imageSize = 5;
    RecordingObserver observer;
    const RunResult result = CPageGenerator(album, &observer).Generate(OutputMode::File);
    volume.unmount();
    EXPECT_EQ(result, RunResult::Failed);
    ASSERT_EQ(observer.errors.size(), 1u);
    EXPECT_EQ(uint32_t(observer.errors[0].code), 0x80070070u);
    EXPECT_TRUE(ErrorReportText(observer.errors[0]).startsWith("The target drive space is insufficient."));
}
