#pragma once

// What the library reads once from the settings, and its trace log.

#include <QString>

namespace tablinkex {

/// Whether an Exif file's own small picture is preferred to the database and to decoding ("Common"/"TablinkFlag").
bool PrefersEmbeddedThumbnails();

/// Writes one line into the trace log, if "Common"/"TablinkexLog" asked for one.
void Trace(const QString& line);

} // namespace tablinkex
