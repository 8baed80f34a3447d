#pragma once

// The wallpaper files in the suite's data folder. Each use writes a new file, so that the desktop sees a new
// picture even where its setting would not change; the files of earlier uses go once the desktop shows the new one.

#include <QString>
#include <QStringList>

namespace wallrova {

/// The wallpaper files there are, by their numbers.
QStringList WallpaperFiles();

/// Removes every wallpaper file but `kept`.
void RemoveWallpapersBut(const QString& kept);

} // namespace wallrova
