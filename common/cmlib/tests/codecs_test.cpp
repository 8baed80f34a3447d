#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <random>
#include <thread>

namespace {

/// A JPEG file with an orientation, GPS data, a maker note and an embedded thumbnail that has bars above and below,
/// as cameras make them.
QString CameraFile(const QString& name, QSize size, int orientation)
{
    QImage thumbnail(160, 120, QImage::Format_RGB32);
    thumbnail.fill(Qt::black);
    const int rows = 160 * size.height() / size.width();
    const QImage scaled = support::QuarterPicture(size).scaled(160, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < 160; ++x)
            thumbnail.setPixel(x, (120 - rows) / 2 + y, scaled.pixel(x, y));
    const QString thumb = support::TestPath(name + ".thumb.jpg");
    thumbnail.save(thumb, "JPEG", 95);
    const QString path = support::SavePicture(
        name, support::QuarterPicture(size),
        {QStringLiteral("Orientation#=%1").arg(orientation), "Make=Tessavo", "Model=DV-1",
         "DateTimeOriginal=2024:05:06 07:08:09", "GPSLatitude=35.5", "GPSLatitudeRef=N", "GPSLongitude=139.25",
         "GPSLongitudeRef=E", "ExposureTime=1/250", "FNumber=2.8", "ISO=200", "ThumbnailImage<=" + thumb});
    // exiftool writes no maker note of its own.
    ExifInfo exif;
    exif.makerNote = QByteArray("Tessavo notes\0\1\2", 16);
    const PictureInfoList note{{kInfoExif, exif}};
    EXPECT_EQ(CCMDIB().AppendExif(path, path, &note), S_OK);
    return path;
}

/// The size that ImageMagick reads from a file, as "WxH".
QString MagickSize(const QString& path)
{
    QProcess identify;
    identify.start("identify", {"-format", "%wx%h", path});
    identify.waitForFinished(60000);
    return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(Codecs, JpegLoadsDescribesAndTurns)
{
    const QString path = CameraFile("camera.jpg", QSize(600, 400), 6);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(path, kLoadMain), S_OK);
    EXPECT_EQ(picture.GetDimensions(), QSize(600, 400));
    EXPECT_TRUE(support::IsNear(
        QColor(picture.GetPixel(10, 10) & 0xFF, picture.GetPixel(10, 10) >> 8 & 0xFF, picture.GetPixel(10, 10) >> 16),
        Qt::red));

    BITMAPINFOHEADER header;
    QString description;
    ASSERT_EQ(picture.GetInfo(path, &header, description), S_OK);
    EXPECT_EQ(header.biWidth, 600);
    EXPECT_EQ(header.biHeight, 400);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(description, "JPEG");
    bool isExif = false;
    EXPECT_EQ(picture.IsExif(path, &isExif), S_OK);
    EXPECT_TRUE(isExif);
    EXPECT_EQ(picture.GetOrientationInfo(path), 6);
    time_t shot = 0;
    int source = 0;
    EXPECT_EQ(picture.GetTime(path, &shot, nullptr, nullptr, &source), S_OK);
    EXPECT_EQ(source, kTimeFromPicture);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(shot).toString("yyyy:MM:dd HH:mm:ss"), "2024:05:06 07:08:09");

    // The embedded picture: bars trimmed to the 3:2 shape, turned upright, fitted to the height.
    CCMDIB thumbnail;
    ASSERT_EQ(thumbnail.Load(path, kLoadEmbedded), S_OK);
    EXPECT_EQ(thumbnail.GetDimensions(), QSize(160, 120));
    ASSERT_EQ(thumbnail.LoadEx(path, QSize(160, 120), kThumbFitHeight), S_OK);
    EXPECT_EQ(thumbnail.GetHeight(), 120);
    EXPECT_EQ(thumbnail.GetWidth(), 120 * 106 / 160);
    const auto isBlack = [](COLORREF c) { return RedOf(c) < 40 && GreenOf(c) < 40 && BlueOf(c) < 40; };
    EXPECT_FALSE(isBlack(thumbnail.GetPixel(0, 0)));
    EXPECT_FALSE(isBlack(thumbnail.GetPixel(thumbnail.GetWidth() - 1, 119)));
    // Orientation 6: the top left of the stored picture (red) comes to the top right.
    const COLORREF topRight = thumbnail.GetPixel(thumbnail.GetWidth() - 5, 5);
    EXPECT_GT(RedOf(topRight), 200);
    EXPECT_LT(GreenOf(topRight), 60);

