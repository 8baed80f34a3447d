// 1-bit masks and 8-bit alpha planes: layout, scans, brushes and stamping at the edges.

#include <basisel/mask.h>

#include <gtest/gtest.h>

using namespace basisel;

namespace {

TEST(Mask, RowsAreAlignedAsAsked)
{
    EXPECT_EQ(CDib1::CalcWidthBytes(1, 2), 2);
    EXPECT_EQ(CDib1::CalcWidthBytes(1, 4), 4);
    EXPECT_EQ(CDib1::CalcWidthBytes(17, 2), 4);
    EXPECT_EQ(CDib1::CalcWidthBytes(17, 4), 4);

    CDib1 mask;
    ASSERT_TRUE(mask.Create(QSize(9, 2), 2));
    mask.SetBit(0, 0, 1);
    mask.SetBit(8, 1, 7);
    EXPECT_EQ(mask.GetDibBits()[0], 0x80);
    EXPECT_EQ(mask.GetDibBits()[3], 0x80) << "row 1, byte 1";
    EXPECT_TRUE(mask.IsBitSet(8, 1));
    EXPECT_FALSE(mask.IsBitSet(-1, 0));
    EXPECT_FALSE(mask.IsBitSet(9, 0));
    mask.SetBit(0, 0, 0);
    EXPECT_FALSE(mask.IsBitSet(0, 0));

    const uint8_t bits[4] = {0xFF, 0, 0, 0};
    EXPECT_FALSE(mask.Create(QSize(9, 2), 3, 2, bits)) << "a buffer shorter than its rows";
    EXPECT_TRUE(mask.Create(QSize(9, 2), 4, 2, bits));
    EXPECT_TRUE(mask.IsBitSet(7, 0));
    EXPECT_FALSE(mask.Create(QSize(-3, 2), 2));
}

TEST(Mask, ScansFindAndFillSpans)
{
    CDib1 mask;
    ASSERT_TRUE(mask.Create(QSize(12, 3), 2));
    mask.SetBit(2, 1, 1);
    mask.SetBit(7, 1, 1);
    EXPECT_EQ(mask.XScan_1(1, 3, 1), 7);
    EXPECT_EQ(mask.XScan_1(1, 3, -1), 2);
    EXPECT_EQ(mask.XScan_0(1, 2, 1), 3);
    EXPECT_EQ(mask.XScan_0(1, 12, -1), 12) << "outside the mask";
    EXPECT_EQ(mask.XScan_1(0, 0, 1), 12);
    EXPECT_EQ(mask.XScan_1(0, 11, -1), -1);
    EXPECT_EQ(mask.XScanFill_1(1, 3, 1), 7);
    for (int x = 2; x <= 7; ++x)
        EXPECT_TRUE(mask.IsBitSet(x, 1)) << x;
    EXPECT_FALSE(mask.IsBitSet(8, 1));

    EXPECT_EQ(mask.YScan_1(5, 0, 1), 1);
    EXPECT_EQ(mask.YScanFill_1(5, 2, -1), 1);
    EXPECT_TRUE(mask.IsBitSet(5, 2));
    EXPECT_EQ(mask.YScanFill_1(0, 0, 1), 3);
    EXPECT_TRUE(mask.IsBitSet(0, 2));
}

TEST(Mask, NotOrAndTurns)
{
    CDib1 a, b;
    ASSERT_TRUE(a.Create(QSize(3, 2), 2));
    ASSERT_TRUE(b.Create(QSize(3, 2), 2));
    a.SetBit(0, 0, 1);
    b.SetBit(2, 1, 1);
    a.BitOR(b);
    EXPECT_TRUE(a.IsBitSet(2, 1));
    a.BitNot();
    EXPECT_FALSE(a.IsBitSet(0, 0));
    EXPECT_TRUE(a.IsBitSet(1, 0));

    CDib1 m;
    ASSERT_TRUE(m.Create(QSize(3, 2), 2));
    m.SetBit(0, 0, 1);
    m.SetBit(2, 1, 1);
    ASSERT_TRUE(m.Rotate(90));
    EXPECT_EQ(m.GetSize(), QSize(2, 3));
    EXPECT_EQ(m.GetWidthBytes(), 4) << "turned masks come back aligned to 4";
    EXPECT_TRUE(m.IsBitSet(1, 0));
    EXPECT_TRUE(m.IsBitSet(0, 2));
    ASSERT_TRUE(m.Rotate(-90));
    EXPECT_TRUE(m.IsBitSet(0, 0));
    EXPECT_TRUE(m.IsBitSet(2, 1));
    EXPECT_FALSE(m.IsBitSet(1, 0));
    EXPECT_FALSE(m.Rotate(30));
}

TEST(AlphaPlane, Brushes)
{
    CDib8 hard;
    ASSERT_TRUE(hard.CreateSoft(2, 0));
    ASSERT_EQ(hard.GetSize(), QSize(5, 5));
    EXPECT_EQ(hard.GetPixel(2, 2), 255);
    EXPECT_EQ(hard.GetPixel(0, 2), 255);
    EXPECT_EQ(hard.GetPixel(1, 0), 255); // distance √5 ≈ 2.24
    EXPECT_EQ(hard.GetPixel(0, 0), 0);   // distance 2.83

    CDib8 soft;
    ASSERT_TRUE(soft.CreateSoft(4, 2));
    EXPECT_EQ(soft.GetPixel(4, 4), 255);
    EXPECT_EQ(soft.GetPixel(4, 0), uint8_t(255 - 85 * (4 - 2.5))); // distance 4 on a slope of 255 / 3

    CDib8 cone;
    ASSERT_TRUE(cone.CreateSoft_1(2));
    EXPECT_EQ(cone.GetPixel(2, 2), 0);
    EXPECT_EQ(cone.GetPixel(3, 2), 85);
    EXPECT_EQ(cone.GetPixel(3, 3), 120);
    EXPECT_EQ(cone.GetPixel(0, 0), 255);
}

TEST(AlphaPlane, StampsClipToThePlane)
{
    CDib8 plane;
    ASSERT_TRUE(plane.Create(QSize(4, 4), 200));
    CDib8 brush;
    ASSERT_TRUE(brush.CreateSoft(1, 0));
    brush.SetPixel(1, 1, 7);
    plane.SetSoftnessMin(0, 0, &brush);
    EXPECT_EQ(plane.GetPixel(0, 0), 7) << "the brush's centre";
    EXPECT_EQ(plane.GetPixel(1, 1), 200) << "the larger brush value leaves the plane's";

    CDib8 source;
    ASSERT_TRUE(source.Create(QSize(3, 3), 250));
    plane.SetMax(2, -1, &source);
    EXPECT_EQ(plane.GetPixel(3, 1), 250);
    EXPECT_EQ(plane.GetPixel(1, 1), 200);
    EXPECT_EQ(plane.GetPixel(3, 2), 200);

    CDib1 mask;
    ASSERT_TRUE(mask.Create(QSize(3, 3), 2));
    mask.SetBit(1, 1, 1);
    plane.BitAnd(2, 2, &mask);
    EXPECT_EQ(plane.GetPixel(3, 3), 200);
    EXPECT_EQ(plane.GetPixel(2, 2), 0);
    EXPECT_EQ(plane.GetPixel(3, 1), 250);
}

} // namespace
