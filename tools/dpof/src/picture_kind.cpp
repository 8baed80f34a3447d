#include "picture_kind.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace printmark {

namespace {

/// A regular file, read at offsets; nothing past its end.
class Pieces
{
public:
    explicit Pieces(const QString& path)
    {
        m_file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        struct stat facts
        {
        };
        if (m_file >= 0 && (::fstat(m_file, &facts) != 0 || !S_ISREG(facts.st_mode))) {
            ::close(m_file);
            m_file = -1;
        }
        m_size = m_file >= 0 ? int64_t(facts.st_size) : 0;
    }
    ~Pieces()
    {
        if (m_file >= 0)
            ::close(m_file);
    }
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;

    bool isOpen() const { return m_file >= 0; }
    int64_t size() const { return m_size; }

    /// `count` bytes at `offset`, or nothing where they are not all in the file. A scan steps through the file in
    /// small pieces, so the file is read a window at a time.
    std::optional<QByteArray> read(int64_t offset, int count) const
    {
        if (offset < 0 || count < 0 || count > kWindow || offset > m_size - count)
            return std::nullopt;
        if (offset < m_windowStart || offset + count > m_windowStart + m_window.size()) {
            m_windowStart = offset;
            m_window.resize(int(std::min<int64_t>(kWindow, m_size - offset)));
            int64_t done = 0;
            while (done < m_window.size()) {
                const ssize_t got =
                    ::pread(m_file, m_window.data() + done, size_t(m_window.size() - done), off_t(offset + done));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0) {
                    m_window.clear();
                    return std::nullopt;
                }
                done += got;
            }
        }
        return m_window.mid(offset - m_windowStart, count);
    }

    /// A 16- or 32-bit value at `offset` in the byte order given.
    std::optional<uint32_t> number(int64_t offset, int width, bool littleEndian) const
    {
        const std::optional<QByteArray> bytes = read(offset, width);
        if (!bytes)
            return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte = uint32_t(uint8_t((*bytes)[littleEndian ? width - 1 - i : i]));
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    static constexpr int kWindow = 65536;

    int m_file = -1;
    int64_t m_size = 0;
    mutable QByteArray m_window;
    mutable int64_t m_windowStart = 0;
};

constexpr uint16_t kExifVersionTag = 0x9000;
constexpr uint16_t kExifPointerTag = 0x8769;
constexpr uint16_t kLongType = 4;
constexpr uint16_t kEndOfImageAsData = 0xD9FF;
constexpr int kEntrySize = 12;

/// The JPEG branch: JFIF, or Exif with the version that its Exif IFD names.
PictureKind JpegKind(const Pieces& file)
{
    const std::optional<QByteArray> identifier = file.read(6, 5);
    if (!identifier)
        return PICTKIND_NONE;
    if (identifier->left(4).compare("JFIF", Qt::CaseInsensitive) == 0 && identifier->at(4) == '\0')
        return PICTKIND_JFIF;
    if (identifier->left(4).compare("EXIF", Qt::CaseInsensitive) != 0 || identifier->at(4) != '\0')
        return PICTKIND_NONE;
    constexpr int64_t kTiffHeader = 12;
    const std::optional<QByteArray> order = file.read(kTiffHeader, 2);
    if (!order)
        return PICTKIND_NONE;
    const bool little = *order == "II";
    if (file.number(kTiffHeader + 2, 2, little) != 42u)
        return PICTKIND_NONE;
    // The entries of an IFD0 that follows the header directly, then those of the Exif IFD, which is entered once.
    int64_t offset = 22;
    bool jumped = false;
    for (;;) {
        const std::optional<uint32_t> tag = file.number(offset, 2, little);
        if (!tag || *tag == kEndOfImageAsData)
            return PICTKIND_NONE;
        if (*tag == kExifVersionTag) {
            const std::optional<QByteArray> version = file.read(offset + 8, 2);
            if (version == "01")
                return PICTKIND_EXIF1_JPEG;
            if (version == "02")
                return PICTKIND_EXIF2_JPEG;
            return PICTKIND_NONE;
        }
        if (*tag == kExifPointerTag) {
            if (file.number(offset + 2, 2, little) == kLongType) {
                const std::optional<uint32_t> pointer = file.number(offset + 8, 4, little);
                if (!pointer || jumped)
                    return PICTKIND_NONE;
                jumped = true;
                offset = kTiffHeader + int64_t(*pointer) + 2;
            } else {
                offset += 2;
            }
            continue;
        }
        offset += kEntrySize;
    }
}

/// The entry of `tag` in the IFD at `ifd`, or nothing.
std::optional<int64_t> FindEntry(const Pieces& file, int64_t ifd, uint16_t tag, bool little)
{
    const std::optional<uint32_t> count = file.number(ifd, 2, little);
    if (!count)
        return std::nullopt;
    for (uint32_t i = 0; i < *count; ++i) {
        const int64_t entry = ifd + 2 + int64_t(i) * kEntrySize;
        const std::optional<uint32_t> found = file.number(entry, 2, little);
        if (!found)
            return std::nullopt;
        if (*found == tag)
            return entry;
    }
    return std::nullopt;
}

PictureKind TiffKind(const Pieces& file, bool little)
{
    if (file.number(2, 2, little) != 42u)
        return PICTKIND_NONE;
    const std::optional<uint32_t> ifd0 = file.number(4, 4, little);
    if (!ifd0)
        return PICTKIND_NONE;
    const std::optional<int64_t> pointer = FindEntry(file, *ifd0, kExifPointerTag, little);
    if (!pointer)
        return PICTKIND_NONE;
    const std::optional<uint32_t> exif = file.number(*pointer + 8, 4, little);
    if (!exif || !FindEntry(file, *exif, kExifVersionTag, little))
        return PICTKIND_NONE;
    return PICTKIND_EXIF_TIFF;
}

PictureKind BitmapKind(const Pieces& file, bool* upright)
{
    const std::optional<uint32_t> bits = file.number(28, 2, true);
    const std::optional<uint32_t> height = file.number(22, 4, true);
    *upright = height && int32_t(*height) >= 0;
    switch (bits.value_or(0)) {
    case 1:
        return PICTKIND_BMP1;
    case 4:
        return PICTKIND_BMP4;
    case 8:
        return PICTKIND_BMP8;
    case 16:
        return PICTKIND_BMP16;
    case 24:
        return PICTKIND_BMP24;
    case 32:
        return PICTKIND_BMP32;
    default:
        return PICTKIND_NONE;
    }
}

} // namespace

ProbeStatus ProbePictureKind(const QString& path, PictureKind* kind)
{
    if (path.isEmpty() || !kind)
        return kProbeUnreadable;
    *kind = PICTKIND_NONE;
    const Pieces file(path);
    if (!file.isOpen())
        return kProbeUnreadable;
    if (file.size() == 0)
        return kProbeEmpty;
    const std::optional<QByteArray> start = file.read(0, 2);
    if (!start)
        return kProbeRecognised; // one byte: no signature
    if (*start == "II" || *start == "MM")
        *kind = TiffKind(file, *start == "II");
    else if (*start == "BM") {
        bool upright = false;
        *kind = BitmapKind(file, &upright);
        if (*kind != PICTKIND_NONE && !upright)
            return kProbeNotRecognised;
    } else if (uint8_t(start->at(0)) == 0xFF && uint8_t(start->at(1)) == 0xD8)
        *kind = JpegKind(file);
    else
        return kProbeRecognised;
    return *kind == PICTKIND_NONE ? kProbeNotRecognised : kProbeRecognised;
}

} // namespace printmark
