#pragma once

#include <cstdint>

namespace trevant {

/// The messages that the view posts to its own port. Their numbers are registered by name, so they are the same in
/// every unit and never meet another program's.
struct Ov3dMessages
{
    uint32_t folderNavi;
    uint32_t shortcutKey;
    uint32_t dragDropKey;
    uint32_t errorDisplay;
    uint32_t delayCopyData;
    uint32_t delayDragDrop;
    uint32_t outProjectTask;
    uint32_t updateFiles;
    uint32_t sliderScroll;
    uint32_t changeFolderDestroy;
    uint32_t changeFolderError;
    uint32_t decodeError;
    uint32_t recreateCg;
    uint32_t focusEnlarge;
    uint32_t zoomWnd;

    static const Ov3dMessages& Get();
};

} // namespace trevant