    // Without the embedded picture the main one is decoded smaller, as a thumbnail needs it.
    CCMDIB plainThumb;
    const QString plain = support::SavePicture("plain.jpg", support::QuarterPicture(QSize(1600, 1200)));
    ASSERT_EQ(plainThumb.LoadEx(plain, QSize(160, 120), kThumbFit), S_OK);
    EXPECT_EQ(plainThumb.GetDimensions(), QSize(160, 120));
    EXPECT_EQ(plainThumb.GetOrientationInfo(plain), 0);
}

TEST(Codecs, ExifAnswersFollowTheFileWhenItChanges)
{
    // One look at a file answers every question about its Exif data, but only for as long as it stays the same.
    const QString first = CameraFile("changing.jpg", QSize(600, 400), 6);
    const QString other = CameraFile("other.jpg", QSize(400, 600), 3);
    CCMDIB picture;
    EXPECT_EQ(picture.GetOrientationInfo(first), 6);
    EXPECT_EQ(picture.GetOrientationInfo(other), 3);
    CameraFile("changing.jpg", QSize(600, 400), 8);
    EXPECT_EQ(picture.GetOrientationInfo(first), 8);
    bool isExif = false;
    EXPECT_EQ(picture.IsExif(first, &isExif), S_OK);
    EXPECT_TRUE(isExif);
    ASSERT_EQ(picture.Load(first, kLoadEmbedded), S_OK);
    EXPECT_EQ(picture.GetDimensions(), QSize(160, 120));

    // Metadata beyond the first pages of the file is read whole.
    const QString large = support::SavePicture(
        "large-metadata.jpg", support::QuarterPicture(QSize(64, 48)),
        {"Orientation#=8", "ImageDescription=" + QString(60000, u'd'), "Artist=" + QString(60000, u'a')});
    EXPECT_EQ(picture.GetOrientationInfo(large), 8);
}

TEST(Codecs, SavingKeepsExifAndEveryFormatReadsBack)
{
    const QString path = CameraFile("source.jpg", QSize(300, 200), 1);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(path, kLoadMain), S_OK);
    ASSERT_EQ(picture.ResizeFilter(QSize(150, 100), nullptr, kScaleStretch), S_OK);

    const QString resized = support::TestPath("resized.jpg");
    ASSERT_EQ(picture.ReplaceExifImage(resized, path, 90, kKeepOrientation), S_OK);
    EXPECT_EQ(support::ExifTag(resized, "Make"), "Tessavo");
    EXPECT_EQ(support::ExifTag(resized, "GPSLatitude#"), support::ExifTag(path, "GPSLatitude#"));
    EXPECT_TRUE(support::ExifTag(resized, "Warning").contains("MakerNotes"));
    PictureInfoList records;
    ASSERT_EQ(picture.GetInfo(resized, &records, kInfoExif), S_OK);
    ASSERT_TRUE(records.front().as<ExifInfo>()->makerNote.has_value());
    EXPECT_TRUE(records.front().as<ExifInfo>()->makerNote->startsWith("Tessavo notes"));
    EXPECT_EQ(support::ExifTag(resized, "ExifImageWidth"), "150");
    EXPECT_EQ(support::ExifTag(resized, "ImageWidth"), "150");
    EXPECT_EQ(support::ExifTag(resized, "ThumbnailLength").isEmpty(), false);

    // Exif data carries over into TIFF and back.
    const QString tiff = support::TestPath("resized.tif");
    ASSERT_EQ(picture.ReplaceExifImage(tiff, resized, 90, kKeepOrientation), S_OK);
    EXPECT_EQ(support::ExifTag(tiff, "Make"), "Tessavo");
    CCMDIB fromTiff;
    ASSERT_EQ(fromTiff.Load(tiff, kLoadMain), S_OK);
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 150; x += 7)
            ASSERT_EQ(fromTiff.GetPixel(x, y), picture.GetPixel(x, y));

    for (const char* name : {"out.png", "out.bmp", "out.tiff", "out.jpg"}) {
        const QString written = support::TestPath(name);
        ASSERT_EQ(picture.Save(written, kSaveDefault, 95, nullptr), S_OK) << name;
        EXPECT_EQ(MagickSize(written), "150x100") << name;
        CCMDIB back;
        ASSERT_EQ(back.Load(written, kLoadMain), S_OK) << name;
        if (QByteArray(name) != "out.jpg") {
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 150; ++x)
                    ASSERT_EQ(back.GetPixel(x, y), picture.GetPixel(x, y)) << name;
        }
    }

    // A DV camera's picture: 4:2:2 with an Exif header and a 160 x 120 thumbnail.
    const QString dv = support::TestPath("dv.jpg");
    ASSERT_EQ(picture.Save(dv, kSaveForDvCamera, 90, nullptr), S_OK);
    EXPECT_EQ(support::ExifTag(dv, "ExifVersion"), "0210");
    EXPECT_EQ(support::ExifTag(dv, "YCbCrSubSampling#"), "2 1");
    CCMDIB embedded;
    ASSERT_EQ(embedded.Load(dv, kLoadEmbedded), S_OK);
    EXPECT_EQ(embedded.GetDimensions(), QSize(160, 120));
}

