#pragma once

// The rotation tool `Pivotrix`. It reads its settings from "Tool1\Pivotrix": "Rotation" (90, 180, 270 clockwise),
// "Exif" (0: an Exif file gets another orientation tag and keeps its pixels), "SaveMode" and "FolderPath" (as
// `FileNewName` takes them), "PanelON/OFF" (1: the first file of a run shows the settings dialog; off by default) and
// "ReadOnly" (which the caller writes: 3 when the run holds exactly one read-only file, else 1).

#include <platform/export.h>
#include <toolentries/tool_results.h>

#include <QString>

/// Turns `source` as set, asking first before a read-only file is overwritten. `mode` is a `ToolCallMode`; the answer
/// a `ToolCallResult`, with the file written in `output`. For the user-interface thread.
PICTAVO_ENTRY int32_t Pivotrix(const QString& source, QString* output, int32_t mode);
