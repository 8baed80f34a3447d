#pragma once

// Video positions and durations, counted in seconds and frames. Both classes are plain values.

#include <platform/archive.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QDateTime>
#include <QString>

#include <chrono>
#include <compare>
#include <cstdint>
#include <ctime>

/// How frames are counted.
enum class FrameRate : int32_t {
    Pal = 25,
    Ntsc = 31,
    NtscDropFrame = 32, ///< Frame numbers 0 and 1 are skipped in every minute that is no multiple of ten.
    Default = 33,       ///< PAL or NTSC, as `CMIsPal` says; in `TotalFrame`, the object's own mode.
};

/// A duration with a frame number. Assignment keeps the mode of the target.
class PICTAVO_API CCMTimecodeSpan
{
public:
    CCMTimecodeSpan();
    CCMTimecodeSpan(int32_t frameCount, FrameRate mode);
    CCMTimecodeSpan(const QString& text, FrameRate mode);
    CCMTimecodeSpan(int days, int hours, int minutes, int seconds, int frames, FrameRate mode);
    CCMTimecodeSpan(std::chrono::seconds duration, int frame, FrameRate mode);
    CCMTimecodeSpan(const CCMTimecodeSpan&) = default;

    CCMTimecodeSpan& operator=(const CCMTimecodeSpan& other);
    /// Takes a number of frames, counted in this span's mode.
    CCMTimecodeSpan& operator=(int32_t frameCount);

    void SetTime(int days, int hours, int minutes, int seconds, int frames);
    /// Outputs may be null.
    void GetTime(int* days, int* hours, int* minutes, int* seconds, int* frame) const;
    /// Reads "hh:mm:ss:ff". A text that is no time leaves the span zero; a field out of range also gives `E_FAIL`.
    HRESULT SetAllTime(const QString& text);

    /// The length in frames. Drop-frame counting leaves out whole days.
    int32_t TotalFrame(FrameRate mode = FrameRate::Default) const;
    /// Knows %D (days), %H, %M, %S and one %F (frame).
    QString Format(const QString& format = QStringLiteral("%H:%M:%S:%F")) const;

    /// Stores or loads 8 bytes: the seconds and the frame. The mode is not stored.
    void Serialize(platform::Archive& archive);

    std::chrono::seconds duration() const { return m_duration; }
    int frame() const { return m_frame; }
    FrameRate mode() const { return m_mode; }

private:
    std::chrono::seconds m_duration{0};
    int m_frame = 0;
    FrameRate m_mode;
};

/// A local date and time with a frame number; 1 January 1971 stands for "no date". Assignment keeps the mode of the
/// target, and comparison ignores it. Setters give `E_FAIL` for values out of range and then change nothing.
class PICTAVO_API CCMTimecode
{
public:
    explicit CCMTimecode(FrameRate mode = FrameRate::Default);
    CCMTimecode(int32_t frameCount, FrameRate mode);
    CCMTimecode(int hour, int minute, int second, int frame, FrameRate mode);
    CCMTimecode(std::time_t time, int frame, FrameRate mode);
    CCMTimecode(const QString& text, FrameRate mode);
    CCMTimecode(int year, int month, int day, int hour, int minute, int second, int frame, FrameRate mode);
    CCMTimecode(const CCMTimecode&) = default;

    CCMTimecode& operator=(const CCMTimecode& other);

    HRESULT SetAllTime(int year, int month, int day, int hour, int minute, int second, int frame);
    /// Reads "hh:mm:ss:ff", "yy/mm/dd" or both with a blank between. The timecode is reset first.
    HRESULT SetAllTime(const QString& text);
    /// Keeps the date.
    HRESULT SetTime(int hour, int minute, int second, int frame);
    /// Sets the time at which frame `frameCount` is shown when counting in `mode`, without a date.
    HRESULT SetTime(int32_t frameCount, FrameRate mode);
    /// Keeps the time and the frame.
    HRESULT SetDate(int year, int month, int day);
    /// Sets the present time, frame 0.
    void SetCurrentTime();

    // Outputs may be null.
    void GetAllTime(int* year, int* month, int* day, int* hour, int* minute, int* second, int* frame) const;
    void GetTime(int* hour, int* minute, int* second, int* frame) const;
    void GetDate(int* year, int* month, int* day) const;

    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetFrame() const { return m_frame; }
    FrameRate mode() const { return m_mode; }
    /// The time without the frame.
    QDateTime dateTime() const;

    /// Whether every value is in range for this timecode's mode; years run from 1970 to 2037.
    bool CheckTime(int year, int month, int day, int hour, int minute, int second, int frame) const;
    /// Whether `text` begins with two digits whose value lies from `low` to `high`.
    static bool CheckNumber(QStringView text, int low, int high);

    /// The number of frames since midnight.
    int32_t TotalFrame(FrameRate mode = FrameRate::Default) const;
    /// Renumbers an NTSC time that was counted without drop to drop-frame numbering.
    CCMTimecode& NonDrop2Drop();

    /// Knows the codes of `strftime`, but the first %F is the frame.
    QString Format(const QString& format = QStringLiteral("%H:%M:%S:%F")) const;
    /// "hhmmssff".
    QString Format2() const;
    /// "yy/mm/dd hh:mm:ss".
    QString DateFormat() const;

    /// Stores or loads 16 bytes: the seconds since the epoch, the frame and two reserved words. The mode is not stored.
    void Serialize(platform::Archive& archive);

    CCMTimecode operator+(const CCMTimecodeSpan& span) const;
    CCMTimecode operator-(const CCMTimecodeSpan& span) const;
    CCMTimecode operator+(int frames) const;
    CCMTimecode operator-(int frames) const;
    CCMTimecodeSpan operator-(const CCMTimecode& earlier) const;
    CCMTimecode& operator+=(const CCMTimecodeSpan& span);
    CCMTimecode& operator-=(const CCMTimecodeSpan& span);
    CCMTimecode& operator+=(int frames);
    CCMTimecode& operator-=(int frames);
    CCMTimecode& operator++();
    CCMTimecode& operator--();

    bool operator==(const CCMTimecode& other) const;
    std::strong_ordering operator<=>(const CCMTimecode& other) const;

private:
    CCMTimecode shifted(int64_t seconds, int64_t frames) const;

    std::time_t m_time;
    int m_frame = 0;
    FrameRate m_mode;
};
