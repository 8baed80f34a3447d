#include <pixtell/pixtell.h>

#include <QFile>

#include <optional>

namespace {

/// How far into a JPEG file its APP segments are looked for.
constexpr qint64 kHeadBytes = 256 * 1024;

uint16_t Read16(const QByteArray& data, qsizetype at, bool little)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    const auto b0 = uint8_t(data[at]), b1 = uint8_t(data[at + 1]);
    return little ? uint16_t(b0 | b1 << 8) : uint16_t(b0 << 8 | b1);
}

uint32_t Read32(const QByteArray& data, qsizetype at, bool little)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    const uint32_t high = Read16(data, little ? at + 2 : at, little);
    const uint32_t low = Read16(data, little ? at : at + 2, little);
    return high << 16 | low;
}

/// The value offset of `tag` in the directory at `directory` of a TIFF block, or none.
std::optional<qsizetype> FindTag(const QByteArray& tiff, uint32_t directory, uint16_t tag, bool little)
{
    const uint16_t count = Read16(tiff, qsizetype(directory), little);
    for (uint32_t i = 0; i < count; ++i) {
        const qsizetype entry = qsizetype(directory) + 2 + qsizetype(i) * 12;
        if (entry + 12 > tiff.size())
            return std::nullopt;
        if (Read16(tiff, entry, little) == tag)
            return entry + 8;
    }
    return std::nullopt;
}

/// The Exif format of an APP1 segment's body after "Exif\0\0", by the major digit of its version.
uint16_t ExifFormat(const QByteArray& tiff)
{
    if (tiff.size() < 8)
        return kPixtellExif1;
    const bool little = tiff.startsWith("II");
    const uint32_t first = Read32(tiff, 4, little);
    const std::optional<qsizetype> pointer = FindTag(tiff, first, 0x8769, little);
    if (!pointer)
        return kPixtellExif1;
    const std::optional<qsizetype> version = FindTag(tiff, Read32(tiff, *pointer, little), 0x9000, little);
    // The version is four characters such as "0220", stored in the entry itself.
    if (!version || *version + 4 > tiff.size())
        return kPixtellExif1;
    bool ok = false;
    const int major = tiff.mid(*version, 2).toInt(&ok);
    return ok && major >= 2 ? kPixtellExif2 : kPixtellExif1;
}

uint16_t JpegFormat(const QByteArray& head)
{
    bool jfif = false;
    std::optional<uint16_t> exif;
    qsizetype at = 2;
    while (at + 4 <= head.size() && uint8_t(head[at]) == 0xFF) {
        const uint8_t marker = uint8_t(head[at + 1]);
        if (marker == 0xDA || marker == 0xD9)
            break;
        const uint16_t length = Read16(head, at + 2, false);
        if (length < 2)
            break;
        const QByteArray body = head.mid(at + 4, length - 2);
        if (marker == 0xE0 && body.startsWith(QByteArrayLiteral("JFIF\0")))
            jfif = true;
        if (marker == 0xE1 && !exif && body.startsWith(QByteArrayLiteral("Exif\0\0")))
            exif = ExifFormat(body.mid(6));
        at += 2 + length;
    }
    if (jfif)
        return exif ? kPixtellJfifWithExif : kPixtellJfif;
    return exif ? *exif : uint16_t(kPixtellJpeg);
}

} // namespace

uint16_t GetImageFormat(const QString& path, uint16_t* format)
{
    if (format)
        *format = kPixtellUnknown;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kPixtellUnreadable;
    const QByteArray head = file.read(kHeadBytes);
    if (head.isEmpty() && file.error() != QFileDevice::NoError)
        return kPixtellUnreadable;
    uint16_t found = kPixtellUnknown;
    if (head.startsWith("\xFF\xD8\xFF"))
        found = JpegFormat(head);
    else if (head.startsWith("BM"))
        found = kPixtellBmp;
    else if (head.startsWith(QByteArrayLiteral("II*\0")) || head.startsWith(QByteArrayLiteral("MM\0*")))
        found = kPixtellTiff;
    else if (head.startsWith("\x89PNG\r\n\x1A\n"))
        found = kPixtellPng;
    if (format)
        *format = found;
    return kPixtellDone;
}
