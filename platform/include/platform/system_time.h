#pragma once

#include <platform/export.h>

#include <QDateTime>

#include <cstdint>

/// A local date and time, field by field. All zero means none.
struct PICTAVO_API SYSTEMTIME
{
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0; ///< 0 is Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;

    /// The local time of `moment`; all zero for an invalid one.
    static SYSTEMTIME FromDateTime(const QDateTime& moment);

    /// Invalid when the fields name no real moment.
    QDateTime toDateTime() const;

    bool operator==(const SYSTEMTIME&) const = default;
};
