#include "picture_converter.h"

#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>
#include <platform/replacing_file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace dvstillo {
namespace {

Q_LOGGING_CATEGORY(lcBmp, "pictavo.dvstillo.bmp", QtInfoMsg)

constexpr qint64 kFileHeaderBytes = 14;

uint32_t U32(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
}

void PutU16(uint8_t* out, uint16_t value)
{
    out[0] = uint8_t(value);
    out[1] = uint8_t(value >> 8);
}

void PutU32(uint8_t* out, uint32_t value)
{
    PutU16(out, uint16_t(value));
    PutU16(out + 2, uint16_t(value >> 16));
}

/// A black 24-bit block of `size` with the resolutions of `like`.
PackedDib NewDib24(QSize size, const BITMAPINFOHEADER* like = nullptr)
{
    BITMAPINFOHEADER header;
    header.biWidth = size.width();
    header.biHeight = size.height();
    header.biBitCount = 24;
    header.biSizeImage = uint32_t(DibStride(size.width(), 24) * size.height());
    if (like) {
        header.biXPelsPerMeter = like->biXPelsPerMeter;
        header.biYPelsPerMeter = like->biYPelsPerMeter;
    }
    PackedDib dib(sizeof header + header.biSizeImage, 0);
    std::memcpy(dib.data(), &header, sizeof header);
    return dib;
}

/// A canvas of `size` filled with the margin colour.
QImage Canvas(QSize size, QColor margin)
{
    if (size.width() < 1 || size.height() < 1 || !CMTLFitsDecodeBudget(size.width(), size.height()))
        return {};
    QImage canvas(size, QImage::Format_RGB888);
    if (canvas.isNull())
        return {};
    canvas.fill(margin);
    return canvas;
}

} // namespace

PackedDib CPictureConverter::FitPicture(std::span<const uint8_t> dib, QSize size, QColor margin, bool keepAspect)
{
    const QImage source = ToImage(dib);
    QImage canvas = Canvas(size, margin);
    if (source.isNull() || canvas.isNull())
        return {};
    const float frameWidth = float(size.width());
    const float frameHeight = float(size.height());
    float w = frameWidth;
    float h = frameHeight;
    if (keepAspect) {
        const float sw = float(source.width());
        const float sh = float(source.height());
        if (sw / sh > frameWidth / frameHeight)
            h = sh * frameWidth / sw;
        else if (sw / sh < frameWidth / frameHeight)
            w = sw * frameHeight / sh;
    }
    w = std::max(w, 1.0f);
    h = std::max(h, 1.0f);
    const QRect target(int((frameWidth - w) * 0.5f), int((frameHeight - h) * 0.5f), int(w), int(h));
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, source);
    }
    return FromImage(canvas);
}

PackedDib CPictureConverter::CutPicture(std::span<const uint8_t> dib, QSize size, QColor margin)
{
    const QImage source = ToImage(dib);
    QImage canvas = Canvas(size, margin);
    if (source.isNull() || canvas.isNull())
        return {};
    const QPoint from(source.width() / 2 - size.width() / 2, source.height() / 2 - size.height() / 2);
    {
        QPainter painter(&canvas);
        painter.drawImage(QPoint(0, 0), source, QRect(from, size));
    }
    return FromImage(canvas);
}

bool CPictureConverter::WriteBmpFile(std::span<const uint8_t> dib, const QString& path)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderOf(dib);
    if (!header || !IsWhole(dib))
        return false;
    const int64_t table = ColorTableSize(*header);
    const int64_t image = RowBytes(*header) * header->biHeight;
    const int64_t body = int64_t(header->biSize) + table + image;
    if (kFileHeaderBytes + body > int64_t(UINT32_MAX))
        return false;
    uint8_t fileHeader[kFileHeaderBytes] = {};
    PutU16(fileHeader, 0x4D42);
    PutU32(fileHeader + 2, uint32_t(kFileHeaderBytes + body));
    PutU32(fileHeader + 10, uint32_t(kFileHeaderBytes + header->biSize + table));
    platform::ReplacingFile out{platform::NativePath(path)};
    if (FAILED(out.status()) || out.file().write(reinterpret_cast<const char*>(fileHeader), kFileHeaderBytes) < 0)
        return false;
    qCDebug(lcBmp) << "FILEHEADER Write OK";
    constexpr int64_t kPiece = 10'000'000;
    for (int64_t at = 0; at < body; at += kPiece) {
        const int64_t piece = std::min(kPiece, body - at);
        if (out.file().write(reinterpret_cast<const char*>(dib.data() + at), piece) != piece)
            return false;
    }
    qCDebug(lcBmp) << "INFOHEADER Write OK";
    return SUCCEEDED(out.commit());
}

