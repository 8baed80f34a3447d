#pragma once

#include <platform/rect.h>

// Where the main window and the programs beside it go. Plain arithmetic, so that any thread may call.
namespace ovidra {

/// The smallest size of the main window.
inline constexpr int kMinimumFrameWidth = 800;
inline constexpr int kMinimumFrameHeight = 600;
/// The height of the slide show program's strip below the main window.
inline constexpr int kSlideStripHeight = 206;

/// The saved normal frame, whose coordinates count from the work area's corner, fitted into the work area: at least
/// 800 wide and min(work height, 600) high, moved back where it lies beyond the work area. On the screen.
Rect FitSavedFrame(const Rect& saved, const Rect& workArea);

/// The slide show program's strip: below the main window where it fits, else at the bottom of the work area; across
/// the work area when the main window is maximised.
Rect SlideShowStrip(const Rect& mainFrame, bool maximized, int clientWidth, const Rect& workArea);

/// The main window moved above the slide show's window, as wide as that window.
Rect FrameAboveSlideShow(const Rect& slideShow, const Rect& mainFrame, const Rect& workArea);

/// The folder column's width once the thumbnail view has become narrower than `viewLimit` while the folder column is
/// wider than the view: folder + view - `keep`, at least 0. Otherwise the width stays.
int ShrinkFolderColumn(int folderWidth, int viewWidth, int viewLimit, int keep);

} // namespace ovidra
