// The picture operations of the converter on small pictures and files made for each case.

#include "picture_converter.h"
#include "preview3d.h"

#include <support/home.h>
#include <support/pictures.h>

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace dvstillo {
namespace {

PackedDib Dib(const QImage& image)
{
    return FromImage(image);
}

/// A BMP file of `bits` per pixel, `width` × `height`, with rows of index `x % colours`.
QByteArray Bmp(int width, int height, int bits, int colours, uint32_t compression = BI_RGB, int gap = 0)
{
    BITMAPINFOHEADER header;
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = uint16_t(bits);
    header.biCompression = compression;
    header.biClrUsed = uint32_t(colours);
    const int64_t row = DibStride(width, bits);
    header.biSizeImage = uint32_t(row * std::abs(height));
    QByteArray bytes(14, '\0');
    bytes.append(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < colours; ++i) {
        const char entry[4] = {char(i * 40), char(100), char(250 - i * 40), 0};
        bytes.append(entry, 4);
    }
    bytes.append(QByteArray(gap, '\x55'));
    const int offset = int(bytes.size());
    for (int y = 0; y < std::abs(height); ++y) {
        QByteArray line(int(row), '\0');
        for (int x = 0; x < width; ++x) {
            const int index = colours ? x % colours : x;
            if (bits == 8)
                line[x] = char(index);
            else if (bits == 4)
                line[x / 2] = char(line[x / 2] | (index << (x % 2 ? 0 : 4)));
            else if (bits == 1)
                line[x / 8] = char(line[x / 8] | (index << (7 - x % 8)));
            else
                line[x * (bits / 8)] = char(x * 7);
        }
        bytes.append(line);
    }
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(bytes.size()), bytes.data() + 2);
    qToLittleEndian<uint32_t>(uint32_t(offset), bytes.data() + 10);
    return bytes;
}

int RowsNear(const QImage& image, const QColor& colour, int x)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        rows += support::IsNear(image.pixelColor(x, y), colour) ? 1 : 0;
    return rows;
}

} // namespace

TEST(Converter, FitsAndCutsOnTheMarginColour)
{
    const PackedDib wide = Dib(support::FlatPicture(QSize(1000, 500), Qt::blue));
    const QImage kept = ToImage(CPictureConverter::FitPicture(wide, QSize(640, 480), Qt::red, true));
    ASSERT_EQ(kept.size(), QSize(640, 480));
    EXPECT_EQ(RowsNear(kept, Qt::red, 320), 160);
    EXPECT_TRUE(support::IsNear(kept.pixelColor(320, 79), Qt::red));
    EXPECT_TRUE(support::IsNear(kept.pixelColor(320, 80), Qt::blue));
    EXPECT_TRUE(support::IsNear(kept.pixelColor(320, 399), Qt::blue));
    EXPECT_TRUE(support::IsNear(kept.pixelColor(320, 400), Qt::red));

    const QImage stretched = ToImage(CPictureConverter::FitPicture(wide, QSize(640, 480), Qt::red, false));
    EXPECT_EQ(RowsNear(stretched, Qt::blue, 320), 480);

    const PackedDib small = Dib(support::QuarterPicture(QSize(320, 240)));
    const QImage cut = ToImage(CPictureConverter::CutPicture(small, QSize(640, 480), Qt::green));
    ASSERT_EQ(cut.size(), QSize(640, 480));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(159, 119), Qt::green));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(161, 121), Qt::red));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(478, 358), Qt::yellow));
    EXPECT_TRUE(support::IsNear(cut.pixelColor(481, 361), Qt::green));

    // A large picture is cut at its own scale: its centre only.
    const QImage centre = ToImage(
        CPictureConverter::CutPicture(Dib(support::QuarterPicture(QSize(2000, 1000))), QSize(640, 480), Qt::green));
    EXPECT_TRUE(support::IsNear(centre.pixelColor(10, 10), Qt::red));
    EXPECT_TRUE(support::IsNear(centre.pixelColor(630, 470), Qt::yellow));

    EXPECT_TRUE(CPictureConverter::FitPicture({}, QSize(640, 480), Qt::red, true).empty());
    EXPECT_TRUE(CPictureConverter::CutPicture(small, QSize(0, 480), Qt::red).empty());
}

