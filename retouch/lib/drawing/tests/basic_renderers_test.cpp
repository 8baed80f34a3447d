// Lines, framed rectangles and framed ellipses: their masks, brushes, soft edges and widths.

#include "drawing_support.h"

#include <sketchel/basic_renderers.h>

#include <basisel/mask.h>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;

namespace {

using namespace drawing_test;

SHPATR Attributes(int width, int brush, int softness, COLORREF line = 0, int lineOpacity = 100,
                  COLORREF fill = RGB(255, 0, 0), int fillOpacity = 100)
{
    SHPATR a;
    a.lineWidth = int16_t(width);
    a.brushShape = int16_t(brush);
    a.edgeSoftness = int16_t(softness);
    a.lineColour = line;
    a.lineOpacity = int16_t(lineOpacity);
    a.fillColour = fill;
    a.fillOpacity = int16_t(fillOpacity);
    return a;
}

struct Exposed : CRenDrwRect, CRenDrwLine
{
    Exposed() : CRenDrwRect(SHPATR{}), CRenDrwLine(SHPATR{}) {}
    using CRenDrwFramed::EftLineWidth;
    static int FramedSoft(int w, int s) { return CRenDrwFramed::NumSoftPixel(w, s); }
    static int LineSoft(double w, int s) { return CRenDrwLine::NumSoftPixel(w, s); }
};

TEST(BasicRenderers, WidthsAndSoftBands)
{
    EXPECT_EQ(Exposed::EftLineWidth(8, Rect{0, 0, 10, 5}), 2);
    EXPECT_EQ(Exposed::EftLineWidth(1, Rect{0, 0, 1, 1}), 0);
    const struct
    {
        int width, softness, pixels;
    } framed[] = {{10, 5, 3}, {1, 10, 1}, {4, 10, 3}, {4, 0, 0}, {0, 5, 0}};
    for (const auto& c : framed)
        EXPECT_EQ(Exposed::FramedSoft(c.width, c.softness), c.pixels) << c.width << " " << c.softness;
    EXPECT_EQ(Exposed::LineSoft(5.0, 10), 3);
    EXPECT_EQ(Exposed::LineSoft(0.5, 1), 1);
    EXPECT_EQ(Exposed::LineSoft(0.0, 5), 0);
}

TEST(BasicRenderers, SquareBrushFramesAndFill)
{
    CDib24 dib = White(12, 12);
    ASSERT_TRUE(CRenDrwRect(Attributes(3, kBrushSquare, 0)).Render(&dib, Rect{10, 10, 0, 0}, Rect{0, 0, 12, 12}));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(dib.GetPixel(i, 0), RGB(0, 0, 0)) << i;
        EXPECT_EQ(dib.GetPixel(3, i), i < 3 || i > 6 ? RGB(0, 0, 0) : RGB(255, 0, 0)) << i;
    }
    EXPECT_EQ(dib.GetPixel(3, 3), RGB(255, 0, 0));
    EXPECT_EQ(dib.GetPixel(6, 6), RGB(255, 0, 0));
    EXPECT_EQ(dib.GetPixel(7, 7), RGB(0, 0, 0)) << "the fill excludes right and bottom";
    EXPECT_EQ(dib.GetPixel(10, 5), RGB(255, 255, 255));
}

TEST(BasicRenderers, SoftFramesRiseFromTheOutside)
{
    CDib24 dib = White(12, 12);
    CRenDrwRect(Attributes(4, kBrushSquare, 10, 0, 100, 0, 0)).Render(&dib, Rect{0, 0, 12, 12}, Rect{0, 0, 12, 12});
    EXPECT_EQ(Red(dib, 5, 0), 191);
    EXPECT_EQ(Red(dib, 5, 1), 127);
    EXPECT_EQ(Red(dib, 5, 2), 63);
    EXPECT_EQ(Red(dib, 5, 3), 0);
    EXPECT_EQ(Red(dib, 0, 0), 191) << "a corner is blended once";
    EXPECT_EQ(Red(dib, 11, 11), 191);
    EXPECT_EQ(Red(dib, 5, 5), 255);
}

