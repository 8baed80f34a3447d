#include <saverix/saverix.h>
#include <saverix/show_file.h>

#include <platform/folders.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <cerrno>

namespace {

/// Pictures are kept at most this large: a show plays them on a screen, and 300 of them stay well below 1 GB.
constexpr QSize kLargestPicture(3840, 2160);
constexpr QSize kSmallSize(640, 480);
constexpr int kQuality = 85;

QImage FromPackedBitmap(const std::vector<uint8_t>& packed)
{
    constexpr size_t kHeader = 40;
    if (packed.size() < kHeader)
        return {};
    const auto number = [&](size_t at, int bytes) {
        return int64_t(saverix::ReadNumber(reinterpret_cast<const char*>(packed.data()) + at, bytes));
    };
    const int32_t width = int32_t(number(4, 4));
    const int32_t height = int32_t(number(8, 4));
    const int bits = int(number(14, 2));
    const int64_t headerSize = number(0, 4);
    if (headerSize < 40 || width <= 0 || height <= 0 || width > 65535 || height > 65535 || (bits != 24 && bits != 32))
        return {};
    const int64_t stride = (int64_t(width) * bits / 8 + 3) / 4 * 4;
    if (int64_t(packed.size()) < headerSize + stride * height)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = packed.data() + headerSize + stride * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = row + x * (bits / 8);
            out[x] = qRgb(pixel[2], pixel[1], pixel[0]);
        }
    }
    return image;
}

/// The picture as the show will draw it, never larger than a screen needs.
QImage ForShow(const QImage& picture, int size)
{
    if (size == 1)
        return picture.scaled(kSmallSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size == 0)
        return picture.copy(0, 0, std::min(picture.width(), kLargestPicture.width()),
                            std::min(picture.height(), kLargestPicture.height()));
    if (picture.width() > kLargestPicture.width() || picture.height() > kLargestPicture.height())
        return picture.scaled(kLargestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

int16_t WriteFailure(const QFile& file)
{
    return file.error() == QFileDevice::ResourceError || errno == ENOSPC ? kSaverixDiskFull : kSaverixNotWritten;
}

/// Appends a record to the show at `target`, which becomes a copy of the player where it is empty.
int16_t Append(const QString& target, saverix::RecordKind kind, const QByteArray& data)
{
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite))
        return kSaverixNotWritten;
    saverix::Trailer trailer;
    if (file.size() == 0) {
        QFile player(platform::ProgramFolder() + u'/' + QLatin1String(kSaverixPlayer));
        if (!player.open(QIODevice::ReadOnly))
            return kSaverixNoPlayer;
        while (!player.atEnd()) {
            const QByteArray chunk = player.read(1 << 20);
            if (chunk.isEmpty() && player.error() != QFileDevice::NoError)
                return kSaverixNoPlayer;
            if (file.write(chunk) != chunk.size())
                return WriteFailure(file);
        }
        trailer.firstRecord = uint64_t(file.size());
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup |
                            QFileDevice::ExeOther);
    } else {
        if (file.size() < saverix::kTrailerBytes || !file.seek(file.size() - saverix::kTrailerBytes) ||
            !saverix::ReadTrailer(file.read(saverix::kTrailerBytes), &trailer))
            return kSaverixDamaged;
        // The new record takes the old trailer's place.
        if (!file.resize(file.size() - saverix::kTrailerBytes))
            return WriteFailure(file);
    }
    file.seek(file.size());
    ++trailer.records;
    const QByteArray record = saverix::RecordHeader(kind, uint64_t(data.size())) + data;
    const QByteArray end = saverix::TrailerBytes(trailer);
    if (file.write(record) != record.size() || file.write(end) != end.size() || !file.flush())
        return WriteFailure(file);
    return kSaverixDone;
}

} // namespace

int16_t CreateScfFile(const QString& target, const std::vector<uint8_t>& picture, int32_t milliseconds, int32_t size,
                      uint32_t background, int32_t)
{
    const QImage image = FromPackedBitmap(picture);
    if (image.isNull())
        return kSaverixBadPicture;
    QByteArray data;
    saverix::AppendNumber(data, uint32_t(std::max(0, milliseconds)), 4);
    saverix::AppendNumber(data, uint32_t(std::clamp(size, 0, 2)), 4);
    saverix::AppendNumber(data, background & 0xFFFFFF, 4);
    QBuffer jpeg(&data);
    jpeg.open(QIODevice::Append);
    if (!ForShow(image, size).save(&jpeg, "JPG", kQuality))
        return kSaverixBadPicture;
    return Append(target, saverix::kPictureRecord, data);
}

int16_t AddSoundFile(const QString& target, const QString& sound)
{
    QFile file(sound);
    if (!file.open(QIODevice::ReadOnly))
        return kSaverixNoSound;
    const QByteArray data = file.readAll();
    if (data.isEmpty())
        return kSaverixNoSound;
    return Append(target, saverix::kSoundRecord, data);
}
