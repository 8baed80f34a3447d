#pragma once

// What the slide show's resource file `Resvora.rcd` exports: its texts and the layouts of its dialogs, by id. The
// slide show loads it from the program folder at start and binds these entries by name.

#include <platform/export.h>

#include <QString>

#include <cstdint>

class QCursor;
class QDialog;
class QIcon;
class QMenu;

inline constexpr char kResvoraFileName[] = "Resvora.rcd";

extern "C" {

/// Stores the text with that id in the user's language; false when there is none. Any thread may call.
PICTAVO_API bool ResvoraLoadString(uint32_t id, QString* text);

/// Lays out the dialog with that id in `dialog`, which must be empty: its title, and its controls as children whose
/// object names are their ids ("2801"). A radio group is a widget named by the group's id whose buttons are its radio
/// buttons in order. The program connects the controls. False, leaving `dialog` as it was, when there is no such
/// dialog. For the user-interface thread.
PICTAVO_API bool ResvoraBuildDialog(uint32_t id, QDialog* dialog);

/// Fills `menu`, which must be empty, with the sub-menu at `position` of the menu with that id: its title, and its
/// items as actions whose object names are their command ids ("57635"); a nested menu is named by its position
/// ("6"). False when there is no such menu. For the user-interface thread.
PICTAVO_API bool ResvoraBuildMenu(uint32_t id, int position, QMenu* menu);

/// Stores the icon (154: the program's) or the cursor (900: a slide being dragged) with that id; false when there is
/// none. For the user-interface thread.
PICTAVO_API bool ResvoraLoadIcon(uint32_t id, QIcon* icon);
PICTAVO_API bool ResvoraLoadCursor(uint32_t id, QCursor* cursor);
}
