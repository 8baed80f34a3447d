#include <cmlib/dib.h>
#include <cmlib/profile.h>
#include <cmlibex/image_tools.h>
#include <support/home.h>
#include <support/orientations.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTransform>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

/// How many image directories a TIFF file chains from its header; -1 when a link leads outside the file.
int TiffDirectories(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const bool little = bytes.startsWith("II");
    const auto number = [&](qsizetype at, int size) -> int64_t {
        if (at < 0 || at + size > bytes.size())
            return -1;
        int64_t value = 0;
        for (int i = 0; i < size; ++i)
            value |= int64_t(uint8_t(bytes[at + (little ? i : size - 1 - i)])) << (8 * i);
        return value;
    };
    int count = 0;
    for (int64_t at = number(4, 4); at != 0 && count < 16; ++count) {
        const int64_t entries = number(at, 2);
        if (at < 0 || entries < 0)
            return -1;
        at = number(at + 2 + entries * 12, 4);
    }
    return count;
}

QByteArray Decoded(const QString& path)
{
    QProcess djpeg;
    djpeg.start("djpeg", {"-bmp", path});
    djpeg.waitForFinished(60000);
    return djpeg.readAllStandardOutput();
}

QString Tagged(const QString& name, QSize size, int orientation)
{
    return support::SavePicture(name, support::PhotoLikePicture(size, 3),
                                {QStringLiteral("Orientation#=%1").arg(orientation), "Make=Tessavo", "Model=Q1",
                                 "GPSLatitude=35.5", "GPSLatitudeRef=N", "DateTimeOriginal=2023:01:02 03:04:05",
                                 "Artist=Someone"});
}

} // namespace

TEST(ImageTools, RotationByTagKeepsThePixels)
{
    const QString six = Tagged("six.jpg", QSize(320, 240), 6);
    const QByteArray before = Decoded(six);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(CMTLxRotation(six, six, 90, kRotateByTag), S_OK);
    EXPECT_EQ(support::ExifTag(six, "Orientation#"), "3");
    EXPECT_EQ(Decoded(six), before);

    const QString eight = Tagged("eight.jpg", QSize(64, 48), 8);
    const QString upright = support::TestPath("upright.jpg");
    ASSERT_EQ(CMTLxRotation(eight, upright, 90, kRotateByTag), S_OK);
    EXPECT_EQ(support::ExifTag(upright, "Orientation#"), "1");
    EXPECT_EQ(support::ExifTag(eight, "Orientation#"), "8");

    // Without the flag the pixels turn.
    const QString plain = support::SavePicture("plain.png", support::QuarterPicture(QSize(40, 20)));
    const QString turned = support::TestPath("turned.png");
    ASSERT_EQ(CMTLxRotation(plain, turned, 90, 0), S_OK);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(turned, kLoadMain), S_OK);
    EXPECT_EQ(picture.GetDimensions(), QSize(20, 40));
    EXPECT_EQ(picture.GetPixel(19, 0), RGB(255, 0, 0));

    // A read-only file that may not be overwritten is skipped.
    ASSERT_TRUE(QFile::setPermissions(plain, QFile::ReadOwner));
    const QByteArray kept = support::ReadFile(plain);
    EXPECT_EQ(CMTLxRotation(plain, plain, 90, 0), S_OK);
    EXPECT_EQ(support::ReadFile(plain), kept);
}

TEST(ImageTools, ResizeKeepsEveryTag)
{
    const QString source = Tagged("big.jpg", QSize(400, 300), 1);
    const QString small = support::TestPath("small.jpg");
    ASSERT_EQ(CMTLxResize(source, small, QSize(200, 150), 90, 0), S_OK);
    EXPECT_EQ(Output("identify", {"-format", "%wx%h", small}), "200x150");
    EXPECT_EQ(support::ExifTag(small, "ExifImageWidth"), "200");
    EXPECT_EQ(support::ExifTag(small, "ExifImageHeight"), "150");
    for (const char* tag : {"Make", "Model", "GPSLatitude#", "DateTimeOriginal", "Artist"})
        EXPECT_EQ(support::ExifTag(small, tag), support::ExifTag(source, tag)) << tag;

    CMWriteProfileInt("Tool1\\Scalora", "ResizeMode", 1);
    CMWriteProfileInt("Tool1\\Scalora", "Width", 640);
    CMWriteProfileInt("Tool1\\Scalora", "Height", 480);
    const QString tall = support::SavePicture("tall.png", support::QuarterPicture(QSize(1200, 1600)));
    QString name;
    QSize size;
    uint64_t bytes = 0;
    ASSERT_EQ(CMTLxResizeEx(tall, &name, &size, &bytes), S_OK);
    EXPECT_EQ(size, QSize(640, 853));
    EXPECT_NE(name, tall);
    EXPECT_EQ(bytes, uint64_t(QFileInfo(name).size()));
    EXPECT_EQ(Output("identify", {"-format", "%wx%h", name}), "640x853");
}

