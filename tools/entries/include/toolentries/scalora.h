#pragma once

// The resize tool `Scalora`. It keeps its choices in "Tool1\Scalora", where the common library's resizer reads them:
// "SaveMode" and "FolderPath" (as `FileNewName` takes them), "ResizeMode" (1 to "Width" by "Height", 2 by
// "Percentage"), "Fix" (1 keeps the proportions within that size), "Ratio" (the JPEG quality, 1 to 100) and
// "PanelON/OFF" (1: the first file of a run shows the dialog). The caller writes "ReadOnly" (3 when the run holds
// exactly one read-only file, else 1) and "Slider" (nonzero when the run holds a JPEG file, whose quality can be set).

#include <platform/export.h>
#include <toolentries/tool_results.h>

#include <QString>

/// Resizes `source` as set, asking first before a read-only file is overwritten. `mode` is a `ToolCallMode`; the
/// answer a `ToolCallResult`, with the file written in `output`. For the user-interface thread.
PICTAVO_ENTRY int32_t Scalora(const QString& source, QString* output, int32_t mode);
