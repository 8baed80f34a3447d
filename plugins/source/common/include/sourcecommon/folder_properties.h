#pragma once

// The properties of a folder: a sheet with the page "Folder Information", which counts the files and folders inside
// on a worker while it is open. For the user-interface thread.

#include <QIcon>
#include <QString>

#include <cstdint>

class QWidget;

namespace sourcetree {

/// The size text of the page: "1.50 KB (1,536 bytes)", with the user's digit grouping.
QString SizeText(uint64_t bytes);
/// "3 Files, 0 Folders".
QString ContainsText(int64_t files, int64_t folders);

/// Shows the sheet for `path` modally, under `caption`.
void ShowFolderProperties(QWidget* owner, const QString& path, const QString& caption, const QIcon& icon);

} // namespace sourcetree
