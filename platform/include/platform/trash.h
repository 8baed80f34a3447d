#pragma once

#include <platform/result.h>

#include <QString>

namespace platform {

/// Moves a file, folder or link (never its target) into the desktop's trash, from where it can be restored.
/// Gives `E_NOT_SUPPORTED`, and changes nothing, where its volume has no trash and none can be made.
PICTAVO_API HRESULT MoveToTrash(const QString& path);

} // namespace platform