TEST(Codecs, AppendExifKeepsThePicture)
{
    const QString path = CameraFile("turn.jpg", QSize(320, 240), 6);
    TiffInfo main;
    main.orientation = 3;
    const PictureInfoList records{{kInfoMainIfd, main}};
    const QString turned = support::TestPath("turned.jpg");
    CCMDIB picture;
    ASSERT_EQ(picture.AppendExif(turned, path, &records), S_OK);
    EXPECT_EQ(support::ExifTag(turned, "Orientation#"), "3");
    EXPECT_EQ(support::ExifTag(turned, "Make"), "Tessavo");
    CCMDIB before, after;
    ASSERT_EQ(before.Load(path, kLoadMain), S_OK);
    ASSERT_EQ(after.Load(turned, kLoadMain), S_OK);
    EXPECT_EQ(before.RemapToGlobalMemoryAddress(), after.RemapToGlobalMemoryAddress());

    // In place, too.
    main.orientation = 8;
    const PictureInfoList again{{kInfoMainIfd, main}};
    ASSERT_EQ(picture.AppendExif(turned, turned, &again), S_OK);
    EXPECT_EQ(picture.GetOrientationInfo(turned), 8);
}

TEST(Codecs, InformationRecordsAgreeWithTheFile)
{
    const QString path = CameraFile("info.jpg", QSize(600, 400), 6);
    CCMDIB picture;
    PictureInfoList records;
    int count = 0;
    ASSERT_EQ(picture.GetInfo(path, &records, kInfoAllStill, &count), S_OK);
    EXPECT_EQ(count, int(records.size()));
    const ImageFormatInfo* main = FindInfo<ImageFormatInfo>(records, kInfoMainImage);
    const ImageFormatInfo* thumb = FindInfo<ImageFormatInfo>(records, kInfoThumbnail);
    const TiffInfo* ifd0 = FindInfo<TiffInfo>(records, kInfoMainIfd);
    const ExifInfo* exif = FindInfo<ExifInfo>(records, kInfoExif);
    const GpsInfo* gps = FindInfo<GpsInfo>(records, kInfoGps);
    ASSERT_TRUE(main && thumb && ifd0 && exif && gps);
    EXPECT_EQ(main->width, 600);
    EXPECT_EQ(thumb->width, 160);
    EXPECT_EQ(thumb->height, 120);
    EXPECT_EQ(ifd0->orientation, std::optional<uint16_t>(6));
    EXPECT_EQ(ifd0->make, std::optional<QString>("Tessavo"));
    EXPECT_EQ(exif->exposureTime, std::optional<ExifRational>({1, 250}));
    EXPECT_EQ(exif->isoSpeedRatings, std::optional(std::vector<uint16_t>{200}));
    EXPECT_EQ(exif->dateTimeOriginal, std::optional<QString>("2024:05:06 07:08:09"));
    ASSERT_TRUE(exif->makerNote.has_value());
    EXPECT_TRUE(exif->makerNote->startsWith("Tessavo notes"));
    EXPECT_EQ(gps->latitudeRef, std::optional<QString>("N"));
    ASSERT_TRUE(gps->latitude.has_value());
    EXPECT_EQ(double((*gps->latitude)[0].numerator) / (*gps->latitude)[0].denominator, 35.0);
    EXPECT_EQ(double((*gps->latitude)[1].numerator) / (*gps->latitude)[1].denominator, 30.0);

    tagPICTINFO one;
    ASSERT_EQ(picture.GetInfo(path, &one, kInfoGps), S_OK);
    EXPECT_EQ(one.kind, kInfoGps);
    EXPECT_EQ(CCMDIB::DeletePCINFO(&one), S_OK);
    tagPICTINFO other{0x4, {}};
    EXPECT_EQ(CCMDIB::DeletePCINFO(&other), E_FAIL);
    EXPECT_EQ(CCMDIB::DeleteInfo(&records), S_OK);
}

