#pragma once

#include <interfaces/source_plugin.h>

#include <QIcon>
#include <QTreeWidgetItem>

#include <cstdint>

/// An item of a folder tree. Its id is never used again once the item is gone, so that a kept id can never reach
/// another item.
struct SourceTreeItem : QTreeWidgetItem
{
    uint64_t id = 0;
    TREEITEMDATA* data = nullptr;
    QIcon icon;
    QIcon openIcon;
    bool expandedOnce = false;
    bool cut = false;
};
