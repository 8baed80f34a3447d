#include "environment.h"

#include <cmlib/timecode.h>

#include <array>
#include <cstdio>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kFramesPerHourDropped = 107892;
constexpr int kFramesPerTenMinutesDropped = 17982;
constexpr int kFramesPerMinuteDropped = 1798;

FrameRate Resolved(FrameRate mode)
{
    return mode == FrameRate::Default ? cmlib::DefaultFrameRate() : mode;
}

int FramesPerSecond(FrameRate mode)
{
    return mode == FrameRate::Pal ? 25 : 30;
}

std::tm LocalParts(std::time_t time)
{
    std::tm parts{};
    localtime_r(&time, &parts);
    return parts;
}

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

/// The moment that stands for "no date": midnight of 1 January 1971.
std::time_t NoDate()
{
    return LocalTime(1971, 1, 1, 0, 0, 0);
}

struct Clock
{
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t frame = 0;
};

/// Splits a frame count into hours, minutes, seconds and frames.
Clock ClockOfFrames(int64_t count, FrameRate mode)
{
    Clock clock;
    if (mode == FrameRate::NtscDropFrame) {
        clock.hours = count / kFramesPerHourDropped;
        const int64_t rest = count % kFramesPerHourDropped;
        const int64_t tens = rest / kFramesPerTenMinutesDropped;
        int64_t within = rest % kFramesPerTenMinutesDropped;
        const int64_t extra = within >= 3 ? (within - 2) / kFramesPerMinuteDropped : 0;
        within -= kFramesPerMinuteDropped * extra;
        clock.minutes = 10 * tens + extra;
        clock.seconds = within / 30;
        clock.frame = within % 30;
        return clock;
    }
    const int64_t rate = FramesPerSecond(mode);
    clock.hours = count / (3600 * rate);
    const int64_t rest = count % (3600 * rate);
    clock.minutes = rest / (60 * rate);
    clock.seconds = rest % (60 * rate) / rate;
    clock.frame = rest % (60 * rate) % rate;
    return clock;
}

/// The frames from midnight to a time of day.
int32_t FramesOfClock(int64_t hours, int64_t minutes, int64_t seconds, int64_t frame, FrameRate mode)
{
    const int64_t total = 3600 * hours + 60 * minutes + seconds;
    if (mode == FrameRate::NtscDropFrame)
        return static_cast<int32_t>(total * 30 - 2 * (54 * hours + minutes - minutes / 10) + frame);
    return static_cast<int32_t>(total * FramesPerSecond(mode) + frame);
}

/// Brings `frame` into one second's frames by carrying whole seconds.
void Carry(int64_t& seconds, int64_t& frame, int rate)
{
    if (frame >= rate) {
        seconds += frame / rate;
        frame %= rate;
    } else if (frame < 0) {
        const int64_t borrowed = (-frame + rate - 1) / rate;
        seconds -= borrowed;
        frame += borrowed * rate;
    }
}

/// `format` with its first %F replaced by the frame in two digits.
QString WithFrame(const QString& format, int frame)
{
    QString text = format;
    if (const qsizetype at = text.indexOf(QLatin1String("%F")); at >= 0)
        text.replace(at, 2, QString::number(frame).rightJustified(2, u'0'));
    return text;
}

/// Lays `text` over `pattern`, so that places that the text does not reach keep the pattern's characters.
QString Overlaid(const QString& text, QLatin1String pattern)
{
    QString result = pattern;
    const qsizetype length = std::min(text.size(), result.size());
    result.replace(0, length, text.left(length));
    return result;
}

int TwoDigits(QStringView text)
{
    return (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
}

} // namespace

// ---- CCMTimecodeSpan

CCMTimecodeSpan::CCMTimecodeSpan() : m_mode(Resolved(FrameRate::Default)) {}

