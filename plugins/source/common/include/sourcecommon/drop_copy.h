#pragma once

// Copying dropped or pasted files into a folder, and the list of the folders that received them last. For the
// user-interface thread.

#include <platform/result.h>

#include <QString>
#include <QStringList>

class QWidget;

namespace sourcetree {

/// Copies (DROPEFFECT_COPY) or moves (DROPEFFECT_MOVE) `files` into `folder` through the file-operation tool, which
/// asks and reports to the user itself. On success the recent-folder list holds `folder` alone. 0, or E_FAIL when
/// the operation failed, was cancelled or the tool is missing; then nothing else changes.
HRESULT CopyDroppedFiles(QWidget* owner, const QStringList& files, const QString& folder, int32_t effect);

/// Empties the recent-folder list (`HddPIN\FolderName`). Returns 1.
int32_t ClearRecentFolders();
/// Appends `path` to the recent-folder list and returns its number there, from 1.
int32_t AddRecentFolder(const QString& path);
/// The recent-folder list holds `path` alone.
void ReplaceRecentFolders(const QString& path);

/// Waits while the thumbnail view reports itself busy (`Cubeview`/`Busy`), at most `limitMs`, handling events but no
/// user input meanwhile. True when it is no longer busy.
bool WaitWhileBrowserBusy(int limitMs);

} // namespace sourcetree
