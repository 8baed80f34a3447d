// Callouts: where the tail sits, their bounds and hit tests, and fills that stay inside closed outlines.

#include "drawing_support.h"

#include "shapes.h"

#include <sketchel/vec_shape.h>

#include <basisel/common_functions.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace basisel;
using namespace sketchel;

namespace {

using namespace drawing_test;

VECSHAPE Callout(int code, int width)
{
    VECSHAPE v;
    v.shape = int16_t(code);
    v.attributes.lineWidth = int16_t(width);
    v.attributes.fillColour = RGB(255, 0, 0);
    return v;
}

TEST(Callouts, RectangularOutlines)
{
    QPoint p[8];
    ASSERT_EQ(CRenDrwRectCallout::Outline(Rect{0, 0, 200, 100}, QPoint(150, -50), p), 8);
    const QPoint top[8] = {{166, 0}, {150, -50}, {133, 0}, {0, 0}, {0, 99}, {199, 99}, {199, 0}, {166, 0}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p[i], top[i]) << i;
    ASSERT_EQ(CRenDrwRectCallout::Outline(Rect{0, 0, 200, 100}, QPoint(-40, 80), p), 8);
    EXPECT_EQ(p[0], QPoint(0, 66));
    EXPECT_EQ(p[1], QPoint(-40, 80));
    EXPECT_EQ(p[2], QPoint(0, 83));
    EXPECT_EQ(CRenDrwRectCallout::Outline(Rect{0, 0, 200, 100}, QPoint(30, 30), p), 0) << "a tip inside";

    // A tip exactly in the direction of the top-right corner faces the top side.
    EXPECT_EQ(SideFacingTail(Rect{0, 0, 200, 100}, 100, 50, TailAngle(100, 50, QPoint(300, -50))), TailSide::Top);
    EXPECT_EQ(SideFacingTail(Rect{0, 0, 200, 100}, 100, 50, TailAngle(100, 50, QPoint(300, 0))), TailSide::Right);
    EXPECT_EQ(SideFacingTail(Rect{0, 0, 200, 100}, 100, 50, TailAngle(100, 50, QPoint(90, 300))), TailSide::Bottom);

    CRenDrwRoundRectCallout::Outline round;
    ASSERT_TRUE(CRenDrwRoundRectCallout::CalcOutline(Rect{0, 0, 200, 100}, QPoint(150, -50), &round));
    EXPECT_EQ(round.arcs[0].box, (Rect{167, 0, 200, 33})) << "g = 16";
    EXPECT_EQ(round.segments[0].to, QPoint(162, 0));
    EXPECT_EQ(round.segments[1].to, QPoint(150, -50));
    EXPECT_EQ(round.segments[2].to, QPoint(137, 0));
    EXPECT_EQ(round.segments[3].to, QPoint(15, 0));
}

TEST(Callouts, BoundsAndHits)
{
    const CVecShape rect(Callout(kShapeRectCallout, 4));
    EXPECT_EQ(rect.CalcBndRect(Rect{0, 0, 100, 50}, QPoint(150, 120)), (Rect{0, 0, 153, 123}));
    EXPECT_TRUE(rect.PtInShape(Rect{0, 0, 100, 50}, QPoint(150, 120), QPoint(50, 25)));
    EXPECT_TRUE(rect.PtInShape(Rect{0, 0, 100, 50}, QPoint(150, 120), QPoint(135, 106))) << "on the tail";
    EXPECT_FALSE(rect.PtInShape(Rect{0, 0, 100, 50}, QPoint(150, 120), QPoint(20, 100)));
    EXPECT_FALSE(rect.PtInShape(Rect{0, 0, 100, 50}, QPoint(150, 120), QPoint(160, 130))) << "beyond the bounds";

    // A tip straight above: the rectangular tails sit toward the left corner, the elliptical one in the middle.
    const struct
    {
        int code;
        QPoint onTail;
    } tails[] = {
        {kShapeRectCallout, {37, -30}}, {kShapeRoundRectCallout, {37, -30}}, {kShapeEllipseCallout, {50, -30}}};
    for (const auto& [code, onTail] : tails) {
        const CVecShape shape(Callout(code, 2));
        EXPECT_TRUE(shape.PtInShape(Rect{0, 0, 100, 60}, QPoint(50, 30), QPoint(50, 20))) << code << ": tip inside";
        EXPECT_TRUE(shape.PtInShape(Rect{0, 0, 100, 60}, QPoint(50, -60), onTail)) << code;
        EXPECT_FALSE(shape.PtInShape(Rect{0, 0, 100, 60}, QPoint(50, -60), QPoint(5, -30))) << code;
    }

    const CVecShape cloud(Callout(kShapeCloudCallout, 0));
    EXPECT_TRUE(cloud.PtInShape(Rect{0, 0, 101, 101}, QPoint(200, 50), QPoint(130, 50))) << "in the first bubble";
    EXPECT_FALSE(cloud.PtInShape(Rect{0, 0, 101, 101}, QPoint(200, 50), QPoint(150, 50))) << "between bubbles";
}

TEST(Callouts, EllipticalTailBaseAndCloudBubbles)
{
    QPoint a, b;
    ASSERT_TRUE(CRenDrwEllipseCallout::TailBase(Rect{0, 0, 201, 101}, QPoint(300, 50), &a, &b));
    EXPECT_EQ(a, QPoint(197, 63));
    EXPECT_EQ(b, QPoint(197, 37));
    ASSERT_TRUE(CRenDrwEllipseCallout::TailBase(Rect{0, 0, 201, 101}, QPoint(100, -80), &a, &b));
    EXPECT_EQ(a, QPoint(113, 0));
    EXPECT_EQ(b, QPoint(87, 0));
    EXPECT_FALSE(CRenDrwEllipseCallout::TailBase(Rect{0, 0, 1, 50}, QPoint(100, -80), &a, &b));

    const auto g = CRenDrwCloudCallout::CalcGeometry(Rect{0, 0, 101, 101}, QPoint(200, 50));
    EXPECT_EQ(g.bubbles[0], (Rect{118, 38, 143, 63}));
    EXPECT_EQ(g.bubbles[1], (Rect{162, 42, 179, 59}));
    EXPECT_EQ(g.bubbles[2], (Rect{196, 46, 205, 55}));
    EXPECT_EQ(g.arcPoints[0], QPoint(71, 29)) << "(255, 78) scaled into 101 × 101";
}

TEST(Callouts, PlainBodiesForATipInside)
{
    // A tip inside the body draws the body alone; so does a cloud's, which still trails its bubbles.
    for (const int code : {kShapeRectCallout, kShapeRoundRectCallout, kShapeEllipseCallout}) {
        CDib24 dib = White(120, 80);
        ASSERT_TRUE(
            CVecShape(Callout(code, 2)).Render(&dib, Rect{10, 10, 110, 70}, QPoint(60, 40), Rect{0, 0, 120, 80}));
        EXPECT_EQ(dib.GetPixel(60, 40), RGB(255, 0, 0)) << code;
        EXPECT_EQ(dib.GetPixel(60, 10), RGB(0, 0, 0)) << code;
        EXPECT_EQ(dib.GetPixel(60, 5), RGB(255, 255, 255)) << code;
    }
    CDib24 dib = White(140, 120);
    const Rect body{10, 10, 130, 110};
    ASSERT_TRUE(CVecShape(Callout(kShapeCloudCallout, 1)).Render(&dib, body, QPoint(100, 60), Rect{0, 0, 140, 120}));
    const auto g = CRenDrwCloudCallout::CalcGeometry(body, QPoint(100, 60));
    EXPECT_EQ(dib.GetPixel(g.bubbles[2].left, (g.bubbles[2].top + g.bubbles[2].bottom) / 2), RGB(0, 0, 0))
        << "the smallest bubble's outline";
}

TEST(Callouts, OpeningTowardTheLeft)
{
    // The tail leaves the ellipse straight to the left, where the outline opens across the direction ±π.
    VECSHAPE v = Callout(kShapeEllipseCallout, 1);
    v.attributes.fillOpacity = 0;
    CDib24 dib = White(300, 120);
    ASSERT_TRUE(CVecShape(v).Render(&dib, Rect{100, 10, 300, 110}, QPoint(10, 60), Rect{0, 0, 300, 120}));
    EXPECT_EQ(dib.GetPixel(100, 60), RGB(255, 255, 255)) << "the opening";
    EXPECT_EQ(dib.GetPixel(299, 60), RGB(0, 0, 0)) << "the far side";
    EXPECT_EQ(dib.GetPixel(200, 10), RGB(0, 0, 0));
    EXPECT_EQ(dib.GetPixel(10, 60), RGB(0, 0, 0)) << "the tip";
}

// Over sizes, line widths and tail directions, every callout's fill covers its inside and nothing outside it: an
// outline with a gap would let the fill leak out or vanish.
TEST(Callouts, FillsStayInsideClosedOutlines)
{
    const QSize sizes[] = {{12, 10}, {17, 23}, {31, 14}, {64, 47}, {150, 100}, {97, 211}};
    const int widths[] = {0, 1, 2, 3, 5, 8};
    int rendered = 0;
    for (const int code : {kShapeRoundRectCallout, kShapeEllipseCallout, kShapeCloudCallout, kShapeRectCallout})
        for (const QSize size : sizes)
            for (const int width : widths)
                for (int direction = 0; direction < 12; ++direction) {
                    const Rect body{size.width(), size.height(), 2 * size.width(), 2 * size.height()};
                    const double angle = direction * std::numbers::pi / 6 + 0.1;
                    const double reach = 0.9 * std::max(size.width(), size.height());
                    const QPoint centre(body.left + size.width() / 2, body.top + size.height() / 2);
                    const QPoint tip(centre.x() + static_cast<int>(reach * std::cos(angle)),
                                     centre.y() - static_cast<int>(reach * std::sin(angle)));
                    CVecShape shape(Callout(code, width));
                    CDib24 dib = White(3 * size.width(), 3 * size.height());
                    if (!shape.Render(&dib, body, tip, dib.GetRect()))
                        continue; // too small for its outline, or a tip in the band along the edge
                    ++rendered;
                    const auto where = [&] {
                        return testing::Message() << code << " " << size.width() << "x" << size.height() << " width "
                                                  << width << " direction " << direction;
                    };
                    ASSERT_NE(dib.GetPixel(centre), RGB(255, 255, 255)) << where() << ": the fill vanished";
                    // A cloud's arcs bulge beyond its ellipse: its fill must keep to its rectangle and bubbles.
                    const auto bubbles =
                        CRenDrwCloudCallout::CalcGeometry(body.inflated(-width / 2, -width / 2), tip).bubbles;
                    // The hit test of a rectangular callout places its tail by the outer rectangle, the drawing
                    // by the inner one; near a corner's direction they take different sides.
                    QPoint drawn[8];
                    CRenDrwRectCallout::Outline(body.inflated(-width / 2, -width / 2), tip, drawn);
                    const auto inside = [&](QPoint p) {
                        if (code == kShapeRectCallout)
                            return body.contains(p) || CCF::PtInTriangle(drawn[0], drawn[1], drawn[2], p, 2);
                        if (code == kShapeCloudCallout)
                            return body.contains(p) || std::any_of(bubbles.begin(), bubbles.end(),
                                                                   [p](const Rect& r) { return r.contains(p); });
                        for (int dy = -2; dy <= 2; ++dy)
                            for (int dx = -2; dx <= 2; ++dx)
                                if (shape.PtInShape(body, tip, p + QPoint(dx, dy)))
                                    return true;
                        return false;
                    };
                    for (int y = 0; y < dib.GetHeight(); ++y)
                        for (int x = 0; x < dib.GetWidth(); ++x) {
                            if (dib.GetPixel(x, y) == RGB(255, 0, 0)) {
                                ASSERT_TRUE(inside({x, y})) << where() << ": filled outside at " << x << "," << y;
                            }
                        }
                }
    EXPECT_GT(rendered, 1000);
}

} // namespace

namespace {

// A shape many times the picture's size, as a page zoomed far in gives, is filled where the picture shows it.
TEST(Callouts, HugeShapesPaintTheirVisiblePart)
{
    for (const int code : {kShapeRoundRectCallout, kShapeEllipseCallout, kShapeCloudCallout}) {
        CVecShape shape(Callout(code, 30));
        CDib24 dib = White(300, 200);
        ASSERT_TRUE(shape.Render(&dib, Rect{-18000, -12000, 18000, 12000}, QPoint(30000, 20000), dib.GetRect()));
        EXPECT_EQ(dib.GetPixel(150, 100), RGB(255, 0, 0)) << code;
        EXPECT_EQ(dib.GetPixel(0, 0), RGB(255, 0, 0)) << code;
    }
}

} // namespace
