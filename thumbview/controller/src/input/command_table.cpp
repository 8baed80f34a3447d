#include "input/command_table.h"

#include "widgets/cg_menu.h"

#include <controller/view_commands.h>
#include <pagemodel/kinds.h>

namespace trevant {
namespace {

using namespace ViewCommand;

/// The context menu's entries in their order; 0 is a separator.
constexpr uint32_t kContextMenu[] = {
    kFocusMode, kZoomMode,          0, kCut,        kCopy, kPaste, kDelete, kRename, 0, kRotateRight, kRotateLeft,
    0,          kExportPlaceholder, 0, kProperties,
};

MenuItemState Enabled(bool enabled)
{
    return MenuItemState{enabled, std::nullopt, 0};
}

/// The view format item of the view as it is now.
uint32_t ModeItem(const CommandContext& context)
{
    if (context.zoomOpen)
        return kZoomMode;
    const auto is = [&](uint32_t bits) { return (context.viewMode & bits) != 0; };
    if (is(mode::kFocus))
        return kFocusMode;
    if (is(mode::kThumbnail))
        return kThumbnailMode;
    if (is(mode::kFileInfo))
        return kFileInfoMode;
    if (is(mode::kCameraInfo))
        return kCameraInfoMode;
    return kZoomMode;
}

/// The view format item of the layout that the focus view came from.
uint32_t ItemBeforeFocus(const CommandContext& context)
{
    if (context.modeBeforeFocus & mode::kFileInfo)
        return kFileInfoMode;
    if (context.modeBeforeFocus & mode::kCameraInfo)
        return kCameraInfoMode;
    return kThumbnailMode;
}

MenuItemState ViewFormatState(const CommandContext& context, uint32_t id)
{
    const uint32_t current = ModeItem(context);
    MenuItemState state{true, id == current, 0};
    if (!context.hasGroups) {
        state.enabled = false;
        return state;
    }
    const bool enlarging = id == kFocusMode || id == kZoomMode;
    switch (current) {
    case kFocusMode:
        if (id == ItemBeforeFocus(context))
            state.hint = menu_hint::kRightClick;
        else if (id == kZoomMode)
            state.hint = menu_hint::kDoubleClick;
        if (enlarging && context.centreSheet && context.centrePageEmpty)
            state.enabled = false;
        break;
    case kZoomMode:
        break;
    default:
        if (enlarging && !context.focusPictureInCentreGroup)
            state.enabled = false;
        if (id == kFocusMode)
            state.hint = menu_hint::kDoubleClick;
        break;
    }
    return state;
}

} // namespace

bool IsRotatablePicture(uint32_t kind, bool decodedFromPixels)
{
    return (kind & FileKind::kPicture) && decodedFromPixels &&
           (kind & FileKind::kRetouchDocument) < FileKind::kRetouchDocument && kind != FileKind::kDvStill &&
           kind != FileKind::kTitle;
}

bool IsEnableMenuID(const CommandContext& context, uint32_t id, bool onItem)
{
    switch (id) {
    case kFocusMode:
    case kZoomMode:
        return onItem && context.focusPictureSelected;
    case kCut:
    case kCopy:
    case kDelete:
        return onItem && context.selected > 0;
    case kPaste:
        return context.clipboardHasFiles && context.centreSheet && context.centreIsFolder;
    case kRename:
        return onItem && context.renameTarget;
    case kRotateRight:
    case kRotateLeft:
        return onItem && context.rotatableSelected && !context.slideShowOpen;
    case kProperties:
        return context.selected == 1;
    default:
        return false;
    }
}

std::vector<CGMenuItem> ContextMenuItems(const CommandContext& context, bool onItem)
{
    std::vector<CGMenuItem> items;
    for (const uint32_t id : kContextMenu) {
        if (id == kExportPlaceholder) {
            if (onItem && context.exports != CommandContext::Exports::Absent)
                items.push_back({id, context.exports == CommandContext::Exports::Grayed});
            continue;
        }
        items.push_back({id, id != 0 && !IsEnableMenuID(context, id, onItem)});
    }
    return items;
}

std::optional<MenuItemState> HostMenuItemState(const CommandContext& context, uint32_t id)
{
    const uint32_t current = ModeItem(context);
    const bool browsing = current != kFocusMode && current != kZoomMode;
    const bool selection = context.selected > 0;
    switch (id) {
    case kRename:
    case kProperties:
        return Enabled(!context.renameOpen && context.selected == 1 && browsing);
    case kDelete:
    case kDeselectAll:
        return Enabled(selection);
    case kCut:
    case kCopy:
        return Enabled(selection && browsing);
    case kPaste:
        return Enabled(browsing && context.clipboardHasFiles && context.centreIsFolder);
    case kSelectAll:
    case kInvertSelection:
    case kReload:
    case kParentFolder:
    case kHistoryBack:
    case kHistoryForward:
        return Enabled(true);
    case kRotateRight:
    case kRotateLeft:
        return Enabled(context.rotatableSelected);
    case kCameraInfoMode:
    case kThumbnailMode:
    case kFocusMode:
    case kZoomMode:
    case kFileInfoMode:
        return ViewFormatState(context, id);
    case kLargeSheet:
    case kMediumSheet:
    case kSmallSheet: {
        constexpr uint32_t kRates[] = {80, 70, 60};
        return MenuItemState{true, kRates[id - kLargeSheet] == context.centerSheetRate, 0};
    }
    case kPreviousPage:
        return Enabled(context.zoomOpen || (context.centreGroupKnown && !context.onFirstPage));
    case kNextPage:
        return Enabled(context.zoomOpen || (context.centreGroupKnown && !context.onLastPage));
    default:
        if (id >= kFirstExport && id <= kLastExport)
            return Enabled(selection);
        return std::nullopt;
    }
}

} // namespace trevant
