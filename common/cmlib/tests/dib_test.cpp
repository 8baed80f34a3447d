#include <cmlib/dib.h>
#include <platform/archive.h>
#include <platform/compound_file.h>
#include <support/home.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

/// A picture of `size` whose pixels each have a colour of their own.
CCMDIB Gradient(QSize size)
{
    CCMDIB picture;
    EXPECT_EQ(picture.Create(size, 24), S_OK);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.SetPixel(x, y, RGB(x * 7 + 1, y * 11 + 2, (x + y) * 3 + 3));
    return picture;
}

void ExpectSamePixels(const CCMDIB& a, const CCMDIB& b)
{
    ASSERT_EQ(a.GetDimensions(), b.GetDimensions());
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            ASSERT_EQ(a.GetPixel(x, y), b.GetPixel(x, y)) << x << "," << y;
}

QByteArray U32(uint32_t v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

} // namespace

TEST(Picture, RowsAndQueries)
{
    EXPECT_EQ(CCMDIB::GetLineBytes(1, 24), 4);
    EXPECT_EQ(CCMDIB::GetLineBytes(3, 8), 4);
    EXPECT_EQ(CCMDIB::GetLineBytes(4, 8), 4);
    EXPECT_EQ(CCMDIB::GetLineBytes(5, 8), 8);
    EXPECT_EQ(CCMDIB::GetLineBytes(100000, 24), 300000);

    CCMDIB empty;
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetBitCount(), 0);
    EXPECT_EQ(empty.GetPixel(0, 0), 0u);
    CCMDIB header(QSize(0, 4), 24);
    EXPECT_EQ(header.GetWidth(), -1);
    EXPECT_EQ(header.GetHeight(), 4);
    EXPECT_EQ(header.CreateSection() != nullptr || header.GetSizeImage() == 0, true);

    CCMDIB deep;
    ASSERT_EQ(deep.Create(QSize(2, 2), 16), S_OK);
    deep.GetLine(0)[0] = 0x00;
    deep.GetLine(0)[1] = 0xF8;
    EXPECT_EQ(deep.GetPixel(0, 0), RGB(0xF8, 0, 0));

    CCMDIB indexed;
    ASSERT_EQ(indexed.Create(QSize(3, 3), 8), S_OK);
    EXPECT_FALSE(indexed.SetPixel(1, 1, RGB(1, 2, 3)));
    EXPECT_EQ(indexed.CreateSection(), nullptr);

    CCMDIB picture = Gradient(QSize(3, 2));
    EXPECT_EQ(picture.GetPixel(2, 1), RGB(15, 13, 12));
    EXPECT_EQ(picture.GetPixel(3, 0), 0u);
    EXPECT_EQ(picture.GetPixel(-1, 0), 0u);
    EXPECT_EQ(picture.GetPixel(0, 2), 0u);
    EXPECT_FALSE(picture.SetPixel(3, 0, 0));
    EXPECT_FALSE(picture.SetPixel(0, -1, 0));
}

