#pragma once

// The wallpaper plug-in's entries of its own, beside those of every export plug-in.

#include <platform/export.h>
#include <platform/result.h>

#include <QSize>
#include <QString>

/// The wallpaper could not be written: the volume of its folder has too little room.
inline constexpr HRESULT kWallpaperNoRoom = HRESULT(0x8878000B);

/// Writes the picture of `source` upright, in 24 bits, as the BMP file `target`, which must not exist yet; turned
/// further by `turn` hundredths of a degree (a multiple of 9000) and scaled to `size` when one is given. The file is
/// on the disk when this returns; after a failure there is none. E_INVALIDARG for an empty path, kWallpaperNoRoom
/// when a fixed volume has less than 100 MB free, E_FAIL when the picture cannot be read or the file written. The
/// target becomes `OvExport\SaveFile`/"UpdateFile".
PICTAVO_ENTRY HRESULT SaveWallpaperImage(const QString& source, const QString& target, int32_t format, int32_t turn,
                                         const QSize* size);

/// The path for the next wallpaper file, in the suite's data folder: the suite's name, "wallpaper", a number that
/// no wallpaper file there has yet, and ".bmp". E_INVALIDARG for a null `path`, E_FAIL when no name can be made.
PICTAVO_ENTRY HRESULT GetWallpaperPath(QString* path);
