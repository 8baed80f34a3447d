#pragma once

#include <cstdint>

// The command numbers of the main window's menus. Those that the thumbnail view carries out itself are in
// <controller/view_commands.h> under the same numbers.
namespace ovidra::command {

inline constexpr uint32_t kNewFolder = 29401;
inline constexpr uint32_t kRename = 29402;
inline constexpr uint32_t kDelete = 29403;
inline constexpr uint32_t kProperties = 29404;
inline constexpr uint32_t kPrintImage = 29405;
inline constexpr uint32_t kPrintIndex = 29406;
inline constexpr uint32_t kEasyPrint = 29407;
inline constexpr uint32_t kPrinterSettings = 29408;
inline constexpr uint32_t kSelectAll = 29411;
inline constexpr uint32_t kDeselectAll = 29412;
inline constexpr uint32_t kInvertSelection = 29413;
inline constexpr uint32_t kRotateRight = 29414;
inline constexpr uint32_t kRotateLeft = 29415;
inline constexpr uint32_t kFolderView = 29421;
inline constexpr uint32_t kOutputView = 29422;
inline constexpr uint32_t kRefresh = 29423;
inline constexpr uint32_t kCameraInfoMode = 29431;
inline constexpr uint32_t kListMode = 29432;
inline constexpr uint32_t kFocusMode = 29433;
inline constexpr uint32_t kFullScreenMode = 29434;
inline constexpr uint32_t kFileInfoMode = 29435;
inline constexpr uint32_t kFirstSort = 29441; ///< to 29448
inline constexpr uint32_t kLastSort = 29448;
inline constexpr uint32_t kLargeSheet = 29451;
inline constexpr uint32_t kMediumSheet = 29452;
inline constexpr uint32_t kSmallSheet = 29453;
inline constexpr uint32_t kFirstViewType = 29456; ///< to 29459
inline constexpr uint32_t kLastViewType = 29459;
inline constexpr uint32_t kUp = 29461;
inline constexpr uint32_t kBack = 29462;
inline constexpr uint32_t kForward = 29463;
inline constexpr uint32_t kLeftSheet = 29464;
inline constexpr uint32_t kRightSheet = 29465;
inline constexpr uint32_t kOptions = 29471;
inline constexpr uint32_t kHelp = 29481;
inline constexpr uint32_t kSupport = 29482;
inline constexpr uint32_t kGuidance = 29483;
inline constexpr uint32_t kMusicHelp = 29484;
inline constexpr uint32_t kFirstFolderItem = 29241; ///< to 29250, one a tree
inline constexpr uint32_t kLastFolderItem = 29250;
inline constexpr uint32_t kCut = 57635;
inline constexpr uint32_t kCopy = 57634;
inline constexpr uint32_t kPaste = 57637;
inline constexpr uint32_t kAbout = 57664;
inline constexpr uint32_t kExit = 57665;
inline constexpr uint32_t kStatusBar = 59393;

/// The options command that the tool bar carries out.
inline constexpr uint32_t kToolBarOptions = 27510;

} // namespace ovidra::command
