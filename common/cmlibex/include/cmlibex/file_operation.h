#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QWidget;

/// The files that an operation copied or moved, and where they went, pair by pair.
struct FILEOP_MAPPINGS
{
    QStringList sources;
    QStringList destinations;
};

/// An order to copy or move files and folders into one folder.
struct FileOperation
{
    enum class Kind { Move = 1, Copy = 2 };

    QWidget* owner = nullptr; ///< Owns every dialog.
    Kind kind = Kind::Copy;
    QStringList sources;
    QString destination;
    bool wantMappings = false;
    /// Filled by the operation when `wantMappings` is set, and reset when it is not or the operation is refused.
    std::optional<FILEOP_MAPPINGS> mappings;
};

/// Carries out `operation` through the library `Fileshift`, with its questions and its progress dialog. 0 when it
/// has run; `E_FAIL` when it was refused or the library is missing. For the user-interface thread.
PICTAVO_API HRESULT CMTLxFileOperation(FileOperation* operation);

/// The one entry of the library `Fileshift`, which `CMTLxFileOperation` binds by name.
extern "C" PICTAVO_API HRESULT Fileshift(FileOperation* operation);