TEST(Picture, CopyKeepsTargetOnFailureAndQtRoundTrip)
{
    CCMDIB target = Gradient(QSize(4, 4));
    EXPECT_EQ(target.Copy(CCMDIB()), E_FAIL);
    EXPECT_EQ(target.GetWidth(), 4);

    CCMDIB source = Gradient(QSize(5, 3));
    ASSERT_EQ(target.Copy(source), S_OK);
    ExpectSamePixels(target, source);

    const CCMDIB back = CCMDIB::FromImage(source.ToImage());
    ExpectSamePixels(back, source);

    // Transparency is laid over white.
    QImage clear(2, 1, QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(0, 0, 0, 0));
    clear.setPixel(1, 0, qRgba(200, 0, 0, 255));
    const CCMDIB overWhite = CCMDIB::FromImage(clear);
    EXPECT_EQ(overWhite.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(overWhite.GetPixel(1, 0), RGB(200, 0, 0));

    const std::vector<uint8_t> packed = source.RemapToGlobalMemoryAddress();
    CCMDIB attached;
    ASSERT_TRUE(attached.AttachMemory(packed));
    ExpectSamePixels(attached, source);
}

TEST(Picture, ArchiveHoldsOneBmpFile)
{
    CCMDIB picture = Gradient(QSize(3, 2));
    platform::Archive out;
    picture.Serialize(out);
    ASSERT_EQ(out.bytes().size(), 78);
    EXPECT_TRUE(out.bytes().startsWith("BM"));

    platform::Archive in(out.bytes() + QByteArray("after"));
    CCMDIB loaded;
    loaded.Serialize(in);
    ASSERT_TRUE(in.ok());
    ExpectSamePixels(loaded, picture);
    EXPECT_EQ(in.remaining(), 5);

    platform::Archive garbage(QByteArray("BM") + QByteArray(30, '\xFF'));
    loaded.Serialize(garbage);
    EXPECT_FALSE(garbage.ok());
    EXPECT_TRUE(loaded.IsEmpty());
}

TEST(Picture, ReadsTopDownAndLaterHeaders)
{
    // A 2 x 2 picture, 24 bits, rows from the top, with a 124-byte header.
    const QByteArray rows = QByteArray("\x00\x00\xFF\x00\xFF\x00\x00\x00", 8) + // red, green
                            QByteArray("\xFF\x00\x00\xFF\xFF\xFF\x00\x00", 8);  // blue, white
    QByteArray info = U32(124) + U32(2) + U32(uint32_t(-2)) + QByteArray("\x01\x00\x18\x00", 4) + U32(0) + U32(16);
    info += QByteArray(124 - info.size(), '\0');
    const QByteArray file = QByteArray("BM") + U32(14 + 124 + 16) + U32(0) + U32(14 + 124) + info + rows;

    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    CCMDIB picture;
    ASSERT_TRUE(picture.Read(&buffer));
    EXPECT_EQ(picture.GetDimensions(), QSize(2, 2));
    EXPECT_EQ(picture.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(picture.GetPixel(1, 0), RGB(0, 255, 0));
    EXPECT_EQ(picture.GetPixel(0, 1), RGB(0, 0, 255));
    EXPECT_EQ(picture.GetPixel(1, 1), RGB(255, 255, 255));

    // Writing gives the plain bottom-up form, which reads back the same.
    QBuffer written;
    written.open(QIODevice::ReadWrite);
    ASSERT_TRUE(picture.Write(&written));
    written.seek(0);
    CCMDIB again;
    ASSERT_TRUE(again.Read(&written));
    ExpectSamePixels(again, picture);
}

TEST(Picture, DamagedBmpDataNeverOverruns)
{
    QBuffer good;
    good.open(QIODevice::ReadWrite);
    ASSERT_TRUE(Gradient(QSize(7, 5)).Write(&good));
    const QByteArray bytes = good.data();
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = bytes.left(int(random() % bytes.size()));
        if (round % 2)
            damaged = bytes;
        for (int i = 0; i < 4 && !damaged.isEmpty(); ++i)
            damaged[int(random() % damaged.size())] = char(random());
        QBuffer buffer;
        buffer.setData(damaged);
        buffer.open(QIODevice::ReadOnly);
        CCMDIB picture;
        if (picture.Read(&buffer)) {
            EXPECT_GE(picture.GetSizeImage(), picture.GetLineBytes() * picture.GetHeight());
            picture.ToImage();
        }
        CCMDIB packed;
        packed.AttachMemory({reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size())});
    }
    // A header that claims more than any picture can hold is refused before anything is allocated.
    QByteArray huge = bytes;
    std::memcpy(huge.data() + 18, U32(60000).constData(), 4);
    std::memcpy(huge.data() + 22, U32(60000).constData(), 4);
    QBuffer buffer;
    buffer.setData(huge);
    buffer.open(QIODevice::ReadOnly);
    CCMDIB picture;
    EXPECT_FALSE(picture.Read(&buffer));
}

TEST(Picture, RunLengthCompressionRoundTrips)
{
    for (const int bits : {4, 8}) {
        CCMDIB picture;
        ASSERT_EQ(picture.Create(QSize(37, 5), bits), S_OK);
        auto table = picture.GetColorTable();
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = uint32_t(i * 0x010203);
        std::mt19937 random(bits);
        for (int y = 0; y < 5; ++y) {
            uint8_t* row = picture.GetLine(y);
            for (int i = 0; i < 19; ++i)
                row[i] = y == 2 ? 0x33 : uint8_t(random() % 3 ? random() : 0x11);
        }
        const CCMDIB original = picture;
        ASSERT_TRUE(picture.Compress(true));
        EXPECT_EQ(picture.GetBitmapInfoAddress()->biCompression, bits == 4 ? BI_RLE4 : BI_RLE8);
        EXPECT_EQ(picture.GetPixel(0, 0), 0u);
        ASSERT_TRUE(picture.Compress(false));
        ExpectSamePixels(picture, original);
    }
    CCMDIB deep = Gradient(QSize(2, 2));
    EXPECT_FALSE(deep.Compress(true));
}