TEST(Codecs, DamagedFilesNeverCrash)
{
    CCMDIB source = CCMDIB::FromImage(support::PhotoLikePicture(QSize(64, 48)));
    std::mt19937 random(11);
    for (const char* name : {"cut.jpg", "cut.tif", "cut.png", "cut.bmp"}) {
        const QString good = support::TestPath(QString("good-") + name);
        ASSERT_EQ(source.Save(good, kSaveForDvCamera, 80, nullptr), S_OK);
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (int round = 0; round < 60; ++round) {
            QByteArray damaged = round % 3 == 0 ? bytes.left(int(random() % bytes.size())) : bytes;
            for (int i = 0; i < round % 5 && !damaged.isEmpty(); ++i)
                damaged[int(random() % damaged.size())] = char(random());
            const QString path = support::WriteFile(QString("%1-%2").arg(round).arg(name), damaged);
            CCMDIB picture;
            const HRESULT hr = picture.Load(path, kLoadMain);
            if (SUCCEEDED(hr)) {
                EXPECT_FALSE(picture.IsEmpty());
            }
            picture.LoadEx(path, QSize(80, 60), kThumbFit);
            PictureInfoList records;
            picture.GetInfo(path, &records, kInfoAllStill);
        }
    }
}

TEST(Codecs, HugeClaimsAreRefused)
{
    // A JPEG frame header claiming 60000 x 60000 pixels.
    const QByteArray bytes = QByteArray::fromHex("FFD8FFC0001108EA60EA6003011100021101031101FFD9");
    const QString path = support::WriteFile("huge.jpg", bytes);
    CCMDIB picture;
    EXPECT_EQ(picture.Load(path, kLoadMain), E_OUTOFMEMORY);
}

