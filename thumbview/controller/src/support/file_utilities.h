#pragma once

#include <QString>
#include <QStringList>

namespace trevant {

/// Whether renaming or deleting a folder would hurt the system or the user's own place: "/", the system's folders,
/// mount points, the home folder and the XDG user folders. A trailing "/" makes no difference.
bool IsProtectedFolder(const QString& path);

/// Appends every file below `folder`, depth first in name order. Links, pipes and devices are neither followed nor
/// listed, so a link loop ends nothing.
void ListFilesRecursive(const QString& folder, QStringList& files);

/// Lets the database follow a file that was moved on disk: only when the old path is gone and the new one exists on
/// a fixed volume.
void MoveRecordIfMoved(const QString& oldPath, const QString& newPath);

} // namespace trevant
