#pragma once

// The first bytes of a picture file as both the JPEG plug-in and its Exif library read them: which kind of file they
// show, and for a JPEG file the bytes before its first scan, which hold all of its metadata.

#include <QByteArray>
#include <QFile>

#include <cstdint>
#include <cstring>
#include <optional>

namespace framelode {

/// The kinds of file that our own codecs read and that may carry Exif data.
enum class Container { None, Jpeg, Tiff, Png };

inline Container ContainerOf(const char* head, qsizetype size)
{
    const auto starts = [&](const char* magic, qsizetype length) {
        return size >= length && std::memcmp(head, magic, size_t(length)) == 0;
    };
    if (starts("\xFF\xD8\xFF", 3))
        return Container::Jpeg;
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return Container::Tiff;
    if (starts("\x89PNG\r\n\x1A\n", 8))
        return Container::Png;
    return Container::None;
}

/// Where the first scan of a JPEG stream begins, with its marker and length; everything that Exiv2 reads of a JPEG
/// file lies before it. `std::nullopt` while the bytes end before it.
inline std::optional<qsizetype> ScanStart(const uint8_t* p, qsizetype n)
{
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF || p[at + 1] == 0xFF) {
            ++at;
            continue;
        }
        const uint8_t marker = p[at + 1];
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            return at + 4;
        at += 2 + (p[at + 2] << 8 | p[at + 3]);
    }
    return std::nullopt;
}

/// Past the scan's start some bytes more are read, in case Exiv2 looks a little further.
constexpr qsizetype kHeadMargin = 4096;

/// The bytes of a JPEG file before its first scan, or the whole file where no scan can be found; empty when it
/// cannot be read or the bytes before the scan would not be worth holding.
inline QByteArray JpegHead(QFile& file)
{
    constexpr qsizetype kLargest = 16 * 1024 * 1024;
    QByteArray head;
    for (qsizetype want = 64 * 1024; want <= kLargest; want *= 4) {
        head += file.read(want - head.size());
        const auto* p = reinterpret_cast<const uint8_t*>(head.constData());
        if (const std::optional<qsizetype> scan = ScanStart(p, head.size())) {
            const qsizetype end = *scan + kHeadMargin;
            if (end < head.size())
                head.truncate(end);
            else
                head += file.read(end - head.size());
            return head;
        }
        if (file.atEnd())
            return head;
    }
    return {};
}

/// A file opened for its metadata: its kind and, for a JPEG file, the bytes before its first scan.
struct OpenedFile
{
    QFile file;
    Container kind = Container::None;
    QByteArray head;

    explicit OpenedFile(const QString& path) : file(path) { readStart(); }

    /// The file whose bytes before the first scan the caller has read already, if it is a JPEG file with any.
    OpenedFile(const QString& path, const QByteArray& jpegHead) : file(path)
    {
        if (jpegHead.isEmpty() || ContainerOf(jpegHead.constData(), jpegHead.size()) != Container::Jpeg) {
            readStart();
            return;
        }
        kind = Container::Jpeg;
        head = jpegHead;
    }

private:
    void readStart()
    {
        char start[8] = {};
        const qsizetype size = file.open(QIODevice::ReadOnly) ? qsizetype(file.peek(start, sizeof start)) : 0;
        kind = ContainerOf(start, size);
        if (kind == Container::Jpeg)
            head = JpegHead(file);
    }
};

} // namespace framelode
