#pragma once

// The text in which the database keeps a file's update time: 19 digits for year, month, day, day of the week, hour,
// minute, second and milliseconds, in local time. Any thread may call.

#include <platform/export.h>
#include <platform/system_time.h>

#include <QString>

#include <cstdint>

/// The update-time text of `time`.
PICTAVO_API QString SYSTEMTIMEtoSTR(const SYSTEMTIME& time);

/// Fills `time` from an update-time text and returns its milliseconds. A field without digits becomes 0.
PICTAVO_API int32_t STRtoSYSTEMTIME(SYSTEMTIME* time, const QString& text);

/// Reads the local time of the file's last write. Returns 1, or -1 when the file cannot be read.
PICTAVO_API int32_t GetFileUpdateTM(const QString& path, SYSTEMTIME* time);

/// Whether two update times agree when their milliseconds are left aside.
PICTAVO_API bool IsSameSecond(const SYSTEMTIME& a, const SYSTEMTIME& b);
