#include <cubelume/resources.h>

#include <trevantres/entries.h>

#include <platform/module.h>

namespace trevantres {

namespace {

/// The module's two entries, bound once for the process.
struct Entries
{
    decltype(&TrevantResLoadString) loadString = nullptr;
    decltype(&TrevantResLoadBitmap) loadBitmap = nullptr;
    decltype(&TrevantResLoadMenu) loadMenu = nullptr;
};

const Entries& Bound()
{
    static const Entries entries = [] {
        Entries bound;
        const platform::Module module{QString::fromLatin1(kTrevantResFileName)};
        if (module) {
            bound.loadString = PICTAVO_BIND(module, TrevantResLoadString);
            bound.loadBitmap = PICTAVO_BIND(module, TrevantResLoadBitmap);
            bound.loadMenu = PICTAVO_BIND(module, TrevantResLoadMenu);
        }
        return bound;
    }();
    return entries;
}

} // namespace

bool IsLoaded()
{
    return Bound().loadString && Bound().loadBitmap;
}

QString String(uint32_t id)
{
    QString text;
    if (Bound().loadString)
        Bound().loadString(id, &text);
    return text;
}

QImage Bitmap(uint32_t id, qreal scale)
{
    QImage image;
    if (Bound().loadBitmap)
        Bound().loadBitmap(id, scale, &image);
    return image;
}

QList<QPair<uint32_t, QString>> Menu(uint32_t id)
{
    QList<QPair<uint32_t, QString>> items;
    if (Bound().loadMenu)
        Bound().loadMenu(id, &items);
    return items;
}

} // namespace trevantres
