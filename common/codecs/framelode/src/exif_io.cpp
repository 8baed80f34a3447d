#include "exif_io.h"

#include <framelodeexif/jpeg_head.h>

#include <platform/module.h>

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace framelode {

namespace {

/// The entries of the Exif library beside this plug-in, bound on the first call; null where it cannot be loaded or
/// lacks one of them, which the log tells once.
struct ExifEntries
{
    decltype(FLXReadExifRecords)* readRecords = nullptr;
    decltype(FLXHasExif)* hasExif = nullptr;
    decltype(FLXReadOrientation)* readOrientation = nullptr;
    decltype(FLXReadShootingTime)* readShootingTime = nullptr;
    decltype(FLXReadThumbnail)* readThumbnail = nullptr;
    decltype(FLXApplyMetadata)* applyMetadata = nullptr;
};

const ExifEntries* Exif()
{
    static const std::optional<ExifEntries> bound = []() -> std::optional<ExifEntries> {
        const platform::Module module =
            platform::Module::Beside(reinterpret_cast<const void*>(&Exif), QStringLiteral("libFramelodeExif.so"));
        ExifEntries entries;
        entries.readRecords = PICTAVO_BIND(module, FLXReadExifRecords);
        entries.hasExif = PICTAVO_BIND(module, FLXHasExif);
        entries.readOrientation = PICTAVO_BIND(module, FLXReadOrientation);
        entries.readShootingTime = PICTAVO_BIND(module, FLXReadShootingTime);
        entries.readThumbnail = PICTAVO_BIND(module, FLXReadThumbnail);
        entries.applyMetadata = PICTAVO_BIND(module, FLXApplyMetadata);
        if (!entries.readRecords || !entries.hasExif || !entries.readOrientation || !entries.readShootingTime ||
            !entries.readThumbnail || !entries.applyMetadata) {
            qWarning().noquote() << "the Exif data cannot be read:"
                                 << (module ? QStringLiteral("an entry is missing") : module.errorText());
            return std::nullopt;
        }
        return entries;
    }();
    return bound ? &*bound : nullptr;
}

/// What the file system says of a file that tells whether it is still the same: the same file, not written since.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit FileIdentity(const struct stat& facts)
        : device(facts.st_dev), inode(facts.st_ino), size(facts.st_size), modified(facts.st_mtim),
          changed(facts.st_ctim)
    {}

    bool operator==(const FileIdentity& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && size == other.size && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

/// The first bytes of a file that this thread has just read, with what they were read from.
struct KeptStart
{
    QString path;
    QByteArray bytes;
    bool whole = false;
    FileIdentity identity;
};

thread_local std::optional<KeptStart> t_keptStart;

/// The bytes that JpegHead would read from the file, taken from the start that this thread kept of it, once: while the
/// file is still the one that they came from and they hold all of it.
std::optional<QByteArray> KeptJpegHead(const QString& path)
{
    std::optional<KeptStart> kept = std::exchange(t_keptStart, std::nullopt);
    if (!kept || kept->path != path)
        return std::nullopt;
    struct stat facts
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &facts) != 0 || !(FileIdentity(facts) == kept->identity))
        return std::nullopt;
    QByteArray bytes = std::move(kept->bytes);
    if (ContainerOf(bytes.constData(), std::min<qsizetype>(8, bytes.size())) != Container::Jpeg)
        return std::nullopt;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (const std::optional<qsizetype> scan = ScanStart(p, bytes.size()); scan && *scan + kHeadMargin < bytes.size()) {
        // The kept bytes are this thread's alone by now: they are cut short where they lie, not copied.
        bytes.truncate(*scan + kHeadMargin);
        return bytes;
    }
    if (kept->whole)
        return bytes;
    return std::nullopt;
}

uint32_t TiffNumber(const uint8_t* p, bool bigEndian, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= uint32_t(p[i]) << (8 * (bigEndian ? bytes - 1 - i : i));
    return value;
}

/// Whether the TIFF structure of an Exif segment certainly has no second directory, the one that holds the embedded
/// picture: its first directory can be read whole and links to none.
bool LinksNoSecondDirectory(const uint8_t* tiff, qsizetype size)
{
    if (size < 8)
        return false;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!little && !big)
        return false;
    if (TiffNumber(tiff + 2, big, 2) != 42)
        return false;
    const qsizetype first = TiffNumber(tiff + 4, big, 4);
    if (first + 2 > size)
        return false;
    // A reader gives up on a directory of more entries than any real one has.
    const qsizetype entries = TiffNumber(tiff + first, big, 2);
    if (entries > 256)
        return false;
    const qsizetype link = first + 2 + 12 * entries;
    if (link + 4 > size)
        return false;
    return TiffNumber(tiff + link, big, 4) == 0;
}

} // namespace

