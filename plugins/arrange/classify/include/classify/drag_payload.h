#pragma once

// The block in which the classification dialogs drag pictures between their lists: a header of five 32-bit
// little-endian words (the offset of the names, 20; the cursor's x and y at the start; 0; 1 for wide names),
// then each full path in UTF-16 with a terminating zero, and one more zero. Any thread may call.

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace arrange {

/// The format of the block, under its registered name.
inline const QString kDragFormat =
    QStringLiteral("application/x-qt-windows-mime;value=\"Arrange Drag and Drop Format\"");

QByteArray EncodeDragPaths(const QStringList& paths, QPoint cursor);
/// The paths of a block; nothing when it is too short or its names do not lie inside it.
QStringList DecodeDragPaths(const QByteArray& block);

} // namespace arrange
