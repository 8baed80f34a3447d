#pragma once

// The entries of a setting-panel plug-in (a `.kxs` file in the program folder), each of which adds a tab to the
// browser's options dialog. Both sides include this. For the user-interface thread.

#include <platform/export.h>

#include <QString>

class QWidget;

/// Makes the panel as a child of `dialog`, which owns it.
PICTAVO_ENTRY QWidget* CreatePanel(QWidget* dialog);
/// Fills in the tab's title; 0 when it did.
PICTAVO_ENTRY int32_t GetTitle(QString* title);
