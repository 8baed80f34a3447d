#include <cmlib/dib.h>
#include <property/property_strings.h>
#include <property/property_values.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <array>

namespace {

/// A maker note of the suite's cameras with 16-bit entries of tag and value.
QByteArray MakerNote(std::initializer_list<std::pair<uint16_t, uint16_t>> entries)
{
    QByteArray note("Tessavo\0\0\0\0\0", 12);
    const auto add16 = [&](uint16_t value) { note.append(char(value & 0xFF)).append(char(value >> 8)); };
    add16(static_cast<uint16_t>(entries.size()));
    for (const auto& [tag, value] : entries) {
        add16(tag);
        add16(3);
        add16(1);
        add16(0);
        add16(value);
        add16(0);
    }
    return note;
}

QString CameraJpeg(const QString& name, const QStringList& tags, const QByteArray& makerNote = {})
{
    const QString path = support::SavePicture(name, support::QuarterPicture(QSize(1600, 1200)), tags);
    if (!makerNote.isEmpty()) {
        ExifInfo exif;
        exif.makerNote = makerNote;
        const PictureInfoList note{{kInfoExif, exif}};
        EXPECT_EQ(CCMDIB().AppendExif(path, path, &note), S_OK);
    }
    return path;
}

QString Text(const QString& path, int32_t id, int32_t kind = kReadAllProperties)
{
    return PrGetPropertyString(PrInitGetPropertyString(path, kind).get(), id);
}

} // namespace

TEST(Reader, CameraTextsOfAPortraitPhoto)
{
    const QString path =
        CameraJpeg("camera.jpg", {"Orientation#=6", "ExposureTime=1/125", "FNumber=2.8", "ISO=100", "EXIF:Flash#=24",
                                  "Make=Tessavo", "Model=DV-1", "ExposureCompensation=-1/3", "WhiteBalance#=1",
                                  "DateTimeOriginal=2024:05:06 07:08:09"});
    const auto reading = PrInitGetPropertyString(path, kReadAllProperties);
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyExposureTime), "1/125 sec");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyFNumber), "F2.8");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyIsoSpeed), "ISO100");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyFlash), "OFF");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyFormat), "JPEG Format(Exif)");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyPixelSize), "W: 1200 x H: 1600");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyColorDepth), "24 bit");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyMaker), "Tessavo");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyModel), "DV-1");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyExposureBias), "-0.33");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyWhiteBalance), "Manual");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyFileName), "camera.jpg");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyShotDate),
              QLocale().toString(QDate(2024, 5, 6), QLocale::ShortFormat));
    EXPECT_TRUE(PrGetPropertyString(reading.get(), kPropertyShotDateTime).contains("2024"));
    EXPECT_TRUE(PrGetPropertyString(reading.get(), kPropertyShotDateTime).contains("07:08:09"));
    SYSTEMTIME shot;
    ASSERT_EQ(PrGetPropertySysTime(reading.get(), shot), S_OK);
    EXPECT_EQ(shot, (SYSTEMTIME{2024, 5, 0, 6, 7, 8, 9, 0}));
    for (const int32_t id : {kPropertyReserved1, kPropertyReserved2, kPropertyReserved3, kPropertyReserved4})
        EXPECT_EQ(PrGetPropertyString(reading.get(), id), "-");
    for (const int32_t id : {17, 10, 99999})
        EXPECT_TRUE(PrGetPropertyString(reading.get(), id).isNull());
    EXPECT_TRUE(PrGetPropertyString(nullptr, kPropertyMaker).isNull());
    EXPECT_EQ(PrExitGetPropertyString(nullptr), E_FAIL);
    SYSTEMTIME none;
    EXPECT_EQ(PrGetPropertySysTime(nullptr, none), E_FAIL);
}

TEST(Reader, ExposureFlashAndTimeCases)
{
    struct Case
    {
        QStringList tags;
        int32_t id;
        QString expected;
    };
    const Case cases[] = {
        {{"ExposureTime=2"}, kPropertyExposureTime, "2 sec"},
        {{"EXIF:Flash#=1"}, kPropertyFlash, "ON"},
        {{"EXIF:Flash#=16"}, kPropertyFlash, "OFF"},
        // 32 says that the camera has no flash unit: it did not fire.
        {{"EXIF:Flash#=32"}, kPropertyFlash, "OFF"},
        {{"EXIF:Flash#=25"}, kPropertyFlash, "ON"},
        {{"EXIF:DateTimeOriginal#=0000:00:00 00:00:00"}, kPropertyShotDate, "-"},
        {{"EXIF:DateTimeOriginal#=0000:00:00 00:00:00"}, kPropertyShotDateTime, "-"},
        {{"WhiteBalance#=0"}, kPropertyWhiteBalance, "Auto"},
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString path = CameraJpeg(QString("case%1.jpg").arg(index++), c.tags);
        EXPECT_EQ(Text(path, c.id), c.expected) << c.tags.join(' ').toStdString();
    }
}

