// The format test on real files of each kind, reached by name as its callers reach it.

#include <pixtell/pixtell.h>

#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct Answer
{
    uint16_t result;
    uint16_t kind;
    uint16_t subKind;
    uint16_t code;
};

Answer Ask(const QString& path)
{
    const platform::Module library = platform::Module::Library("Pixtell");
    const auto check = PICTAVO_BIND(library, _CheckFormat);
    const auto format = PICTAVO_BIND(library, _GetImageFormat);
    EXPECT_TRUE(check && format) << library.errorText().toStdString();
    if (!check || !format)
        return {};
    Answer answer{};
    answer.result = check(path, &answer.kind, &answer.subKind);
    EXPECT_EQ(format(path, &answer.code), answer.result);
    return answer;
}

/// The JPEG file without its JFIF segment, which follows the start-of-image marker in Qt's files.
QString WithoutJfif(const QString& jfif)
{
    QFile file(jfif);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    EXPECT_EQ(uint8_t(bytes[3]), 0xE0);
    const int length = uint8_t(bytes[4]) << 8 | uint8_t(bytes[5]);
    bytes.remove(2, 2 + length);
    return support::WriteFile("plain.jpg", bytes);
}

/// The header block of a DV frame, then silence; `pal` sets the system bit.
QString DvFrame(const QString& name, bool pal)
{
    QByteArray frame(pal ? 144000 : 120000, '\0');
    frame[0] = char(0x1F);
    frame[1] = char(0x07);
    frame[3] = char(pal ? 0xBF : 0x3F);
    return support::WriteFile(name, frame);
}

} // namespace

TEST(Pixtell, TellsEachKindByItsContents)
{
    const QImage picture = support::QuarterPicture(QSize(32, 24));
    const QString jfif = support::SavePicture("jfif.jpg", picture);
    const QString png = support::SavePicture("picture.png", picture);
    QFile::copy(png, support::TestPath("title.ttl"));
    QFile::copy(jfif, support::TestPath("misnamed.png"));

    struct Case
    {
        QString path;
        Answer expected;
    };
    const Case cases[] = {
        {jfif, {kPixtellKnown, kPixtellJpeg, kPixtellJfif, kPixtellJfif}},
        {WithoutJfif(jfif), {kPixtellKnown, kPixtellJpeg, kPixtellPlainJpeg, kPixtellPlainJpeg}},
        {support::SavePicture("exif1.jpg", picture, {"ExifVersion=0110"}),
         {kPixtellKnown, kPixtellJpeg, kPixtellExif1, kPixtellExif1}},
        {support::SavePicture("exif2.jpg", picture, {"ExifVersion=0220"}),
         {kPixtellKnown, kPixtellJpeg, kPixtellExif2, kPixtellExif2}},
        {support::SavePicture("exif23.jpg", picture, {"ExifVersion=0230", "Orientation#=6"}),
         {kPixtellKnown, kPixtellJpeg, kPixtellExif2, kPixtellExif2}},
        {support::SavePicture("picture.bmp", picture), {kPixtellKnown, kPixtellBmp, kPixtellFormatBmp, 1}},
        {png, {kPixtellKnown, kPixtellPng, kPixtellFormatPng, kPixtellFormatPng}},
        {support::SavePicture("picture.tif", picture), {kPixtellKnown, kPixtellTiff, kPixtellTiffIntel, 16}},
        {support::WriteFile("motorola.tif", QByteArray("MM\0*\0\0\0\x08", 8)),
         {kPixtellKnown, kPixtellTiff, kPixtellTiffMotorola, 17}},
        {DvFrame("ntsc.dvf", false), {kPixtellKnown, kPixtellDvFrame, kPixtellDv525, kPixtellDv525}},
        {DvFrame("pal.dvf", true), {kPixtellKnown, kPixtellDvFrame, kPixtellDv625, kPixtellDv625}},
        // The name decides nothing but a title file, which holds an ordinary picture or one of a camera.
        {support::TestPath("misnamed.png"), {kPixtellKnown, kPixtellJpeg, kPixtellJfif, kPixtellJfif}},
        {support::TestPath("title.ttl"), {kPixtellKnown, kPixtellTitle, kPixtellFormatPng, kPixtellFormatPng}},
        {support::WriteFile("camera.ttl", "TITLE\x01\x02"), {kPixtellKnown, kPixtellTitle, kPixtellUnknown, 0}},
        {support::WriteFile("notes.jpg", "just some text"), {kPixtellUnknownFormat, 0, 0, 0}},
        {support::WriteFile("short.dvf", QByteArray(1000, '\0')), {kPixtellUnknownFormat, 0, 0, 0}},
        {support::TestPath("missing.jpg"), {kPixtellNoFile, 0, 0, 0}},
        {support::TestPath(""), {kPixtellNoFile, 0, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path.toStdString());
        const Answer answer = Ask(test.path);
        EXPECT_EQ(answer.result, test.expected.result);
        EXPECT_EQ(answer.kind, test.expected.kind);
        EXPECT_EQ(answer.subKind, test.expected.subKind);
        EXPECT_EQ(answer.code, test.expected.code);
    }
}

TEST(Pixtell, DamagedJpegSegmentsEndTheSearchSafely)
{
    // Segment lengths that run past the end, are too small, or cut the Exif data short.
    const QByteArray cases[] = {
        QByteArray("\xFF\xD8\xFF\xE1\xFF\xFF"
                   "Exif\0\0II*\0",
                   16),
        QByteArray("\xFF\xD8\xFF\xE1\x00\x10"
                   "Exif\0\0MM\0*\xFF\xFF\xFF\xF0",
                   20),
        QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6),
        QByteArray("\xFF\xD8\xFF", 3),
        QByteArray("\xFF\xD8\xFF\xE1\x00\x1A"
                   "Exif\0\0II*\0\x08\0\0\0\xFF\xFF\x69\x87\x04\0\x01\0\0\0",
                   30),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const Answer answer = Ask(support::WriteFile("damaged.jpg", bytes));
        EXPECT_EQ(answer.result, kPixtellKnown);
        EXPECT_EQ(answer.kind, kPixtellJpeg);
    }
}
