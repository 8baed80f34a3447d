#pragma once

// The date-stamping tool `Datemarkel`. The browser asks it which pictures hold a shooting date, names each stamped
// copy with `Labelora`, and has it write the copy: the picture turned upright by its Exif orientation, with its
// shooting date drawn into it. A DV still is written as a BMP file.

#include <platform/export.h>
#include <platform/result.h>

#include <QImage>
#include <QString>

#include <cstdint>

/// Nonzero when the shooting time of `file` can be read.
PICTAVO_ENTRY int32_t IsDateTime(const QString& file);
/// Writes the stamped copy of `source` to `output`: 0, or why it failed (a lack of memory, a write-protected or full
/// disk, or another error that the browser reports with the source's name). For the user-interface thread.
PICTAVO_ENTRY HRESULT DatemarkelTimeImage(const QString& source, const QString& output);
/// Stamps the shooting date of `path` into a copy of `picture`, which stays the caller's; false, with `stamped`
/// untouched, when the file records no shooting time. Any thread.
PICTAVO_ENTRY int32_t DatemarkelTime(const QString& path, const QImage& picture, QImage* stamped);
