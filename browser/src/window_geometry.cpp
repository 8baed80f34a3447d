#include "window_geometry.h"

#include <algorithm>

namespace ovidra {

Rect FitSavedFrame(const Rect& saved, const Rect& workArea)
{
    const int workWidth = workArea.width();
    const int workHeight = workArea.height();
    Rect frame = saved.normalized();
    frame.top = std::max(frame.top, 0);
    frame.left = std::max(frame.left, 0);
    frame.bottom = std::max(frame.bottom, frame.top + std::min(workHeight, kMinimumFrameHeight));
    frame.right = std::max(frame.right, frame.left + kMinimumFrameWidth);
    if (frame.top > workHeight)
        frame = frame.translated(0, workHeight - frame.bottom);
    if (frame.left > workWidth)
        frame = frame.translated(workWidth - frame.right, 0);
    return frame.translated(workArea.left, workArea.top);
}

Rect SlideShowStrip(const Rect& mainFrame, bool maximized, int clientWidth, const Rect& workArea)
{
    if (maximized)
        return {workArea.left, workArea.bottom - kSlideStripHeight, workArea.left + clientWidth, workArea.bottom};
    const int top = mainFrame.bottom + kSlideStripHeight <= workArea.bottom ? mainFrame.bottom
                                                                            : workArea.bottom - kSlideStripHeight;
    return {mainFrame.left, top, mainFrame.right, top + kSlideStripHeight};
}

Rect FrameAboveSlideShow(const Rect& slideShow, const Rect& mainFrame, const Rect& workArea)
{
    Rect frame{slideShow.left, mainFrame.top, slideShow.right, slideShow.top};
    const int excess = mainFrame.bottom + slideShow.height() - workArea.bottom;
    if (excess > 0)
        frame.top = std::max(frame.top - excess, workArea.top);
    return frame;
}

int ShrinkFolderColumn(int folderWidth, int viewWidth, int viewLimit, int keep)
{
    if (viewWidth < viewLimit && folderWidth > viewWidth)
        return std::max(folderWidth + viewWidth - keep, 0);
    return folderWidth;
}

} // namespace ovidra
