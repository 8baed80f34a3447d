// Loading upright, fitting into a box, and saving JPEG files: the size search, the Exif data that travel along and
// the failures that must leave the old file whole.

#include <codecel/codec_still_image.h>

#include <platform/folders.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace basisel;
using namespace codecel;

namespace {

QColor ColorAt(const CDib24& dib, int x, int y)
{
    const COLORREF c = dib.GetPixel(x, y);
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The same picture as a CDib24.
CDib24 ToDib(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    CDib24 dib;
    EXPECT_TRUE(dib.Create(rgb.size()));
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            dib.SetPixel(x, y, uint8_t(c.red()), uint8_t(c.green()), uint8_t(c.blue()));
        }
    return dib;
}

/// Every file below `folder`.
QStringList FilesIn(const QString& folder)
{
    QStringList names;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        names << entry.fileName();
    return names;
}

TEST(CodecStImg, EveryOrientationLoadsAsImageMagickTurnsIt)
{
    const QImage stored = support::QuarterPicture(QSize(64, 48));
    CCodecStImg codec;
    struct Expected
    {
        int16_t rotation;
        bool mirror;
    };
    const Expected table[9] = {{},          {0, false},   {0, true},  {180, false}, {180, true},
                               {270, true}, {270, false}, {90, true}, {90, false}};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString path = support::SavePicture(QString("o%1.jpg").arg(orientation), stored,
                                                  {QString("Orientation#=%1").arg(orientation)});
        const QString oriented = path + ".png";
        ASSERT_EQ(QProcess::execute("convert", {path, "-auto-orient", oriented}), 0);
        const QImage reference(oriented);

        QRTIMGINFO info;
        ASSERT_TRUE(codec.GetImageInfo(path, &info));
        EXPECT_EQ(info.width, 64);
        EXPECT_EQ(info.height, 48);
        EXPECT_EQ(QSize(info.displayWidth, info.displayHeight), reference.size());
        EXPECT_EQ(info.rotation, table[orientation].rotation);
        EXPECT_EQ(info.mirror, table[orientation].mirror);

        const std::unique_ptr<CDib24> upright = codec.LoadImageA(path, true);
        ASSERT_TRUE(upright);
        ASSERT_EQ(upright->GetSize(), reference.size());
        const int w = reference.width(), h = reference.height();
        for (const QPoint p :
             {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4), QPoint(3 * w / 4, 3 * h / 4)})
            EXPECT_TRUE(support::IsNear(ColorAt(*upright, p.x(), p.y()), reference.pixelColor(p), 24))
                << p.x() << p.y();

        const std::unique_ptr<CDib24> asStored = codec.LoadImageA(path, false);
        ASSERT_TRUE(asStored);
        EXPECT_EQ(asStored->GetSize(), QSize(64, 48));
    }
}

