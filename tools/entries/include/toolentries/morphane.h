#pragma once

// The format-conversion tool `Morphane`. It reads its settings from "Tool1\Morphane": "Format" (1 BMP, 2 JPEG,
// 3 JPEG with a new Exif header, 4 TIFF, 5 TIFF with a new Exif header, 6 PNG), "SaveMode" (1, 2, 4 or 8, as
// `FileNewName` takes it), "FolderPath", "Delete" (1: the source goes once it is converted), and two values that the
// caller writes: "Single" (1 when every file of the run is JPEG, 2 BMP, 3 PNG, 4 TIFF, else 0) and "ReadOnly"
// (3 when the run holds exactly one read-only file, else 1).

#include <platform/export.h>
#include <toolentries/tool_results.h>

#include <QString>

/// Converts `source` as set; a file already in the target format gives `kToolDone` with an empty output. `mode` is a
/// `ToolCallMode`. For the user-interface thread.
PICTAVO_ENTRY int32_t Morphane(const QString& source, QString* output, int32_t mode);
