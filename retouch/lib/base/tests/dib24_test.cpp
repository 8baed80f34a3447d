// The 24-bit picture: layout, blending, resampling, turning and the clipping of rectangles that stick out.

#include <basisel/dib24.h>
#include <basisel/mask.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstring>

using namespace basisel;

namespace {

/// A picture whose pixel (x, y) is (x, y, x + y), so that any misplaced pixel shows.
CDib24 Ramp(int w, int h)
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(QSize(w, h)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib.SetPixel(x, y, uint8_t(x), uint8_t(y), uint8_t(x + y));
    return dib;
}

CDib24 Solid(int w, int h, COLORREF c)
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(QSize(w, h)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib.SetPixel(x, y, c);
    return dib;
}

bool SameBits(const CDib24& a, const CDib24& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

TEST(Dib24, LayoutIsABottomUpPackedDib)
{
    EXPECT_EQ(CDib24::CalcWidthBytes(1), 4);
    EXPECT_EQ(CDib24::CalcWidthBytes(2), 8);
    EXPECT_EQ(CDib24::CalcWidthBytes(4), 12);

    CDib24 dib;
    ASSERT_TRUE(dib.Create(QSize(2, 3), uint8_t(0x55)));
    EXPECT_EQ(dib.GetBitsLen(), 24);
    EXPECT_EQ(dib.GetDibBits()[7], 0x55) << "row padding is filled too";
    dib.SetPixel(0, 0, 1, 2, 3);
    const uint8_t* top = dib.GetDibBits() + 2 * 8;
    EXPECT_EQ(top[0], 3);
    EXPECT_EQ(top[1], 2);
    EXPECT_EQ(top[2], 1);
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(1, 2, 3));

    const BITMAPINFOHEADER& h = dib.GetDibInfo();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biSizeImage, 0u);
    const QByteArray packed = dib.CreateHDIB();
    ASSERT_EQ(packed.size(), 40 + 24);
    EXPECT_EQ(std::memcmp(packed.constData() + 40, dib.GetDibBits(), 24), 0);
}

TEST(Dib24, CreateZeroesReplacesAndRefusesBadSizes)
{
    CDib24 dib;
    ASSERT_TRUE(dib.Create(QSize(5, 5), uint8_t(9)));
    ASSERT_TRUE(dib.Create(QSize(3, 2)));
    EXPECT_EQ(dib.GetSize(), QSize(3, 2));
    for (int i = 0; i < dib.GetBitsLen(); ++i)
        ASSERT_EQ(dib.GetDibBits()[i], 0) << i;
    EXPECT_FALSE(dib.Create(QSize(-1, 4)));
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_FALSE(dib.Create(QSize(0x7FFFFFFF, 2)));
    EXPECT_FALSE(dib.Create(QSize(1 << 28, 1 << 20))) << "more than any memory";
    EXPECT_TRUE(dib.IsEmpty());

    CDib24 source = Ramp(4, 3);
    auto bits = source.Detach();
    EXPECT_TRUE(source.IsEmpty());
    dib.Attach(std::move(bits), QSize(4, 3));
    EXPECT_EQ(dib.GetPixel(3, 2), RGB(3, 2, 5));
}

TEST(Dib24, MaskedColourBlendsAtTheOpacity)
{
    CDib1 mask;
    ASSERT_TRUE(mask.Create(QSize(2, 1), 2));
    mask.SetBit(0, 0, 1);
    const Rect everywhere{-1000, -1000, 1000, 1000};
    struct Case
    {
        int opacity;
        COLORREF expected;
    } cases[] = {{0, RGB(100, 100, 100)},
                 {100, RGB(200, 0, 50)},
                 // a = 127: (100 × 128 + 200 × 127) / 255
                 {50, RGB((100 * 128 + 200 * 127) / 255, (100 * 128) / 255, (100 * 128 + 50 * 127) / 255)}};
    for (const Case& c : cases) {
        CDib24 dib = Solid(3, 2, RGB(100, 100, 100));
        EXPECT_TRUE(dib.Blt(QPoint(1, 1), &mask, RGB(200, 0, 50), c.opacity, everywhere));
        EXPECT_EQ(dib.GetPixel(1, 1), c.expected) << c.opacity;
        EXPECT_EQ(dib.GetPixel(2, 1), RGB(100, 100, 100)) << "clear bit";
        EXPECT_EQ(dib.GetPixel(1, 0), RGB(100, 100, 100));
    }

    // A mask that hangs over every edge and a clip that excludes a column.
    CDib1 big;
    ASSERT_TRUE(big.Create(QSize(10, 10), 4));
    big.FillMem(0xFF);
    CDib24 dib = Solid(3, 2, 0);
    EXPECT_TRUE(dib.Blt(QPoint(-4, -4), &big, RGB(1, 2, 3), 100, Rect{0, 0, 2, 2}));
    EXPECT_EQ(dib.GetPixel(1, 1), RGB(1, 2, 3));
    EXPECT_EQ(dib.GetPixel(2, 1), 0u);
}

