#pragma once

// The texts and pictures of the 3D view and of its render engine, by the ids that they are asked for with.

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <optional>

namespace trevantres {

/// The text in the user's language; nothing for an unknown id.
std::optional<QString> FindString(uint32_t id);

/// The English text behind an id, and the context that its translations are kept under; null for an id whose text
/// is the same in every language (numbers, names of libraries).
struct StringSource
{
    const char* context;
    const char* text;
};
std::optional<StringSource> FindStringSource(uint32_t id);

/// The items of a menu, each a command and its label in the user's language; nothing for an unknown id.
std::optional<QList<QPair<uint32_t, QString>>> FindMenu(uint32_t id);

/// The picture at `scale` device pixels to a logical one; null for an unknown id.
QImage FindBitmap(uint32_t id, qreal scale);

} // namespace trevantres
