#pragma once

// When the commands of <controller/view_commands.h> can be used: in the view's context menu and in the main window's
// menus. The rules look only at a snapshot of the view, so that they can be read and tested without a screen.

#include "model/view_settings.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trevant {

struct CGMenuItem;

/// What the rules need to know of the view, gathered when a menu opens.
struct CommandContext
{
    uint32_t viewMode = mode::kThumbnail;
    /// The layout that the focus view came from.
    uint32_t modeBeforeFocus = mode::kThumbnail;
    bool zoomOpen = false;
    bool renameOpen = false;
    bool slideShowOpen = false;
    bool clipboardHasFiles = false;

    bool hasGroups = false;
    /// A page stands on the centre sheet.
    bool centreSheet = false;
    /// The centre page's group stands for a folder on the disk, so that files can be pasted into it.
    bool centreIsFolder = false;
    /// The centre page shows nothing under the filter.
    bool centrePageEmpty = false;
    /// The centre page's group is one of the view's groups, and where it stands among them.
    bool centreGroupKnown = false;
    bool onFirstPage = false;
    bool onLastPage = false;
    uint32_t centerSheetRate = 80;

    int selected = 0;
    /// Some selected entry can be shown in a focus window; the second, one of the centre page's group.
    bool focusPictureSelected = false;
    bool focusPictureInCentreGroup = false;
    /// Some selected entry is a picture whose pixels can be turned.
    bool rotatableSelected = false;
    /// The one selected entry stands on the centre sheet and may be renamed.
    bool renameTarget = false;

    /// How the export entries stand in the context menu.
    enum class Exports { Absent, Enabled, Grayed };
    Exports exports = Exports::Absent;
};

/// Whether the context menu may offer `id`. `onItem`: the menu is for the selection, opened over a selected
/// thumbnail or from the keyboard with something selected.
bool IsEnableMenuID(const CommandContext& context, uint32_t id, bool onItem);

/// The entries of the context menu in their order; those that cannot be used now are greyed, never left out.
std::vector<CGMenuItem> ContextMenuItems(const CommandContext& context, bool onItem);

/// How an item of the main window's menus stands while the view is the active pane.
struct MenuItemState
{
    bool enabled = false;
    /// The radio mark of the view format and sheet size items.
    std::optional<bool> checked;
    /// For the view format items: the number of the hint that follows the label after a tab, 0 for none.
    uint32_t hint = 0;
};

/// The state of one of the view's commands in the main window's menus; nothing for a command that is not the view's.
std::optional<MenuItemState> HostMenuItemState(const CommandContext& context, uint32_t id);

/// The hints of the view format items: what leads to the next view, and what leads back.
namespace menu_hint {
inline constexpr uint32_t kDoubleClick = 3041;
inline constexpr uint32_t kRightClick = 3042;
} // namespace menu_hint

/// Whether an entry's kind and picture let it be turned: a picture other than a DV still, a title or a retouch
/// document, whose thumbnail was decoded from its pixels.
bool IsRotatablePicture(uint32_t kind, bool decodedFromPixels);

} // namespace trevant
