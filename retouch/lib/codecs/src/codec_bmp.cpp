// The BMP reader. Every size that the file states is checked in 64 bits against what can be allocated and read
// before any buffer is made, so a lying header gives no picture rather than a wild read or write.

#include "codecel/codec_bmp.h"

#include <basisel/common_functions.h>
#include <cmlib/decode_budget.h>

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <limits>
#include <new>

namespace codecel {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kCoreHeaderSize = 12;
/// The largest pixel area that the reader allocates.
constexpr int64_t kLargestPixelArea = std::numeric_limits<int32_t>::max() / 2;
/// A plain file must hold at least this share of the rows it claims.
constexpr int64_t kPlainShare = 64;
/// Run-length data paint at most 255 pixels with two bytes; a file may fall short of that by the share above.
constexpr int64_t kPixelsPerRunByte = 128 * kPlainShare;

uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t DoubleWord(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct FileHeader
{
    bool valid = false;
    uint32_t bitsOffset = 0;
};

FileHeader ReadFileHeader(QIODevice& file)
{
    uint8_t bytes[kFileHeaderSize];
    if (file.read(reinterpret_cast<char*>(bytes), kFileHeaderSize) != kFileHeaderSize)
        return {};
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    return {true, DoubleWord(bytes + 10)};
}

/// Bytes of the device still to be read; unknown (the largest value) for a sequential one.
int64_t Remaining(const QIODevice& file)
{
    if (file.isSequential())
        return std::numeric_limits<int64_t>::max();
    return std::max<int64_t>(0, file.size() - file.pos());
}

/// Stores `value` at `offset` of the pixel area, unless that lies beyond it.
void Put(uint8_t* pixels, int64_t size, int64_t offset, uint8_t value)
{
    if (offset >= 0 && offset < size)
        pixels[offset] = value;
}

/// Stores a 4-bit pixel of row `row` at column `column`: an even one in the high nibble (clearing the low one), an
/// odd one in the low nibble.
void PutNibble(uint8_t* pixels, int64_t size, int64_t rowStart, int64_t column, uint8_t nibble)
{
    const int64_t offset = rowStart + column / 2;
    if (offset < 0 || offset >= size)
        return;
    if (column % 2 == 0)
        pixels[offset] = uint8_t(nibble << 4);
    else
        pixels[offset] = uint8_t(pixels[offset] | (nibble & 0x0F));
}

} // namespace

CCodecBmp::CCodecBmp(const CCodecBmp& other) : CCodecComm(other) {}

CCodecBmp& CCodecBmp::operator=(const CCodecBmp& other)
{
    // The load buffer belongs to one reader; a copy starts without one.
    if (this != &other) {
        CCodecComm::operator=(other);
        m_buffer.reset();
    }
    return *this;
}

bool CCodecBmp::IsValidExt(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

int CCodecBmp::ReadBmpInfoHeader(QIODevice& file, BITMAPINFOHEADER* header)
{
    uint8_t bytes[kInfoHeaderSize];
    if (!Read(file, bytes, 4))
        return 0;
    const uint32_t size = DoubleWord(bytes);
    if (size == kInfoHeaderSize) {
        if (!Read(file, bytes + 4, kInfoHeaderSize - 4))
            return 0;
        std::memcpy(header, bytes, sizeof *header);
        return kInfoHeaderSize;
    }
    if (size == kCoreHeaderSize) {
        if (!Read(file, bytes + 4, kCoreHeaderSize - 4))
            return 0;
        *header = BITMAPINFOHEADER{};
        header->biSize = kInfoHeaderSize;
        header->biWidth = Word(bytes + 4);
        header->biHeight = Word(bytes + 6);
        header->biPlanes = Word(bytes + 8);
        header->biBitCount = Word(bytes + 10);
        header->biCompression = BI_RGB;
        return kCoreHeaderSize;
    }
    return 0;
}

bool CCodecBmp::IsInfoHeaderAccepted(const BITMAPINFOHEADER& header)
{
    const int bits = header.biBitCount;
    return header.biHeight >= 0 && header.biPlanes == 1 && (bits == 1 || bits == 4 || bits == 8 || bits == 24) &&
           (header.biCompression == BI_RGB || header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4);
}

bool CCodecBmp::CheckFmt(const QString& path, BITMAPINFOHEADER* header)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (!ReadFileHeader(file).valid)
        return false;
    BITMAPINFOHEADER read;
    if (ReadBmpInfoHeader(file, &read) == 0 || !IsInfoHeaderAccepted(read))
        return false;
    if (header)
        *header = read;
    return true;
}

std::unique_ptr<basisel::CDib24> CCodecBmp::LoadImageA(const QString& path)
{
    if (!basisel::CCF::FileExist(path))
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return LoadImageA(file);
}

std::unique_ptr<basisel::CDib24> CCodecBmp::LoadImageA(QIODevice& file)
{
    const qint64 start = file.pos();
    const FileHeader fileHeader = ReadFileHeader(file);
    if (!fileHeader.valid)
        return nullptr;
    BITMAPINFOHEADER header;
    const int headerSize = ReadBmpInfoHeader(file, &header);
    if (headerSize == 0 || !IsInfoHeaderAccepted(header))
        return nullptr;

    const int bits = header.biBitCount;
    const int64_t colors = header.biClrUsed != 0 ? int64_t{header.biClrUsed} : bits == 24 ? 0 : int64_t{1} << bits;
    const int64_t width = header.biWidth;
    const int64_t height = header.biHeight;
    if (width <= 0 || height <= 0)
        return nullptr;
    const int64_t rowBytes = (bits * width + 31) / 32 * 4;
    const int64_t size = rowBytes * height;
    const int entryBytes = headerSize == kCoreHeaderSize ? 3 : 4;
    // The colour table lies in the file, so it can be no longer than what is left of it.
    if (size > kLargestPixelArea || colors * entryBytes > Remaining(file) || !CMTLFitsDecodeBudget(width, height))
        return nullptr;
    // Data that cannot stand for the picture are refused before its memory is taken; a file that is merely cut
    // short keeps the rows it has.
    const int64_t data = std::min(Remaining(file) - colors * entryBytes, int64_t{1} << 40);
    if (header.biCompression == BI_RGB ? size > data * kPlainShare : width * height > data * kPixelsPerRunByte)
        return nullptr;
    header.biSizeImage = uint32_t(size);

    m_buffer.reset();
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[size_t(size + kInfoHeaderSize + colors * 4)]());
    if (!block)
        return nullptr;
    uint8_t* pixels = block.get();
    std::memcpy(pixels + size, &header, kInfoHeaderSize);
    auto* table = reinterpret_cast<RGBQUAD*>(pixels + size + kInfoHeaderSize);
    for (int64_t i = 0; i < colors; ++i) {
        uint8_t entry[4] = {};
        if (!Read(file, entry, entryBytes))
            return nullptr;
        table[i] = RGBQUAD{entry[0], entry[1], entry[2], 0};
    }

