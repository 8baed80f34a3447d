#pragma once

// The numbers that name places on the screen. Each has a tag in its high half and an id or index in its low half.

#include <cstdint>

/// Where a sheet stands. A stack's tag is combined with the distance from the centre, 1 being the nearest.
enum SheetPlace : uint32_t {
    kPlaceCenter = 0x110000,
    kPlaceLeft = 0x120000,
    kPlaceRight = 0x130000,
    kPlaceNone = 0xF000F000,
};

/// What `CGFXManager::HitTest` finds. The comments say what the low half holds.
enum HitId : uint32_t {
    kHitNothing = 0xF000F000, ///< A whole id, not a tag.

    kHitCenterSheet = kPlaceCenter, ///< Sheet id.
    kHitLeftSheet = kPlaceLeft,     ///< Sheet id.
    kHitRightSheet = kPlaceRight,   ///< Sheet id.
    kHitBundleSheet = 0x140000,     ///< Bundle sheet id.
    kHitFrame = 0x200000,           ///< Frame id, on the centre sheet only.
    kHitSheetTag = 0xD00000,        ///< 1 for the left plate, 2 for the right one.

    kHitNaviPicture = 0x300000, ///< Frame id.
    kHitNaviStrip = 0xC00000,
    kHitNaviZoomButton = 0x1900000,
    kHitNaviThumbnailButton = 0x1A00000,

    kHitFocusWindow = 0x1200000, ///< Frame id, as for all parts of a focus window.
    kHitFocusPicture = 0x1300000,
    kHitFocusPlayButton = 0x1500000,
    kHitFocusStopButton = 0x1600000,
    kHitFocusPropertyButton = 0x1700000,
    kHitFocusTrashButton = 0x1800000,
    kHitFocusEffectButton = 0x1B00000,
    kHitFocusSaveButton = 0x1C00000,

    kHitPropertyPanel = 0x500000, ///< The current page.
    kHitPropertyClose = 0x510000,
    kHitPropertyPrevious = 0x520000,
    kHitPropertyNext = 0x530000,

    kHitMenuItem = 0x700000, ///< The item's number from 1; 0 for a disabled item or none.

    kHitHybridPage = 0x900000,  ///< Group key << 8 | page id.
    kHitHybridFrame = 0xA00000, ///< Group key << 8 | frame id.
    kHitHybridName = 0xB00000,  ///< Slot.
    kHitHybridArrow = 0xB10000, ///< 0 for the left arrow, 1 for the right one.
};

/// The high half of a hit id or a place.
constexpr uint32_t HitTag(uint32_t id)
{
    return id & 0xFFFF0000;
}

/// The low half of a hit id or a place.
constexpr uint32_t HitIndex(uint32_t id)
{
    return id & 0xFFFF;
}
