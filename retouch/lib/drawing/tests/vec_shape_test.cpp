// Vector shapes: dispatch by code, the frame shapes' geometry and masks, and the 3D box's faces.

#include "drawing_support.h"

#include "shapes.h"

#include <sketchel/vec_shape.h>

#include <basisel/mask.h>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;

namespace {

using namespace drawing_test;

VECSHAPE Shape(int code, int width = 2, COLORREF fill = RGB(255, 0, 0))
{
    VECSHAPE v;
    v.shape = int16_t(code);
    v.attributes.lineWidth = int16_t(width);
    v.attributes.fillColour = fill;
    return v;
}

TEST(VecShape, UnknownCodesDrawNothing)
{
    for (const int code : {0, 60}) {
        CDib24 dib = White(40, 40);
        EXPECT_FALSE(CVecShape(Shape(code)).Render(&dib, Rect{0, 0, 40, 40}, QPoint(60, 60), Rect{0, 0, 40, 40}));
        EXPECT_TRUE(SameBits(dib, White(40, 40))) << code;
    }
    CDib1 mask;
    EXPECT_FALSE(CVecShape(Shape(kShapeRectangle)).CreateShapeMask(&mask, QSize(20, 20)));
    EXPECT_TRUE(mask.IsEmpty());
    EXPECT_FALSE(CVecShape(Shape(kShapeExplosion)).PtInShape(Rect{0, 0, 40, 40}, QPoint(60, 60), QPoint(5, 5)));
    EXPECT_EQ(CVecShape(Shape(kShapeEllipse)).CalcBndRect(Rect{100, 50, 0, 0}, QPoint(200, 200)),
              (Rect{0, 0, 100, 50}));
    EXPECT_EQ(sizeof(VECSHAPE), 32u);
    EXPECT_EQ(VECSHAPE{}.attributes, SHPATR{});
}

TEST(VecShape, FrameShapeMasks)
{
    EXPECT_EQ(CRenDrwRoundRect::Corner(Rect{0, 0, 60, 30}), QSize(11, 11));
    for (const int code : {kShapeRoundRectangle, kShapeEllipse, kShapeHeart}) {
        const CVecShape shape(Shape(code, 3));
        CDib1 whole, part;
        ASSERT_TRUE(shape.CreateShapeMask(&whole, QSize(90, 60))) << code;
        const Rect window{30, 10, 70, 35};
        ASSERT_TRUE(shape.CreateShapeMask(&part, QSize(90, 60), &window));
        ASSERT_EQ(part.GetSize(), QSize(40, 25));
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(part.IsBitSet(x, y), whole.IsBitSet(x + 30, y + 10)) << code << ": " << x << "," << y;
        EXPECT_TRUE(whole.IsBitSet(45, 40)) << code << ": the middle";
        EXPECT_FALSE(whole.IsBitSet(0, 0)) << code << ": the corner";
    }
    // The rounded rectangle's corner ellipse of 19 × 19 leaves its corner pixels out but keeps the sides whole.
    CDib1 rounded;
    ASSERT_TRUE(CVecShape(Shape(kShapeRoundRectangle)).CreateShapeMask(&rounded, QSize(90, 60)));
    EXPECT_FALSE(rounded.IsBitSet(1, 1));
    EXPECT_TRUE(rounded.IsBitSet(0, 30));
    EXPECT_TRUE(rounded.IsBitSet(45, 0));
    EXPECT_TRUE(rounded.IsBitSet(89, 59 - 9));
    // The heart's notch is open at the top and its tip reaches the bottom.
    CDib1 heart;
    ASSERT_TRUE(CVecShape(Shape(kShapeHeart, 0)).CreateShapeMask(&heart, QSize(300, 260)));
    EXPECT_FALSE(heart.IsBitSet(150, 30));
    EXPECT_TRUE(heart.IsBitSet(80, 30));
    EXPECT_TRUE(heart.IsBitSet(150, 250));
    EXPECT_FALSE(heart.IsBitSet(10, 250));
}

TEST(VecShape, ExplosionPointsScaleTheDesign)
{
    const auto points = CRenDrwExplosion::Points(Rect{0, 0, 288, 216});
    ASSERT_EQ(points.size(), 24u);
    EXPECT_EQ(points[0], QPointF(234, 104));
    EXPECT_EQ(points[5], QPointF(193, 0));
    EXPECT_EQ(points[23], QPointF(287, 133));
    const auto half = CRenDrwExplosion::Points(Rect{10, 20, 154, 128});
    EXPECT_EQ(half[1], QPointF(10 + 140, 20 + 40)) << "(281, 81) halved and truncated";

    CDib24 dib = White(10, 10);
    EXPECT_FALSE(CVecShape(Shape(kShapeExplosion, 2)).Render(&dib, Rect{2, 2, 5, 5}, {}, Rect{0, 0, 10, 10}))
        << "a 1 × 1 inner rectangle";
}

TEST(VecShape, BoxFacesAndShades)
{
    SHPATR a;
    a.fillColour = RGB(100, 200, 0);
    CRenDrwBox3D::Faces faces;
    ASSERT_TRUE(CRenDrwBox3D(a).CalcFaces(Rect{0, 0, 100, 50}, &faces));
    EXPECT_EQ(faces.front, (Rect{5, 5, 95, 45}));
    EXPECT_EQ(faces.colors[CRenDrwBox3D::kLeft], RGB(147, 217, 77));
    EXPECT_EQ(faces.colors[CRenDrwBox3D::kTop], RGB(131, 211, 51));
    EXPECT_EQ(faces.colors[CRenDrwBox3D::kRight], RGB(70, 140, 0));
    EXPECT_EQ(faces.colors[CRenDrwBox3D::kBottom], RGB(80, 160, 0));
    EXPECT_FALSE(CRenDrwBox3D(a).CalcFaces(Rect{0, 0, 4, 50}, &faces));

    VECSHAPE box = Shape(kShapeBox3D, 3, RGB(100, 200, 0));
    CDib24 dib = White(110, 60);
    ASSERT_TRUE(CVecShape(box).Render(&dib, Rect{0, 0, 100, 50}, {}, Rect{0, 0, 110, 60}));
    EXPECT_EQ(dib.GetPixel(50, 25), RGB(100, 200, 0));
    EXPECT_EQ(dib.GetPixel(2, 25), RGB(147, 217, 77));
    EXPECT_EQ(dib.GetPixel(50, 2), RGB(131, 211, 51));
    EXPECT_EQ(dib.GetPixel(97, 25), RGB(70, 140, 0));
    EXPECT_EQ(dib.GetPixel(50, 47), RGB(80, 160, 0));
    EXPECT_EQ(dib.GetPixel(100, 25), RGB(255, 255, 255));

    // Four pixels wide: a plain rectangle in the fill colour, without a frame.
    CDib24 narrow = White(10, 20);
    ASSERT_TRUE(CVecShape(box).Render(&narrow, Rect{2, 2, 6, 18}, {}, Rect{0, 0, 10, 20}));
    EXPECT_EQ(narrow.GetPixel(2, 2), RGB(100, 200, 0));
    EXPECT_EQ(narrow.GetPixel(5, 17), RGB(100, 200, 0));
    EXPECT_EQ(narrow.GetPixel(6, 10), RGB(255, 255, 255));
}

TEST(VecShape, OutlineAndFillOfTheFrameShapes)
{
    // A rounded rectangle with a frame of 4: the frame from the edge inwards, then the fill.
    VECSHAPE v = Shape(kShapeRoundRectangle, 4);
    CDib24 dib = White(80, 50);
    ASSERT_TRUE(CVecShape(v).Render(&dib, Rect{0, 0, 80, 50}, {}, Rect{0, 0, 80, 50}));
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(dib.GetPixel(40, y), RGB(0, 0, 0)) << y;
    EXPECT_EQ(dib.GetPixel(40, 4), RGB(255, 0, 0));
    EXPECT_EQ(dib.GetPixel(79, 25), RGB(0, 0, 0));
    EXPECT_EQ(dib.GetPixel(0, 0), RGB(255, 255, 255));

    // An explosion is outlined and filled inside its rectangle.
    v = Shape(kShapeExplosion, 3);
    dib = White(300, 230);
    ASSERT_TRUE(CVecShape(v).Render(&dib, Rect{0, 0, 290, 218}, {}, Rect{0, 0, 300, 230}));
    EXPECT_EQ(dib.GetPixel(144, 110), RGB(255, 0, 0));
    EXPECT_EQ(dib.GetPixel(30, 190), RGB(255, 255, 255)) << "between two spikes";
    for (int y = 0; y < 230; ++y)
        for (int x = 290; x < 300; ++x)
            ASSERT_EQ(dib.GetPixel(x, y), RGB(255, 255, 255));
}

} // namespace