    if (!file.seek(start + fileHeader.bitsOffset))
        return nullptr;
    const QSize pictureSize{int(width), int(height)};
    bool read = false;
    if (header.biCompression == BI_RGB)
        read = Read(file, pixels, size);
    else if (header.biCompression == BI_RLE4 && bits == 4)
        read = ReadDecompressRLE4(file, pixels, size, pictureSize);
    else if (header.biCompression == BI_RLE8 && bits == 8)
        read = ReadDecompressRLE8(file, pixels, size, pictureSize);
    if (!read)
        return nullptr;

    auto image = std::make_unique<basisel::CDib24>();
    if (bits == 24) {
        image->Attach(std::move(block), pictureSize);
        return image;
    }
    m_buffer = std::move(block);
    if (!image->Create(pictureSize))
        return nullptr;
    for (int y = 0; y < pictureSize.height(); ++y) {
        for (int x = 0; x < pictureSize.width(); ++x) {
            const RGBQUAD color = Pixel_XY(x, y, m_buffer.get(), header, table, colors);
            image->SetPixel(x, y, color.rgbRed, color.rgbGreen, color.rgbBlue);
        }
    }
    return image;
}

RGBQUAD CCodecBmp::Pixel_XY(int x, int y, const uint8_t* pixels, const BITMAPINFOHEADER& header, const RGBQUAD* colors,
                            int64_t colorCount)
{
    const int bits = header.biBitCount;
    const int64_t rowBytes = (bits * int64_t{header.biWidth} + 31) / 32 * 4;
    const uint8_t byte = pixels[(header.biHeight - 1 - int64_t{y}) * rowBytes + int64_t{x} * bits / 8];
    uint32_t index = byte;
    if (bits == 1)
        index = (byte >> (7 - x % 8)) & 1;
    else if (bits == 4)
        index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    return index < colorCount ? colors[index] : RGBQUAD{};
}

