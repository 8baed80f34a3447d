#pragma once

// Paths as the desktop's items, for callers that ask what may be done with a file or folder. Any thread may call.
// The entry that copies and moves is declared in <cmlibex/file_operation.h>, since the common library binds it.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>

/// What may be done with an item, and what it is.
enum ShellAttribute : uint32_t {
    kShellCanCopy = 0x00000001,
    kShellCanMove = 0x00000002,
    kShellCanRename = 0x00000010,
    kShellCanDelete = 0x00000020,
    kShellLink = 0x00010000,
    kShellReadOnly = 0x00040000,
    kShellHidden = 0x00080000,
    kShellRemovable = 0x02000000,
    kShellFolder = 0x20000000,
    kShellFileSystem = 0x40000000,
};

/// Gives the item of `path`, its canonical path, and keeps those of the `ShellAttribute` bits asked for in
/// `*attributes` that hold. `E_INVALIDARG`, with nothing changed, for an empty path or a null pointer; otherwise a
/// path that cannot be found clears the item and gives the reason.
extern "C" PICTAVO_API HRESULT CMParseDisplayName(const QString& path, QString* item, uint32_t* attributes);

/// `CMParseDisplayName` for the attributes alone.
extern "C" PICTAVO_API HRESULT CMGetFolderAttributes(const QString& path, uint32_t* attributes);
