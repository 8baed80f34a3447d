#include <trevantres/entries.h>

#include "catalog.h"

bool TrevantResLoadString(uint32_t id, QString* text)
{
    const auto found = trevantres::FindString(id);
    if (text)
        *text = found.value_or(QString());
    return found.has_value();
}

bool TrevantResLoadBitmap(uint32_t id, qreal scale, QImage* image)
{
    QImage found = trevantres::FindBitmap(id, scale);
    const bool ok = !found.isNull();
    if (image)
        *image = std::move(found);
    return ok;
}

bool TrevantResLoadMenu(uint32_t id, QList<QPair<uint32_t, QString>>* items)
{
    auto found = trevantres::FindMenu(id);
    if (items)
        *items = found.value_or(QList<QPair<uint32_t, QString>>());
    return found.has_value();
}
