// Floating-point geometry: rounding to the integer grid and rectangle arithmetic.

#include <basisel/geometry.h>

#include <gtest/gtest.h>

using namespace basisel;

namespace {

TEST(Geometry, RoundsHalfUpThenTowardZero)
{
    EXPECT_EQ(QPoint(CPointD(-1.7, 2.5)), QPoint(-1, 3));
    EXPECT_EQ(QSize(CSizeD(0.49, 9.5)), QSize(0, 10));
    EXPECT_EQ(Rect(CRectD(-0.6, 0.4, 10.5, 3.49)), (Rect{0, 0, 11, 3}));
}

TEST(Geometry, EmptyMeansZeroLengthOnly)
{
    EXPECT_FALSE(CRectD(5, 0, 2, 3).IsRectEmpty());
    EXPECT_TRUE(CRectD(2, 0, 2, 3).IsRectEmpty());
    EXPECT_TRUE(CRectD().IsRectNull());
    CRectD r(5, 6, 2, 3);
    r.NormalizeRect();
    EXPECT_EQ(r, CRectD(2, 3, 5, 6));
    EXPECT_EQ(r.Center(), CPointD(3.5, 4.5));
    EXPECT_TRUE(r.PtInRect({2, 3}));
    EXPECT_FALSE(r.PtInRect({5, 4}));
}

TEST(Geometry, IntersectionAndUnion)
{
    const CRectD a(0, 0, 10, 10);
    const CRectD b(5, 5, 20, 8);
    EXPECT_EQ(a & b, CRectD(5, 5, 10, 8));
    EXPECT_EQ(a | b, CRectD(0, 0, 20, 10));
    EXPECT_TRUE((a & CRectD(10, 0, 12, 5)).IsRectNull());
    CRectD c = a;
    c += CPointD(1, 2);
    EXPECT_EQ(c, CRectD(1, 2, 11, 12));
}

} // namespace
