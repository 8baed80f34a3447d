#pragma once

#include <platform/export.h>

#include <QSize>
#include <QString>

namespace basisel {

/// The page size of a retouch project, read from its first bytes without loading it: from the stream "Contents" of
/// a compound file, or from the start of a plain one. (−1, −1) when the file is missing, short or no project.
PICTAVO_API QSize QrtGetFrameSize(const QString& path);

} // namespace basisel
