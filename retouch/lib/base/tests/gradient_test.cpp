// Gradients: ratios of every direction, colour interpolation in RGB and HSV, and painting.

#include <basisel/common_functions.h>
#include <basisel/dib24.h>
#include <basisel/gradient.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace basisel;

namespace {

CClrGrad Gradient(int16_t space, int16_t interp, int16_t direction, COLORREF from, COLORREF to)
{
    CClrGrad g;
    CLR_GRAD record;
    record.colourSpace = space;
    record.interpolation = interp;
    record.shadeDirection = direction;
    record.colour1 = from;
    record.colour2 = to;
    g.SetAttr(record);
    return g;
}

TEST(Gradient, DefaultsToBlackToWhite)
{
    const CClrGrad g;
    EXPECT_EQ(g.colour1, 0u);
    EXPECT_EQ(g.colour2, 0xFFFFFFu);
    EXPECT_EQ(g.shadeDirection, 0);
    EXPECT_EQ(g.FindGradientColor(0, Rect{0, 0, 100, 10}, 50, 0), RGB(127, 127, 127));
}

TEST(Gradient, RatiosOfEachDirection)
{
    const CClrGrad g;
    const Rect r{0, 0, 100, 10};
    struct Case
    {
        int direction, x, y;
        double ratio;
    } cases[] = {
        {0, 50, 0, 0.5},
        {0, 150, 0, 1.5}, // not clamped outside the rectangle
        {1, 0, 5, 0.5},
        {2, 100, 10, 1.0},
        {3, 0, 10, 1.0},
        {3, 100, 0, 0.0},
        {4, 50, 5, 0.0},
        {4, 100, 10, 1.0}, // √2 / 1.414 is capped
        {4, 100, 5, 0.7072135785007072},
        {5, 50, 0, 1.0},
        {5, 0, 0, 0.0},
        {5, 100, 0, 0.0},
        {6, 0, 5, 1.0},
        {9, 50, 5, 0.0},
        {9, 100, 10, 0.0}, // the mirrored radial form comes back to the first colour at the corners
        {10, 70, 3, 0.0},
        {-1, 70, 3, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(g.FindGradientRatio(c.direction, r, c.x, c.y), c.ratio)
            << c.direction << " at " << c.x << "," << c.y;
    EXPECT_EQ(g.FindGradientRatio(0, Rect{5, 0, 5, 10}, 7, 0), 0.0);
    EXPECT_EQ(g.FindGradientRatio(4, Rect{5, 0, 5, 10}, 7, 0), 0.0);

    const CClrGrad eased = Gradient(kGradientRgb, kGradientSine, 0, 0, 0xFFFFFF);
    EXPECT_DOUBLE_EQ(eased.FindGradientRatio(0, r, 50, 0), std::sin(0.5 * 1.57079632675));
    EXPECT_EQ(eased.FindGradientColor(0, r, 50, 0), RGB(180, 180, 180));
}

TEST(Gradient, ColoursInEachSpace)
{
    const Rect r{0, 0, 100, 10};
    const CClrGrad rgb = Gradient(kGradientRgb, kGradientLinear, 0, RGB(0, 100, 200), RGB(255, 50, 0));
    EXPECT_EQ(rgb.FindGradientColor(0, r, 0, 0), RGB(0, 100, 200));
    EXPECT_EQ(rgb.FindGradientColor(0, r, 100, 0), RGB(255, 50, 0));
    EXPECT_EQ(rgb.FindGradientColor(0, r, 25, 0), RGB(63, 87, 150));
    // Beyond the rectangle only the low byte of each channel remains.
    EXPECT_EQ(rgb.FindGradientColor(0, r, 200, 0), RGB(510 & 0xFF, 0, -200 & 0xFF));

    const CClrGrad redToBlue = Gradient(kGradientHsv, kGradientLinear, 0, RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(redToBlue.FindGradientColor(0, r, 50, 0), RGB(0, 255, 0)) << "through green";
    const CClrGrad blueToRed = Gradient(kGradientHsv, kGradientLinear, 0, RGB(0, 0, 255), RGB(255, 0, 0));
    EXPECT_EQ(blueToRed.FindGradientColor(0, r, 50, 0), RGB(255, 0, 255)) << "upward from 240 through 300";

    const CClrGrad unknown = Gradient(2, kGradientLinear, 0, 0, 0);
    EXPECT_EQ(unknown.FindGradientColor(0, r, 10, 0), 0xFFFFFFu);
}

TEST(Gradient, HueHasThreeSectors)
{
    struct Case
    {
        double r, g, b, h, s, v;
    } cases[] = {{255, 0, 0, 0, 1, 255},    {0, 255, 0, 120, 1, 255},     {0, 0, 255, 240, 1, 255},
                 {255, 255, 0, 60, 1, 255}, {0, 255, 255, 180, 1, 255},   {255, 0, 255, 300, 1, 255},
                 {50, 50, 50, 0, 0, 50},    {200, 100, 50, 30, 0.75, 200}};
    for (const Case& c : cases) {
        double h, s, v;
        CCF::RGB2HSV(c.r, c.g, c.b, h, s, v);
        EXPECT_DOUBLE_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_DOUBLE_EQ(s, c.s);
        EXPECT_DOUBLE_EQ(v, c.v);
        double r, g, b;
        CCF::HSV2RGB(h, s, v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-9);
        EXPECT_NEAR(g, c.g, 1e-9);
        EXPECT_NEAR(b, c.b, 1e-9);
    }
}

TEST(Gradient, RendersInsideTheClip)
{
    CDib24 dib;
    ASSERT_TRUE(dib.Create(QSize(20, 4), uint8_t(7)));
    const CClrGrad g = Gradient(kGradientRgb, kGradientLinear, 0, RGB(0, 0, 0), RGB(200, 100, 0));
    const Rect clip{5, 1, 100, 3};
    g.Render(&dib, Rect{0, 0, 10, 4}, &clip);
    EXPECT_EQ(dib.GetPixel(4, 1), RGB(7, 7, 7));
    EXPECT_EQ(dib.GetPixel(5, 0), RGB(7, 7, 7));
    EXPECT_EQ(dib.GetPixel(5, 1), RGB(100, 50, 0));
    EXPECT_EQ(dib.GetPixel(15, 2), RGB(300 & 0xFF, 150, 0)) << "painted beyond the gradient's rectangle";
}

TEST(Gradient, Swatches)
{
    QImage canvas(40, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const CClrGrad radial = Gradient(kGradientRgb, kGradientLinear, 4, RGB(255, 0, 0), RGB(0, 0, 255));
    radial.DrawColorBox(&painter, Rect{10, 5, 30, 15});
    const CClrGrad bar = Gradient(kGradientRgb, kGradientLinear, 1, RGB(0, 0, 0), RGB(0, 200, 0));
    bar.DrawColorBar(&painter, Rect{0, 16, 10, 19}, 1);
    painter.end();
    EXPECT_EQ(canvas.pixel(10, 5), qRgb(0, 0, 0)) << "frame";
    EXPECT_EQ(canvas.pixel(29, 14), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(30, 15), qRgb(255, 255, 255)) << "nothing beyond the frame";
    EXPECT_EQ(canvas.pixel(20, 10), qRgb(255, 0, 0)) << "first colour at the centre";
    EXPECT_EQ(canvas.pixel(10, 19), qRgb(0, 0, 0)) << "the bar's frame includes the bottom row";
    // The bar always runs left to right, whatever the record's direction.
    EXPECT_EQ(canvas.pixel(5, 17), qRgb(0, 100, 0));
}

} // namespace
