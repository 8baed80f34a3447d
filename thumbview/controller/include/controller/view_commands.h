#pragma once

#include <cstdint>

/// The menu commands that `CTrevant::OnCommand` carries out and `CTrevant::OnInitMenuPopup` enables.
namespace ViewCommand {
inline constexpr uint32_t kRename = 29402;
inline constexpr uint32_t kDelete = 29403;
inline constexpr uint32_t kProperties = 29404;
inline constexpr uint32_t kSelectAll = 29411;
inline constexpr uint32_t kDeselectAll = 29412;
inline constexpr uint32_t kInvertSelection = 29413;
inline constexpr uint32_t kRotateRight = 29414;
inline constexpr uint32_t kRotateLeft = 29415;
inline constexpr uint32_t kReload = 29423;
inline constexpr uint32_t kCameraInfoMode = 29431;
inline constexpr uint32_t kThumbnailMode = 29432;
inline constexpr uint32_t kFocusMode = 29433;
inline constexpr uint32_t kZoomMode = 29434;
inline constexpr uint32_t kFileInfoMode = 29435;
inline constexpr uint32_t kLargeSheet = 29451;
inline constexpr uint32_t kMediumSheet = 29452;
inline constexpr uint32_t kSmallSheet = 29453;
inline constexpr uint32_t kParentFolder = 29461;
inline constexpr uint32_t kHistoryBack = 29462;
inline constexpr uint32_t kHistoryForward = 29463;
inline constexpr uint32_t kPreviousPage = 29464;
inline constexpr uint32_t kNextPage = 29465;
inline constexpr uint32_t kFirstExport = 29500;
inline constexpr uint32_t kLastExport = 29510;
inline constexpr uint32_t kCopy = 57634;
inline constexpr uint32_t kCut = 57635;
inline constexpr uint32_t kPaste = 57637;
} // namespace ViewCommand

/// The `lParam` of `OVM_BROWSER_CHANGEMODE`, and the stored value "Cubeview"/"Mode".
namespace ViewModeCode {
inline constexpr int kThumbnail = 1;
inline constexpr int kHybrid = 2; ///< stored as `kThumbnail`
inline constexpr int kFileInfo = 3;
inline constexpr int kCameraInfo = 4;
inline constexpr int kFocus = 5;
inline constexpr int kZoom = 6;
} // namespace ViewModeCode

/// The `lParam` of `OVM_BROWSER_SORT`, and the stored value "Cubeview"/"SortType".
namespace ViewSortCode {
inline constexpr uint32_t kUnsorted = 10; ///< may be stored, but not asked for
inline constexpr uint32_t kDateForward = 11;
inline constexpr uint32_t kDateReverse = 12;
inline constexpr uint32_t kSizeForward = 13;
inline constexpr uint32_t kSizeReverse = 14;
inline constexpr uint32_t kTypeForward = 15;
inline constexpr uint32_t kTypeReverse = 16;
inline constexpr uint32_t kNameForward = 17;
inline constexpr uint32_t kNameReverse = 18;
} // namespace ViewSortCode

/// The `lParam` of `OVM_BROWSER_MASK`, and the stored value "Cubeview"/"FilterType".
namespace ViewFilterCode {
inline constexpr uint32_t kJpeg = 0;
inline constexpr uint32_t kBitmap = 1; ///< stored as `kPictures`
inline constexpr uint32_t kTiff = 2;   ///< stored as `kPictures`
inline constexpr uint32_t kPictures = 3;
inline constexpr uint32_t kMovies = 4;
inline constexpr uint32_t kAll = 5;
} // namespace ViewFilterCode

/// The `lParam` of `OVM_BROWSER_ACTION`.
namespace ViewActionCode {
inline constexpr int kRename = 0;
inline constexpr int kRotateLeft = 1;
inline constexpr int kRotateRight = 2;
inline constexpr int kDelete = 3;
} // namespace ViewActionCode
