#pragma once

// The page model's door to the media database. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

/// Begins a use of the database. Uses are counted for the whole process, and every operation of the page model holds
/// one of its own while it runs.
PICTAVO_API HRESULT CubevaultInitialize();

/// Ends a use; one too many does no harm.
PICTAVO_API HRESULT CubevaultFinalize();

/// Gives back the memory that the database keeps for the pages it read and wrote, once a run of decoding is over;
/// the next reads take them from the file again.
PICTAVO_API void CubevaultReleaseMemory();

/// Keeps the database in step after a file was copied (`source` still exists), moved or renamed (it does not) or
/// rewritten (the paths are equal). `E_INVALIDARG` for an empty path or a destination that is not on a fixed drive.
PICTAVO_API HRESULT CubevaultUpdate(const QString& source, const QString& destination);
