#include "input/key_commands.h"

#include <controller/view_commands.h>

#include <Qt>

namespace trevant {

namespace {

struct ShortcutCommand
{
    int code;
    uint32_t command;
};

/// The one table from shortcut codes to commands.
constexpr ShortcutCommand kShortcutCommands[] = {
    {shortcut::kSelectAll, ViewCommand::kSelectAll},
    {2, ViewCommand::kDelete},
    {3, ViewCommand::kCopy},
    {4, ViewCommand::kCut},
    {5, ViewCommand::kPaste},
    {shortcut::kParentFolder, ViewCommand::kParentFolder},
    {shortcut::kHistoryBack, ViewCommand::kHistoryBack},
    {shortcut::kPreviousPage, ViewCommand::kPreviousPage},
    {shortcut::kHistoryForward, ViewCommand::kHistoryForward},
    {shortcut::kNextPage, ViewCommand::kNextPage},
    {11, ViewCommand::kRename},
    {shortcut::kReload, ViewCommand::kReload},
};

} // namespace

int ShortcutOfVirtualKey(int64_t key)
{
    switch (key) {
    case 8:
        return shortcut::kParentFolder;
    case 27:
        return shortcut::kEscape;
    case 37:
        return shortcut::kPreviousPage;
    case 38:
        return shortcut::kUp;
    case 39:
        return shortcut::kNextPage;
    case 40:
        return shortcut::kDown;
    case 93:
        return shortcut::kContextMenu;
    default:
        return 0;
    }
}

int VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Menu:
        return 93;
    default:
        return 0;
    }
}

uint32_t CommandOfShortcut(int code)
{
    for (const ShortcutCommand& entry : kShortcutCommands)
        if (entry.code == code)
            return entry.command;
    return 0;
}

} // namespace trevant