CCMTimecodeSpan::CCMTimecodeSpan(int32_t frameCount, FrameRate mode) : m_mode(Resolved(mode))
{
    *this = frameCount;
}

CCMTimecodeSpan::CCMTimecodeSpan(const QString& text, FrameRate mode) : m_mode(Resolved(mode))
{
    SetAllTime(text);
}

CCMTimecodeSpan::CCMTimecodeSpan(int days, int hours, int minutes, int seconds, int frames, FrameRate mode)
    : m_mode(Resolved(mode))
{
    SetTime(days, hours, minutes, seconds, frames);
}

CCMTimecodeSpan::CCMTimecodeSpan(std::chrono::seconds duration, int frame, FrameRate mode)
    : m_duration(duration), m_frame(frame), m_mode(Resolved(mode))
{}

CCMTimecodeSpan& CCMTimecodeSpan::operator=(const CCMTimecodeSpan& other)
{
    m_duration = other.m_duration;
    m_frame = other.m_frame;
    return *this;
}

CCMTimecodeSpan& CCMTimecodeSpan::operator=(int32_t frameCount)
{
    const Clock clock = ClockOfFrames(frameCount, m_mode);
    m_duration = std::chrono::seconds(3600 * clock.hours + 60 * clock.minutes + clock.seconds);
    m_frame = static_cast<int>(clock.frame);
    return *this;
}

void CCMTimecodeSpan::SetTime(int days, int hours, int minutes, int seconds, int frames)
{
    m_duration = std::chrono::seconds(int64_t{days} * kSecondsPerDay + int64_t{hours} * 3600 + minutes * 60 + seconds);
    m_frame = frames;
}

void CCMTimecodeSpan::GetTime(int* days, int* hours, int* minutes, int* seconds, int* frame) const
{
    const int64_t total = m_duration.count();
    if (days)
        *days = static_cast<int>(total / kSecondsPerDay);
    if (hours)
        *hours = static_cast<int>(total / 3600 % 24);
    if (minutes)
        *minutes = static_cast<int>(total / 60 % 60);
    if (seconds)
        *seconds = static_cast<int>(total % 60);
    if (frame)
        *frame = m_frame;
}

HRESULT CCMTimecodeSpan::SetAllTime(const QString& text)
{
    m_duration = std::chrono::seconds(0);
    m_frame = 0;
    if (text.size() < 8 || text[2] != u':')
        return S_OK;
    const QString time = Overlaid(text, QLatin1String("00:00:00:00"));
    const QStringView view(time);
    if (!CCMTimecode::CheckNumber(view.mid(0), 0, 23) || !CCMTimecode::CheckNumber(view.mid(3), 0, 59) ||
        !CCMTimecode::CheckNumber(view.mid(6), 0, 59) || !CCMTimecode::CheckNumber(view.mid(9), 0, 29))
        return E_FAIL;
    SetTime(0, TwoDigits(view.mid(0)), TwoDigits(view.mid(3)), TwoDigits(view.mid(6)), TwoDigits(view.mid(9)));
    return S_OK;
}

int32_t CCMTimecodeSpan::TotalFrame(FrameRate mode) const
{
    mode = mode == FrameRate::Default ? m_mode : mode;
    const int64_t total = m_duration.count();
    if (mode == FrameRate::NtscDropFrame)
        return FramesOfClock(total / 3600 % 24, total / 60 % 60, total % 60, m_frame, mode);
    return static_cast<int32_t>(total * FramesPerSecond(mode) + m_frame);
}

QString CCMTimecodeSpan::Format(const QString& format) const
{
    const QString pattern = WithFrame(format, m_frame);
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    GetTime(&days, &hours, &minutes, &seconds, nullptr);
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    QString text;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        if (pattern[index] != u'%' || index + 1 == pattern.size()) {
            text += pattern[index];
            continue;
        }
        switch (pattern[++index].unicode()) {
        case 'D':
            text += QString::number(days);
            break;
        case 'H':
            text += twoDigits(hours);
            break;
        case 'M':
            text += twoDigits(minutes);
            break;
        case 'S':
            text += twoDigits(seconds);
            break;
        case '%':
            text += u'%';
            break;
        default:
            text += u'%';
            text += pattern[index];
        }
    }
    return text;
}