TEST(Dib24, AlphaPlaneAndMaskedSource)
{
    CDib8 alpha;
    ASSERT_TRUE(alpha.Create(QSize(3, 1), 0));
    alpha.SetPixel(1, 0, 255);
    alpha.SetPixel(2, 0, 100);
    CDib24 dib = Solid(3, 1, RGB(10, 20, 30));
    dib.Blt(QPoint(0, 0), &alpha, RGB(250, 0, 100), Rect{0, 0, 3, 1});
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(10, 20, 30));
    EXPECT_EQ(dib.GetPixel(1, 0), RGB(250, 0, 100));
    EXPECT_EQ(dib.GetPixel(2, 0), RGB((10 * 155 + 250 * 100) / 255, (20 * 155) / 255, (30 * 155 + 100 * 100) / 255));

    CDib1 mask;
    ASSERT_TRUE(mask.Create(QSize(4, 4), 2));
    mask.FillMem(0xFF);
    const CDib24 source = Ramp(2, 2); // smaller than the mask: only its own pixels are read
    CDib24 target = Solid(4, 4, 0);
    target.Blt(QPoint(1, 1), source, mask, 100, Rect{0, 0, 4, 4});
    EXPECT_EQ(target.GetPixel(2, 2), source.GetPixel(1, 1));
    EXPECT_EQ(target.GetPixel(3, 3), 0u);
}

TEST(Dib24, CopiesClipToBothPictures)
{
    const CDib24 source = Ramp(6, 5);
    CDib24 target = Solid(4, 4, RGB(9, 9, 9));
    const QPoint at(-1, 2);
    const Rect part{1, 1, 10, 10};
    target.Blt(&at, &source, &part);
    // Source (2, 1) lands on (0, 2); nothing lands above row 2.
    EXPECT_EQ(target.GetPixel(0, 2), source.GetPixel(2, 1));
    EXPECT_EQ(target.GetPixel(3, 3), source.GetPixel(5, 2));
    EXPECT_EQ(target.GetPixel(0, 1), RGB(9, 9, 9));

    CDib24 copy;
    const Rect outside{4, 3, 9, 9};
    ASSERT_TRUE(copy.Clone(&source, &outside));
    EXPECT_EQ(copy.GetSize(), QSize(2, 2));
    EXPECT_EQ(copy.GetPixel(1, 1), source.GetPixel(5, 4));
}

TEST(Dib24, AverageIsExactOnLargePictures)
{
    const CDib24 white = Solid(6000, 4000, RGB(255, 255, 255));
    EXPECT_EQ(white.PixelsAverage(), RGB(255, 255, 255));
    const CDib24 ramp = Ramp(4, 2);
    const Rect part{1, 0, 3, 2};
    EXPECT_EQ(ramp.PixelsAverage(&part), RGB(1, 0, 2)); // (1 + 2) / 2, (0 + 1) / 2, (1 + 2 + 2 + 3) / 4
    const Rect empty{2, 0, 2, 2};
    EXPECT_EQ(ramp.PixelsAverage(&empty), 0u);
}

TEST(Dib24, StretchAveragesBlocksAndRepeatsPixels)
{
    CDib24 one = Solid(1, 1, RGB(7, 8, 9));
    CDib24 big;
    ASSERT_TRUE(one.Resize(QSize(3, 2), &big));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(big.GetPixel(x, y), RGB(7, 8, 9));

    const CDib24 ramp = Ramp(4, 4);
    CDib24 half;
    ASSERT_TRUE(const_cast<CDib24&>(ramp).Resize(QSize(2, 2), &half));
    // The block x 2..3, y 0..1: red (2 + 3) / 2, green (0 + 1) / 2, blue (2 + 3 + 3 + 4) / 4.
    EXPECT_EQ(half.GetPixel(1, 0), RGB(2, 0, 3));

    CDib24 dib = Ramp(3, 3);
    EXPECT_FALSE(dib.Resize(QSize(0, 3)));
    ASSERT_TRUE(dib.Resize(QSize(5, 7)));
    EXPECT_EQ(dib.GetSize(), QSize(5, 7));
}

