// BMP files and blocks: reading them whatever their header, writing the plain form, mapping files, run-length
// compression, archives and compound storage.

#include "dib_layout.h"

#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <cmlib/messages.h>
#include <cmlib/system_info.h>
#include <platform/archive.h>
#include <platform/compound_file.h>
#include <platform/replacing_file.h>

#include <QBuffer>
#include <QFile>
#include <QIODevice>

#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace cmlib;

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kLargestHeader = 124;

uint32_t U32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
void PutU32(QByteArray& out, uint32_t v)
{
    const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.append(bytes, 4);
}
void PutU16(QByteArray& out, uint16_t v)
{
    const char bytes[2] = {char(v), char(v >> 8)};
    out.append(bytes, 2);
}

/// A BMP block taken apart: where its pieces lie, and the header in its plain form.
struct ParsedBitmap
{
    BITMAPINFOHEADER header;
    std::vector<uint32_t> colors;
    int64_t pixelOffset = 0;
    int64_t pixelBytes = 0; ///< what the picture needs
    bool topDown = false;
};

bool Parse(std::span<const uint8_t> data, bool hasFileHeader, ParsedBitmap& out)
{
    int64_t offset = 0;
    int64_t declaredPixels = -1;
    if (hasFileHeader) {
        if (data.size() < kFileHeaderBytes || data[0] != 'B' || data[1] != 'M')
            return false;
        declaredPixels = U32(&data[10]);
        offset = kFileHeaderBytes;
    }
    if (static_cast<int64_t>(data.size()) < offset + 12)
        return false;
    const uint8_t* h = data.data() + offset;
    const uint32_t headerSize = U32(h);
    BITMAPINFOHEADER& header = out.header;
    bool core = false;
    if (headerSize == 12) {
        core = true;
        header.biWidth = U16(h + 4);
        header.biHeight = U16(h + 6);
        header.biBitCount = U16(h + 10);
        header.biCompression = BI_RGB;
    } else {
        if (headerSize < 40 || headerSize > kLargestHeader ||
            offset + int64_t(headerSize) > static_cast<int64_t>(data.size()))
            return false;
        std::memcpy(&header, h, sizeof header);
    }
    header.biSize = sizeof header;
    const int bits = header.biBitCount;
    if (!IsSupportedDepth(bits) || header.biWidth <= 0 || header.biHeight == 0 ||
        header.biHeight == std::numeric_limits<int32_t>::min())
        return false;
    switch (header.biCompression) {
    case BI_RGB:
        break;
    case BI_BITFIELDS:
        if (bits != 16 && bits != 32)
            return false;
        break;
    case BI_RLE8:
        if (bits != 8 || header.biHeight < 0)
            return false;
        break;
    case BI_RLE4:
        if (bits != 4 || header.biHeight < 0)
            return false;
        break;
    default:
        return false;
    }
    out.topDown = header.biHeight < 0;
    header.biHeight = std::abs(header.biHeight);

    int64_t tableAt = offset + headerSize;
    if (header.biCompression == BI_BITFIELDS) {
        const uint8_t* masks = nullptr;
        if (headerSize >= 52) {
            masks = h + 40;
        } else {
            if (tableAt + 12 > static_cast<int64_t>(data.size()))
                return false;
            masks = data.data() + tableAt;
            tableAt += 12;
        }
        out.colors = {U32(masks), U32(masks + 4), U32(masks + 8)};
    } else if (bits <= 8) {
        const int entries = ColorEntries(header);
        const int entryBytes = core ? 3 : 4;
        out.colors.assign(entries, 0);
        for (int i = 0; i < entries; ++i) {
            const int64_t at = tableAt + static_cast<int64_t>(i) * entryBytes;
            if (at + 3 > static_cast<int64_t>(data.size()))
                break;
            out.colors[i] = data[at] | data[at + 1] << 8 | data[at + 2] << 16;
        }
        tableAt += static_cast<int64_t>(entries) * entryBytes;
        header.biClrUsed = header.biClrImportant = static_cast<uint32_t>(entries);
    } else {
        header.biClrUsed = header.biClrImportant = 0;
    }

    out.pixelOffset = tableAt;
    if (hasFileHeader && declaredPixels >= tableAt && declaredPixels < static_cast<int64_t>(data.size()))
        out.pixelOffset = declaredPixels;
    const int64_t available = std::max<int64_t>(0, static_cast<int64_t>(data.size()) - out.pixelOffset);
    if (header.biCompression == BI_RLE4 || header.biCompression == BI_RLE8) {
        out.pixelBytes = std::min<int64_t>(header.biSizeImage ? header.biSizeImage : available, available);
        // Two bytes paint at most 255 pixels; data far too short for the picture are refused before its memory is
        // taken.
        if (out.pixelBytes == 0 || !CMTLFitsDecodeBudget(header.biWidth, header.biHeight) ||
            int64_t(header.biWidth) > out.pixelBytes * 128 * 64 / header.biHeight)
            return false;
    } else {
        out.pixelBytes = RowBytes(header.biWidth, bits) * header.biHeight;
        // A file cut off early still gives its rows; one that holds next to nothing of what it claims is refused
        // before its memory is taken.
        if (out.pixelBytes > kMaxImageBytes || available < out.pixelBytes / 64 ||
            !CMTLFitsDecodeBudget(header.biWidth, header.biHeight))
            return false;
    }
    header.biSizeImage = static_cast<uint32_t>(out.pixelBytes);
    return true;
}

