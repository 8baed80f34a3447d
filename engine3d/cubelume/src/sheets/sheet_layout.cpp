#include "sheets/sheet_layout.h"

#include <cubelume/hit_ids.h>

#include <algorithm>
#include <numbers>

namespace cubelume {

namespace {

/// Each sheet further out in a stack stands this fraction of the free margin's half further out.
constexpr int kStackStepDivisor = 4;

} // namespace

HRESULT SideStackPoint(uint32_t place, QSize size, float sheetSizeX, QPoint& point)
{
    const uint32_t tag = HitTag(place);
    if (tag != kPlaceLeft && tag != kPlaceRight)
        return E_INVALIDARG;
    const int n = static_cast<int>(HitIndex(place));
    const int width = size.width();
    const int sheetWidth = static_cast<int>(static_cast<float>(width) * sheetSizeX);
    const int margin = (width - sheetWidth) / 2;
    int x;
    if (tag == kPlaceLeft) {
        x = margin - (margin / 2) / kStackStepDivisor * n;
    } else {
        const int right = margin + sheetWidth;
        x = (width - right) / 2 / kStackStepDivisor * n + right;
    }
    point = {x, size.height() / 2};
    return S_OK;
}

float SideStackAngle(uint32_t place, float sheetSizeX)
{
    const float angle = sheetSizeX >= 0.7f ? std::numbers::pi_v<float> * 0.5277778f : std::numbers::pi_v<float> * 0.5f;
    switch (HitTag(place)) {
    case kPlaceLeft:
        return -angle;
    case kPlaceRight:
        return angle;
    default:
        return 0;
    }
}

float EyeDistance(QSize size)
{
    // Far enough back for five sheets of each stack and a bundle behind them to show and answer in a 4:3 pane.
    constexpr float kDistance = 120.0f;
    if (size.height() <= 0)
        return kDistance;
    const float aspect = static_cast<float>(size.width()) / static_cast<float>(size.height());
    return kDistance * std::max(1.0f, 0.75f * aspect);
}

HRESULT ComputeGrid(const GridInput& input, const SheetSpacing& spacing, Grid& grid)
{
    const float spaceW = input.list ? SheetSpacing::kListSpaceW : spacing.spaceW;
    const float spaceH = input.list ? SheetSpacing::kListSpaceH : spacing.spaceH;
    const float cellHeight = input.frameHeight + input.labelHeight;
    const float usableW = input.sheetWidth - 2 * spacing.marginW;
    const float usableH = input.sheetHeight - 2 * spacing.marginH;
    grid.columns = input.list ? 1 : static_cast<int>(usableW / (spaceW + input.frameWidth));
    grid.rows = static_cast<int>(usableH / (spaceH + cellHeight));
    if (grid.columns < 1 || grid.rows < 1) {
        grid.columns = std::max(grid.columns, 0);
        grid.rows = std::max(grid.rows, 0);
        return E_FAIL;
    }
    grid.cells.resize(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows));
    const float dx = usableW / static_cast<float>(grid.columns);
    const float dy = usableH / static_cast<float>(grid.rows);
    const float x0 = input.sheetLeft + spacing.marginW + (input.list ? cellHeight : input.frameWidth) / 2;
    const float y0 = input.sheetTop - spacing.marginH - cellHeight / 2;
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            grid.cells[static_cast<size_t>(r * grid.columns + c)] =
                QVector3D(x0 + static_cast<float>(c) * dx, y0 - static_cast<float>(r) * dy, 0);
    return S_OK;
}

} // namespace cubelume
