#pragma once

// What `TrevantRes.rcd` exports. Programs use it through <cubelume/resources.h>.

#include <platform/export.h>

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

inline constexpr char kTrevantResFileName[] = "TrevantRes.rcd";

extern "C" {

/// Stores the text with that id in the user's language; false when there is none. Any thread may call.
PICTAVO_API bool TrevantResLoadString(uint32_t id, QString* text);

/// Draws the picture with that id at `scale` device pixels to a logical one; false when there is none. Any thread
/// may call.
PICTAVO_API bool TrevantResLoadBitmap(uint32_t id, qreal scale, QImage* image);

/// Stores the items of the menu with that id, each a command and its label in the user's language; false when there
/// is no such menu. Any thread may call.
PICTAVO_API bool TrevantResLoadMenu(uint32_t id, QList<QPair<uint32_t, QString>>* items);
}