/// The bytes that a plain BMP file of the picture holds before its pixels.
QByteArray FileAndInfoHeader(const BITMAPINFOHEADER& source, std::span<const uint32_t> colors)
{
    const uint32_t offBits = 54 + 4 * static_cast<uint32_t>(colors.size());
    QByteArray out;
    out.reserve(offBits);
    out.append("BM", 2);
    PutU32(out, offBits + source.biSizeImage);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, offBits);
    BITMAPINFOHEADER header = source;
    header.biSize = sizeof header;
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    out.append(reinterpret_cast<const char*>(colors.data()), static_cast<qsizetype>(4 * colors.size()));
    return out;
}

/// Collects one BMP file from a reader that hands out the next bytes, and stops at its end.
QByteArray CollectBmp(const std::function<QByteArray(qint64)>& read)
{
    QByteArray bytes = read(kFileHeaderBytes + 4);
    if (bytes.size() < kFileHeaderBytes + 4 || !bytes.startsWith("BM"))
        return {};
    const auto* start = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int64_t offBits = U32(start + 10);
    const uint32_t headerSize = U32(start + kFileHeaderBytes);
    if (headerSize != 12 && (headerSize < 40 || headerSize > kLargestHeader))
        return {};
    bytes += read(headerSize - 4);
    if (bytes.size() < kFileHeaderBytes + static_cast<qsizetype>(headerSize))
        return {};
    const auto* h = reinterpret_cast<const uint8_t*>(bytes.constData()) + kFileHeaderBytes;
    int64_t width = 0, height = 0, pixels = 0;
    int bits = 0;
    uint32_t compression = BI_RGB, clrUsed = 0;
    if (headerSize == 12) {
        width = U16(h + 4);
        height = U16(h + 6);
        bits = U16(h + 10);
    } else {
        width = static_cast<int32_t>(U32(h + 4));
        height = std::abs(static_cast<int64_t>(static_cast<int32_t>(U32(h + 8))));
        bits = U16(h + 14);
        compression = U32(h + 16);
        clrUsed = U32(h + 32);
    }
    if (!IsSupportedDepth(bits) || !CMTLFitsDecodeBudget(width, height))
        return {};
    if (compression == BI_RLE4 || compression == BI_RLE8)
        pixels = U32(h + 20);
    else
        pixels = RowBytes(width, bits) * height;
    // What lies between header and pixels: the masks and the colour table, or what the file header says.
    int64_t table = compression == BI_BITFIELDS && headerSize < 52 ? 12 : 0;
    if (bits <= 8)
        table += int64_t(headerSize == 12 ? 3 : 4) * (clrUsed && clrUsed < (1u << bits) ? clrUsed : 1u << bits);
    const int64_t gap = offBits - kFileHeaderBytes - headerSize;
    if (gap >= table && gap <= table + 65536)
        table = gap;
    if (pixels <= 0 || pixels > kMaxImageBytes)
        return {};
    bytes += read(table);
    bytes += read(pixels);
    return bytes;
}