PackedDib CPictureConverter::ReadBmpFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    const qint64 size = bytes.size();
    if (size < kFileHeaderBytes + qint64(sizeof(BITMAPINFOHEADER)) || data[0] != 'B' || data[1] != 'M')
        return {};
    const std::span<const uint8_t> packed = data.subspan(kFileHeaderBytes);
    BITMAPINFOHEADER header = *HeaderOf(packed);
    // Top-down rows (a negative height) are not read; nor is a header that runs past the file.
    if (header.biSize < sizeof(BITMAPINFOHEADER) || kFileHeaderBytes + qint64(header.biSize) > size ||
        header.biWidth <= 0 || header.biHeight <= 0 || header.biPlanes != 1 ||
        !CMTLFitsDecodeBudget(header.biWidth, header.biHeight))
        return {};
    const int bits = header.biBitCount;
    const int64_t rowBytes = RowBytes(header);
    const int64_t imageBytes = rowBytes * header.biHeight;
    const int64_t bitsAt = U32(data, 10);
    const int64_t tableAt = kFileHeaderBytes + header.biSize;
    if (bitsAt < tableAt || bitsAt + imageBytes > size)
        return {};
    const std::span<const uint8_t> rows = data.subspan(size_t(bitsAt), size_t(imageBytes));

    if (bits == 24 || bits == 16 || bits == 32) {
        if (header.biCompression != BI_RGB && !(bits != 24 && header.biCompression == BI_BITFIELDS))
            return {};
        // Header and rows, without whatever stood between them in the file.
        header.biSize = sizeof header;
        header.biCompression = BI_RGB;
        header.biClrUsed = 0;
        header.biClrImportant = 0;
        header.biSizeImage = uint32_t(imageBytes);
        PackedDib dib(sizeof header + size_t(imageBytes));
        std::memcpy(dib.data(), &header, sizeof header);
        std::memcpy(dib.data() + sizeof header, rows.data(), rows.size());
        return bits == 24 ? dib : ConvertTo24(dib);
    }
    if (bits != 8 && bits != 4 && bits != 1)
        return {};
    if (header.biCompression != BI_RGB)
        return {};
    const int64_t entries = ColorTableSize(header) / 4;
    if (entries > (int64_t(1) << bits) || tableAt + entries * 4 > bitsAt)
        return {};
    const std::span<const uint8_t> table = data.subspan(size_t(tableAt), size_t(entries * 4));

    PackedDib out = NewDib24(QSize(header.biWidth, header.biHeight), &header);
    uint8_t* const outRows = out.data() + sizeof(BITMAPINFOHEADER);
    const int64_t outRowBytes = DibStride(header.biWidth, 24);
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int y = 0; y < header.biHeight; ++y) {
        const uint8_t* in = rows.data() + y * rowBytes;
        uint8_t* pixel = outRows + y * outRowBytes;
        for (int x = 0; x < header.biWidth; ++x) {
            const int shift = (perByte - 1 - x % perByte) * bits;
            const int index = (in[x / perByte] >> shift) & mask;
            if (index >= entries)
                return {};
            std::memcpy(pixel, table.data() + index * 4, 3);
            pixel += 3;
        }
    }
    return out;
}

PackedDib CPictureConverter::ConvertTo24(std::span<const uint8_t> dib)
{
    const std::optional<BITMAPINFOHEADER> header = HeaderOf(dib);
    if (!header || (header->biBitCount != 16 && header->biBitCount != 32) || !IsWhole(dib))
        return {};
    PackedDib out = NewDib24(QSize(header->biWidth, header->biHeight), &*header);
    const uint8_t* rows = dib.data() + header->biSize + ColorTableSize(*header);
    const int64_t inRowBytes = RowBytes(*header);
    const int64_t outRowBytes = DibStride(header->biWidth, 24);
    uint8_t* const outRows = out.data() + sizeof(BITMAPINFOHEADER);
    for (int y = 0; y < header->biHeight; ++y) {
        const uint8_t* in = rows + y * inRowBytes;
        uint8_t* pixel = outRows + y * outRowBytes;
        for (int x = 0; x < header->biWidth; ++x, pixel += 3) {
            if (header->biBitCount == 16) {
                const unsigned v = unsigned(in[x * 2]) | unsigned(in[x * 2 + 1]) << 8;
                pixel[0] = uint8_t((v & 0x1F) << 3);
                pixel[1] = uint8_t(((v >> 5) & 0x1F) << 3);
                pixel[2] = uint8_t(((v >> 10) & 0x1F) << 3);
            } else {
                std::memcpy(pixel, in + x * 4, 3);
            }
        }
    }
    return out;
}

QString CPictureConverter::MakeOutputName(const QString& source, OutputKind kind)
{
    if (kind == OutputKind::DvCameraJpeg) {
        const QString folder = QFileInfo(source).path();
        for (int n = 1; n <= 9999; ++n) {
            const QString candidate = folder + QStringLiteral("/IMGA%1.jpg").arg(n, 4, 10, QLatin1Char('0'));
            if (!FileExists(candidate))
                return candidate;
        }
        return {};
    }
    const QString ending = kind == OutputKind::Bmp ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    QString candidate = ReplaceExtension(source, ending);
    for (int n = 1; FileExists(candidate); ++n) {
        if (n > 255)
            return {};
        candidate = ReplaceExtension(source, QStringLiteral("(%1)").arg(n) + ending);
    }
    return candidate;
}

bool CPictureConverter::FileExists(const QString& path)
{
    const QFileInfo info(path);
    return (info.exists() || info.isSymLink()) && !info.isDir();
}

QString CPictureConverter::ReplaceExtension(const QString& path, const QString& ending)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString folder = path.contains(u'/') ? info.path() + u'/' : QString();
    return folder + base + ending;
}

void CPictureConverter::ClearReadOnly(const QString& path)
{
    QFile file(path);
    if (file.exists() && !(file.permissions() & QFileDevice::WriteOwner))
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
}

} // namespace dvstillo