// ---- CCMTimecode

CCMTimecode::CCMTimecode(FrameRate mode) : m_time(NoDate()), m_mode(Resolved(mode)) {}

CCMTimecode::CCMTimecode(int32_t frameCount, FrameRate mode) : CCMTimecode(mode)
{
    SetTime(frameCount, m_mode);
}

CCMTimecode::CCMTimecode(int hour, int minute, int second, int frame, FrameRate mode) : CCMTimecode(mode)
{
    SetTime(hour, minute, second, frame);
}

CCMTimecode::CCMTimecode(std::time_t time, int frame, FrameRate mode)
    : m_time(time), m_frame(frame), m_mode(Resolved(mode))
{}

CCMTimecode::CCMTimecode(const QString& text, FrameRate mode) : CCMTimecode(mode)
{
    SetAllTime(text);
}

CCMTimecode::CCMTimecode(int year, int month, int day, int hour, int minute, int second, int frame, FrameRate mode)
    : CCMTimecode(mode)
{
    SetAllTime(year, month, day, hour, minute, second, frame);
}

CCMTimecode& CCMTimecode::operator=(const CCMTimecode& other)
{
    m_time = other.m_time;
    m_frame = other.m_frame;
    return *this;
}

bool CCMTimecode::CheckTime(int year, int month, int day, int hour, int minute, int second, int frame) const
{
    return year >= 1970 && year <= 2037 && month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour >= 0 &&
           hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 && frame >= 0 &&
           frame < FramesPerSecond(m_mode);
}

bool CCMTimecode::CheckNumber(QStringView text, int low, int high)
{
    if (text.size() < 2 || text[0] < u'0' || text[0] > u'9' || text[1] < u'0' || text[1] > u'9')
        return false;
    const int value = TwoDigits(text);
    return value >= low && value <= high;
}

HRESULT CCMTimecode::SetAllTime(int year, int month, int day, int hour, int minute, int second, int frame)
{
    if (!CheckTime(year, month, day, hour, minute, second, frame))
        return E_FAIL;
    m_time = LocalTime(year, month, day, hour, minute, second);
    m_frame = frame;
    return S_OK;
}

HRESULT CCMTimecode::SetAllTime(const QString& text)
{
    m_time = NoDate();
    m_frame = 0;
    if (text.size() < 8 || (text[2] != u':' && text[2] != u'/'))
        return E_FAIL;
    const QString overlaid = Overlaid(text, QLatin1String("71/01/01 00:00:00:00"));
    const QStringView view(overlaid);

    qsizetype start = 0;
    if (view[2] == u'/') {
        if (!CheckNumber(view.mid(0), 0, 99) || !CheckNumber(view.mid(3), 1, 12) || !CheckNumber(view.mid(6), 1, 31))
            return E_FAIL;
        const int shortYear = TwoDigits(view.mid(0));
        if (FAILED(SetDate(shortYear < 71 ? 2000 + shortYear : 1900 + shortYear, TwoDigits(view.mid(3)),
                           TwoDigits(view.mid(6)))))
            return E_FAIL;
        start = 9;
    }
    if (view[start + 2] != u':')
        return S_OK;
    const int lastFrame = FramesPerSecond(m_mode) - 1;
    if (!CheckNumber(view.mid(start), 0, 23) || !CheckNumber(view.mid(start + 3), 0, 59) ||
        !CheckNumber(view.mid(start + 6), 0, 59) || !CheckNumber(view.mid(start + 9), 0, lastFrame))
        return E_FAIL;
    return SetTime(TwoDigits(view.mid(start)), TwoDigits(view.mid(start + 3)), TwoDigits(view.mid(start + 6)),
                   TwoDigits(view.mid(start + 9)));
}

