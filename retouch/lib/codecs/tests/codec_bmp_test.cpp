// The BMP reader on small files built byte by byte: each depth and encoding against hand-computed pixels, and the
// refusals, truncations and lying headers that must give no picture.

#include <codecel/codec_bmp.h>

#include <support/pictures.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

using namespace basisel;
using namespace codecel;

namespace {

void PutWord(QByteArray& bytes, uint16_t v)
{
    bytes.append(char(v & 0xFF)).append(char(v >> 8));
}

void PutDoubleWord(QByteArray& bytes, uint32_t v)
{
    PutWord(bytes, uint16_t(v & 0xFFFF));
    PutWord(bytes, uint16_t(v >> 16));
}

struct Bmp
{
    int headerSize = 40; ///< 12, 40 or 108
    int width = 0;
    int height = 0;
    int bits = 24;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    std::vector<COLORREF> colors;
    QByteArray pixels;

    QByteArray bytes() const
    {
        const int entry = headerSize == 12 ? 3 : 4;
        // A short table is declared; a core header has no room to, so its table is whole.
        std::vector<COLORREF> table = colors;
        if (headerSize == 12 && bits <= 8)
            table.resize(size_t(1) << bits);
        const uint32_t used =
            colorsUsed != 0 || bits > 8 || colors.size() == (size_t(1) << bits) ? colorsUsed : uint32_t(colors.size());
        const uint32_t offset = 14 + headerSize + entry * uint32_t(table.size());
        QByteArray out("BM");
        PutDoubleWord(out, offset + uint32_t(pixels.size()));
        PutDoubleWord(out, 0);
        PutDoubleWord(out, offset);
        PutDoubleWord(out, uint32_t(headerSize));
        if (headerSize == 12) {
            PutWord(out, uint16_t(width));
            PutWord(out, uint16_t(height));
            PutWord(out, 1);
            PutWord(out, uint16_t(bits));
        } else {
            PutDoubleWord(out, uint32_t(width));
            PutDoubleWord(out, uint32_t(height));
            PutWord(out, 1);
            PutWord(out, uint16_t(bits));
            PutDoubleWord(out, compression);
            PutDoubleWord(out, uint32_t(pixels.size()));
            PutDoubleWord(out, 2835);
            PutDoubleWord(out, 2835);
            PutDoubleWord(out, used);
            PutDoubleWord(out, 0);
            out.append(QByteArray(headerSize - 40, '\0'));
        }
        for (const COLORREF c : table) {
            out.append(char(BlueOf(c))).append(char(GreenOf(c))).append(char(RedOf(c)));
            if (entry == 4)
                out.append('\0');
        }
        return out + pixels;
    }
};

std::unique_ptr<CDib24> Load(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCodecBmp reader;
    return reader.LoadImageA(buffer);
}

/// The picture's pixels, top row first.
std::vector<std::vector<COLORREF>> Pixels(const CDib24& dib)
{
    std::vector<std::vector<COLORREF>> rows(size_t(dib.GetHeight()));
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x)
            rows[size_t(y)].push_back(dib.GetPixel(x, y));
    return rows;
}

/// The picture as ImageMagick decodes it, top row first; empty when it refuses the file.
std::vector<std::vector<COLORREF>> DecodedByImageMagick(const QByteArray& bytes, QSize size)
{
    const QString path = support::SavePicture("seed.png", QImage(1, 1, QImage::Format_RGB32)) + ".magick.bmp";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    QProcess convert;
    convert.start("convert", {path, "-depth", "8", "rgb:-"});
    if (!convert.waitForFinished(60000))
        return {};
    const QByteArray rgb = convert.readAllStandardOutput();
    if (rgb.size() != qsizetype(size.width()) * size.height() * 3)
        return {};
    std::vector<std::vector<COLORREF>> rows(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const auto* p = reinterpret_cast<const uint8_t*>(rgb.constData()) + (y * size.width() + x) * 3;
            rows[size_t(y)].push_back(RGB(p[0], p[1], p[2]));
        }
    return rows;
}

constexpr COLORREF R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255), W = RGB(255, 255, 255), K = 0;
const std::vector<COLORREF> kPalette = {R, G, B, W};

