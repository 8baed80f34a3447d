#pragma once

// Where the slide strip puts things, in the view's logical pixels: 64 × 64 cells 76 pixels apart, each with its
// number and its time above it and its file name below. No widgets.

#include <platform/rect.h>

#include <QPoint>

#include <optional>

namespace slidora::strip {

inline constexpr int kCellPitch = 76;
inline constexpr int kMinimumCells = 5;

/// Visible cell `i`, from 0 at the left.
constexpr Rect Cell(int i)
{
    return {kCellPitch * i + 16, 13, kCellPitch * i + 80, 77};
}
/// The slide's number, above the left part of its cell.
constexpr Rect NumberStrip(int i)
{
    return {Cell(i).left, 0, Cell(i).left + 25, 13};
}
/// Where the time is drawn, above the right part of the cell, and where a click on it counts.
constexpr Rect TimeBadge(int i)
{
    return {Cell(i).right - 40, 0, Cell(i).right, 13};
}
constexpr Rect TimeBadgeHit(int i)
{
    return {Cell(i).right - 30, 1, Cell(i).right, 13};
}
/// The file name, below the cell.
constexpr Rect NameStrip(int i)
{
    return {Cell(i).left, 77, Cell(i).right, 90};
}

/// The number of cells that a view of `width` shows.
constexpr int CellCount(int width)
{
    return std::max(kMinimumCells, (width - 17) / kCellPitch);
}

/// The highest first visible slide: the strip scrolls until one empty cell follows the last slide.
constexpr int LastFirstVisible(int slides, int cells)
{
    return cells < slides + 1 ? slides - cells + 1 : 0;
}

/// The visible cell at `point`, among those up to one past the last slide.
inline std::optional<int> CellAt(QPoint point, int cells, int slides, int firstVisible)
{
    for (int i = 0; i < cells && firstVisible + i <= slides; ++i)
        if (Cell(i).contains(point))
            return i;
    return std::nullopt;
}

/// The visible cell whose time badge is at `point`, among the slides.
inline std::optional<int> BadgeAt(QPoint point, int cells, int slides, int firstVisible)
{
    for (int i = 0; i < cells && firstVisible + i < slides; ++i)
        if (TimeBadgeHit(i).contains(point))
            return i;
    return std::nullopt;
}

} // namespace slidora::strip
