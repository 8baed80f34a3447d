#include <arcalog/update_time.h>

#include <platform/files.h>

namespace {

/// Reads a number as `strtol` would: blanks, a sign, then digits up to the first other character.
int ReadNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int64_t number = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        number = std::min<int64_t>(number * 10 + (text[i].unicode() - u'0'), INT32_MAX);
    return static_cast<int>(negative ? -number : number);
}

} // namespace

QString SYSTEMTIMEtoSTR(const SYSTEMTIME& time)
{
    const auto field = [](int value, int width) { return QString::number(value).rightJustified(width, u'0'); };
    return field(time.wYear, 4) + field(time.wMonth, 2) + field(time.wDay, 2) + field(time.wDayOfWeek, 2) +
           field(time.wHour, 2) + field(time.wMinute, 2) + field(time.wSecond, 2) + field(time.wMilliseconds, 3);
}

int32_t STRtoSYSTEMTIME(SYSTEMTIME* time, const QString& text)
{
    if (!time)
        return 0;
    const auto field = [&](qsizetype from, qsizetype length) {
        return static_cast<uint16_t>(from < text.size() ? ReadNumber(QStringView(text).mid(from, length)) : 0);
    };
    time->wYear = field(0, 4);
    time->wMonth = field(4, 2);
    time->wDay = field(6, 2);
    time->wDayOfWeek = field(8, 2);
    time->wHour = field(10, 2);
    time->wMinute = field(12, 2);
    time->wSecond = field(14, 2);
    time->wMilliseconds = field(16, -1);
    return time->wMilliseconds;
}

int32_t GetFileUpdateTM(const QString& path, SYSTEMTIME* time)
{
    const auto facts = platform::Examine(path);
    if (!facts || !time)
        return -1;
    *time = SYSTEMTIME::FromDateTime(facts->modified().toLocalTime());
    return 1;
}

bool IsSameSecond(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}