TEST(BasicRenderers, ANarrowRectangleKeepsItsMiddleLine)
{
    CDib24 dib = White(5, 5);
    CRenDrwRect(Attributes(3, kBrushSquare, 0, RGB(0, 0, 255))).Render(&dib, Rect{0, 0, 5, 5}, Rect{0, 0, 5, 5});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(dib.GetPixel(x, y), RGB(0, 0, 255)) << x << "," << y;
}

TEST(BasicRenderers, RoundBrushLeavesTheOuterCorner)
{
    CDib24 dib = White(10, 10);
    CRenDrwRect(Attributes(3, kBrushRound, 0)).Render(&dib, Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10});
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9)})
        EXPECT_EQ(dib.GetPixel(p), RGB(255, 255, 255)) << p.x() << "," << p.y();
    EXPECT_EQ(dib.GetPixel(1, 1), RGB(0, 0, 0));
    EXPECT_EQ(dib.GetPixel(5, 0), RGB(0, 0, 0));
    EXPECT_EQ(dib.GetPixel(5, 5), RGB(255, 0, 0));
}

TEST(BasicRenderers, RectanglesThatDrawNothing)
{
    for (const SHPATR& a : {Attributes(3, kBrushSquare, 0, 0, 0, 0, 0), Attributes(3, 2, 0)}) {
        CDib24 dib = White(10, 10);
        const CDib24 before = White(10, 10);
        EXPECT_TRUE(CRenDrwRect(a).Render(&dib, Rect{0, 0, 10, 10}, Rect{0, 0, 10, 10}));
        EXPECT_TRUE(SameBits(dib, before));
    }
}

TEST(BasicRenderers, EllipseOfWidthZero)
{
    CDib24 dib = White(20, 10);
    EXPECT_TRUE(CRenDrwCircle(Attributes(0, 0, 0, 0, 100, 0, 0)).Render(&dib, Rect{0, 0, 20, 10}, Rect{0, 0, 20, 10}));
    EXPECT_TRUE(SameBits(dib, White(20, 10))) << "no line width and no fill";

    ASSERT_TRUE(CRenDrwCircle(Attributes(0, 0, 0)).Render(&dib, Rect{0, 0, 20, 10}, Rect{0, 0, 20, 10}));
    EXPECT_EQ(dib.GetPixel(0, 5), RGB(0, 0, 0)) << "a one-pixel outline";
    EXPECT_EQ(dib.GetPixel(1, 5), RGB(255, 0, 0)) << "inside it the fill";
    EXPECT_EQ(dib.GetPixel(10, 0), RGB(0, 0, 0));
    EXPECT_EQ(dib.GetPixel(10, 1), RGB(255, 0, 0));
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(255, 255, 255)) << "outside the ellipse";
    EXPECT_EQ(dib.GetPixel(19, 5), RGB(0, 0, 0)) << "the box's right column is its last";
}

TEST(BasicRenderers, ThinSoftEllipseOutlineIsHalfOpaque)
{
    for (const int softness : {0, 5}) {
        CDib24 dib = White(20, 10);
        CRenDrwCircle(Attributes(1, 0, softness, 0, 100, 0, 0)).Render(&dib, Rect{0, 0, 20, 10}, Rect{0, 0, 20, 10});
        EXPECT_EQ(Red(dib, 0, 5), softness ? 127 : 0);
    }
}

TEST(BasicRenderers, EllipseSoftRingFadesOutward)
{
    CDib24 dib = White(41, 41);
    CRenDrwCircle(Attributes(8, 0, 10, 0, 100, 0, 0)).Render(&dib, Rect{0, 0, 41, 41}, Rect{0, 0, 41, 41});
    // Along the middle row from the left edge: the fade of 6 pixels along a quarter sine, full opacity up to the
    // fill, which is not painted.
    const int expected[] = {222, 159, 56, 3, 0, 255};
    const int columns[] = {0, 1, 3, 5, 7, 8};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Red(dib, columns[i], 20), expected[i]) << columns[i];
}

