#pragma once

// The layout of a self-running slide show: the player program, then its records, then a trailer at the very end.
// A record is its tag, its kind and its length, then its data; a picture record holds its time, size mode and
// background colour before the JPEG file. All numbers are little-endian. This header needs Qt alone, since the player
// that reads it links nothing of the suite.

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace saverix {

inline constexpr char kRecordTag[4] = {'P', 'T', 'V', 'R'};
inline constexpr char kTrailerTag[8] = {'P', 'T', 'V', 'S', 'H', 'O', 'W', '1'};

enum RecordKind : uint32_t { kPictureRecord = 1, kSoundRecord = 2 };

/// Tag, kind and the length of the data that follows.
inline constexpr int kRecordHeaderBytes = 4 + 4 + 8;
/// Time in milliseconds, size mode and colour (0xRRGGBB) before a picture's JPEG data.
inline constexpr int kPictureFieldBytes = 12;
/// Tag, the offset of the first record and the number of records.
inline constexpr int kTrailerBytes = 8 + 8 + 8;

struct Trailer
{
    uint64_t firstRecord = 0;
    uint64_t records = 0;
};

inline void AppendNumber(QByteArray& data, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data.append(char((value >> (8 * i)) & 0xFF));
}

inline uint64_t ReadNumber(const char* data, int bytes)
{
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | uint8_t(data[i]);
    return value;
}

inline QByteArray TrailerBytes(const Trailer& trailer)
{
    QByteArray data(kTrailerTag, sizeof kTrailerTag);
    AppendNumber(data, trailer.firstRecord, 8);
    AppendNumber(data, trailer.records, 8);
    return data;
}

/// The trailer in the last bytes of a file, when they are one.
inline bool ReadTrailer(const QByteArray& last, Trailer* trailer)
{
    if (last.size() != kTrailerBytes || std::memcmp(last.constData(), kTrailerTag, sizeof kTrailerTag) != 0)
        return false;
    trailer->firstRecord = ReadNumber(last.constData() + 8, 8);
    trailer->records = ReadNumber(last.constData() + 16, 8);
    return true;
}

inline QByteArray RecordHeader(RecordKind kind, uint64_t length)
{
    QByteArray data(kRecordTag, sizeof kRecordTag);
    AppendNumber(data, kind, 4);
    AppendNumber(data, length, 8);
    return data;
}

} // namespace saverix
