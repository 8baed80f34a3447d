#pragma once

// The pictures of a command text, and the faces in them.

#include <slidecorex/slidecorex.h>

#include <QStringList>

namespace slidecorex {

/// The command text for these paths: "5|Explorer|1|", then for each its path, with the field escape, and "|0||".
QString CommandText(const QStringList& paths);
/// The paths of a command text; empty when it is not one.
QStringList CommandPaths(const QString& command);

/// The rectangle around the faces of a picture file, in its upright pixels; empty without any.
Rect FindFaces(const QString& path, bool closer);

} // namespace slidecorex