bool CCodecBmp::ReadDecompressRLE8(QIODevice& file, uint8_t* pixels, int64_t size, QSize pictureSize)
{
    const int64_t rowBytes = (int64_t{pictureSize.width()} * 8 + 31) / 32 * 4;
    int64_t row = 0;
    int64_t column = 0;
    for (;;) {
        uint8_t pair[2];
        if (!Read(file, pair, 2))
            return false;
        bool end = false;
        if (pair[0] > 0) {
            for (int i = 0; i < pair[0] && column + i < pictureSize.width(); ++i)
                Put(pixels, size, row * rowBytes + column + i, pair[1]);
            column += pair[0];
        } else if (pair[1] == 0) {
            ++row;
            column = 0;
        } else if (pair[1] == 1) {
            end = true;
        } else if (pair[1] == 2) {
            uint8_t delta[2];
            if (!Read(file, delta, 2))
                return false;
            column += delta[0];
            row += delta[1];
        } else {
            const int count = pair[1];
            uint8_t run[256];
            if (!Read(file, run, count + count % 2))
                return false;
            for (int i = 0; i < count && column + i < pictureSize.width(); ++i)
                Put(pixels, size, row * rowBytes + column + i, run[i]);
            column += count;
        }
        if (end || column + row * rowBytes >= size)
            return true;
    }
}

bool CCodecBmp::ReadDecompressRLE4(QIODevice& file, uint8_t* pixels, int64_t size, QSize pictureSize)
{
    const int64_t rowBytes = (int64_t{pictureSize.width()} * 4 + 31) / 32 * 4;
    int64_t row = 0;
    int64_t column = 0;
    for (;;) {
        uint8_t pair[2];
        if (!Read(file, pair, 2))
            return false;
        bool end = false;
        if (pair[0] > 0) {
            for (int i = 0; i < pair[0] && column + i < pictureSize.width(); ++i)
                PutNibble(pixels, size, row * rowBytes, column + i, i % 2 == 0 ? pair[1] >> 4 : pair[1] & 0x0F);
            column += pair[0];
        } else if (pair[1] == 0) {
            ++row;
            column = 0;
        } else if (pair[1] == 1) {
            end = true;
        } else if (pair[1] == 2) {
            uint8_t delta[2];
            if (!Read(file, delta, 2))
                return false;
            column += delta[0];
            row += delta[1];
        } else {
            const int count = pair[1];
            const int bytes = (count + 1) / 2;
            uint8_t run[128];
            if (!Read(file, run, bytes + bytes % 2))
                return false;
            for (int i = 0; i < count && column + i < pictureSize.width(); ++i)
                PutNibble(pixels, size, row * rowBytes, column + i, i % 2 == 0 ? run[i / 2] >> 4 : run[i / 2] & 0x0F);
            column += count;
        }
        if (end || row * rowBytes + column / 2 >= size)
            return true;
    }
}

} // namespace codecel
