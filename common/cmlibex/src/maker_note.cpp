#include "location_record.h"

#include <cmlib/dib.h>
#include <cmlib/picture_info.h>
#include <cmlibex/maker_note.h>
#include <platform/files.h>
#include <platform/text_encoding.h>

#include <QRegularExpression>

#include <cstring>
#include <optional>

namespace {

// The maker's brand and its NUL open the note; an entry count and 12-byte entries follow.
constexpr char kBrand[] = "Tessavo";
constexpr qsizetype kBrandBytes = sizeof kBrand;
constexpr qsizetype kCountOffset = 12;
constexpr qsizetype kFirstEntry = 14;
constexpr qsizetype kEntryBytes = 12;

constexpr uint16_t kEasyPrintTag = 0x0022;
constexpr uint16_t kLocationTag = 0x4950;
constexpr uint16_t kUndefinedType = 7;
constexpr uint32_t kLocationBytes = 512;
/// The Exif header, from which the note's offsets count, begins this far into a JPEG file.
constexpr uint32_t kExifHeaderOffset = 12;

uint16_t Read16(const uint8_t* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

uint32_t Read32(const uint8_t* bytes)
{
    return static_cast<uint32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

bool HasBrand(QByteArrayView note)
{
    return note.size() >= kFirstEntry && std::memcmp(note.data(), kBrand, kBrandBytes) == 0;
}

/// The entries of a note that lie wholly inside it.
qsizetype EntryCount(QByteArrayView note)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(note.data());
    const qsizetype stated = Read16(bytes + kCountOffset);
    return std::min(stated, (note.size() - kFirstEntry) / kEntryBytes);
}

/// The text between the double quotes that follow `key`; null when the key is missing.
std::optional<QString> QuotedAfter(const QString& text, QLatin1String key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const qsizetype open = text.indexOf(u'"', at + key.size());
    if (open < 0)
        return QString();
    const qsizetype close = text.indexOf(u'"', open + 1);
    return text.mid(open + 1, close < 0 ? -1 : close - open - 1);
}

/// "N35:41:22" as "35/41/22000"; empty when it does not read so.
QString Position(const QString& line, QChar hemisphere)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d+):(\\d+):(\\d+)"));
    if (!line.startsWith(hemisphere))
        return {};
    const QRegularExpressionMatch match = form.match(QStringView(line).mid(1));
    if (!match.hasMatch())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(match.captured(1).toInt())
        .arg(match.captured(2).toInt(), 2, 10, QChar(u'0'))
        .arg(match.captured(3).toInt() * 1000, 5, 10, QChar(u'0'));
}

} // namespace

void DeleteMakerEasyPrint(std::span<uint8_t> makerNote)
{
    const QByteArrayView note(reinterpret_cast<const char*>(makerNote.data()),
                              static_cast<qsizetype>(makerNote.size()));
    if (makerNote.empty() || !HasBrand(note))
        return;
    for (qsizetype index = 0; index < EntryCount(note); ++index) {
        uint8_t* const entry = makerNote.data() + kFirstEntry + index * kEntryBytes;
        if (Read16(entry) == kEasyPrintTag) {
            entry[8] = 0;
            entry[9] = 0;
        }
    }
}

namespace cmlibex {

HRESULT ReadLocationRecord(QByteArrayView makerNote, QByteArrayView file, LocationRecord& record)
{
    if (!HasBrand(makerNote))
        return E_FAIL;
    std::optional<uint32_t> position;
    for (qsizetype index = 0; index < EntryCount(makerNote) && !position; ++index) {
        const auto* entry = reinterpret_cast<const uint8_t*>(makerNote.data()) + kFirstEntry + index * kEntryBytes;
        if (Read16(entry) == kLocationTag && Read16(entry + 2) == kUndefinedType && Read32(entry + 4) == kLocationBytes)
            position = Read32(entry + 8);
    }
    if (!position || *position == 0)
        return E_FAIL;
    const uint32_t start = ((*position & 0xFFFF) + kExifHeaderOffset) % 65536;
    if (start + kLocationBytes > static_cast<uint64_t>(file.size()))
        return E_FAIL;

    QByteArrayView block = file.sliced(start, kLocationBytes);
    if (const qsizetype end = block.indexOf('\0'); end >= 0)
        block = block.first(end);
    const QString text = platform::DecodeText(block);

    record = {};
    if (const std::optional<QString> where = QuotedAfter(text, QLatin1String("ADR0"))) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r"));
        const QStringList lines = where->split(lineBreak);
        const QString place = lines.value(0);
        const QString latitude = lines.value(1);
        const QString longitude = lines.mid(2).join(QStringLiteral("\r\n"));
        if (place == QLatin1String("-"))
            record.gaps |= kNoPlace;
        else
            record.place = place;
        if (latitude == QLatin1String("-"))
            record.gaps |= kNoLatitude;
        else
            record.latitude = Position(latitude, u'N');
        if (longitude == QLatin1String("-"))
            record.gaps |= kNoLongitude;
        else
            record.longitude = Position(longitude, u'E');
    }
    if (const std::optional<QString> address = QuotedAfter(text, QLatin1String("ADR1"))) {
        record.address1 = *address;
        if (address->isEmpty())
            record.gaps |= kNoAddress1;
    }
    if (const std::optional<QString> address = QuotedAfter(text, QLatin1String("ADR2"))) {
        record.address2 = *address;
        if (address->isEmpty())
            record.gaps |= kNoAddress2;
    }
    return S_OK;
}

} // namespace cmlibex

HRESULT CMTLxGetTessIPAdapterInfo(const QString& path, QString* latitude, QString* longitude, QString* place,
                                  QString* address1, QString* address2)
{
    tagPICTINFO info;
    if (FAILED(CCMDIB().GetInfo(path, &info, kInfoExif)))
        return E_FAIL;
    const ExifInfo* exif = info.as<ExifInfo>();
    if (!exif || !exif->makerNote)
        return E_FAIL;
    QByteArray file;
    if (const HRESULT read = platform::ReadWholeFile(path, file); FAILED(read))
        return read == E_OUTOFMEMORY ? E_OUTOFMEMORY : E_FAIL;
    cmlibex::LocationRecord record;
    if (FAILED(cmlibex::ReadLocationRecord(*exif->makerNote, file, record)))
        return E_FAIL;
    for (const auto& [output, value] : {std::pair{latitude, &record.latitude}, std::pair{longitude, &record.longitude},
                                        std::pair{place, &record.place}, std::pair{address1, &record.address1},
                                        std::pair{address2, &record.address2}}) {
        if (output)
            *output = *value;
    }
    return record.gaps;
}
