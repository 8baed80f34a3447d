#pragma once

#include "model/groups.h"

#include <QSize>

#include <array>
#include <cstdint>

namespace trevant {

/// The bits of the view mode.
namespace mode {
inline constexpr uint32_t kThumbnail = 1;
inline constexpr uint32_t kHybrid = 2;
inline constexpr uint32_t kFileInfo = 4;
inline constexpr uint32_t kCameraInfo = 8;
inline constexpr uint32_t kFocus = 16;
} // namespace mode

inline constexpr std::array<int, 5> kSheetCounts{3, 5, 7, 9, 13};
inline constexpr std::array<int, 3> kThumbnailSizes{145, 110, 90};
inline constexpr QSize kDecodeSize{160, 120};
/// The centre sheet's share of the width while it carries an information list.
inline constexpr float kListSheetSize = 0.8F;
/// The side of a frame beside an information list.
inline constexpr uint32_t kListFrameSize = 95;

/// The layout values of the view and the modes it is in. User-interface thread only.
struct ViewSettings
{
    uint32_t viewMode = mode::kThumbnail;
    uint32_t viewModeBeforeFocus = mode::kThumbnail;
    QSize frames{1, 1}; ///< columns and rows of a sheet, as the engine lays them out
    uint32_t thumbSize = 1;
    uint32_t sheetCount = 1;
    uint32_t centerSheetRate = 80;
    bool useDateTimeOriginal = false;
    bool folderVisible = false;
    uint32_t filterMask = 0;
    int32_t focusWindows = 1; ///< the number of focus windows: 1, 2, 4 or 6

    bool Is(uint32_t bits) const { return (viewMode & bits) != 0; }
    bool IsInfoMode() const { return Is(mode::kFileInfo | mode::kCameraInfo); }
    /// Whether the sheets are laid out as lists: in the information modes, and in the focus view that came from one,
    /// whose pages must stay those of the list that it returns to.
    bool HasListSheets() const
    {
        return IsInfoMode() || (Is(mode::kFocus) && (viewModeBeforeFocus & (mode::kFileInfo | mode::kCameraInfo)) != 0);
    }
    /// The number of slots, t.
    int Slots() const { return kSheetCounts[sheetCount < kSheetCounts.size() ? sheetCount : 1]; }
    int Centre() const { return Slots() / 2; }
    int PerPage() const { return frames.width() * frames.height(); }
    PageLayout Layout() const { return {PerPage(), filterMask}; }
    /// The height of a frame.
    uint32_t ThumbnailSize() const
    {
        return HasListSheets() ? kListFrameSize : static_cast<uint32_t>(kThumbnailSizes[thumbSize < 3 ? thumbSize : 1]);
    }
};

} // namespace trevant