QByteArray ReadFromDevice(QIODevice* device, qint64 size)
{
    if (!device->isSequential())
        size = std::min(size, device->bytesAvailable());
    return size <= 0 ? QByteArray() : device->read(size);
}

// Run-length coding of 4- and 8-bit rows.

uint8_t PixelAt(const uint8_t* row, int bits, int x)
{
    return bits == 8 ? row[x] : (x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F);
}

void PutPixel(uint8_t* row, int bits, int x, uint8_t value)
{
    if (bits == 8) {
        row[x] = value;
    } else if (x % 2 == 0) {
        row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0x0F) | (value & 0x0F) << 4);
    } else {
        row[x / 2] = static_cast<uint8_t>((row[x / 2] & 0xF0) | (value & 0x0F));
    }
}

QByteArray EncodeRle(const CCMDIB& picture)
{
    const int bits = picture.GetBitCount();
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const int64_t stride = picture.GetLineBytes();
    const uint8_t* bits0 = picture.GetBitsAddress();
    QByteArray out;
    for (int r = 0; r < height; ++r) {
        const uint8_t* row = bits0 + r * stride;
        int x = 0;
        while (x < width) {
            int run = 1;
            while (x + run < width && run < 255 && PixelAt(row, bits, x + run) == PixelAt(row, bits, x))
                ++run;
            if (run >= 2 || width - x < 3) {
                const uint8_t p = PixelAt(row, bits, x);
                out.append(char(run));
                out.append(char(bits == 8 ? p : (p << 4 | p)));
                x += run;
                continue;
            }
            int count = 1;
            while (x + count < width && count < 255 &&
                   !(x + count + 1 < width && PixelAt(row, bits, x + count) == PixelAt(row, bits, x + count + 1)))
                ++count;
            if (count < 3) {
                for (int i = 0; i < count; ++i) {
                    const uint8_t p = PixelAt(row, bits, x + i);
                    out.append(char(1));
                    out.append(char(bits == 8 ? p : p << 4));
                }
                x += count;
                continue;
            }
            out.append(char(0));
            out.append(char(count));
            QByteArray literal;
            if (bits == 8) {
                for (int i = 0; i < count; ++i)
                    literal.append(char(PixelAt(row, bits, x + i)));
            } else {
                for (int i = 0; i < count; i += 2) {
                    const uint8_t hi = PixelAt(row, bits, x + i);
                    const uint8_t lo = i + 1 < count ? PixelAt(row, bits, x + i + 1) : 0;
                    literal.append(char(hi << 4 | lo));
                }
            }
            if (literal.size() % 2)
                literal.append('\0');
            out += literal;
            x += count;
        }
        out.append(char(0));
        out.append(char(r == height - 1 ? 1 : 0));
    }
    return out;
}

/// Expands run-length data into zeroed rows; damaged data ends the expansion where it goes wrong.
void DecodeRle(std::span<const uint8_t> in, int bits, int width, int height, int64_t stride, uint8_t* out)
{
    size_t i = 0;
    int x = 0;
    int y = 0;
    while (i + 1 < in.size() && y < height) {
        const uint8_t count = in[i];
        const uint8_t value = in[i + 1];
        i += 2;
        if (count > 0) {
            for (int k = 0; k < count && x < width; ++k, ++x) {
                const uint8_t p = bits == 8 ? value : (k % 2 == 0 ? value >> 4 : value & 0x0F);
                PutPixel(out + y * stride, bits, x, p);
            }
            continue;
        }
        if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (i + 1 >= in.size())
                return;
            x += in[i];
            y += in[i + 1];
            i += 2;
        } else {
            const size_t bytes = bits == 8 ? value : (value + 1) / 2;
            if (i + bytes > in.size())
                return;
            for (int k = 0; k < value && x < width; ++k, ++x) {
                const uint8_t p = bits == 8 ? in[i + k] : (k % 2 == 0 ? in[i + k / 2] >> 4 : in[i + k / 2] & 0x0F);
                PutPixel(out + y * stride, bits, x, p);
            }
            i += bytes + (bytes % 2);
        }
    }
}

} // namespace

