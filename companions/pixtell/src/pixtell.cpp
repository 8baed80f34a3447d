// The format test reads the head of a file: signatures, and for JPEG files the application segments up to the first
// scan. Title files are the one kind that the name decides, since they hold an ordinary picture.

#include <pixtell/pixtell.h>

#include <dvframes/dv_frames.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <span>

namespace {

/// Whether `bytes` begin with `text`, compared byte by byte.
bool StartsWith(std::span<const uint8_t> bytes, std::string_view text)
{
    return bytes.size() >= text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin(), [](char a, uint8_t b) { return uint8_t(a) == b; });
}

/// Enough for every application segment of a JPEG file (each is below 64 KiB) and for a whole DV frame.
constexpr qint64 kHeadBytes = qint64(dvframes::kFrameBytes625);

struct Format
{
    PixtellKind kind = kPixtellNoKind;
    PixtellFormat format = kPixtellUnknown;
};

/// Bounds-checked reads of a TIFF structure in either byte order.
class TiffView
{
public:
    explicit TiffView(std::span<const uint8_t> bytes) : m_bytes(bytes)
    {
        m_valid = bytes.size() >= 8 && ((bytes[0] == 'I' && bytes[1] == 'I') || (bytes[0] == 'M' && bytes[1] == 'M'));
        m_big = m_valid && bytes[0] == 'M';
    }

    bool valid() const { return m_valid; }

    std::optional<uint32_t> u16(size_t at) const
    {
        if (at + 2 > m_bytes.size())
            return std::nullopt;
        return m_big ? uint32_t(m_bytes[at]) << 8 | m_bytes[at + 1] : uint32_t(m_bytes[at + 1]) << 8 | m_bytes[at];
    }

    std::optional<uint32_t> u32(size_t at) const
    {
        const auto high = u16(at + (m_big ? 0 : 2));
        const auto low = u16(at + (m_big ? 2 : 0));
        if (!high || !low)
            return std::nullopt;
        return *high << 16 | *low;
    }

    /// The offset of the 12-byte entry of `tag` in the directory at `directory`.
    std::optional<size_t> find(size_t directory, uint32_t tag) const
    {
        const auto count = u16(directory);
        if (!count)
            return std::nullopt;
        for (uint32_t i = 0; i < *count; ++i) {
            const size_t entry = directory + 2 + size_t(i) * 12;
            const auto entryTag = u16(entry);
            if (!entryTag)
                return std::nullopt;
            if (*entryTag == tag)
                return entry;
        }
        return std::nullopt;
    }

    std::span<const uint8_t> bytes() const { return m_bytes; }

private:
    std::span<const uint8_t> m_bytes;
    bool m_valid = false;
    bool m_big = false;
};

/// Exif 1 or Exif 2 from the version tag of the Exif directory; data without a readable version count as Exif 2.
PixtellFormat ExifVersion(std::span<const uint8_t> tiff)
{
    constexpr uint32_t kExifDirectoryTag = 0x8769;
    constexpr uint32_t kExifVersionTag = 0x9000;
    const TiffView view(tiff);
    if (!view.valid())
        return kPixtellExif2;
    const auto first = view.u32(4);
    if (!first)
        return kPixtellExif2;
    const auto pointer = view.find(*first, kExifDirectoryTag);
    const auto exifDirectory = pointer ? view.u32(*pointer + 8) : std::nullopt;
    const auto version = exifDirectory ? view.find(*exifDirectory, kExifVersionTag) : std::nullopt;
    // The version is four ASCII digits, such as "0220", held in the entry's own value field.
    if (!version || *version + 12 > tiff.size())
        return kPixtellExif2;
    const uint8_t* digits = tiff.data() + *version + 8;
    return digits[0] == '0' && digits[1] == '1' ? kPixtellExif1 : kPixtellExif2;
}

/// JFIF, plain JPEG, Exif 1 or Exif 2, from the application segments in front of the first scan.
PixtellFormat JpegFlavour(std::span<const uint8_t> head)
{
    bool jfif = false;
    size_t at = 2;
    while (at + 4 <= head.size() && head[at] == 0xFF) {
        const uint8_t marker = head[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // start of scan, end of image
            break;
        const size_t length = size_t(head[at + 2]) << 8 | head[at + 3];
        if (length < 2)
            break;
        const size_t body = at + 4;
        const size_t end = std::min(head.size(), at + 2 + length);
        const std::span<const uint8_t> segment = head.subspan(body, end - body);
        const auto startsWith = [&](std::string_view text) { return StartsWith(segment, text); };
        if (marker == 0xE0 && startsWith(std::string_view("JFIF\0", 5)))
            jfif = true;
        if (marker == 0xE1 && startsWith(std::string_view("Exif\0\0", 6)))
            return ExifVersion(segment.subspan(6));
        at += 2 + length;
    }
    return jfif ? kPixtellJfif : kPixtellPlainJpeg;
}

/// The format of a picture's bytes, without regard to the file name.
Format FormatOfContents(std::span<const uint8_t> head)
{
    const auto startsWith = [&](std::string_view text) { return StartsWith(head, text); };
    if (startsWith("\xFF\xD8\xFF"))
        return {kPixtellJpeg, JpegFlavour(head)};
    if (startsWith("\x89PNG\r\n\x1A\n"))
        return {kPixtellPng, kPixtellFormatPng};
    // A file header, then a bitmap header of at least the 12 bytes of the oldest one.
    if (startsWith("BM") && head.size() >= 18 && head[14] >= 12)
        return {kPixtellBmp, kPixtellFormatBmp};
    if (startsWith(std::string_view("II*\0", 4)))
        return {kPixtellTiff, kPixtellTiffIntel};
    if (startsWith(std::string_view("MM\0*", 4)))
        return {kPixtellTiff, kPixtellTiffMotorola};
    if (startsWith(std::string_view("II+\0", 4)) || startsWith(std::string_view("MM\0+", 4)))
        return {kPixtellTiff, kPixtellBigTiff};
    bool pal = false;
    if (dvframes::IsDvFrame(head, &pal))
        return {kPixtellDvFrame, pal ? kPixtellDv625 : kPixtellDv525};
    return {};
}

/// The format of the file, or nothing when it cannot be read.
std::optional<Format> FormatOfFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(kHeadBytes);
    const Format found = FormatOfContents(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size())));
    if (QFileInfo(path).suffix().compare(u"ttl", Qt::CaseInsensitive) == 0)
        return Format{kPixtellTitle, found.format};
    return found;
}

} // namespace

PICTAVO_ENTRY uint16_t _CheckFormat(const QString& path, uint16_t* kind, uint16_t* subKind)
{
    if (kind)
        *kind = kPixtellNoKind;
    if (subKind)
        *subKind = kPixtellUnknown;
    const std::optional<Format> found = FormatOfFile(path);
    if (!found)
        return kPixtellNoFile;
    if (found->kind == kPixtellNoKind)
        return kPixtellUnknownFormat;
    if (kind)
        *kind = found->kind;
    if (subKind)
        *subKind = found->format;
    return kPixtellKnown;
}

PICTAVO_ENTRY uint16_t _GetImageFormat(const QString& path, uint16_t* format)
{
    uint16_t kind = kPixtellNoKind;
    uint16_t subKind = kPixtellUnknown;
    const uint16_t result = _CheckFormat(path, &kind, &subKind);
    if (format)
        *format = subKind;
    return result;
}