TEST(CodecBmp, DecodesEachDepth)
{
    struct Case
    {
        const char* name;
        Bmp file;
        std::vector<std::vector<COLORREF>> expected; ///< top row first
        bool magickAgrees = true;
    };
    const Case cases[] = {
        // Rows of 3 pixels take 9 bytes and 3 of padding; the bottom row comes first in the file.
        {"24 bits",
         {40,
          3,
          2,
          24,
          BI_RGB,
          0,
          {},
          QByteArray::fromHex("0000ff00ff00ff0000000000"
                              "ffffff000000102030000000")},
         {{W, K, RGB(0x30, 0x20, 0x10)}, {R, G, B}}},
        // The leftmost pixel is the top bit; 0 shows the first colour.
        {"1 bit", {40, 10, 1, 1, BI_RGB, 0, {R, G}, QByteArray::fromHex("a5c00000")}, {{G, R, G, R, R, G, R, G, G, G}}},
        // Indexes from 3 on lie beyond a table of three colours and show black (ImageMagick shows the first colour).
        {"4 bits with three colours",
         {40, 5, 1, 4, BI_RGB, 3, {R, G, B}, QByteArray::fromHex("01234000")},
         {{R, G, B, K, K}},
         false},
        {"8 bits",
         {40, 3, 2, 8, BI_RGB, 0, kPalette,
          QByteArray::fromHex("00010200"
                              "03030100")},
         {{W, W, G}, {R, G, B}}},
        {"8 bits behind a core header", {12, 2, 1, 8, BI_RGB, 0, kPalette, QByteArray::fromHex("02030000")}, {{B, W}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDib24> dib = Load(c.file.bytes());
        ASSERT_TRUE(dib);
        EXPECT_EQ(Pixels(*dib), c.expected);
        if (c.magickAgrees) {
            EXPECT_EQ(DecodedByImageMagick(c.file.bytes(), dib->GetSize()), c.expected);
        }
    }
}

TEST(CodecBmp, DecodesRunLengths)
{
    struct Case
    {
        const char* name;
        Bmp file;
        std::vector<std::vector<COLORREF>> expected;
        bool magickAgrees = true;
    };
    const Case cases[] = {
        // Bottom row: a run of 2, then an early end of line; its last pixels stay index 0. Top row: a delta of one
        // pixel, an absolute run of three with its pad byte, and the end.
        {"RLE8",
         {40, 5, 2, 8, BI_RLE8, 0, kPalette,
          QByteArray::fromHex("0201"
                              "0000"
                              "00020100"
                              "0003030201"
                              "00"
                              "0001")},
         {{R, W, B, G, R}, {G, G, R, R, R}}},
        // A run that reaches past the pixel area writes only up to its end.
        {"RLE8 past the end",
         {40, 2, 1, 8, BI_RLE8, 0, kPalette,
          QByteArray::fromHex("ff03"
                              "0001")},
         {{W, W}}},
        // A run stops at the right edge of the picture instead of running on into the next row, as the common
        // library's reader does; ImageMagick lets it run on.
        {"RLE8 past the edge of a row",
         {40, 4, 2, 8, BI_RLE8, 0, kPalette,
          QByteArray::fromHex("0501"
                              "0000"
                              "0001")},
         {{R, R, R, R}, {G, G, G, G}},
         false},
        {"RLE4 past the edge of a row",
         {40, 4, 2, 4, BI_RLE4, 0, kPalette,
          QByteArray::fromHex("0611"
                              "0000"
                              "0001")},
         {{R, R, R, R}, {G, G, G, G}},
         false},
        // Runs alternate the nibbles of their value; an absolute run of 3 pixels takes 2 bytes.
        {"RLE4",
         {40, 6, 1, 4, BI_RLE4, 0, kPalette,
          QByteArray::fromHex("0301"
                              "0003"
                              "2330"
                              "0001")},
         {{R, G, R, B, W, W}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDib24> dib = Load(c.file.bytes());
        ASSERT_TRUE(dib);
        EXPECT_EQ(Pixels(*dib), c.expected);
        if (c.magickAgrees) {
            // ImageMagick reads a pair of bytes past the end-of-picture mark of some run-length pictures and
            // refuses them when the data ends there; two zeros after the mark, which readers leave alone, let it.
            Bmp padded = c.file;
            padded.pixels += QByteArray(2, '\0');
            const std::unique_ptr<CDib24> ours = Load(padded.bytes());
            ASSERT_TRUE(ours);
            EXPECT_EQ(Pixels(*ours), c.expected);
            EXPECT_EQ(DecodedByImageMagick(padded.bytes(), dib->GetSize()), c.expected);
        }
    }
}

TEST(CodecBmp, RefusesWhatItDoesNotRead)
{
    const Bmp good{40,
                   3,
                   2,
                   8,
                   BI_RGB,
                   0,
                   kPalette,
                   QByteArray::fromHex("00010200"
                                       "03030100")};
    ASSERT_TRUE(Load(good.bytes()));

    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    auto with = [&](auto change) {
        Bmp file = good;
        change(file);
        return file.bytes();
    };
    QByteArray topDown = good.bytes();
    topDown[22] = char(0xFE), topDown[23] = topDown[24] = topDown[25] = char(0xFF);
    QByteArray notBmp = good.bytes();
    notBmp[0] = 'X';
    const Case cases[] = {
        {"stored top-down", topDown},
        {"not a BMP", notBmp},
        {"16 bits", with([](Bmp& f) { f.bits = 16; })},
        {"32 bits", with([](Bmp& f) { f.bits = 32; })},
        {"bit fields", with([](Bmp& f) { f.compression = BI_BITFIELDS; })},
        {"a 108-byte header", with([](Bmp& f) { f.headerSize = 108; })},
        {"a 124-byte header", with([](Bmp& f) { f.headerSize = 124; })},
        {"8 bits marked RLE4", with([](Bmp& f) { f.compression = BI_RLE4; })},
        {"24 bits marked RLE8", with([](Bmp& f) { f.bits = 24, f.compression = BI_RLE8; })},
        {"zero width", with([](Bmp& f) { f.width = 0; })},
        {"a width beyond memory", with([](Bmp& f) { f.width = 0x7FFFFFFF; })},
        {"a height beyond memory", with([](Bmp& f) { f.height = 0x7FFFFFFF; })},
        {"an area beyond memory", with([](Bmp& f) { f.width = f.height = 70000; })},
        {"a colour count beyond the file", with([](Bmp& f) { f.colorsUsed = 0xFFFFFFFF; })},
        {"an RLE area beyond memory", with([](Bmp& f) { f.compression = BI_RLE8, f.width = f.height = 60000; })},
        // Sizes within memory that the file's data cannot stand for are refused before anything is allocated.
        {"a width of 10^9", with([](Bmp& f) { f.bits = 1, f.width = 1000000000, f.height = 1; })},
        {"plain rows far beyond the data", with([](Bmp& f) { f.width = 20000, f.height = 20000; })},
        {"runs far beyond the data",
         with([](Bmp& f) { f.compression = BI_RLE8, f.width = f.height = 20000, f.pixels = QByteArray(540, '\xFF'); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Load(c.bytes));
    }

    // Every truncation of a plain and of a run-length file.
    const QByteArray rle = Bmp{40,
                               5,
                               2,
                               8,
                               BI_RLE8,
                               0,
                               kPalette,
                               QByteArray::fromHex("0201"
                                                   "0000"
                                                   "00020100"
                                                   "0003030201"
                                                   "00"
                                                   "0001")}
                               .bytes();
    for (const QByteArray& whole : {good.bytes(), rle}) {
        for (qsizetype length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(length);
            EXPECT_FALSE(Load(whole.left(length)));
        }
    }
}

TEST(CodecBmp, ChecksFilesByPath)
{
    const QString path = support::SavePicture("seed.png", QImage(1, 1, QImage::Format_RGB32)) + ".BMP";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Bmp{12, 2, 1, 8, BI_RGB, 0, kPalette, QByteArray::fromHex("02030000")}.bytes());
    file.close();

    EXPECT_TRUE(CCodecBmp::IsValidExt(path));
    EXPECT_FALSE(CCodecBmp::IsValidExt("picture.bmpx"));
    BITMAPINFOHEADER header;
    ASSERT_TRUE(CCodecBmp::CheckFmt(path, &header));
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 2);
    EXPECT_EQ(header.biBitCount, 8);
    EXPECT_FALSE(CCodecBmp::CheckFmt(path + ".missing", nullptr));

    CCodecBmp reader;
    const CCodecBmp copy(reader);
    const std::unique_ptr<CDib24> dib = reader.LoadImageA(path);
    ASSERT_TRUE(dib);
    EXPECT_EQ(dib->GetPixel(1, 0), W);
    EXPECT_FALSE(reader.LoadImageA(path + ".missing"));
}

} // namespace