TEST(Converter, ReadsBmpFilesAndRefusesDamagedOnes)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QSize size; ///< empty: no picture
    };
    QByteArray badIndex = Bmp(5, 3, 8, 4);
    badIndex[badIndex.size() - 4] = char(200);
    QByteArray hugeSize = Bmp(5, 3, 24, 0);
    qToLittleEndian<int32_t>(100000, hugeSize.data() + 18);
    QByteArray farBits = Bmp(5, 3, 24, 0);
    qToLittleEndian<uint32_t>(uint32_t(farBits.size()), farBits.data() + 10);
    QByteArray hugeTable = Bmp(5, 3, 8, 4);
    qToLittleEndian<uint32_t>(100000, hugeTable.data() + 46);
    const Case cases[] = {
        {"8-bit", Bmp(5, 3, 8, 4), QSize(5, 3)},
        {"4-bit", Bmp(9, 2, 4, 16), QSize(9, 2)},
        {"1-bit", Bmp(11, 2, 1, 2), QSize(11, 2)},
        {"24-bit", Bmp(5, 3, 24, 0), QSize(5, 3)},
        {"16-bit", Bmp(5, 3, 16, 0), QSize(5, 3)},
        {"32-bit", Bmp(5, 3, 32, 0), QSize(5, 3)},
        {"gap before the bits", Bmp(5, 3, 8, 4, BI_RGB, 6), QSize(5, 3)},
        {"run-length coded", Bmp(5, 3, 8, 4, BI_RLE8), QSize()},
        {"top-down", Bmp(5, -3, 24, 0), QSize()},
        {"colour outside the table", badIndex, QSize()},
        {"more rows than the file", hugeSize, QSize()},
        {"bits behind the end", farBits, QSize()},
        {"table larger than the depth", hugeTable, QSize()},
        {"cut short", Bmp(5, 3, 24, 0).left(60), QSize()},
        {"no bitmap", QByteArray("BM not really"), QSize()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PackedDib dib = CPictureConverter::ReadBmpFile(support::WriteFile("case.bmp", test.bytes));
        EXPECT_EQ(SizeOf(dib), test.size);
        if (test.size.isEmpty())
            continue;
        const BITMAPINFOHEADER header = *HeaderOf(dib);
        EXPECT_EQ(header.biBitCount, 24);
        EXPECT_EQ(header.biSizeImage, uint32_t(DibStride(test.size.width(), 24) * test.size.height()));
    }

    // Each pixel takes the colour of its table entry; a row of 5 pixels is 15 bytes and 1 of padding.
    const PackedDib eight = CPictureConverter::ReadBmpFile(support::WriteFile("eight.bmp", Bmp(5, 3, 8, 4)));
    ASSERT_EQ(eight.size(), 40u + 16u * 3u);
    EXPECT_EQ(ToImage(eight).pixelColor(1, 0), QColor(250 - 40, 100, 40));
    EXPECT_EQ(ToImage(eight).pixelColor(4, 2), QColor(250, 100, 0));
    const PackedDib four = CPictureConverter::ReadBmpFile(support::WriteFile("four.bmp", Bmp(9, 2, 4, 16)));
    EXPECT_EQ(ToImage(four).pixelColor(3, 1), QColor(250 - 120, 100, 120));
}

TEST(Converter, ConvertsDeeperPicturesAndWritesBmpFiles)
{
    BITMAPINFOHEADER header;
    header.biWidth = 2;
    header.biHeight = 1;
    header.biBitCount = 16;
    PackedDib sixteen(40 + 4);
    std::memcpy(sixteen.data(), &header, 40);
    const uint16_t pixels[2] = {0x7C00, 0x801F}; // red; blue with bit 15, which is ignored
    std::memcpy(sixteen.data() + 40, pixels, 4);
    const QImage converted = ToImage(CPictureConverter::ConvertTo24(sixteen));
    EXPECT_EQ(converted.pixelColor(0, 0), QColor(0xF8, 0, 0));
    EXPECT_EQ(converted.pixelColor(1, 0), QColor(0, 0, 0xF8));

    const PackedDib picture = Dib(support::QuarterPicture(QSize(7, 5)));
    const QString path = support::TestPath("written.bmp");
    ASSERT_TRUE(CPictureConverter::WriteBmpFile(picture, path));
    const QByteArray file = support::ReadFile(path);
    EXPECT_EQ(file.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<uint32_t>(file.constData() + 2), uint32_t(file.size()));
    EXPECT_EQ(qFromLittleEndian<uint32_t>(file.constData() + 10), 54u);
    EXPECT_EQ(CPictureConverter::ReadBmpFile(path), picture);
    EXPECT_FALSE(CPictureConverter::WriteBmpFile(picture, path + "/x.bmp"));
    EXPECT_FALSE(CPictureConverter::WriteBmpFile(PackedDib(20), support::TestPath("short.bmp")));
}