TEST(BasicRenderers, EllipseMaskWindows)
{
    const CRenDrwCircle circle(SHPATR{});
    CDib1 whole, part;
    ASSERT_TRUE(circle.CreateShapeMask(&whole, QSize(100, 50)));
    const Rect window{10, 10, 20, 20};
    ASSERT_TRUE(circle.CreateShapeMask(&part, QSize(100, 50), &window));
    ASSERT_EQ(part.GetSize(), QSize(10, 10));
    EXPECT_EQ(part.GetWidthBytes(), 2);
    EXPECT_TRUE(part.IsBitSet(0, 0)) << "(10, 10) lies inside the ellipse";
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(part.IsBitSet(x, y), whole.IsBitSet(x + 10, y + 10)) << x << "," << y;
    EXPECT_FALSE(whole.IsBitSet(0, 0));
    EXPECT_TRUE(whole.IsBitSet(0, 25));
    EXPECT_TRUE(whole.IsBitSet(99, 25));
    EXPECT_FALSE(whole.IsBitSet(50, 50));
}

TEST(BasicRenderers, LineBand)
{
    CPointD corners[4];
    const CRectD box = CRenDrwLine::GetPolygon(CPointD(10, 10), CPointD(20, 10), 4, corners);
    const CPointD expected[4] = {{8, 12}, {8, 8}, {22, 8}, {22, 12}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9) << i;
    }
    EXPECT_EQ(Rect(box), (Rect{8, 8, 22, 12}));
    EXPECT_TRUE(CRenDrwLine::GetPolygon(CPointD(3, 4), CPointD(3, 4), 4, corners).IsRectNull());
    EXPECT_DOUBLE_EQ(CRenDrwLine::CalcLineLen(CPointD(0, 0), CPointD(3, 4)), 5);

    CDib24 dib = White(30, 30);
    EXPECT_TRUE(CRenDrwLine(Attributes(4, kBrushRound, 0)).Render(&dib, Rect{5, 5, 5, 5}, Rect{0, 0, 30, 30}));
    EXPECT_TRUE(SameBits(dib, White(30, 30))) << "a line without length";
}

TEST(BasicRenderers, LineEnds)
{
    // A line of width 5 from (10, 10) to (20, 10) covers the rows 8 to 12 and the columns 8 to 22.
    for (const int brush : {kBrushRound, kBrushSquare}) {
        CDib24 dib = White(30, 20);
        ASSERT_TRUE(CRenDrwLine(Attributes(5, brush, 0)).Render(&dib, Rect{10, 10, 20, 10}, Rect{0, 0, 30, 20}));
        for (int y = 6; y < 15; ++y)
            EXPECT_EQ(Red(dib, 15, y), y >= 8 && y <= 12 ? 0 : 255) << y;
        for (int x = 6; x < 25; ++x)
            EXPECT_EQ(Red(dib, x, 10), x >= 8 && x <= 22 ? 0 : 255) << x;
        EXPECT_EQ(Red(dib, 8, 8), brush == kBrushRound ? 255 : 0) << "round ends are half discs";
    }
}

TEST(BasicRenderers, SoftLineFadesFromItsAxis)
{
    CDib24 dib = White(60, 40);
    ASSERT_TRUE(CRenDrwLine(Attributes(10, kBrushRound, 10)).Render(&dib, Rect{10, 20, 50, 20}, Rect{0, 0, 60, 40}));
    // h = 5, three soft pixels, full opacity up to 2 pixels from the axis.
    const int expected[] = {0, 0, 0, 84, 170, 255};
    for (int d = 0; d <= 5; ++d)
        EXPECT_EQ(Red(dib, 30, 20 - d), expected[d]) << d;
}

TEST(BasicRenderers, ThinLinesHaveOneOpacity)
{
    CDib24 dib = White(40, 40);
    ASSERT_TRUE(
        CRenDrwLine(Attributes(2, kBrushRound, 10, 0, 50)).Render(&dib, Rect{5, 5, 35, 30}, Rect{0, 0, 40, 40}));
    int painted = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (Red(dib, x, y) != 255) {
                EXPECT_EQ(Red(dib, x, y), 128) << x << "," << y;
                ++painted;
            }
    EXPECT_GT(painted, 60);
}

} // namespace
