#pragma once

#include <platform/result.h>

#include <QString>

#include <cstdint>

namespace platform {

/// Makes a folder that only the user may enter, or checks that an existing one is the user's own and closes it to
/// others. Fails for a link or for someone else's folder.
HRESULT MakePrivateFolder(const QString& path);

/// Counts the calls of `SetProgramFolder`, so that what was read from the program folder can be read again.
uint64_t ProgramFolderGeneration();

} // namespace platform