TEST(ImageTools, FormatConversionWritesEveryFormat)
{
    const QString source = support::SavePicture("conv/source.jpg", support::QuarterPicture(QSize(64, 48)),
                                                {"Orientation#=6", "DateTimeOriginal=2022:02:03 04:05:06"});
    CCMDIB upright;
    ASSERT_EQ(upright.Load(source, kLoadMain), S_OK);
    ASSERT_EQ(upright.RotationFilter(90), S_OK);
    for (int format = 1; format <= 6; ++format) {
        CMWriteProfileInt("Tool1\\Morphane", "Format", format);
        QString name;
        ASSERT_EQ(CMTLxFormatEx(source, &name), S_OK) << format;
        if (format == 2 || format == 3) {
            EXPECT_FALSE(QFileInfo::exists(name)) << "a JPEG source is already in the format";
            continue;
        }
        ASSERT_TRUE(QFileInfo::exists(name)) << format;
        EXPECT_EQ(Output("identify", {"-format", "%wx%h", name}), "48x64") << format;
        CCMDIB written;
        ASSERT_EQ(written.Load(name, kLoadMain), S_OK);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(written.GetPixel(x, y), upright.GetPixel(x, y)) << format;
        if (format == 4 || format == 5) {
            // One page: the Exif thumbnail's directory would be read as a second one, without a size.
            EXPECT_EQ(TiffDirectories(name), 1) << format;
        }
        if (format == 5) {
            EXPECT_EQ(support::ExifTag(name, "DateTimeOriginal"), "2022:02:03 04:05:06");
        }
        QFile::remove(name);
    }
    const QString png = support::SavePicture("conv/other.png", support::QuarterPicture(QSize(30, 20)));
    for (const int format : {2, 3}) {
        CMWriteProfileInt("Tool1\\Morphane", "Format", format);
        QString name;
        ASSERT_EQ(CMTLxFormatEx(png, &name), S_OK);
        EXPECT_EQ(Output("identify", {"-format", "%m %wx%h", name}), "JPEG 30x20");
        if (format == 3) {
            EXPECT_EQ(support::ExifTag(name, "ExifVersion"), "0210");
        }
        QFile::remove(name);
    }
    CMWriteProfileInt("Tool1\\Morphane", "Format", 7);
    EXPECT_EQ(CMTLxFormatEx(png, nullptr), E_FAIL);
}

TEST(ImageTools, NewExifHeader)
{
    CCMDIB picture = CCMDIB::FromImage(support::PhotoLikePicture(QSize(320, 200)));
    const QString path = support::TestPath("new.jpg");
    std::tm shot{};
    shot.tm_year = 2020 - 1900;
    shot.tm_mon = 6;
    shot.tm_mday = 14;
    shot.tm_hour = 9;
    ASSERT_EQ(CMTLxCreateExif(&picture, path, 90, &shot), S_OK);
    EXPECT_EQ(support::ExifTag(path, "Make"), "Tessavo");
    EXPECT_EQ(support::ExifTag(path, "ExifVersion"), "0210");
    EXPECT_EQ(support::ExifTag(path, "DateTimeOriginal"), "2020:07:14 09:00:00");
    EXPECT_EQ(support::ExifTag(path, "InteropIndex"), "R98 - DCF basic file (sRGB)");
    const QString thumbnail = support::TestPath("thumb.jpg");
    QProcess extract;
    extract.setStandardOutputFile(thumbnail);
    extract.start("exiftool", {"-b", "-ThumbnailImage", path});
    extract.waitForFinished(60000);
    EXPECT_EQ(Output("identify", {"-format", "%wx%h", thumbnail}), "160x120");

    ASSERT_EQ(CMTLxChangeThumbSize(path, support::TestPath("copy.jpg")), S_OK);
    EXPECT_EQ(support::ReadFile(support::TestPath("copy.jpg")), support::ReadFile(path));
}