TEST(Dib24, PartsOfAResizeFitTogether)
{
    CDib24 photo = Ramp(97, 61);
    for (const QSize size : {QSize(40, 23), QSize(250, 130), QSize(97, 61)}) {
        CDib24 whole;
        ASSERT_TRUE(photo.Resize(size, &whole));
        CDib24 tiled;
        ASSERT_TRUE(tiled.Create(size));
        for (int top = 0; top < size.height(); top += 16)
            for (int left = 0; left < size.width(); left += 16) {
                const Rect tile{left, top, left + 16, top + 16};
                CDib24 part;
                ASSERT_TRUE(photo.Resize(size, tile, &part));
                const QPoint at(left, top);
                tiled.Blt(&at, &part);
            }
        EXPECT_TRUE(SameBits(whole, tiled)) << size.width() << "x" << size.height();
    }
}

TEST(Dib24, FitsProportionallyOnABorder)
{
    struct Case
    {
        QSize from, box, placed;
        QPoint offset;
    } cases[] = {{{200, 100}, {100, 100}, {100, 50}, {0, 25}},
                 {{200, 100}, {100, 101}, {100, 50}, {0, 26}},
                 {{640, 480}, {160, 160}, {160, 120}, {0, 20}}};
    const COLORREF border = RGB(0, 0, 255);
    for (const Case& c : cases) {
        CDib24 source = Solid(c.from.width(), c.from.height(), RGB(255, 255, 255));
        CDib24 out;
        ASSERT_TRUE(source.ResizeProp(c.box, border, &out));
        ASSERT_EQ(out.GetSize(), c.box);
        const Rect placed = Rect::FromSize(c.offset, c.placed);
        for (int y = 0; y < c.box.height(); ++y)
            for (int x = 0; x < c.box.width(); ++x)
                ASSERT_EQ(out.GetPixel(x, y), placed.contains({x, y}) ? RGB(255, 255, 255) : border) << x << "," << y;
    }
}

TEST(Dib24, TurnsAndMirrors)
{
    const CDib24 original = Ramp(3, 2);
    CDib24 dib;
    dib.Clone(&original);
    ASSERT_TRUE(dib.Rotate(90));
    ASSERT_EQ(dib.GetSize(), QSize(2, 3));
    EXPECT_EQ(dib.GetPixel(1, 0), original.GetPixel(0, 0)) << "clockwise: the top-left goes to the top-right";
    EXPECT_EQ(dib.GetPixel(0, 2), original.GetPixel(2, 1));

    CDib24 back;
    back.Clone(&original);
    ASSERT_TRUE(back.Rotate(-90));
    CDib24 ccw;
    ccw.Clone(&original);
    ASSERT_TRUE(ccw.Rotate(270));
    EXPECT_TRUE(SameBits(back, ccw));
    ASSERT_TRUE(ccw.Rotate(450));
    EXPECT_TRUE(SameBits(ccw, original));
    EXPECT_TRUE(ccw.Rotate(360));
    EXPECT_FALSE(ccw.Rotate(45));
    EXPECT_TRUE(SameBits(ccw, original));

    ASSERT_TRUE(dib.Rotate(180));
    ASSERT_TRUE(dib.Rotate(90));
    EXPECT_TRUE(SameBits(dib, original));

    dib.MirrorHorz();
    EXPECT_EQ(dib.GetPixel(0, 1), original.GetPixel(2, 1));
    EXPECT_EQ(dib.GetPixel(1, 1), original.GetPixel(1, 1));
}

TEST(Dib24, DrawsWithoutSmoothing)
{
    CDib24 dib = Solid(2, 1, RGB(255, 0, 0));
    dib.SetPixel(1, 0, RGB(0, 0, 255));
    QImage canvas(8, 4, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const Rect outside{1, 0, 5, 5};
    EXPECT_EQ(dib.Draw(&painter, Rect{0, 0, 8, 4}, &outside), 1);
    EXPECT_EQ(dib.Draw(&painter, Rect{0, 0, 8, 4}), 1);
    painter.end();
    EXPECT_EQ(canvas.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(4, 2), qRgb(0, 0, 255));
}

} // namespace
