#pragma once

// The page model's only road to the media database. Each operation answers 6 outside a use of the database
// (`CubevaultInitialize`), 1383 when the database fails, else 0.

#include <QSize>
#include <QString>

class CCMDIB;

namespace cubevault::gate {

/// Raised by the first use of the process, ended by its last one.
bool InUse();

int ReadComment(const QString& path, QString& comment);
int WriteComment(const QString& path, const QString& comment);
int Copy(const QString& source, const QString& destination);
/// Moves the rows of a file, or of a folder with everything below it, that already lies at `newPath` on disk.
int Move(const QString& oldPath, const QString& newPath);
int Delete(const QString& path);
/// Stores `thumbnail` as the file's picture; `fullSize` is the size of the picture itself.
int WritePicture(const QString& path, const CCMDIB& thumbnail, QSize fullSize);
/// Brings the stored thumbnail up to date with the file.
int RefreshThumbnail(const QString& path);
/// The thumbnail at `size`, upright; -1 when the file's codec refused it, so that nothing else is worth trying.
int ReadThumbnail(const QString& path, QSize size, CCMDIB& image);

} // namespace cubevault::gate