namespace {

/// An uncompressed RGB TIFF file of grey rows with its directory first and six strips after it.
QByteArray DirectoryFirstTiff(QSize size)
{
    constexpr int kStrips = 6;
    const int rows = size.height() / kStrips;
    const int stripBytes = size.width() * 3 * rows;
    QByteArray out("II*\0", 4);
    const auto add = [&out](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xFF));
    };
    constexpr int kEntries = 9;
    const uint32_t extra = 8 + 2 + kEntries * 12 + 4;
    const uint32_t offsetsAt = extra + 6, countsAt = offsetsAt + 4 * kStrips, pixelsAt = countsAt + 4 * kStrips;
    add(8, 4);
    add(kEntries, 2);
    const auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        add(tag, 2);
        add(type, 2);
        add(count, 4);
        add(value, 4);
    };
    constexpr uint16_t kShort = 3, kLong = 4;
    entry(256, kLong, 1, uint32_t(size.width()));
    entry(257, kLong, 1, uint32_t(size.height()));
    entry(258, kShort, 3, extra);
    entry(259, kShort, 1, 1);
    entry(262, kShort, 1, 2);
    entry(273, kLong, kStrips, offsetsAt);
    entry(277, kShort, 1, 3);
    entry(278, kLong, 1, uint32_t(rows));
    entry(279, kLong, kStrips, countsAt);
    add(0, 4);
    for (int i = 0; i < 3; ++i)
        add(8, 2);
    for (int i = 0; i < kStrips; ++i)
        add(pixelsAt + uint32_t(i * stripBytes), 4);
    for (int i = 0; i < kStrips; ++i)
        add(uint32_t(stripBytes), 4);
    for (int y = 0; y < size.height(); ++y)
        out.append(QByteArray(size.width() * 3, char(40 + y * 4)));
    return out;
}

} // namespace

TEST(ImageTools, PicturesWhoseDataEndEarlyAreToldApart)
{
    // Large enough that a thumbnail's reduced decode takes the library's path through the whole file.
    const QImage photo = support::PhotoLikePicture({1200, 900}, 4);
    for (const char* kind : {"jpg", "png"}) {
        SCOPED_TRACE(kind);
        const QString whole = support::SavePicture(QStringLiteral("whole.%1").arg(QLatin1String(kind)), photo);
        const QString cut = support::SavePicture(QStringLiteral("cut.%1").arg(QLatin1String(kind)), photo);
        support::CutShort(cut);
        EXPECT_FALSE(CCMDIB::IsCutShortFile(whole));
        EXPECT_TRUE(CCMDIB::IsCutShortFile(cut));
        CCMDIB picture;
        ASSERT_EQ(picture.Load(cut, kLoadMain), S_OK);
        EXPECT_TRUE(picture.IsCutShort());
        // What is read anew or copied says what it came from.
        ASSERT_EQ(picture.Load(whole, kLoadMain), S_OK);
        EXPECT_FALSE(picture.IsCutShort());
    }
    EXPECT_FALSE(CCMDIB::IsCutShortFile(support::TestPath("missing.jpg")));

    // A TIFF file whose directory comes before its strips, as scanners and cameras write them, still loads when cut.
    const QString tiff = support::WriteFile(QStringLiteral("cut.tif"), DirectoryFirstTiff(QSize(64, 48)));
    EXPECT_FALSE(CCMDIB::IsCutShortFile(tiff));
    support::CutShort(tiff);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(tiff, kLoadMain), S_OK);
    EXPECT_TRUE(picture.IsCutShort());
    EXPECT_TRUE(CCMDIB::IsCutShortFile(tiff));
}

TEST(ImageTools, SizeSaveSearchesTheQuality)
{
    const QString source = Tagged("photo.jpg", QSize(1600, 1200), 1);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(source, kLoadMain), S_OK);
    const QString near = support::TestPath("near.jpg");
    const mode_t mask = ::umask(022);
    ASSERT_EQ(CMTLxSizeSave(&picture, source, near, 300000, kKeepExif), S_OK);
    ::umask(mask);
    EXPECT_NEAR(double(QFileInfo(near).size()), 300000.0, 30000.0);
    // A new picture follows the umask, so that it can be shared.
    struct stat facts
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(near).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0644u);
    EXPECT_EQ(support::ExifTag(near, "Make"), "Tessavo");

    // Out of reach: the search ends at quality 3 (87, 81, 72, 58, 37, 19, 10, 5, 3).
    const QString tiny = support::TestPath("tiny.jpg");
    ASSERT_EQ(CMTLxSizeSave(&picture, source, tiny, 100, kDropExif), S_OK);
    EXPECT_EQ(Output("identify", {"-format", "%Q", tiny}), "3");

    // A destination that exists and is not the source is left alone.
    EXPECT_EQ(CMTLxSizeSave(&picture, source, near, 300000, kKeepExif), MakeResult(0x800700B7));
    EXPECT_EQ(support::ListFolder(support::TestPath()).filter(".size-save").size(), 0);
}

TEST(ImageTools, SaveInPlaceOnAFullDiskKeepsTheOriginal)
{
    const QString source = Tagged("full/photo.jpg", QSize(800, 600), 1);
    CCMDIB picture;
    ASSERT_EQ(picture.Load(source, kLoadMain), S_OK);
    const QByteArray original = support::ReadFile(source);
    const QStringList before = support::ListFolder(support::TestPath("full"));
    {
        support::FullDisk full(4096);
        EXPECT_EQ(CMTLxSizeSave(&picture, source, source, 2000000, kKeepExif), E_DISK_FULL);
    }
    EXPECT_EQ(support::ReadFile(source), original);
    EXPECT_EQ(support::ListFolder(support::TestPath("full")), before);
}

