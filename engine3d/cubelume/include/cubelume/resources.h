#pragma once

// Texts and pictures of the resource module `TrevantRes.rcd`, by id. The module is loaded from the program folder at
// the first call; without it everything comes out empty. Any thread may call.

#include <platform/export.h>

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

namespace trevantres {

/// Whether the module could be loaded.
PICTAVO_API bool IsLoaded();

/// The text in the user's language; empty for an unknown id. Its arguments are written %1, %2.
PICTAVO_API QString String(uint32_t id);

/// The picture drawn for `scale` device pixels to a logical one, with that device pixel ratio and an alpha channel;
/// null for an unknown id. A cursor's picture carries its hot spot, in logical pixels, as its `offset()`.
PICTAVO_API QImage Bitmap(uint32_t id, qreal scale);

/// The items of a menu, each a command and its label in the user's language; empty for an unknown id.
PICTAVO_API QList<QPair<uint32_t, QString>> Menu(uint32_t id);

} // namespace trevantres
