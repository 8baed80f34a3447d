#pragma once

// The arithmetic of sheets: where the side stacks stand on the screen, how they are turned, and how a sheet's
// grid of frames follows from its size.

#include <platform/result.h>

#include <QPoint>
#include <QSize>
#include <QVector3D>

#include <cstdint>
#include <vector>

namespace cubelume {

/// Distances inside a sheet, in world units. The tuning file may change them.
struct SheetSpacing
{
    float marginW = 0.6f;
    float marginH = 0.35f;
    float spaceW = 0.1f;
    float spaceH = 0.2f;
    /// The vertical space between rows in the two list modes, which have one column.
    static constexpr float kListSpaceW = 0.1f;
    static constexpr float kListSpaceH = 0.3f;
};

/// The screen point of a side-stack place for a back buffer of `size`; `E_INVALIDARG` for any other place.
HRESULT SideStackPoint(uint32_t place, QSize size, float sheetSizeX, QPoint& point);

/// The turn of a sheet about the vertical axis at a place, in radians: towards the centre in the stacks, else 0.
float SideStackAngle(uint32_t place, float sheetSizeX);

/// How far the eye stands from the centre: further back in panes wider than 4:3, so that both stacks stay in view.
float EyeDistance(QSize size);

/// What the grid of a sheet is computed from, in world units.
struct GridInput
{
    float sheetLeft = 0;
    float sheetTop = 0; ///< The largest y.
    float sheetWidth = 0;
    float sheetHeight = 0;
    float frameWidth = 0;
    float frameHeight = 0;
    float labelHeight = 0;
    bool list = false; ///< One column, with the information beside it.
};

struct Grid
{
    int columns = 0;
    int rows = 0;
    /// Cell centres in the sheet's own space, row by row from the top.
    std::vector<QVector3D> cells;
};

/// The grid that fits a sheet. `E_FAIL` when not a single cell fits; the counts are then still given.
HRESULT ComputeGrid(const GridInput& input, const SheetSpacing& spacing, Grid& grid);

} // namespace cubelume
