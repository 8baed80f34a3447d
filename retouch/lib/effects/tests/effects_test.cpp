// The picture effects: the values that stored pictures and the adjustment dialogs rely on, and the refusals that
// leave a picture as it was.

#include <effectel/effects.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace basisel;
using namespace effectel;

namespace {

CDib24 Solid(int w, int h, COLORREF c)
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(QSize(w, h)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib.SetPixel(x, y, c);
    return dib;
}

CDib24 Ramp(int w, int h)
{
    CDib24 dib;
    EXPECT_TRUE(dib.Create(QSize(w, h)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dib.SetPixel(x, y, uint8_t(x * 7), uint8_t(y * 11), uint8_t(x * y));
    return dib;
}

bool SameBits(const CDib24& a, const CDib24& b)
{
    return a.GetSize() == b.GetSize() && std::memcmp(a.GetDibBits(), b.GetDibBits(), size_t(a.GetBitsLen())) == 0;
}

/// What one pixel of value (r, g, b) becomes under an effect.
template <typename Effect>
COLORREF Applied(COLORREF c, Effect effect)
{
    CDib24 dib = Solid(1, 1, c);
    EXPECT_TRUE(effect(&dib));
    return dib.GetPixel(0, 0);
}

TEST(Effects, ToneValues)
{
    const CEftBrightContr bc;
    const auto tone = [&](int v, int brightness, int contrast, int gamma, int channel = 0) {
        return RedOf(
            Applied(RGB(v, v, v), [&](CDib24* d) { return bc.Apply(d, brightness, contrast, gamma, channel); }));
    };
    EXPECT_EQ(tone(64, 0, 0, 200), 127);
    EXPECT_EQ(tone(100, 100, 0, 100), 227);
    EXPECT_EQ(tone(100, -1, 0, 100), 99);
    EXPECT_EQ(tone(127, 0, 100, 100), 0);
    EXPECT_EQ(tone(128, 0, 100, 100), 255);
    EXPECT_EQ(tone(0, 0, -100, 100), 127);
    EXPECT_EQ(tone(254, 0, -100, 100), 127);
    EXPECT_EQ(tone(255, 0, -100, 100), 128);
    EXPECT_EQ(tone(254, 0, 0, 1), 172);
    EXPECT_EQ(tone(128, 0, 0, 1), 0);
    EXPECT_EQ(tone(255, 0, 0, 1), 255);
    EXPECT_EQ(Applied(RGB(10, 10, 10), [&](CDib24* d) { return bc.Apply(d, 50, 0, 100, kEffectGreen); }),
              RGB(10, 73, 10));

    CDib24 dib = Ramp(5, 3);
    const CDib24 before = Ramp(5, 3);
    EXPECT_TRUE(bc.Apply(&dib, 0, 0, 100, 2));
    EXPECT_FALSE(bc.Apply(&dib, 10, 0, 800, 0));
    EXPECT_FALSE(bc.Apply(&dib, 10, 0, 100, 4));
    EXPECT_TRUE(SameBits(dib, before));

    const CEftHueSat hs;
    EXPECT_EQ(Applied(RGB(255, 0, 0), [&](CDib24* d) { return hs.Apply(d, 180, 0); }), RGB(0, 255, 255));
    const COLORREF grey = Applied(RGB(200, 30, 90), [&](CDib24* d) { return hs.Apply(d, 0, -100); });
    EXPECT_TRUE(RedOf(grey) == GreenOf(grey) && GreenOf(grey) == BlueOf(grey));
    EXPECT_FALSE(hs.Apply(&dib, 181, 0));

    EXPECT_EQ(Applied(RGB(255, 0, 0), [](CDib24* d) { return CEftGreyScale().Apply(d); }), RGB(76, 76, 76));
    EXPECT_EQ(Applied(RGB(255, 255, 255), [](CDib24* d) { return CEftSepia().Apply(d); }), RGB(255, 255, 230));
    EXPECT_EQ(Applied(RGB(0, 0, 0), [](CDib24* d) { return CEftSepia().Apply(d); }), RGB(20, 0, 0));
    EXPECT_EQ(Applied(RGB(100, 200, 50),
                      [](CDib24* d) { return CEftClrRGB().Apply(d, RGB(110, 250, 0), RGB(100, 100, 100)); }),
              RGB(110, 255, 0));
}

TEST(Effects, NegativeInvertsPaddingToo)
{
    CDib24 dib = Solid(1, 2, RGB(0, 100, 255));
    ASSERT_TRUE(CEftNegative().Apply(&dib));
    EXPECT_EQ(dib.GetPixel(0, 1), RGB(255, 155, 0));
    EXPECT_EQ(dib.GetDibBits()[3], 255) << "padding";
    CDib24 empty;
    EXPECT_FALSE(CEftNegative().Apply(&empty));
    EXPECT_FALSE(CEftSepia().Apply(&empty));
}

TEST(Effects, BlurAndSharpenTruncate)
{
    struct Case
    {
        int value, level, expected;
    } cases[] = {{200, 1, 200},   {200, 5, 200},   {200, -1, 200}, {200, -3, 200},  {200, -10, 200},
                 {200, -20, 200}, {200, -30, 200}, {200, -2, 199}, {200, -40, 199}, {200, -4, 195},
                 {7, 1, 6},       {7, 2, 6},       {7, -3, 6},     {7, -4, 6},      {7, 3, 7}};
    const CEftSharpness sharpness;
    for (const Case& c : cases) {
        CDib24 dib = Solid(9, 8, RGB(c.value, c.value, c.value));
        ASSERT_TRUE(sharpness.Apply(&dib, c.level));
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(dib.GetPixel(x, y), RGB(c.expected, c.expected, c.expected))
                    << c.value << " at level " << c.level;
    }
    for (int level = -45; level <= 7; ++level) {
        const bool valid = level == -40 || level == -30 || level == -20 || level == -10 || (level >= -4 && level <= 5);
        EXPECT_EQ(CEftSharpness::IsValidParam(level), valid) << level;
    }

    // A single pixel serves every tap, as in a uniform picture.
    CDib24 one = Solid(1, 1, RGB(90, 40, 10));
    CDib24 uniform = Solid(8, 8, RGB(90, 40, 10));
    ASSERT_TRUE(sharpness.Apply(&one, -3));
    ASSERT_TRUE(sharpness.Apply(&uniform, -3));
    EXPECT_EQ(one.GetPixel(0, 0), uniform.GetPixel(4, 4));
    EXPECT_EQ(one.GetPixel(0, 0), RGB(90, 39, 9));

    // An edge: the left column dark, the rest light. Sharpening overshoots on both sides of it.
    CDib24 edge = Solid(4, 3, RGB(200, 200, 200));
    for (int y = 0; y < 3; ++y)
        edge.SetPixel(0, y, RGB(50, 50, 50));
    ASSERT_TRUE(sharpness.Apply(&edge, 3));
    EXPECT_EQ(edge.GetPixel(0, 1), RGB(0, 0, 0));
    EXPECT_EQ(edge.GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(edge.GetPixel(3, 1), RGB(200, 200, 200));
}

TEST(Effects, LargeBlurMatchesItsRows)
{
    // Big enough to be split over threads: every row equals the same row blurred on its own.
    CDib24 big = Ramp(700, 400);
    CDib24 small = Ramp(700, 400);
    ASSERT_TRUE(CEftSharpness().Apply(&big, -3));
    const Rect band{0, 190, 700, 210};
    CDib24 part;
    ASSERT_TRUE(part.Clone(&small, &band));
    // The rows 197..202 see only rows inside the band, so they must match.
    ASSERT_TRUE(CEftSharpness().Apply(&part, -3));
    for (int y = 197; y < 203; ++y)
        ASSERT_EQ(std::memcmp(big.GetPixelPos(0, y), part.GetPixelPos(0, y - 190), 700 * 3), 0) << y;
}

TEST(Effects, CropKeepsTheRectangleOrRefuses)
{
    CDib24 dib = Ramp(200, 100);
    const COLORREF corner = dib.GetPixel(10, 20);
    ASSERT_TRUE(CEftCropImage().Apply(&dib, Rect{10, 20, 110, 70}));
    EXPECT_EQ(dib.GetSize(), QSize(100, 50));
    EXPECT_EQ(dib.GetPixel(0, 0), corner);

    const CDib24 before = Ramp(200, 100);
    for (const Rect bad : {Rect{5, 5, 5, 20}, Rect{150, 50, 201, 60}, Rect{-1, 0, 10, 10}, Rect{30, 20, 10, 40}}) {
        CDib24 picture = Ramp(200, 100);
        EXPECT_FALSE(CEftCropImage().Apply(&picture, bad)) << bad.left << "," << bad.top;
        EXPECT_TRUE(SameBits(picture, before));
    }
}

TEST(Effects, RedEyeInsideTheEllipseOnly)
{
    const CEftRedeyeRem redeye;
    struct Case
    {
        COLORREF in, out;
    } cases[] = {{RGB(200, 50, 40), RGB(45, 45, 45)},
                 {RGB(80, 50, 40), RGB(50, 50, 40)},
                 {RGB(60, 20, 20), RGB(60, 20, 20)},
                 {RGB(200, 190, 40), RGB(200, 190, 40)}};
    for (const Case& c : cases) {
        CDib24 dib = Solid(11, 11, c.in);
        ASSERT_TRUE(redeye.Apply(&dib, Rect{0, 0, 11, 11}));
        EXPECT_EQ(dib.GetPixel(5, 5), c.out);
        EXPECT_EQ(dib.GetPixel(0, 0), c.in) << "corner outside the ellipse";
    }
    CDib24 dib = Solid(4, 4, RGB(200, 50, 40));
    EXPECT_TRUE(redeye.Apply(&dib, Rect{3, 3, 0, 0}));
    EXPECT_TRUE(redeye.Apply(&dib, Rect{-20, -20, -10, -10}));
    EXPECT_EQ(dib.GetPixel(1, 1), RGB(200, 50, 40));
}

} // namespace
