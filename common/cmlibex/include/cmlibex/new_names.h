#pragma once

// Names for converted and copied files. Nothing is created or reserved. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <cstdint>

/// How `FileNewName` names a file.
enum class NewNameMode : uint32_t {
    Overwrite = 0,        ///< The source itself.
    Numbered = 1,         ///< "name(1).ext" beside the source.
    Camera = 2,           ///< "IMGA0001.ext" beside the source.
    NumberedInFolder = 4, ///< The source's name in the given folder, numbered when that is taken.
    CameraInFolder = 8,   ///< "IMGA0001.ext" in the given folder.
    Temporary = 16,       ///< "~ovidraimage.ext" in the user's private temporary folder, free or not.
};

/// The path for a new file made from `source`; empty for an unknown mode.
PICTAVO_API QString FileNewName(const QString& source, const QString& folder, NewNameMode mode);

/// The next still-picture name of a camera folder, "IMGA0001" to "IMGA9999", without an extension. The numbers of
/// the `planned` paths count as taken. `E_INVALIDARG` without a folder, `E_FAIL` when no number is free.
PICTAVO_API HRESULT CMTLxMakeDCFFileName(const QString& folder, QString& name, const QStringList& planned = {});

/// The same for the movie names "MOL001" to "MOLFFF".
PICTAVO_API HRESULT CMTLxMakeMOLFileName(const QString& folder, QString& name, const QStringList& planned = {});
