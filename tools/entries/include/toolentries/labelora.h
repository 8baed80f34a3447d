#pragma once

// The file-name dialog `Labelora` of date stamping. Once per run it asks where the stamped pictures go, and keeps the
// answer in "Tool1\1": "SaveMode" (0, 1, 2, 4 or 8, as `FileNewName` takes it) and "FolderPath". The caller writes
// "Single" (1 when every file is a DV still, which cannot be overwritten since it becomes a BMP file) and "ReadOnly"
// (3 when the run holds exactly one read-only file, else 1), and clears "Asked" before each run.

#include <platform/export.h>
#include <toolentries/tool_results.h>

#include <QString>

inline constexpr char kStampNameSection[] = "Tool1\\1";
/// Nonzero once the run's question was answered.
inline constexpr char kStampNameAsked[] = "Asked";

/// The name under which the stamped copy of `source` is written, in `output`; empty to leave this file out.
/// `caption` titles the dialog; `flags` is 1. `kToolStopped` when the user cancels. For the user-interface thread.
PICTAVO_ENTRY int32_t Labelora(const QString& source, QString* output, const QString& caption, int32_t flags);