bool CCMDIB::readBitmap(std::span<const uint8_t> data, bool hasFileHeader)
{
    ParsedBitmap parsed;
    if (!Parse(data, hasFileHeader, parsed))
        return false;
    std::shared_ptr<uint8_t> pixels = AllocatePixels(parsed.pixelBytes, true);
    if (!pixels)
        return false;
    const int64_t available = std::max<int64_t>(0, static_cast<int64_t>(data.size()) - parsed.pixelOffset);
    const int64_t copied = std::min(available, parsed.pixelBytes);
    const uint8_t* from = data.data() + parsed.pixelOffset;
    if (parsed.topDown) {
        const int64_t stride = RowBytes(parsed.header.biWidth, parsed.header.biBitCount);
        const int height = parsed.header.biHeight;
        for (int y = 0; y < height && (y + 1) * stride <= copied; ++y)
            std::memcpy(pixels.get() + (height - 1 - y) * stride, from + y * stride, stride);
    } else if (copied > 0) {
        std::memcpy(pixels.get(), from, copied);
    }
    m_header = parsed.header;
    m_colors = std::move(parsed.colors);
    m_pixels = std::move(pixels);
    return true;
}

bool CCMDIB::Read(QIODevice* file)
{
    Empty();
    if (!file || !file->isReadable())
        return false;
    const QByteArray bytes = CollectBmp([file](qint64 size) { return ReadFromDevice(file, size); });
    return !bytes.isEmpty() &&
           readBitmap({reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())}, true);
}

bool CCMDIB::Write(QIODevice* file) const
{
    if (!file || m_header.biSize == 0 || !m_pixels)
        return false;
    const QByteArray head = FileAndInfoHeader(m_header, m_colors);
    const auto pixels = GetBits();
    return file->write(head) == head.size() &&
           file->write(reinterpret_cast<const char*>(pixels.data()), static_cast<qint64>(pixels.size())) ==
               static_cast<qint64>(pixels.size());
}

bool CCMDIB::Save(const QString& path) const
{
    if (!m_pixels)
        return false;
    platform::ReplacingFile out(path);
    HRESULT hr = out.status();
    if (SUCCEEDED(hr))
        hr = Write(&out.file()) ? out.commit() : out.status();
    if (FAILED(hr)) {
        ShowFileError(path, hr == S_OK ? E_FAIL : hr);
        return false;
    }
    return true;
}

void CCMDIB::Serialize(platform::Archive& archive)
{
    if (archive.isStoring()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Write(&buffer);
        archive.write(buffer.data());
        return;
    }
    Empty();
    const QByteArray bytes = CollectBmp(
        [&archive](qint64 size) { return archive.read(std::min<qint64>(size, archive.remaining())).toByteArray(); });
    if (bytes.isEmpty() ||
        !readBitmap({reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())}, true))
        archive.fail();
}

bool CCMDIB::Compress(bool rle)
{
    const int bits = m_header.biBitCount;
    if (!m_pixels || (bits != 4 && bits != 8))
        return false;
    const bool compressed = m_header.biCompression == BI_RLE4 || m_header.biCompression == BI_RLE8;
    if (rle == compressed)
        return true;
    if (rle) {
        const QByteArray data = EncodeRle(*this);
        BITMAPINFOHEADER header = m_header;
        header.biCompression = bits == 4 ? BI_RLE4 : BI_RLE8;
        return SUCCEEDED(adopt(header, m_colors,
                               {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())}));
    }
    const int64_t stride = RowBytes(m_header.biWidth, bits);
    const int64_t bytes = stride * m_header.biHeight;
    std::shared_ptr<uint8_t> pixels = AllocatePixels(bytes, true);
    if (!pixels)
        return false;
    DecodeRle(GetBits(), bits, m_header.biWidth, m_header.biHeight, stride, pixels.get());
    m_header.biCompression = BI_RGB;
    m_header.biSizeImage = static_cast<uint32_t>(bytes);
    m_pixels = std::move(pixels);
    return true;
}