HRESULT CCMTimecode::SetTime(int hour, int minute, int second, int frame)
{
    const std::tm date = LocalParts(m_time);
    return SetAllTime(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, hour, minute, second, frame);
}

HRESULT CCMTimecode::SetTime(int32_t frameCount, FrameRate mode)
{
    if (mode != FrameRate::Pal && mode != FrameRate::Ntsc && mode != FrameRate::NtscDropFrame)
        return E_FAIL;
    const Clock clock = ClockOfFrames(frameCount, mode);
    m_time = LocalTime(1971, 1, 1, static_cast<int>(clock.hours), static_cast<int>(clock.minutes),
                       static_cast<int>(clock.seconds));
    m_frame = static_cast<int>(clock.frame);
    return S_OK;
}

HRESULT CCMTimecode::SetDate(int year, int month, int day)
{
    const std::tm time = LocalParts(m_time);
    return SetAllTime(year, month, day, time.tm_hour, time.tm_min, time.tm_sec, m_frame);
}

void CCMTimecode::SetCurrentTime()
{
    m_time = std::time(nullptr);
    m_frame = 0;
}

void CCMTimecode::GetAllTime(int* year, int* month, int* day, int* hour, int* minute, int* second, int* frame) const
{
    GetDate(year, month, day);
    GetTime(hour, minute, second, frame);
}

void CCMTimecode::GetTime(int* hour, int* minute, int* second, int* frame) const
{
    const std::tm parts = LocalParts(m_time);
    if (hour)
        *hour = parts.tm_hour;
    if (minute)
        *minute = parts.tm_min;
    if (second)
        *second = parts.tm_sec;
    if (frame)
        *frame = m_frame;
}

void CCMTimecode::GetDate(int* year, int* month, int* day) const
{
    const std::tm parts = LocalParts(m_time);
    if (year)
        *year = parts.tm_year + 1900;
    if (month)
        *month = parts.tm_mon + 1;
    if (day)
        *day = parts.tm_mday;
}

int CCMTimecode::GetYear() const
{
    return LocalParts(m_time).tm_year + 1900;
}

int CCMTimecode::GetMonth() const
{
    return LocalParts(m_time).tm_mon + 1;
}

int CCMTimecode::GetDay() const
{
    return LocalParts(m_time).tm_mday;
}

int CCMTimecode::GetHour() const
{
    return LocalParts(m_time).tm_hour;
}

int CCMTimecode::GetMinute() const
{
    return LocalParts(m_time).tm_min;
}

int CCMTimecode::GetSecond() const
{
    return LocalParts(m_time).tm_sec;
}

QDateTime CCMTimecode::dateTime() const
{
    return QDateTime::fromSecsSinceEpoch(m_time);
}

int32_t CCMTimecode::TotalFrame(FrameRate mode) const
{
    const std::tm parts = LocalParts(m_time);
    return FramesOfClock(parts.tm_hour, parts.tm_min, parts.tm_sec, m_frame,
                         mode == FrameRate::Default ? m_mode : mode);
}

CCMTimecode& CCMTimecode::NonDrop2Drop()
{
    if (m_mode == FrameRate::Pal)
        return *this;
    const std::tm parts = LocalParts(m_time);
    const int64_t dropped = 2 * (54 * parts.tm_hour + parts.tm_min - parts.tm_min / 10);
    const int64_t count = TotalFrame(m_mode) + dropped + 2 * (dropped / 1800);
    const int64_t minutes = count % 108000 / 1800;
    const int64_t seconds = count % 1800 / 30;
    int64_t frame = count % 30;
    if (minutes % 10 != 0 && seconds == 0 && frame < 2)
        frame += 2;
    m_time =
        LocalTime(1971, 1, 1, static_cast<int>(count / 108000), static_cast<int>(minutes), static_cast<int>(seconds));
    m_frame = static_cast<int>(frame);
    return *this;
}

