#include <platform/system_time.h>

#include <chrono>
#include <ctime>
#include <optional>

namespace {

/// How many runs the thread has begun and not ended.
thread_local int t_runs = 0;
/// When the thread last looked the zone up for a run, if it did.
thread_local std::optional<std::chrono::steady_clock::time_point> t_looked;

/// What Qt does before each conversion, done once for the run.
void LookUpZone()
{
    tzset();
    t_looked = std::chrono::steady_clock::now();
}

/// The last moment, 2037-12-31 23:59:59 UTC, up to which Qt takes a local time from the C library as this file does.
constexpr int64_t kLastLibraryMSecs = int64_t(2145916799) * 1000;

} // namespace

platform::LocalTimeRun::LocalTimeRun()
{
    if (t_runs++ == 0)
        LookUpZone();
}

platform::LocalTimeRun::LocalTimeRun(std::chrono::milliseconds fresh)
{
    if (t_runs++ == 0 && (!t_looked || std::chrono::steady_clock::now() - *t_looked >= fresh))
        LookUpZone();
}

platform::LocalTimeRun::~LocalTimeRun()
{
    --t_runs;
}

SYSTEMTIME SYSTEMTIME::FromDateTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    SYSTEMTIME fields;
    fields.wYear = static_cast<uint16_t>(date.year());
    fields.wMonth = static_cast<uint16_t>(date.month());
    fields.wDayOfWeek = static_cast<uint16_t>(date.dayOfWeek() % 7);
    fields.wDay = static_cast<uint16_t>(date.day());
    fields.wHour = static_cast<uint16_t>(time.hour());
    fields.wMinute = static_cast<uint16_t>(time.minute());
    fields.wSecond = static_cast<uint16_t>(time.second());
    fields.wMilliseconds = static_cast<uint16_t>(time.msec());
    return fields;
}

SYSTEMTIME SYSTEMTIME::FromMSecsSinceEpoch(int64_t msecs)
{
    if (t_runs > 0 && msecs >= 0 && msecs <= kLastLibraryMSecs) {
        const time_t seconds = time_t(msecs / 1000);
        tm local{};
        // A leap second, which only some zones count, is left to Qt.
        if (localtime_r(&seconds, &local) && local.tm_sec < 60) {
            SYSTEMTIME fields;
            fields.wYear = static_cast<uint16_t>(local.tm_year + 1900);
            fields.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
            fields.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
            fields.wDay = static_cast<uint16_t>(local.tm_mday);
            fields.wHour = static_cast<uint16_t>(local.tm_hour);
            fields.wMinute = static_cast<uint16_t>(local.tm_min);
            fields.wSecond = static_cast<uint16_t>(local.tm_sec);
            fields.wMilliseconds = static_cast<uint16_t>(msecs % 1000);
            return fields;
        }
    }
    return FromDateTime(QDateTime::fromMSecsSinceEpoch(msecs));
}

QDateTime SYSTEMTIME::toDateTime() const
{
    const QDate date(wYear, wMonth, wDay);
    const QTime time(wHour, wMinute, wSecond, wMilliseconds);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}