TEST(Reader, MakerNoteSizeModeAndWhiteBalance)
{
    const QString both = CameraJpeg("both.jpg", {"WhiteBalance#=1"}, MakerNote({{34, 2}, {3, 6}}));
    EXPECT_EQ(Text(both, kPropertySizeMode), "Regular size");
    EXPECT_EQ(Text(both, kPropertyWhiteBalance), "Night scene");
    int32_t value = -5;
    EXPECT_EQ(PrGetMakerNoteValue(both, value, kMakerNoteSizeMode), S_OK);
    EXPECT_EQ(value, 2);

    // Without a white balance of its own, the note leaves the Exif one.
    const QString sizeOnly = CameraJpeg("size.jpg", {"WhiteBalance#=1"}, MakerNote({{34, 9}, {3, 12}}));
    EXPECT_EQ(Text(sizeOnly, kPropertyWhiteBalance), "Manual");
    EXPECT_EQ(Text(sizeOnly, kPropertySizeMode), "-");

    const QString zero = CameraJpeg("zero.jpg", {}, MakerNote({{34, 0}}));
    EXPECT_EQ(PrGetMakerNoteValue(zero, value, kMakerNoteSizeMode), E_FAIL);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(PrGetMakerNoteValue(both, value, 77), E_FAIL);
    EXPECT_EQ(value, 0);
    const QString plain = support::SavePicture("plain.png", support::QuarterPicture(QSize(40, 30)));
    value = 7;
    EXPECT_EQ(PrGetMakerNoteValue(plain, value, kMakerNoteSizeMode), E_FAIL);
    EXPECT_EQ(value, 0);

    // A note cut short keeps the entries that lie wholly inside it.
    const QString cut = CameraJpeg("cut.jpg", {}, MakerNote({{34, 1}, {3, 2}}).left(14 + 12 + 6));
    EXPECT_EQ(Text(cut, kPropertySizeMode), "Internet");
    EXPECT_EQ(Text(cut, kPropertyWhiteBalance), "-");
}

TEST(Reader, FileSizesAndKinds)
{
    struct Case
    {
        qsizetype bytes;
        QString expected;
    };
    const Case cases[] = {{1023, "1023 bytes (1,023 bytes)"},
                          {1536, "1.50 KB (1,536 bytes)"},
                          {126362, "123 KB (126,362 bytes)"},
                          {5 * 1024 * 1024 + 300 * 1024, "5.29 MB (5,550,080 bytes)"}};
    for (const Case& c : cases) {
        const QString path = support::WriteFile(QString("size%1.bin").arg(c.bytes), QByteArray(c.bytes, 'x'));
        EXPECT_EQ(Text(path, kPropertyFileSize), c.expected);
        EXPECT_NE(Text(path, kPropertyModified), "-");
        EXPECT_EQ(Text(path, kPropertyFileSize, kReadWithoutFileData), "-");
        EXPECT_EQ(Text(path, kPropertyModified, kReadWithoutFileData), "-");
        EXPECT_EQ(Text(path, kPropertyFormat), "-");
    }
    // Both numbers in the one locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(Text(support::WriteFile("size-de.bin", QByteArray(1244631, 'x')), kPropertyFileSize),
              "1,18 MB (1.244.631 bytes)");
    QLocale::setDefault(before);
    const QString path = support::WriteFile("old.bin", "x");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(1980, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(Text(path, kPropertyModified), "-");

    EXPECT_EQ(Text(support::WriteFile("noextension", "x"), kPropertyFileName), "-");
    EXPECT_EQ(Text(support::TestPath("missing.jpg"), kPropertyFileSize), "-");
}

TEST(Reader, DamagedPicturesAndClipsGiveDashes)
{
    const QString good = CameraJpeg("good.jpg", {"ExposureTime=1/125", "Make=Tessavo"});
    QByteArray bytes = support::ReadFile(good);
    QByteArray broken = bytes;
    broken.replace(2, 400, QByteArray(400, '\x55'));
    const QString damaged = support::WriteFile("damaged.jpg", broken);
    const auto reading = PrInitGetPropertyString(damaged, kReadAllProperties);
    for (const int32_t id : {kPropertyMaker, kPropertyExposureTime, kPropertyFNumber, kPropertyFlash})
        EXPECT_EQ(PrGetPropertyString(reading.get(), id), "-");
    EXPECT_EQ(PrGetPropertyString(reading.get(), kPropertyFileName), "damaged.jpg");

    // A clip reads no camera or file data, whatever it holds.
    const QString clip = support::WriteFile("clip.dvf", bytes);
    const auto clipReading = PrInitGetPropertyString(clip, kReadAllProperties);
    for (const int32_t id : {kPropertyMaker, kPropertyExposureTime, kPropertySizeMode, kPropertyFileSize,
                             kPropertyCreated, kPropertyModified})
        EXPECT_EQ(PrGetPropertyString(clipReading.get(), id), "-");
}