QString CCMTimecode::Format(const QString& format) const
{
    const QByteArray pattern = WithFrame(format, m_frame).toUtf8();
    if (pattern.isEmpty())
        return {};
    const std::tm parts = LocalParts(m_time);
    std::array<char, 1024> text{};
    const size_t length = std::strftime(text.data(), text.size(), pattern.constData(), &parts);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(length));
}

QString CCMTimecode::Format2() const
{
    return Format(QStringLiteral("%H%M%S%F"));
}

QString CCMTimecode::DateFormat() const
{
    return Format(QStringLiteral("%y/%m/%d %H:%M:%S"));
}

CCMTimecode CCMTimecode::shifted(int64_t seconds, int64_t frames) const
{
    int64_t time = m_time + seconds;
    int64_t frame = m_frame + frames;
    Carry(time, frame, FramesPerSecond(m_mode));
    return CCMTimecode(static_cast<std::time_t>(time), static_cast<int>(frame), m_mode);
}

CCMTimecode CCMTimecode::operator+(const CCMTimecodeSpan& span) const
{
    return shifted(span.duration().count(), span.frame());
}

CCMTimecode CCMTimecode::operator-(const CCMTimecodeSpan& span) const
{
    return shifted(-span.duration().count(), -span.frame());
}

CCMTimecode CCMTimecode::operator+(int frames) const
{
    return shifted(0, frames);
}

CCMTimecode CCMTimecode::operator-(int frames) const
{
    return shifted(0, -static_cast<int64_t>(frames));
}

CCMTimecodeSpan CCMTimecode::operator-(const CCMTimecode& earlier) const
{
    int64_t seconds = m_time - earlier.m_time;
    int64_t frame = m_frame - earlier.m_frame;
    Carry(seconds, frame, FramesPerSecond(m_mode));
    return CCMTimecodeSpan(std::chrono::seconds(seconds), static_cast<int>(frame), m_mode);
}

CCMTimecode& CCMTimecode::operator+=(const CCMTimecodeSpan& span)
{
    return *this = *this + span;
}

CCMTimecode& CCMTimecode::operator-=(const CCMTimecodeSpan& span)
{
    return *this = *this - span;
}

CCMTimecode& CCMTimecode::operator+=(int frames)
{
    return *this = *this + frames;
}

CCMTimecode& CCMTimecode::operator-=(int frames)
{
    return *this = *this - frames;
}

CCMTimecode& CCMTimecode::operator++()
{
    return *this += 1;
}

CCMTimecode& CCMTimecode::operator--()
{
    return *this -= 1;
}

bool CCMTimecode::operator==(const CCMTimecode& other) const
{
    return m_time == other.m_time && m_frame == other.m_frame;
}

std::strong_ordering CCMTimecode::operator<=>(const CCMTimecode& other) const
{
    if (const auto order = m_time <=> other.m_time; order != 0)
        return order;
    return m_frame <=> other.m_frame;
}

void CCMTimecodeSpan::Serialize(platform::Archive& archive)
{
    auto seconds = static_cast<int32_t>(m_duration.count());
    auto frame = static_cast<int32_t>(m_frame);
    archive.exchange(seconds, frame);
    if (archive.isLoading()) {
        m_duration = std::chrono::seconds(seconds);
        m_frame = frame;
    }
}

void CCMTimecode::Serialize(platform::Archive& archive)
{
    auto seconds = static_cast<int32_t>(m_time);
    auto frame = static_cast<int32_t>(m_frame);
    int32_t reserved[2] = {0, 0};
    archive.exchange(seconds, frame, reserved[0], reserved[1]);
    if (archive.isLoading()) {
        m_time = seconds;
        m_frame = frame;
    }
}
