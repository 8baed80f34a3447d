#pragma once

// Values that fine-tune the sheets' layout. They come from `browser_edit.dat` in the user's settings folder when it
// has them, and are read once for the process.

#include <QString>

namespace cubelume {

struct Tuning
{
    int frameFontWeight = 100;
    /// The default width of a sheet, as a share of the back surface's.
    float sheetSizePerBackBuffer = 0.85f;
    /// The margins inside a sheet and the space between frames, in world units.
    float sheetFrameMarginW = 0.6f;
    float sheetFrameMarginH = 0.35f;
    float sheetFrameSpaceW = 0.1f;
    float sheetFrameSpaceH = 0.2f;
};

/// The values of this process.
const Tuning& GetTuning();

/// The values that the file at `path` gives, the defaults where it gives none.
Tuning ReadTuning(const QString& path);

} // namespace cubelume