void ReadExifRecords(const QString& path, uint32_t kinds, PictureInfoList& records)
{
    if (const ExifEntries* exif = Exif())
        exif->readRecords(path, kinds, records);
}

bool HasExif(const QString& path)
{
    const ExifEntries* exif = Exif();
    return exif && exif->hasExif(path);
}

std::optional<int> ReadOrientation(const QString& path)
{
    int orientation = 0;
    if (const ExifEntries* exif = Exif(); exif && exif->readOrientation(path, orientation))
        return orientation;
    return std::nullopt;
}

std::optional<SYSTEMTIME> ReadShootingTime(const QString& path)
{
    SYSTEMTIME moment{};
    if (const ExifEntries* exif = Exif(); exif && exif->readShootingTime(path, moment))
        return moment;
    return std::nullopt;
}

bool ShowsNoThumbnail(QByteArrayView jpegHead)
{
    const auto* p = reinterpret_cast<const uint8_t*>(jpegHead.data());
    const qsizetype n = jpegHead.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    qsizetype at = 2;
    for (;;) {
        // Each segment follows the last directly; a marker may be preceded by fill bytes.
        if (at >= n || p[at] != 0xFF)
            return false;
        while (at < n && p[at] == 0xFF)
            ++at;
        if (at >= n)
            return false;
        const uint8_t marker = p[at++];
        // The picture data begin, or the file ends, with no Exif segment before.
        if (marker == 0xDA || marker == 0xD9)
            return true;
        // Markers without a length have no place here.
        if (marker == 0x00 || marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            return false;
        if (at + 2 > n)
            return false;
        const qsizetype length = p[at] << 8 | p[at + 1];
        if (length < 2 || at + length > n)
            return false;
        if (marker == 0xE1) {
            if (at + 8 > n)
                return false;
            // Only the first Exif segment counts.
            if (std::memcmp(p + at + 2, "Exif\0\0", 6) == 0)
                return length >= 8 && LinksNoSecondDirectory(p + at + 8, length - 8);
        }
        at += length;
    }
}

void KeepStart(const QString& path, const QByteArray& start, bool whole, const struct stat& before)
{
    // Only a JPEG file's start can answer; no other is held.
    if (!S_ISREG(before.st_mode) ||
        ContainerOf(start.constData(), std::min<qsizetype>(8, start.size())) != Container::Jpeg) {
        t_keptStart.reset();
        return;
    }
    t_keptStart = KeptStart{path, start, whole, FileIdentity(before)};
}

QByteArray ReadThumbnail(const QString& path)
{
    // The start of the file that was just read for its size often shows already that there is none.
    if (const std::optional<QByteArray> head = KeptJpegHead(path); head && ShowsNoThumbnail(*head))
        return {};
    OpenedFile opened(path);
    // Most photos carry none; the bytes before the scan often say so without a full reading, and without Exiv2.
    if (opened.kind == Container::None || (opened.kind == Container::Jpeg && ShowsNoThumbnail(opened.head)))
        return {};
    QByteArray thumbnail;
    if (const ExifEntries* exif = Exif())
        exif->readThumbnail(path, opened.head, thumbnail);
    return thumbnail;
}

HRESULT ApplyMetadata(const QByteArray& target, const MetadataChange& change, QByteArray& out)
{
    const ExifEntries* exif = Exif();
    return exif ? exif->applyMetadata(target, change, out) : E_FAIL;
}

} // namespace framelode
