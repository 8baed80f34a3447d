#pragma once

#include <platform/export.h>

#include <QDateTime>

#include <chrono>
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

    /// The local time of the moment `msecs` milliseconds after 1970 began in UTC: the fields that `FromDateTime` gives
    /// for it. Inside a `platform::LocalTimeRun` of the calling thread, the system's time zone is looked up when the
    /// run begins rather than for each moment.
    static SYSTEMTIME FromMSecsSinceEpoch(int64_t msecs);

    /// Invalid when the fields name no real moment.
    QDateTime toDateTime() const;

    bool operator==(const SYSTEMTIME&) const = default;
};

/// While one lives, `SYSTEMTIME::FromMSecsSinceEpoch` on the thread that made it does not look up the system's time
/// zone again for every moment (a look at the zone's file each): for many moments in a row, such as the files of a
/// folder. Runs may nest; the outermost one looks the zone up.
namespace platform {

class PICTAVO_API LocalTimeRun
{
public:
    LocalTimeRun();
    /// A run that takes the zone as the system had it when this thread last looked, if that is less than `fresh` ago:
    /// for short runs that follow one another on a thread, such as the look-ups of thumbnails, which then see a change
    /// of the zone within `fresh`.
    explicit LocalTimeRun(std::chrono::milliseconds fresh);
    ~LocalTimeRun();
    Q_DISABLE_COPY_MOVE(LocalTimeRun)
};

} // namespace platform