namespace {

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

void PutBig32(QByteArray& bytes, qsizetype at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

void PutLittle(QByteArray& bytes, qsizetype at, uint32_t value, int length)
{
    for (int i = 0; i < length; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

QByteArray Saved(const QString& name, QSize size)
{
    const QString path = support::TestPath(name);
    EXPECT_EQ(CCMDIB::FromImage(support::PhotoLikePicture(size)).Save(path, kSavePlain, 80, nullptr), S_OK);
    return support::ReadFile(path);
}

/// The peak of the process's resident memory, in megabytes.
int64_t PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong() / 1024;
    }
    return 0;
}

} // namespace

TEST(Codecs, FilesWhoseDataCannotCoverTheirClaimAreRefusedBeforeAllocation)
{
    // Small real files whose headers are made to claim far more than their data can hold.
    QByteArray jpeg = Saved("real.jpg", QSize(16, 16));
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    PutBig32(jpeg, frame + 5, 20000u << 16 | 20000u);

    QByteArray png = Saved("real.png", QSize(16, 16));
    PutBig32(png, 16, 20000);
    PutBig32(png, 20, 20000);
    PutBig32(png, 29, Crc32(png.mid(12, 17)));

    QByteArray bmp = Saved("real.bmp", QSize(4, 4)).leftJustified(80, '\0', true);
    PutLittle(bmp, 18, 28935, 4);
    PutLittle(bmp, 22, 2089, 4);

    // 8-bit run-length data: runs of 255 pixels, 20,000 by 20,000 claimed.
    QByteArray rle = Saved("palette.bmp", QSize(4, 4)).left(54);
    PutLittle(rle, 10, 54 + 1024, 4);
    PutLittle(rle, 18, 20000, 4);
    PutLittle(rle, 22, 20000, 4);
    PutLittle(rle, 28, 8, 2);
    PutLittle(rle, 30, 1, 4);
    PutLittle(rle, 34, 0, 4);
    PutLittle(rle, 46, 0, 4);
    rle += QByteArray(1024, '\x40');
    for (int i = 0; i < 500; ++i)
        rle += QByteArray("\xFF\x01", 2);

    // A TIFF whose only strip lies beyond its end.
    QByteArray tiff = Saved("real.tif", QSize(16, 16));
    const qsizetype tag = tiff.indexOf(QByteArray("\x11\x01\x04\x00\x01\x00\x00\x00", 8));
    ASSERT_GT(tag, 0) << "the strip offsets of a one-strip file";
    PutLittle(tiff, tag + 8, 0x7FFFFF00u, 4);

    const int64_t before = PeakMegabytes();
    for (const auto& [name, bytes] :
         {std::pair{"bomb.jpg", jpeg}, std::pair{"bomb.png", png}, std::pair{"bomb.bmp", bmp},
          std::pair{"rle.bmp", rle}, std::pair{"strip.tif", tiff}}) {
        SCOPED_TRACE(name);
        const QString path = support::WriteFile(name, bytes);
        CCMDIB picture;
        EXPECT_TRUE(FAILED(picture.Load(path, kLoadMain)));
        EXPECT_TRUE(FAILED(picture.LoadEx(path, QSize(160, 120), kThumbFit)));
        EXPECT_TRUE(picture.IsEmpty());
        // Qt has no TIFF reader here; the others are checked before Qt reads them.
        QImageReader reader(path);
        if (!QString(name).endsWith(".tif")) {
            EXPECT_FALSE(CMTLMayReadImage(reader));
        }
    }
    EXPECT_LT(PeakMegabytes() - before, 64);
    EXPECT_GT(QImageReader::allocationLimit(), 0) << "Qt's limit stays on";

    // A file that is merely cut short still shows the rows it holds, as do the unchanged originals.
    for (const QString name : {"whole.jpg", "whole.png"}) {
        const QByteArray real = Saved(name, QSize(256, 256));
        const QImage original = support::PhotoLikePicture(QSize(256, 256));
        for (const QByteArray& bytes : {real, real.left(real.size() * 2 / 3)}) {
            SCOPED_TRACE(name.toStdString() + " of " + std::to_string(bytes.size()) + " bytes");
            const QString path = support::WriteFile("shown-" + name, bytes);
            CCMDIB picture;
            ASSERT_EQ(picture.Load(path, kLoadMain), S_OK);
            EXPECT_EQ(picture.GetDimensions(), QSize(256, 256));
            EXPECT_TRUE(support::IsNear(picture.ToImage().pixelColor(10, 10), original.pixelColor(10, 10), 24));
            QImageReader reader(path);
            EXPECT_TRUE(CMTLMayReadImage(reader));
        }
    }
}

TEST(Codecs, OnlyPicturesReachTheExifReader)
{
    // An ISO media and a QuickTime file named as photos: neither is read as anything but a file of unknown kind.
    QByteArray iso = QByteArray::fromHex("00000018667479706973 6f6d0000020069736f6d69736f32");
    iso += QByteArray::fromHex("0000002C6D6F6F760000002475647461000000 1C6D657461").leftJustified(60, '\0');
    QByteArray quicktime = QByteArray::fromHex("000000146674797071742020000000007174202000000010 6D6F6F76");
    quicktime += QByteArray(64, '\xFF');
    for (const auto& [name, bytes] : {std::pair{"movie.jpg", iso}, std::pair{"clip.jpg", quicktime}}) {
        SCOPED_TRACE(name);
        const QString path = support::WriteFile(name, bytes);
        CCMDIB picture;
        bool isExif = true;
        picture.IsExif(path, &isExif);
        EXPECT_FALSE(isExif);
        PictureInfoList records;
        picture.GetInfo(path, &records, kInfoAllStill);
        EXPECT_TRUE(FAILED(picture.Load(path, kLoadMain)));
        CCMDIB::DeleteInfo(&records);
    }
}

TEST(Codecs, ThreadsDecodeSideBySide)
{
    QStringList paths;
    for (int i = 0; i < 8; ++i)
        paths << support::SavePicture(QString("many/%1.jpg").arg(i), support::PhotoLikePicture(QSize(800, 600), i));
    std::vector<std::jthread> threads;
    std::atomic<int> good = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 3; ++round) {
                for (const QString& path : paths) {
                    CCMDIB picture;
                    if (picture.LoadEx(path, QSize(160, 120), (t + round) % 2 ? kThumbFit : kThumbUntouched) == S_OK)
                        ++good;
                }
            }
        });
    }
    threads.clear();
    EXPECT_EQ(good, 4 * 3 * 8);
}