TEST(CodecStImg, ThumbnailsFitTheBoxBetweenBlackBands)
{
    CCodecStImg codec;
    const QString path = support::SavePicture("wide.jpg", support::FlatPicture(QSize(640, 480), Qt::white));
    const std::unique_ptr<CDib24> thumbnail = codec.LoadThumbnail(path, QSize(160, 160), true);
    ASSERT_TRUE(thumbnail);
    ASSERT_EQ(thumbnail->GetSize(), QSize(160, 160));
    for (int y : {0, 19, 140, 159})
        EXPECT_EQ(thumbnail->GetPixel(80, y), 0u) << y;
    for (int y : {20, 80, 139})
        EXPECT_TRUE(support::IsNear(ColorAt(*thumbnail, 80, y), Qt::white)) << y;

    // A picture without Exif data is reported as it is stored.
    const QString png = support::SavePicture("plain.png", support::FlatPicture(QSize(30, 20), Qt::blue));
    QRTIMGINFO info;
    ASSERT_TRUE(codec.GetImageInfo(png, &info));
    EXPECT_EQ(QSize(info.displayWidth, info.displayHeight), QSize(30, 20));
    EXPECT_EQ(info.rotation, 0);
    EXPECT_FALSE(info.mirror);
    EXPECT_FALSE(CCodecStImg::IsExif(png));
    // A format without reduced decoding still gives a thumbnail: 30 × 20 fills 48 × 32 exactly.
    const std::unique_ptr<CDib24> small = codec.LoadThumbnail(png, QSize(48, 32), true);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->GetPixel(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(small->GetPixel(47, 31), RGB(0, 0, 255));

    EXPECT_FALSE(codec.LoadThumbnail(path + ".missing.jpg", QSize(16, 16), true));
    EXPECT_FALSE(codec.GetImageInfo(path + ".missing.jpg", &info));
}

TEST(CodecStImg, CroppedPhotoKeepsItsExifDataWhenSavedOverItself)
{
    const QStringList camera = {"Make=Pictavo Optics", "Model=PX-1", "DateTimeOriginal=2024:05:06 07:08:09",
                                "Orientation#=6"};
    for (const bool keepCamera : {true, false}) {
        SCOPED_TRACE(keepCamera);
        const QString path = support::SavePicture(QString("photo%1.jpg").arg(keepCamera),
                                                  support::PhotoLikePicture(QSize(400, 300)), camera);
        ASSERT_TRUE(CCodecStImg::IsExif(path));
        CCodecStImg codec;
        const std::unique_ptr<CDib24> upright = codec.LoadImageA(path, true);
        ASSERT_TRUE(upright);
        ASSERT_EQ(upright->GetSize(), QSize(300, 400));
        CDib24 cropped;
        const Rect part(10, 20, 210, 120);
        ASSERT_TRUE(cropped.Clone(upright.get(), &part));

        CCodecStImg::SetLastErrorCode(0);
        ASSERT_TRUE(CCodecStImg::SaveImage(true, keepCamera, path, path, cropped));
        EXPECT_EQ(QImage(path).size(), QSize(200, 100));
        EXPECT_EQ(support::ExifTag(path, "Orientation#"), "1");
        EXPECT_EQ(support::ExifTag(path, "ExifImageWidth"), "200");
        EXPECT_EQ(support::ExifTag(path, "ExifImageHeight"), "100");
        EXPECT_EQ(support::ExifTag(path, "DateTimeOriginal"), "2024:05:06 07:08:09");
        EXPECT_EQ(support::ExifTag(path, "Make"), keepCamera ? "Pictavo Optics" : "");
        EXPECT_EQ(support::ExifTag(path, "Model"), keepCamera ? "PX-1" : "");
        EXPECT_FALSE(support::ExifTag(path, "ThumbnailLength").isEmpty());
        EXPECT_EQ(FilesIn(QFileInfo(path).absolutePath()).filter(QString("photo%1").arg(keepCamera)).size(), 1);
    }
    EXPECT_TRUE(FilesIn(platform::PrivateTempFolder()).isEmpty());
}

TEST(CodecStImg, SizeSearchFollowsTheSourceSize)
{
    const QString folder =
        QFileInfo(support::SavePicture("seed.png", QImage(1, 1, QImage::Format_RGB32))).absolutePath();
    const CDib24 image = ToDib(support::PhotoLikePicture(QSize(160, 120), 3));
    CCodecStImg codec;
    const auto plainAt = [&](int quality) {
        const QString path = folder + QString("/plain%1.jpg").arg(quality);
        EXPECT_TRUE(codec.SaveImage(path, &image, quality));
        return path;
    };
    const auto sourceOfSize = [&](const char* name, qint64 size) {
        QFile file(folder + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
        return file.fileName();
    };
    const QString at80 = plainAt(80);
    struct Case
    {
        const char* name;
        QString source;
        QString expected; ///< the plain save whose bytes the result must have
    };
    const Case cases[] = {
        {"first try lands in the band", at80, at80},
        {"too small at every quality: 80, 40, 20, 10, 5, 3, 2, 1", sourceOfSize("tiny.bin", 10), plainAt(1)},
        {"too large at every quality: 80, 90, 95, 97, 98, 100, 100, 100", sourceOfSize("huge.bin", 50'000'000),
         plainAt(100)},
        {"a source that is gone: one write at 100", folder + "/gone.jpg", plainAt(100)},
        {"no source: one write at 100", QString(), plainAt(100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = folder + "/target.jpg";
        ASSERT_TRUE(CCodecStImg::SaveImage(false, false, c.source, target, image));
        EXPECT_EQ(Contents(target), Contents(c.expected));
    }
}

TEST(CodecStImg, FailedSavesLeaveTheOldFileWhole)
{
    const QString target = support::SavePicture("old.jpg", support::FlatPicture(QSize(8, 8), Qt::green));
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray before = Contents(target);
    const CDib24 image = ToDib(support::PhotoLikePicture(QSize(200, 150)));
    CCodecStImg codec;

    // Read-only: both forms refuse.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup);
    CCodecStImg::SetLastErrorCode(0);
    EXPECT_FALSE(CCodecStImg::SaveImage(false, false, QString(), target, image));
    EXPECT_EQ(CCodecStImg::GetLastErrorCode(), uint32_t(ERROR_ACCESS_DENIED));
    CCodecStImg::SetLastErrorCode(0);
    EXPECT_FALSE(codec.SaveImage(target, &image, 70));
    EXPECT_EQ(CCodecStImg::GetLastErrorCode(), uint32_t(ERROR_ACCESS_DENIED));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);

    // A disk that fills up: no write can grow a file beyond a few bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &tight);
    CCodecStImg::SetLastErrorCode(0);
    const bool saved = CCodecStImg::SaveImage(false, false, QString(), target, image);
    const bool savedPlain = codec.SaveImage(target, &image, 70);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedPlain);
    EXPECT_NE(CCodecStImg::GetLastErrorCode(), 0u);

    EXPECT_EQ(Contents(target), before);
    for (const QString& name : FilesIn(folder))
        EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
    EXPECT_TRUE(FilesIn(platform::PrivateTempFolder()).isEmpty());
}

TEST(CodecStImg, AFailingExifWriterReportsItsCode)
{
    // A source whose metadata cannot be copied into a target of another format.
    const QString source =
        support::SavePicture("exif.jpg", support::PhotoLikePicture(QSize(64, 48)), {"Make=Pictavo Optics"});
    const QString target = QFileInfo(source).absolutePath() + "/out.png";
    const CDib24 image = ToDib(support::PhotoLikePicture(QSize(64, 48)));
    support::DialogScript script;
    script.answer();
    EXPECT_FALSE(CCodecStImg::AdjustJpegFileSize(type_jpg_file, source, target, image.CreateHDIB(), image));
    EXPECT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    EXPECT_EQ(script.messages(), QStringList{"save error code 3"});
    EXPECT_FALSE(QFile::exists(target));
}

} // namespace