TEST(Picture, CompoundStorageEntries)
{
    CCMDIB mono;
    ASSERT_EQ(mono.Create(QSize(8, 8), 1), S_OK);
    mono.GetColorTable()[1] = 0xFFFFFF;
    mono.GetLine(3)[0] = 0xA5;
    platform::Storage root;
    ASSERT_EQ(mono.WriteToStg(&root, "pic", 1234567, false), S_OK);
    EXPECT_EQ(root.storages["pic"].streams["data"].size(), 94);
    EXPECT_EQ(mono.WriteToStg(&root, "pic", 1, false), E_FAIL);

    const QString path = support::TestPath("pictures.stg");
    ASSERT_EQ(platform::WriteCompoundFile(path, root), S_OK);
    QProcess gsf;
    gsf.start("gsf", {"list", path});
    ASSERT_TRUE(gsf.waitForFinished(60000));
    const QString listing = QString::fromUtf8(gsf.readAllStandardOutput());
    EXPECT_TRUE(listing.contains(QRegularExpression("f\\s+94\\s+pic/data"))) << qPrintable(listing);
    platform::Storage read;
    ASSERT_EQ(platform::ReadCompoundFile(path, read), S_OK);
    CCMDIB loaded;
    ASSERT_EQ(loaded.ReadFromStg(&read, "pic"), S_OK);
    ExpectSamePixels(loaded, mono);
    time_t time = 0;
    ASSERT_EQ(CCMDIB::ReadFileTimeFromStg(&read, "pic", &time), S_OK);
    EXPECT_EQ(time, 1234567);

    read.storages["pic"].streams["info"] = U32(1);
    CCMDIB untouched = Gradient(QSize(2, 2));
    EXPECT_EQ(untouched.ReadFromStg(&read, "pic"), S_OK);
    EXPECT_EQ(untouched.GetWidth(), 2);
    EXPECT_EQ(loaded.ReadFromStg(&read, "missing"), E_FAIL);
}

TEST(Picture, MappedFiles)
{
    const CCMDIB picture = Gradient(QSize(6, 4));
    const QString path = support::TestPath("mapped.bmp");
    CCMDIB mapped = picture;
    ASSERT_TRUE(mapped.CopyToMapFile(path));
    mapped.SetPixel(0, 0, RGB(9, 8, 7));
    mapped.Empty();

    CCMDIB attached;
    ASSERT_TRUE(attached.AttachMapFile(path));
    EXPECT_EQ(attached.GetPixel(0, 0), RGB(9, 8, 7));
    EXPECT_EQ(attached.GetPixel(5, 3), picture.GetPixel(5, 3));
    attached.SetPixel(0, 0, RGB(1, 1, 1));
    CCMDIB again;
    ASSERT_TRUE(again.AttachMapFile(path));
    EXPECT_EQ(again.GetPixel(0, 0), RGB(9, 8, 7));
    EXPECT_FALSE(again.AttachMapFile(support::WriteFile("not.bmp", "GIF89a and more bytes than a header has")));
}