TEST(Codecs, PluginListAndExtensions)
{
    CCMDIB picture;
    QStringList extensions;
    picture.GetAllAvailableExtentions(extensions);
    for (const char* extension : {"bmp", "dib", "jpg", "jpeg", "jpe", "tif", "tiff", "png"})
        EXPECT_TRUE(extensions.contains(extension)) << extension;
    EXPECT_TRUE(picture.IsSupported("/nowhere/NEW.JPG"));
    EXPECT_FALSE(picture.IsSupported("/nowhere/new.gif"));
    EXPECT_EQ(picture.Load("/nowhere/new.gif", kLoadMain), E_NOT_SUPPORTED);

    // An uncompressed BMP is the picture class's own; a run-length one is not.
    CCMDIB indexed;
    ASSERT_EQ(indexed.Create(QSize(4, 4), 8), S_OK);
    const QString plain = support::TestPath("plain.BMP");
    ASSERT_TRUE(indexed.Save(plain));
    ASSERT_TRUE(indexed.Compress(true));
    const QString packed = support::TestPath("packed.BMP");
    ASSERT_TRUE(indexed.Save(packed));
    struct Probe : CCMDIB
    {
        using CCMDIB::IsLocalSupported;
    } probe;
    EXPECT_TRUE(probe.IsLocalSupported(plain));
    EXPECT_FALSE(probe.IsLocalSupported(packed));
}

