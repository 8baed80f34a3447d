#include <platform/system_time.h>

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

QDateTime SYSTEMTIME::toDateTime() const
{
    const QDate date(wYear, wMonth, wDay);
    const QTime time(wHour, wMinute, wSecond, wMilliseconds);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}