bool CCMDIB::mapFile(const QString& path, bool writeThrough)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), (writeThrough ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat facts
    {
    };
    if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_size < kFileHeaderBytes + 40) {
        ::close(fd);
        return false;
    }
    const size_t length = static_cast<size_t>(facts.st_size);
    void* base = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, writeThrough ? MAP_SHARED : MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (base == MAP_FAILED)
        return false;
    std::shared_ptr<uint8_t> mapping(static_cast<uint8_t*>(base), [length](uint8_t* p) { ::munmap(p, length); });
    ParsedBitmap parsed;
    if (!Parse({mapping.get(), length}, true, parsed))
        return false;
    if (parsed.topDown || parsed.pixelOffset + parsed.pixelBytes > static_cast<int64_t>(length)) {
        if (writeThrough)
            return false;
        return readBitmap({mapping.get(), length}, true);
    }
    m_header = parsed.header;
    m_colors = std::move(parsed.colors);
    m_pixels = std::shared_ptr<uint8_t>(mapping, mapping.get() + parsed.pixelOffset);
    return true;
}

bool CCMDIB::AttachMapFile(const QString& path)
{
    Empty();
    return mapFile(path, false);
}

bool CCMDIB::CopyToMapFile(const QString& path)
{
    if (!m_pixels)
        return false;
    QByteArray bytes = FileAndInfoHeader(m_header, m_colors);
    bytes.append(reinterpret_cast<const char*>(m_pixels.get()), m_header.biSizeImage);
    if (FAILED(platform::WriteWholeFile(path, bytes)))
        return false;
    CCMDIB mapped;
    if (!mapped.mapFile(path, true))
        return false;
    m_header = mapped.m_header;
    m_colors = std::move(mapped.m_colors);
    m_pixels = std::move(mapped.m_pixels);
    return true;
}

namespace {

constexpr int kStoredPicture = 2;
constexpr int kNoStoredPicture = 1;

QByteArray Int32Bytes(int32_t value)
{
    QByteArray out;
    PutU32(out, static_cast<uint32_t>(value));
    return out;
}

} // namespace

HRESULT CCMDIB::WriteToStg(platform::Storage* storage, const QString& name, time_t time, bool replace) const
{
    if (!storage || name.isEmpty() || name.size() > 31 || (!replace && storage->storages.contains(name)))
        return E_FAIL;
    platform::Storage entry;
    entry.streams[QStringLiteral("time")] = Int32Bytes(static_cast<int32_t>(time));
    entry.streams[QStringLiteral("info")] = Int32Bytes(kStoredPicture);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool written = Write(&buffer);
    entry.streams[QStringLiteral("data")] = buffer.data();
    storage->storages.insert_or_assign(name, std::move(entry));
    return written ? S_OK : E_FAIL;
}

HRESULT CCMDIB::ReadFromStg(const platform::Storage* storage, const QString& name)
{
    if (!storage)
        return E_FAIL;
    const auto entry = storage->storages.find(name);
    if (entry == storage->storages.end())
        return E_FAIL;
    const auto& streams = entry->second.streams;
    int32_t info = kStoredPicture;
    if (const auto it = streams.find(QStringLiteral("info")); it != streams.end() && it->second.size() >= 4)
        info = static_cast<int32_t>(U32(reinterpret_cast<const uint8_t*>(it->second.constData())));
    const auto data = streams.find(QStringLiteral("data"));
    if (data == streams.end())
        return E_FAIL;
    if (info == kNoStoredPicture)
        return S_OK;
    CCMDIB picture;
    const QByteArray& bytes = data->second;
    if (!picture.readBitmap({reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())},
                            true))
        return E_FAIL;
    m_header = picture.m_header;
    m_colors = std::move(picture.m_colors);
    m_pixels = std::move(picture.m_pixels);
    return S_OK;
}

HRESULT CCMDIB::ReadFileTimeFromStg(const platform::Storage* storage, const QString& name, time_t* time)
{
    if (!storage)
        return E_FAIL;
    const auto entry = storage->storages.find(name);
    if (entry == storage->storages.end())
        return E_FAIL;
    const auto stream = entry->second.streams.find(QStringLiteral("time"));
    if (stream == entry->second.streams.end() || stream->second.size() < 4)
        return E_FAIL;
    if (time)
        *time = static_cast<int32_t>(U32(reinterpret_cast<const uint8_t*>(stream->second.constData())));
    return S_OK;
}