TEST(Codecs, DrawImageDrawsTheDecodedPartOfAFile)
{
    // Left half red, right half blue: the right half is drawn over the whole canvas.
    QImage halves(64, 32, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    for (const char* name : {"halves.jpg", "halves.png"}) {
        const QString path = support::SavePicture(QString::fromLatin1(name), halves);
        QImage canvas(16, 16, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        CCMDIB picture;
        {
            QPainter painter(&canvas);
            ASSERT_EQ(picture.DrawImage(path, &painter, Rect{36, 4, 60, 28}, Rect{0, 0, 16, 16}), S_OK) << name;
        }
        EXPECT_EQ(support::CountPixelsNear(canvas, QColor(0, 0, 255), 40), 16 * 16) << name;
    }
    CCMDIB picture;
    QImage canvas(4, 4, QImage::Format_RGB32);
    QPainter painter(&canvas);
    EXPECT_EQ(picture.DrawImage(support::WriteFile("notes.txt", "notes"), &painter, Rect{0, 0, 4, 4}, Rect{0, 0, 4, 4}),
              E_FAIL);
}

TEST(CodecsAbsent, NothingLoadsWithoutPlugins)
{
    // Plug-ins that an earlier case loaded stay loaded, so the case runs where none has been.
    if (support::RunInOwnProcess())
        return;
    support::UseProgramFolder(support::MakeProgramFolder({}, {"*.kxc", "*.kxd", "*.vcp"}));
    const QString path = support::SavePicture("alone.jpg", support::QuarterPicture(QSize(40, 30)));
    CCMDIB picture;
    EXPECT_EQ(picture.Load(path, kLoadMain), E_NOT_SUPPORTED);
    EXPECT_EQ(picture.GetNumOfPlugin(), 1);
    QStringList extensions;
    picture.GetAllAvailableExtentions(extensions);
    EXPECT_EQ(extensions, QStringList({"bmp", "dib"}));
    bool isExif = true;
    EXPECT_EQ(picture.IsExif(path, &isExif), E_FAIL);
    EXPECT_EQ(picture.IsExif(path, &isExif), S_OK);
    EXPECT_FALSE(isExif);
}

TEST(CodecsLoading, APhotoLoadsWithoutThePlugInsAfterItsOwn)
{
    // A video plug-in that would take a minute to load unless told to go on; only the listing of every plug-in needs
    // it.
    if (support::RunInOwnProcess())
        return;
    const QString folder = support::MakeProgramFolder({});
    ASSERT_TRUE(QFile::copy(support::TestOnlyFile("libslow_module.so"), folder + "/zzslow.vcp"));
    support::UseProgramFolder(folder);
    const QString gate = support::TestPath("gate");
    ASSERT_TRUE(QDir().mkpath(gate));
    qputenv("PICTAVO_SLOW_MODULE_GATE", QFile::encodeName(gate));
    const QString path = support::SavePicture("photo.jpg", support::QuarterPicture(QSize(40, 30)));
    CCMDIB::LoadCodecsAhead();
    auto decoded = std::async(std::launch::async, [&] {
        CCMDIB picture;
        BITMAPINFOHEADER header{};
        QString description;
        bool isExif = true;
        return SUCCEEDED(picture.GetInfo(path, &header, description)) && SUCCEEDED(picture.IsExif(path, &isExif)) &&
               picture.Load(path, kLoadMain) == S_OK && picture.GetDimensions() == QSize(40, 30);
    });
    const bool answered = decoded.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    const bool slowBegun = QFileInfo::exists(gate + "/loading");
    support::WriteFile(QStringLiteral("gate/go"), "");
    EXPECT_TRUE(answered) << "the photo waited for a plug-in after its own";
    EXPECT_FALSE(slowBegun);
    EXPECT_TRUE(decoded.get());

    // Listing every plug-in loads the rest, the slow one too.
    CCMDIB picture;
    QStringList extensions;
    picture.GetAllAvailableExtentions(extensions);
    EXPECT_TRUE(QFileInfo::exists(gate + "/loading"));
    for (const char* extension : {"jpg", "tif", "png"})
        EXPECT_TRUE(extensions.contains(extension)) << extension;
    qunsetenv("PICTAVO_SLOW_MODULE_GATE");
}

TEST(CodecsLoading, APhotoLeavesTheTiffLibraryOutAndATiffPictureBringsItIn)
{
    // libtiff stays out of a process that has only met photos; the first TIFF picture loads it.
    if (support::RunInOwnProcess())
        return;
    const QString photo = support::SavePicture("photo.jpg", support::QuarterPicture(QSize(40, 30)));
    CCMDIB picture;
    ASSERT_EQ(picture.Load(photo, kLoadMain), S_OK);
    bool isExif = true;
    EXPECT_EQ(picture.IsExif(photo, &isExif), S_OK);
    EXPECT_TRUE(support::IsMapped("/framelode.kxc"));
    EXPECT_FALSE(support::IsMapped("/libtiff.so"));

    const QString tiff = support::TestPath("photo.tif");
    ASSERT_EQ(picture.Save(tiff, kSavePlain, 80, nullptr), S_OK);
    EXPECT_TRUE(support::IsMapped("/libtiff.so"));
    CCMDIB read;
    ASSERT_EQ(read.Load(tiff, kLoadMain), S_OK);
    ASSERT_EQ(QSize(read.GetWidth(), read.GetHeight()), QSize(40, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(read.GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
}

TEST(Codecs, JpegVariantsDecodeToTheirColours)
{
    const QString base = support::SavePicture("variants/base.png", support::QuarterPicture(QSize(64, 48)));
    struct Case
    {
        const char* name;
        QStringList options;
        QColor topLeft;
    };
    for (const Case& c : {Case{"grey.jpg", {"-colorspace", "Gray"}, QColor(54, 54, 54)},
                          Case{"progressive.jpg", {"-interlace", "Plane"}, Qt::red},
                          Case{"cmyk.jpg", {"-colorspace", "CMYK"}, Qt::red}}) {
        const QString path = support::TestPath(QString("variants/") + c.name);
        QProcess convert;
        convert.start("convert", QStringList{base} + c.options + QStringList{"-quality", "95", path});
        ASSERT_TRUE(convert.waitForFinished(60000));
        CCMDIB picture;
        ASSERT_EQ(picture.Load(path, kLoadMain), S_OK) << c.name;
        ASSERT_EQ(picture.GetDimensions(), QSize(64, 48));
        const COLORREF pixel = picture.GetPixel(8, 8);
        EXPECT_TRUE(support::IsNear(QColor(RedOf(pixel), GreenOf(pixel), BlueOf(pixel)), c.topLeft, 40))
            << c.name << " " << std::hex << pixel;
        BITMAPINFOHEADER header;
        QString description;
        ASSERT_EQ(picture.GetInfo(path, &header, description), S_OK);
        EXPECT_EQ(description, QByteArray(c.name) == "progressive.jpg" ? "Progressive JPEG" : "JPEG");
    }
}