TEST(Converter, FindsFreeOutputNames)
{
    const QString folder = support::MakeFolder("names");
    const QString source = folder + "/x.y.jpg";
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::Bmp), folder + "/x.y.bmp");
    support::WriteFile(folder + "/x.y.bmp", "taken");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::Bmp), folder + "/x.y(1).bmp");
    support::WriteFile(folder + "/x.y(1).bmp", "taken");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::Bmp), folder + "/x.y(2).bmp");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::Jpeg), folder + "/x.y.jpg");
    EXPECT_EQ(CPictureConverter::MakeOutputName(folder + "/z.bmp", OutputKind::Jpeg), folder + "/z.jpg");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::DvCameraJpeg), folder + "/IMGA0001.jpg");
    support::MakeFolder("names/IMGA0001.jpg");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::DvCameraJpeg), folder + "/IMGA0001.jpg");
    support::WriteFile(folder + "/IMGA0002.jpg", "taken");
    QFile::remove(folder + "/IMGA0001.jpg");
    QDir(folder).rmdir("IMGA0001.jpg");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::DvCameraJpeg), folder + "/IMGA0001.jpg");
    support::WriteFile(folder + "/IMGA0001.jpg", "taken");
    EXPECT_EQ(CPictureConverter::MakeOutputName(source, OutputKind::DvCameraJpeg), folder + "/IMGA0003.jpg");
    for (int n = 1; n <= 255; ++n)
        support::WriteFile(folder + QStringLiteral("/full(%1).bmp").arg(n), "taken");
    support::WriteFile(folder + "/full.bmp", "taken");
    EXPECT_EQ(CPictureConverter::MakeOutputName(folder + "/full.png", OutputKind::Bmp), QString());

    const QString locked = support::WriteFile("locked.bmp", "x");
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    CPictureConverter::ClearReadOnly(locked);
    EXPECT_TRUE(QFile::permissions(locked) & QFileDevice::WriteOwner);
}

TEST(Converter, MakesTheDvDecodingFlags)
{
    struct Case
    {
        int32_t mode, option;
        uint32_t flags;
    };
    const Case cases[] = {
        {1, 0x000, 0x121 | 0x20000}, {2, 0x002, 0x181 | 0x10000}, {3, 0x100, 0x141 | 0x10000},
        {0, 0x200, 0x111 | 0x20000}, {1, 0x300, 0x121 | 0x80000}, {1, 0x302, 0x121 | 0x40000},
        {1, 0x400, 0x121 | 0x40000}, {1, 0x500, 0x121 | 0x80000}, {7, 0x001, 0x111},
        {1, 0x600, 0x121},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CPictureConverter::DvDecodingFlags(test.mode, test.option), test.flags | 0x4000000)
            << test.mode << " " << test.option;
}

TEST(Converter, MakesTexturesBetweenBlackBars)
{
    const QImage large = CPreview3D::MakeTexture(Dib(support::FlatPicture(QSize(2000, 1500), Qt::white)));
    ASSERT_EQ(large.size(), QSize(256, 256));
    // 666 × 500 first, then 256 × 192 from row 31; the smoothing blends the edge rows.
    EXPECT_NEAR(RowsNear(large, Qt::white, 128), 192, 1);
    EXPECT_TRUE(support::IsNear(large.pixelColor(128, 30), Qt::black));
    EXPECT_TRUE(support::IsNear(large.pixelColor(128, 32), Qt::white));
    EXPECT_TRUE(support::IsNear(large.pixelColor(128, 222), Qt::white));
    EXPECT_TRUE(support::IsNear(large.pixelColor(128, 224), Qt::black));
    const QImage small = CPreview3D::MakeTexture(Dib(support::FlatPicture(QSize(1200, 900), Qt::white)));
    EXPECT_NEAR(RowsNear(small, Qt::white, 128), 192, 1);
    const QImage tall = CPreview3D::MakeTexture(Dib(support::FlatPicture(QSize(3000, 4000), Qt::white)));
    EXPECT_NEAR(RowsNear(tall.transformed(QTransform().rotate(90)), Qt::white, 128), 192, 1);
    EXPECT_TRUE(CPreview3D::MakeTexture({}).isNull());
}

} // namespace dvstillo
