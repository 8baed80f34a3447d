// The .bmp reader and writer, the fitting rule, the camera folder names, the WAVE test and the slide thumbnails.

#include "files/image_files.h"
#include "files/wave_file.h"
#include "slides/slide_maker.h"

#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

/// A .bmp file as a careless writer may make it: `edit` changes the header fields after the 14-byte file header.
QString BmpFile(const QString& name, QSize size, const std::function<void(BITMAPINFOHEADER&)>& edit = {},
                qsizetype cut = 0)
{
    const QString path = support::SavePicture(name, support::QuarterPicture(size));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray data = file.readAll();
    if (edit) {
        BITMAPINFOHEADER header;
        std::memcpy(&header, data.constData() + 14, sizeof header);
        edit(header);
        std::memcpy(data.data() + 14, &header, sizeof header);
    }
    data.chop(cut);
    file.resize(0);
    file.write(data);
    return path;
}

TEST(ImageFiles, TheBmpReaderTakesSoundFilesAndRefusesLyingOnes)
{
    CCMDIB picture;
    ASSERT_EQ(ReadBmp(BmpFile("good.bmp", QSize(30, 20)), &picture), S_OK);
    EXPECT_EQ(picture.GetDimensions(), QSize(30, 20));
    EXPECT_TRUE(support::IsNear(picture.ToImage().pixelColor(1, 1), Qt::red));

    struct Case
    {
        const char* name;
        std::function<void(BITMAPINFOHEADER&)> edit;
        qsizetype cut;
    };
    const Case cases[] = {
        {"top-down", [](BITMAPINFOHEADER& h) { h.biHeight = -h.biHeight; }, 0},
        {"compressed", [](BITMAPINFOHEADER& h) { h.biCompression = 1; }, 0},
        {"taller than the file", [](BITMAPINFOHEADER& h) { h.biHeight = 100000; }, 0},
        {"wider than the file", [](BITMAPINFOHEADER& h) { h.biWidth = 0x7FFFFFFF; }, 0},
        {"image size too small", [](BITMAPINFOHEADER& h) { h.biSizeImage = 16; }, 0},
        {"huge header", [](BITMAPINFOHEADER& h) { h.biSize = 0x7FFFFFF0; }, 0},
        {"odd depth", [](BITMAPINFOHEADER& h) { h.biBitCount = 7; }, 0},
        {"cut short", {}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture = CCMDIB::FromImage(support::QuarterPicture(QSize(4, 4)));
        EXPECT_TRUE(FAILED(ReadBmp(BmpFile(QString(c.name) + ".bmp", QSize(30, 20), c.edit, c.cut), &picture)));
        EXPECT_TRUE(picture.IsEmpty());
    }
    EXPECT_TRUE(FAILED(ReadBmp(support::WriteFile("short.bmp", "BM12"), &picture)));
    EXPECT_TRUE(FAILED(ReadBmp(support::TestPath("missing.bmp"), &picture)));
}

TEST(ImageFiles, TheBmpWriterFindsAFreeNameOrReplaces)
{
    const CCMDIB picture = CCMDIB::FromImage(support::QuarterPicture(QSize(16, 8)));
    const QString a = support::WriteFile("out/a.bmp", "old");
    support::WriteFile("out/a(1).bmp", "old");
    QString written;
    ASSERT_EQ(WriteBmp(a, picture, false, &written), S_OK);
    EXPECT_EQ(QFileInfo(written).fileName(), "a(2).bmp");
    EXPECT_EQ(support::ReadFile(a), "old");
    CCMDIB back;
    ASSERT_EQ(ReadBmp(written, &back), S_OK);
    EXPECT_EQ(back.GetDimensions(), QSize(16, 8));
    EXPECT_TRUE(support::IsNear(back.ToImage().pixelColor(15, 7), Qt::yellow));

    ASSERT_EQ(WriteBmp(a, picture, true, &written), S_OK);
    EXPECT_EQ(written, a);
    EXPECT_EQ(ReadBmp(a, &back), S_OK);
    EXPECT_EQ(support::ListFolder(support::TestPath("out")), QStringList({"a(1).bmp", "a(2).bmp", "a.bmp"}));
}

TEST(ImageFiles, FittingAndNumbers)
{
    struct Case
    {
        QSize box, picture;
        bool force;
        Rect fitted;
    };
    for (const Case& c :
         {Case{{64, 64}, {1024, 16}, false, {0, 31, 64, 32}}, Case{{64, 64}, {32, 16}, false, {16, 24, 48, 40}},
          Case{{64, 64}, {32, 16}, true, {0, 16, 64, 48}}, Case{{640, 480}, {4000, 3000}, false, {0, 0, 640, 480}},
          Case{{64, 64}, {1, 5000}, false, {31, 0, 32, 64}}}) {
        Rect fitted;
        EXPECT_EQ(FitRectangle(&fitted, c.box.width(), c.box.height(), c.picture.width(), c.picture.height(), c.force),
                  0);
        EXPECT_EQ(fitted, c.fitted) << c.picture.width() << "x" << c.picture.height();
    }
    Rect untouched{1, 2, 3, 4};
    EXPECT_EQ(FitRectangle(&untouched, 64, 64, 0, 10, false), 1);
    EXPECT_EQ(untouched, (Rect{1, 2, 3, 4}));

    for (const auto& [bits, bytes] : {std::pair{1, 0.125}, {4, 0.5}, {8, 1.0}, {24, 3.0}, {32, 4.0}, {7, 0.0}})
        EXPECT_EQ(BytesPerPixel(bits), bytes) << bits;
    BITMAPINFOHEADER header{};
    header.biBitCount = 8;
    EXPECT_EQ(ColorTableEntries(header), 256);
    header.biClrUsed = 0x10005;
    EXPECT_EQ(ColorTableEntries(header), 5);
    EXPECT_EQ(DecimalDigits(3, u"0071x"), 7);

    for (const auto& [name, picture, dcf] : {std::tuple{"IM01ABCD", true, false},
                                             {"im99_x_y", true, false},
                                             {"IM00ABCD", false, false},
                                             {"IM01AB-D", false, false},
                                             {"IM01ABC", false, false},
                                             {"100ABCDE", false, true},
                                             {"099ABCDE", false, false},
                                             {"999_____", false, true},
                                             {"100PHOTOS", false, false}}) {
        EXPECT_EQ(IsPictureFolderName(QString(name)), picture) << name;
        EXPECT_EQ(IsDcfFolderName(QString(name)), dcf) << name;
    }
}

QByteArray Chunk(const char* id, const QByteArray& body)
{
    QByteArray chunk(id, 4);
    const uint32_t size = qToLittleEndian(uint32_t(body.size()));
    chunk.append(reinterpret_cast<const char*>(&size), 4);
    return chunk + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray Riff(const QByteArray& chunks, int32_t claimed = -1)
{
    QByteArray riff("RIFF");
    const uint32_t size = qToLittleEndian(uint32_t(claimed >= 0 ? claimed : chunks.size() + 4));
    riff.append(reinterpret_cast<const char*>(&size), 4);
    return riff + "WAVE" + chunks;
}

TEST(ImageFiles, OnlyPcmWaveFilesCountAsSound)
{
    const QByteArray pcm = QByteArray::fromHex("01000100401f0000401f00000100080000");
    const QByteArray adpcm = QByteArray::fromHex("02000100401f0000401f00000100040000");
    struct Case
    {
        const char* name;
        QByteArray contents;
        bool isPcm;
    };
    const Case cases[] = {
        {"pcm", Riff(Chunk("fmt ", pcm) + Chunk("data", "ab")), true},
        {"after another chunk", Riff(Chunk("LIST", "odd") + Chunk("fmt ", pcm)), true},
        {"adpcm", Riff(Chunk("fmt ", adpcm)), false},
        {"no format chunk", Riff(Chunk("data", "abcd")), false},
        {"chunk past the end", Riff(QByteArray("LIST\xff\xff\xff\x7f", 8) + Chunk("fmt ", pcm)), false},
        {"claims more than it holds", Riff(Chunk("data", "ab"), 0x7FFFFFF0), false},
        {"no RIFF", "MThd.....", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPcmWaveFile(support::WriteFile(QString(c.name) + ".wav", c.contents)), c.isPcm) << c.name;
    EXPECT_FALSE(IsPcmWaveFile(support::TestPath("missing.wav")));
}

TEST(ImageFiles, ThumbnailsAreFittedOnTheirGroundInOneOrTwoSteps)
{
    for (const QSize size : {QSize(4000, 3000), QSize(1200, 800), QSize(20, 10)}) {
        SCOPED_TRACE(size.width());
        CSlideItem slide;
        SetThumbnail(support::QuarterPicture(size), &slide);
        EXPECT_EQ(slide.thumbnail.GetDimensions(), QSize(64, 64));
        EXPECT_EQ(slide.size, size);
        Rect expected;
        FitRectangle(&expected, 64, 64, size.width(), size.height(), false);
        EXPECT_EQ(slide.pictureRect, expected);
        const QImage thumbnail = slide.thumbnail.ToImage();
        EXPECT_TRUE(support::IsNear(thumbnail.pixelColor(0, 0), QColor(47, 47, 47), 2));
        EXPECT_TRUE(support::IsNear(thumbnail.pixelColor(expected.left + 2, expected.top + 2), Qt::red, 40));
        EXPECT_TRUE(support::IsNear(thumbnail.pixelColor(expected.right - 3, expected.bottom - 3), Qt::yellow, 40));
    }
}

} // namespace