TEST(ImageTools, SizesAndRounding)
{
    EXPECT_EQ(CMTLxGetImageSize({400, 300}, {200, 200}, kFitAlways), QSize(200, 150));
    EXPECT_EQ(CMTLxGetImageSize({100, 50}, {200, 200}, kFitShrinkOnly), QSize(100, 50));
    EXPECT_EQ(CMTLxGetImageSize({100, 50}, {200, 200}, kFitAlways), QSize(200, 100));
    EXPECT_EQ(CMTLxGetImageSize({400, 300}, {200, 200}, kFitEnlargeOnly), QSize(400, 300));
    EXPECT_EQ(CMTLxGetImageSize({300, 600}, {200, 200}, kFitAlways), QSize(100, 200));
    EXPECT_EQ(CMTLxGetImageSize({300, 300}, {200, 200}, kFitAlways), QSize(200, 200));
    EXPECT_EQ(CMTLxRound(-2.5), -3.0);
    EXPECT_EQ(CMTLxRound(2.4999), 2.0);
    EXPECT_EQ(CMTLxRound(2.5), 3.0);
    EXPECT_EQ(CMTLxRound(-0.2), 0.0);
}

TEST(ImageTools, NewExifRecordsCarryTheirPresenceWords)
{
    CCMDIB picture = CCMDIB::FromImage(support::FlatPicture(QSize(64, 48), Qt::gray));
    const QString path = support::TestPath("words.jpg");
    ASSERT_EQ(CMTLxCreateExif(&picture, path, 80, nullptr), S_OK);
    PictureInfoList records;
    ASSERT_EQ(picture.GetInfo(path, &records, kInfoMainIfd | kInfoExif), S_OK);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(PresenceWords(records[0]), 0x0E800F20u);
    EXPECT_EQ(PresenceWords(records[1]), (uint64_t(0x200) << 32) | 0x0000066F);
}

TEST(ImageTools, EveryOrientationIsWrittenUprightOrKeepsItsTag)
{
    const QImage scene = support::UprightScene();
    const auto shown = [](const QString& path) {
        CCMDIB picture;
        EXPECT_EQ(picture.Load(path, kLoadMain), S_OK);
        const int orientation = picture.GetOrientationInfo(path);
        if (IsTurnedOrMirrored(orientation)) {
            EXPECT_TRUE(SUCCEEDED(picture.RotationFilter2(orientation)));
        }
        return picture.ToImage();
    };
    for (const support::OrientedPicture& file : support::SaveOrientations(QStringLiteral("eight"), scene)) {
        SCOPED_TRACE(file.orientation);
        const QString tag = QString::number(file.orientation);
        // Converted: the pixels stand upright, and the tag, where there is one, says so.
        const QString png = support::TestPath(QStringLiteral("png%1.png").arg(file.orientation));
        ASSERT_EQ(CMTLxFormat(file.path, png, false), S_OK);
        EXPECT_LT(support::MeanDifference(QImage(png), scene), 10);
        const QString exif = support::TestPath(QStringLiteral("exif%1.jpg").arg(file.orientation));
        ASSERT_EQ(CMTLxFormat(file.path, exif, true), S_OK);
        EXPECT_EQ(support::ExifTag(exif, "Orientation#"), "1");
        EXPECT_LT(support::MeanDifference(QImage(exif), scene), 10);

        // Resized: the pixels stay as stored, with their tag.
        CMWriteProfileInt("Tool1\\Scalora", "ResizeMode", 1);
        CMWriteProfileInt("Tool1\\Scalora", "Width", 96);
        CMWriteProfileInt("Tool1\\Scalora", "Height", 64);
        QString resized;
        QSize size;
        ASSERT_EQ(CMTLxResizeEx(file.path, &resized, &size, nullptr), S_OK);
        EXPECT_EQ(size, QSize(96, 64));
        EXPECT_EQ(support::ExifTag(resized, "Orientation#"), tag);
        EXPECT_LT(support::MeanDifference(shown(resized), scene), 10);
        QFile::remove(resized);

        // Turned by its tag: the pixels stay, and the tag turns with the mirror kept.
        for (const int angle : {90, 180, 270}) {
            const QString turned =
                support::TestPath(QStringLiteral("turned%1-%2.jpg").arg(file.orientation).arg(angle));
            ASSERT_EQ(CMTLxRotation(file.path, turned, angle, kRotateByTag), S_OK);
            EXPECT_EQ(Decoded(turned), Decoded(file.path));
            EXPECT_LT(support::MeanDifference(shown(turned), scene.transformed(QTransform().rotate(angle))), 10)
                << angle;
        }
    }
}
