#pragma once

#include <cstdint>

namespace trevant {

/// The shortcut codes that keys and the browser's key message turn into.
namespace shortcut {
inline constexpr int kSelectAll = 1;
inline constexpr int kParentFolder = 6;
inline constexpr int kHistoryBack = 7;
inline constexpr int kPreviousPage = 8;
inline constexpr int kHistoryForward = 9;
inline constexpr int kNextPage = 10;
inline constexpr int kReload = 12;
inline constexpr int kContextMenu = 13;
inline constexpr int kEscape = 14;
inline constexpr int kUp = 17;
inline constexpr int kDown = 18;
} // namespace shortcut

/// The shortcut of a key without Shift, Ctrl and Alt, by its Windows key code; 0 for none.
int ShortcutOfVirtualKey(int64_t key);
/// The Windows key code of a Qt key that has a shortcut; 0 for any other.
int VirtualKeyOf(int qtKey);
/// The command that a shortcut carries out; 0 for a shortcut that acts otherwise, or not at all.
uint32_t CommandOfShortcut(int code);

} // namespace trevant
