#pragma once

#include <cubevaultgui/icon_picture.h>

#include <QImage>
#include <QString>

namespace cubevault {

/// The desktop's icon for `path`, `side` pixels square with transparency around it; with `link` it carries the link
/// emblem. Drawn from the icon theme's files, or from our own drawings where the theme has none. Any thread may call;
/// each icon is drawn once for each size.
QImage FileIcon(const QString& path, IconRole role, int side, bool link);

} // namespace cubevault
