#include "catalog.h"

#include <QCoreApplication>

namespace trevantres {

namespace {

struct Item
{
    uint32_t command;
    const char* label;
};

/// The view format items of the main window, whose labels the 3D view sets afresh before it adds its hints.
constexpr uint32_t kViewFormatMenu = 128;
constexpr Item kViewFormatItems[] = {
    {29431, QT_TRANSLATE_NOOP("TrevantRes", "&Camera Information")},
    {29432, QT_TRANSLATE_NOOP("TrevantRes", "&List")},
    {29433, QT_TRANSLATE_NOOP("TrevantRes", "F&ocus")},
    {29434, QT_TRANSLATE_NOOP("TrevantRes", "F&ull Screen")},
    {29435, QT_TRANSLATE_NOOP("TrevantRes", "&File Information")},
};

} // namespace

std::optional<QList<QPair<uint32_t, QString>>> FindMenu(uint32_t id)
{
    if (id != kViewFormatMenu)
        return std::nullopt;
    QList<QPair<uint32_t, QString>> items;
    for (const Item& item : kViewFormatItems)
        items.append({item.command, QCoreApplication::translate("TrevantRes", item.label)});
    return items;
}

} // namespace trevantres