TEST(Picture, IconFilesGiveTheirLargestPicture)
{
    // An icon file with a 16 x 16 picture of 4 bits and a 32 x 32 one of 8 bits, each with its mask.
    const auto entry = [](int side, int bits, QByteArray& data) {
        const int colours = 1 << bits;
        QByteArray image = U32(40) + U32(side) + U32(2 * side) + QByteArray("\x01\x00", 2) +
                           QByteArray(reinterpret_cast<const char*>(&bits), 2) + QByteArray(24, '\0');
        for (int i = 0; i < colours; ++i)
            image += U32(i == 1 ? 0x00FF0000 : 0);
        image += QByteArray(int(CCMDIB::GetLineBytes(side, bits) * side), '\x01');
        image += QByteArray(int(CCMDIB::GetLineBytes(side, 1) * side), '\xF0');
        data = image;
    };
    QByteArray small, large;
    entry(16, 4, small);
    entry(32, 8, large);
    QByteArray file = QByteArray("\0\0\1\0\2\0", 6);
    const auto directory = [&](int side, int bits, const QByteArray& data, uint32_t offset) {
        file += char(side);
        file += char(side);
        file += QByteArray(2, '\0');
        file += QByteArray("\x01\x00", 2);
        file += char(bits);
        file += '\0';
        file += U32(uint32_t(data.size())) + U32(offset);
    };
    directory(16, 4, small, 6 + 32);
    directory(32, 8, large, uint32_t(6 + 32 + small.size()));
    file += small + large;
    const QString path = support::WriteFile("two.ico", file);

    CCMDIB icon;
    ASSERT_TRUE(icon.GetIconFromBinary(path, kIconColors));
    EXPECT_EQ(icon.GetDimensions(), QSize(32, 32));
    EXPECT_EQ(icon.GetBitCount(), 8);
    EXPECT_EQ(icon.GetPixel(3, 3), RGB(255, 0, 0));
    ASSERT_TRUE(icon.GetIconFromBinary(path, kIconMask));
    EXPECT_EQ(icon.GetBitCount(), 1);
    EXPECT_EQ(icon.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(icon.GetPixel(7, 0), 0u);
    EXPECT_FALSE(icon.GetIconFromBinary(path, 2));
    HRESULT result = S_OK;
    EXPECT_EQ(CCMDIB::StoreIconData(path, 1, &result), small);
    EXPECT_EQ(result, S_OK);
    EXPECT_TRUE(CCMDIB::StoreIconData(path, 3, &result).isEmpty());
    EXPECT_EQ(result, E_FAIL);
    EXPECT_FALSE(icon.GetIconFromBinary(support::WriteFile("cut.ico", file.left(60)), kIconColors));
}

TEST(Picture, TakingOverBytesGivesTheCopysPicture)
{
    struct Case
    {
        QSize size;
        int bits;
        qsizetype extra; ///< bytes beyond the picture's own; negative when they fall short
    };
    const Case cases[] = {{{5, 3}, 24, 0}, {{5, 3}, 24, 7},  {{4, 2}, 8, 0}, {{3, 3}, 32, 1},
                          {{2, 5}, 16, 0}, {{5, 3}, 24, -1}, {{0, 0}, 24, 0}};
    for (const Case& c : cases) {
        const qsizetype bytes = CCMDIB::GetLineBytes(c.size.width(), c.bits) * c.size.height() + c.extra;
        QByteArray pixels(bytes, Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes; ++i)
            pixels[i] = char(i * 13 + 5);
        const QByteArray kept = pixels;

        CCMDIB copied;
        const HRESULT copiedResult = copied.Init(
            c.size, c.bits, std::span(reinterpret_cast<const uint8_t*>(kept.constData()), size_t(kept.size())));
        CCMDIB taken;
        QByteArray given = pixels;
        EXPECT_EQ(taken.Init(c.size, c.bits, std::move(given)), copiedResult) << c.size.width() << "x" << c.bits;
        EXPECT_EQ(taken.IsEmpty(), copied.IsEmpty());
        EXPECT_EQ(taken.GetSizeImage(), copied.GetSizeImage());
        EXPECT_EQ(taken.GetSizeHeader(), copied.GetSizeHeader());
        EXPECT_EQ(taken.GetBitCount(), copied.GetBitCount());
        if (!copied.IsEmpty()) {
            ASSERT_EQ(std::memcmp(taken.GetBitsAddress(), copied.GetBitsAddress(), copied.GetSizeImage()), 0);
            ExpectSamePixels(taken, copied);
            // The array was shared with `kept` and `pixels`: writing to the picture changes neither.
            taken.GetBitsAddress()[0] ^= 0xFF;
            EXPECT_EQ(kept, pixels);
            EXPECT_EQ(taken.GetBitsAddress()[0], uint8_t(kept[0] ^ 0xFF));
        }
    }
}

TEST(Picture, GivesBackTheArrayThatItTookOverWhileItsPixelsStillLieThere)
{
    const QSize size(5, 3);
    const qsizetype bytes = CCMDIB::GetLineBytes(size.width(), 24) * size.height();
    QByteArray pixels(bytes + 6, Qt::Uninitialized);
    for (qsizetype i = 0; i < pixels.size(); ++i)
        pixels[i] = char(i * 11 + 3);
    const QByteArray own = pixels.first(bytes);

    CCMDIB taken;
    ASSERT_EQ(taken.Init(size, 24, QByteArray(pixels)), S_OK);
    const uint8_t* where = taken.GetBitsAddress();
    const QByteArray back = taken.TakePixelArray();
    // The same bytes in the same place, cut to the picture's own, and the picture is left empty.
    EXPECT_EQ(back, own);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(back.constData()), where);
    EXPECT_TRUE(taken.IsEmpty());
    EXPECT_TRUE(taken.TakePixelArray().isNull());

    // Pixels copied in, or replaced since, lie elsewhere: nothing is given and the picture stays as it is.
    CCMDIB copied;
    ASSERT_EQ(copied.Init(size, 24, std::span(reinterpret_cast<const uint8_t*>(own.constData()), size_t(bytes))), S_OK);
    EXPECT_TRUE(copied.TakePixelArray().isNull());
    EXPECT_FALSE(copied.IsEmpty());
    CCMDIB resized;
    ASSERT_EQ(resized.Init(size, 24, QByteArray(own)), S_OK);
    ASSERT_TRUE(SUCCEEDED(resized.ResizeFilter(QSize(10, 6), nullptr, kScaleStretch)));
    EXPECT_TRUE(resized.TakePixelArray().isNull());
    EXPECT_EQ(resized.GetDimensions(), QSize(10, 6));
    EXPECT_FALSE(resized.IsEmpty());
}
