#pragma once

#include <platform/export.h>
#include <platform/rect.h>

#include <QPoint>
#include <QSize>

namespace basisel {

// Floating-point points, sizes and rectangles of the retouch program. The conversions to integers round half up
// and then truncate toward zero, so −1.7 becomes −1: stored documents depend on exactly this rounding.

/// Rounds a coordinate to the integer grid the way the whole retouch program does.
constexpr int RoundCoordinate(double v)
{
    return static_cast<int>(v + 0.5);
}

class CSizeD;

class PICTAVO_API CPointD
{
public:
    double x;
    double y;

    CPointD() = default;
    constexpr CPointD(double x_, double y_) : x(x_), y(y_) {}
    constexpr CPointD(const QPoint& p) : x(p.x()), y(p.y()) {}
    constexpr explicit CPointD(const CSizeD& s);

    constexpr bool operator==(const CPointD& o) const { return x == o.x && y == o.y; }
    constexpr operator QPoint() const { return {RoundCoordinate(x), RoundCoordinate(y)}; }

    constexpr CPointD operator+(const CPointD& o) const { return {x + o.x, y + o.y}; }
    constexpr CPointD operator-(const CPointD& o) const { return {x - o.x, y - o.y}; }
    constexpr CPointD operator-() const { return {-x, -y}; }
    constexpr void operator+=(const CPointD& o)
    {
        x += o.x;
        y += o.y;
    }
    constexpr void operator-=(const CPointD& o)
    {
        x -= o.x;
        y -= o.y;
    }
};

class PICTAVO_API CSizeD
{
public:
    double cx;
    double cy;

    CSizeD() = default;
    constexpr CSizeD(double cx_, double cy_) : cx(cx_), cy(cy_) {}
    constexpr CSizeD(const QSize& s) : cx(s.width()), cy(s.height()) {}

    constexpr bool operator==(const CSizeD& o) const { return cx == o.cx && cy == o.cy; }
    constexpr operator QSize() const { return {RoundCoordinate(cx), RoundCoordinate(cy)}; }

    constexpr CSizeD operator+(const CSizeD& o) const { return {cx + o.cx, cy + o.cy}; }
    constexpr CSizeD operator-(const CSizeD& o) const { return {cx - o.cx, cy - o.cy}; }
    constexpr CSizeD operator-() const { return {-cx, -cy}; }
    constexpr void operator+=(const CSizeD& o)
    {
        cx += o.cx;
        cy += o.cy;
    }
    constexpr void operator-=(const CSizeD& o)
    {
        cx -= o.cx;
        cy -= o.cy;
    }
};

constexpr CPointD::CPointD(const CSizeD& s) : x(s.cx), y(s.cy) {}

/// A rectangle in doubles. Unlike `Rect`, it is empty only when a side has exactly zero length.
class PICTAVO_API CRectD
{
public:
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr CRectD() = default;
    constexpr CRectD(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRectD(const Rect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}
    constexpr CRectD(const CPointD& topLeft, const CSizeD& size)
        : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy)
    {}

    constexpr void CopyRect(const CRectD& o) { *this = o; }
    constexpr double Width() const { return right - left; }
    constexpr double Height() const { return bottom - top; }
    constexpr CSizeD Size() const { return {Width(), Height()}; }
    constexpr CPointD TopLeft() const { return {left, top}; }
    constexpr CPointD BottomRight() const { return {right, bottom}; }
    constexpr CPointD Center() const { return {(left + right) * 0.5, (top + bottom) * 0.5}; }
    constexpr operator Rect() const
    {
        return {RoundCoordinate(left), RoundCoordinate(top), RoundCoordinate(right), RoundCoordinate(bottom)};
    }

    constexpr bool IsRectEmpty() const { return right == left || bottom == top; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool PtInRect(const CPointD& p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }

    constexpr void SetRect(double l, double t, double r, double b) { *this = {l, t, r, b}; }
    constexpr void SetRectEmpty() { *this = {}; }
    constexpr void InflateRect(double dx, double dy)
    {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
    }
    constexpr void InflateRect(const CSizeD& s) { InflateRect(s.cx, s.cy); }
    constexpr void OffsetRect(double dx, double dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    constexpr void OffsetRect(const CPointD& p) { OffsetRect(p.x, p.y); }
    constexpr void OffsetRect(const CSizeD& s) { OffsetRect(s.cx, s.cy); }
    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }

    constexpr bool EqualRect(const CRectD& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr bool operator==(const CRectD& o) const { return EqualRect(o); }

    constexpr void operator+=(const CPointD& p) { OffsetRect(p); }
    constexpr void operator-=(const CPointD& p) { OffsetRect(-p.x, -p.y); }
    constexpr CRectD operator+(const CPointD& p) const { return {left + p.x, top + p.y, right + p.x, bottom + p.y}; }
    constexpr CRectD operator-(const CPointD& p) const { return {left - p.x, top - p.y, right - p.x, bottom - p.y}; }

    /// Makes this the common part of a and b, of normalised copies; all zero and false when they do not overlap.
    bool IntersectRect(const CRectD& a, const CRectD& b);
    /// Makes this the smallest rectangle around a and b, of normalised copies; false when that is empty.
    bool UnionRect(const CRectD& a, const CRectD& b);

    CRectD operator&(const CRectD& o) const;
    CRectD operator|(const CRectD& o) const;
    void operator&=(const CRectD& o) { IntersectRect(*this, o); }
    void operator|=(const CRectD& o) { UnionRect(*this, o); }
};

} // namespace basisel
