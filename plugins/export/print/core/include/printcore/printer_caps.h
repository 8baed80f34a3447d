#pragma once

// What the print pages know of a printer's paper, and the arithmetic that maps it onto the screen and into
// millimetres. No widgets; any thread may call.

#include <platform/rect.h>

#include <QSize>

#include <cstdint>

/// The paper and the printable area of a printer. Sizes in printer pixels unless named otherwise.
struct PRINTERCAPS
{
    int32_t physicalWidth = 0; ///< the whole sheet
    int32_t physicalHeight = 0;
    int32_t printableWidth = 0;
    int32_t printableHeight = 0;
    int32_t widthMm = 0; ///< the printable area in millimetres
    int32_t heightMm = 0;
    int32_t offsetX = 0; ///< where the printable area starts on the sheet
    int32_t offsetY = 0;
    int32_t marginWidth = 0; ///< physical less printable
    int32_t marginHeight = 0;
    int32_t pixelsPerInchX = 0;
    int32_t pixelsPerInchY = 0;
    int32_t orientation = 1; ///< 1 portrait, 2 landscape

    bool operator==(const PRINTERCAPS&) const = default;
};

inline constexpr int32_t kPortrait = 1;
inline constexpr int32_t kLandscape = 2;

/// The box of the print pages' preview in which the sheet is shown.
inline constexpr Rect kPreviewBox{42, 12, 398, 278};

/// Millimetres of the printable area in printer pixels, per axis, truncated.
QSize MmToPixels(const PRINTERCAPS& caps, int x, int y);

/// Maps the sheet and its printable area into `box`, keeping the paper's real proportions also where the two
/// resolutions differ. Either pointer may be null.
void GetPreviewRects(const PRINTERCAPS& caps, const Rect& box, Rect* sheet, Rect* printable);

/// The modes of `ScaleToBox`.
enum FitMode : int {
    kFitContain = 0,   ///< the largest size of the same shape inside the box
    kFitKeepSmall = 1, ///< a size that fits stays; a larger one is contained
    kFitKeepLarge = 2, ///< a size that does not fit stays; a smaller one is contained
    kFitCover = 3,     ///< the smallest size of the same shape that covers the box
};

/// Fits a `width` x `height` picture to a box; products in doubles, truncated.
QSize ScaleToBox(int width, int height, int boxWidth, int boxHeight, int mode);
