#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>

/// A rectangle whose right and bottom edges lie just outside it, so that the width is right minus left.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect FromSize(QPoint origin, QSize size)
    {
        return {origin.x(), origin.y(), origin.x() + size.width(), origin.y() + size.height()};
    }
    static constexpr Rect FromQRect(const QRect& rect) { return FromSize(rect.topLeft(), rect.size()); }
    constexpr QRect toQRect() const { return {left, top, width(), height()}; }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr QSize size() const { return {width(), height()}; }
    constexpr QPoint topLeft() const { return {left, top}; }
    constexpr QPoint center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(QPoint point) const
    {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }

    constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    constexpr Rect normalized() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }

    /// The common part; all zero when there is none.
    constexpr Rect intersected(const Rect& other) const
    {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.isEmpty() ? Rect{} : common;
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const
    {
        if (other.isEmpty())
            return isEmpty() ? Rect{} : *this;
        if (isEmpty())
            return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool operator==(const Rect&) const = default;
};
