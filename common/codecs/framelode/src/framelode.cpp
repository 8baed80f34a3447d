// The JPEG and TIFF plug-in: pictures with their Exif data, which carry over between the two formats.

#include "exif_io.h"
#include "jpeg_codec.h"
#include "tiff_codec.h"

#include <cmlib/codec_plugin.h>
#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

using namespace framelode;

namespace {

enum class Format { None, Jpeg, Tiff };

const QString kExtensions[] = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
                               QStringLiteral("tif"), QStringLiteral("tiff")};

Format FormatOf(const QString& path)
{
    if (platform::HasExtension(path, {QLatin1String("jpg"), QLatin1String("jpeg"), QLatin1String("jpe")}))
        return Format::Jpeg;
    if (platform::HasExtension(path, {QLatin1String("tif"), QLatin1String("tiff")}))
        return Format::Tiff;
    return Format::None;
}

bool IsTiffStream(QByteArrayView bytes)
{
    return bytes.size() >= 4 && (bytes.startsWith("II*") || bytes.startsWith("MM\0*"));
}

HRESULT DecodeStream(QByteArrayView bytes, int denominator, CCMDIB& picture)
{
    return IsTiffStream(bytes) ? DecodeTiff(bytes, picture) : DecodeJpeg(bytes, denominator, picture);
}

/// The first `limit` bytes of a file; empty when it cannot be read. Every thumbnail asks for the start of its file, so
/// it is read with a call to the system each for opening, its facts, the bytes and closing.
QByteArray ReadStart(const QString& path, qint64 limit, qint64* fileSize = nullptr)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return {};
    struct stat before
    {
    };
    const bool known = ::fstat(descriptor, &before) == 0;
    if (known && S_ISDIR(before.st_mode)) {
        ::close(descriptor);
        return {};
    }
    const qint64 size = known ? qint64(before.st_size) : 0;
    if (fileSize)
        *fileSize = size;
    QByteArray start(qsizetype(std::max<qint64>(0, limit)), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < start.size()) {
        const ssize_t read = ::read(descriptor, start.data() + filled, size_t(start.size() - filled));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        filled += read;
    }
    ::close(descriptor);
    start.truncate(filled);
    if (known)
        KeepStart(path, start, start.size() == size, before);
    return start;
}

/// The standard thumbnail of a picture: 160 x 120, between black bars where the shapes differ.
HRESULT MakeThumbnail(const CCMDIB& picture, int quality, QByteArray& out)
{
    CCMDIB source(picture);
    CCMDIB thumbnail;
    if (const HRESULT hr = source.ResizeFilter(kExifThumbnailSize, &thumbnail, kScaleFit); FAILED(hr))
        return hr;
    return EncodeJpeg(thumbnail.IsEmpty() ? source : thumbnail, std::clamp(quality, 60, 95), Subsampling::Horizontal,
                      out);
}

HRESULT EncodeFor(Format format, const CCMDIB& picture, int quality, Subsampling subsampling, QByteArray& out)
{
    return format == Format::Jpeg ? EncodeJpeg(picture, quality, subsampling, out) : EncodeTiff(picture, out);
}

/// The Exif data of a picture written for a DV camera, where the caller gives none.
PictureInfoList DvCameraRecords(const CCMDIB& picture)
{
    ExifInfo exif;
    exif.exifVersion = QByteArray("0210");
    exif.flashPixVersion = QByteArray("0100");
    exif.colorSpace = 1;
    exif.componentsConfiguration = QByteArray("\x01\x02\x03\x00", 4);
    exif.pixelXDimension = uint32_t(picture.GetWidth());
    exif.pixelYDimension = uint32_t(picture.GetHeight());
    TiffInfo main;
    main.orientation = 1;
    main.xResolution = main.yResolution = ExifRational{72, 1};
    main.resolutionUnit = 2;
    main.yCbCrPositioning = 2;
    return {{kInfoMainIfd, main}, {kInfoExif, exif}};
}

bool WantsThumbnail(const PictureInfoList* records)
{
    if (!records)
        return false;
    for (const tagPICTINFO& record : *records) {
        if (record.kind == kInfoThumbIfd || record.kind == kInfoThumbnail)
            return true;
    }
    return false;
}

} // namespace

PICTAVO_ENTRY HRESULT IsSupported(const QString& path, bool* accepted)
{
    if (accepted)
        *accepted = FormatOf(path) != Format::None;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetNumOfSupportedExtentions(int* count)
{
    if (count)
        *count = int(std::size(kExtensions));
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetSupportedExtention(int index, QString* extension)
{
    if (index < 0 || index >= int(std::size(kExtensions)) || !extension)
        return E_INVALIDARG;
    *extension = kExtensions[index];
    return S_OK;
}

PICTAVO_ENTRY HRESULT Decode(const QString& path, int mode, CCMDIB* picture)
{
    if (!picture || FormatOf(path) == Format::None)
        return E_INVALIDARG;
    if (mode == kLoadEmbedded) {
        const QByteArray thumbnail = ReadThumbnail(path);
        if (thumbnail.isEmpty())
            return E_FAIL;
        return DecodeStream(thumbnail, 1, *picture);
    }
    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(path, bytes); FAILED(hr))
        return hr;
    return DecodeStream(bytes, 1, *picture);
}

PICTAVO_ENTRY HRESULT DecodeReduced(const QString& path, QSize atLeast, CCMDIB* picture)
{
    if (!picture || FormatOf(path) == Format::None)
        return E_INVALIDARG;
    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(path, bytes); FAILED(hr))
        return hr;
    int denominator = 1;
    if (const auto frame = ReadJpegFrame(bytes))
        denominator = ReductionFor(frame->size, atLeast);
    return DecodeStream(bytes, denominator, *picture);
}

PICTAVO_ENTRY HRESULT Encode(const CCMDIB& picture, const QString& path, int format, int quality,
                             const PictureInfoList* extra)
{
    const Format kind = FormatOf(path);
    if (kind == Format::None)
        return E_NOT_SUPPORTED;
    const bool dvCamera = format == kSaveForDvCamera && kind == Format::Jpeg;
    QByteArray bytes;
    if (const HRESULT hr =
            EncodeFor(kind, picture, quality, dvCamera ? Subsampling::Horizontal : Subsampling::Default, bytes);
        FAILED(hr))
        return hr;
    const PictureInfoList defaults = dvCamera && !extra ? DvCameraRecords(picture) : PictureInfoList();
    const PictureInfoList* records = extra ? extra : dvCamera ? &defaults : nullptr;
    if (records) {
        MetadataChange change;
        change.records = records;
        QByteArray thumbnail;
        if (kind == Format::Jpeg && (dvCamera || WantsThumbnail(records)) &&
            SUCCEEDED(MakeThumbnail(picture, quality, thumbnail)))
            change.thumbnail = &thumbnail;
        QByteArray withMetadata;
        if (const HRESULT hr = ApplyMetadata(bytes, change, withMetadata); FAILED(hr))
            return hr;
        bytes = std::move(withMetadata);
    }
    return platform::WriteWholeFile(path, bytes);
}

PICTAVO_ENTRY HRESULT GetStillImageInfo(const QString& path, PictureInfoList* records, uint32_t kinds)
{
    if (!records)
        return E_INVALIDARG;
    const Format kind = FormatOf(path);
    if (kind == Format::None)
        return E_NOT_SUPPORTED;
    const size_t before = records->size();
    if (kinds & kInfoMainImage) {
        qint64 fileSize = 0;
        // The frame header of a JPEG file mostly lies in its first few pages, after the Exif data.
        QByteArray start = ReadStart(path, kind == Format::Jpeg ? 32 * 1024 : 256 * 1024, &fileSize);
        ImageFormatInfo format;
        if (kind == Format::Jpeg) {
            std::optional<JpegFrame> frame = ReadJpegFrame(start);
            if (!frame && fileSize > start.size())
                frame = ReadJpegFrame(start = ReadStart(path, 256 * 1024));
            if (!frame && fileSize > start.size()) {
                platform::ReadWholeFile(path, start);
                frame = ReadJpegFrame(start);
            }
            if (frame) {
                format.width = frame->size.width();
                format.height = frame->size.height();
                format.bitCount = uint16_t(8 * frame->components);
                format.description = frame->progressive ? QStringLiteral("Progressive JPEG") : QStringLiteral("JPEG");
            }
        } else {
            QByteArray bytes;
            platform::ReadWholeFile(path, bytes);
            if (const auto frame = ReadTiffFrame(bytes)) {
                format.width = frame->size.width();
                format.height = frame->size.height();
                format.bitCount = uint16_t(frame->bitsPerPixel);
                format.description = QStringLiteral("TIFF");
            }
        }
        if (format.width > 0) {
            if (fileSize > 0)
                format.ratio = int(std::min<int64_t>(INT32_MAX, int64_t(format.width) * format.height * 3 / fileSize));
            records->push_back({kInfoMainImage, format});
        }
    }
    if (kinds & (kInfoThumbnail | kInfoMainIfd | kInfoThumbIfd | kInfoExif | kInfoGps))
        ReadExifRecords(path, kinds, *records);
    return records->size() > before ? S_OK : E_FAIL;
}

PICTAVO_ENTRY HRESULT IsExifFile(const QString& path, bool* isExif)
{
    const Format kind = FormatOf(path);
    if (kind == Format::None || !isExif)
        return E_INVALIDARG;
    if (!QFileInfo(path).isFile())
        return E_FILE_NOT_FOUND;
    *isExif = kind == Format::Jpeg ? HasExif(path) : [&] {
        PictureInfoList records;
        ReadExifRecords(path, kInfoExif, records);
        return !records.empty();
    }();
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetOrientation(const QString& path, int* orientation)
{
    if (FormatOf(path) == Format::None || !orientation)
        return E_INVALIDARG;
    const std::optional<int> found = ReadOrientation(path);
    if (!found)
        return E_FAIL;
    *orientation = *found;
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetDateTimeOriginal(const QString& path, SYSTEMTIME* time)
{
    if (FormatOf(path) == Format::None || !time)
        return E_INVALIDARG;
    const std::optional<SYSTEMTIME> found = ReadShootingTime(path);
    if (!found)
        return E_FAIL;
    *time = *found;
    return S_OK;
}

PICTAVO_ENTRY HRESULT AppendExif(const QString& destination, const QString& source, const PictureInfoList* data, int)
{
    if (FormatOf(source) == Format::None || FormatOf(destination) == Format::None)
        return E_NOT_SUPPORTED;
    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(source, bytes); FAILED(hr))
        return hr;
    MetadataChange change;
    change.records = data;
    QByteArray out;
    if (const HRESULT hr = ApplyMetadata(bytes, change, out); FAILED(hr))
        return hr;
    return platform::WriteWholeFile(destination, out);
}

PICTAVO_ENTRY HRESULT ReplaceExifImage(const QString& destination, const QString& source, const CCMDIB& picture,
                                       int quality, int option)
{
    const Format kind = FormatOf(destination);
    if (FormatOf(source) == Format::None || kind == Format::None)
        return E_NOT_SUPPORTED;
    QByteArray original;
    if (const HRESULT hr = platform::ReadWholeFile(source, original); FAILED(hr))
        return hr;
    QByteArray encoded;
    if (const HRESULT hr = EncodeFor(kind, picture, quality, Subsampling::Default, encoded); FAILED(hr))
        return hr;
    MetadataChange change;
    change.copyFrom = &original;
    change.pixelSize = picture.GetDimensions();
    change.resetOrientation = option == kResetOrientation;
    QByteArray thumbnail;
    if (kind == Format::Jpeg && SUCCEEDED(MakeThumbnail(picture, quality, thumbnail)))
        change.thumbnail = &thumbnail;
    QByteArray out;
    if (const HRESULT hr = ApplyMetadata(encoded, change, out); FAILED(hr))
        return hr;
    return platform::WriteWholeFile(destination, out);
}

PICTAVO_ENTRY HRESULT ReplaceThumbImage(const QString& destination, const QString& source, const CCMDIB& picture,
                                        int quality, int)
{
    if (FormatOf(source) != Format::Jpeg || FormatOf(destination) != Format::Jpeg)
        return E_NOT_SUPPORTED;
    QByteArray bytes;
    if (const HRESULT hr = platform::ReadWholeFile(source, bytes); FAILED(hr))
        return hr;
    QByteArray thumbnail;
    if (const HRESULT hr = MakeThumbnail(picture, quality, thumbnail); FAILED(hr))
        return hr;
    MetadataChange change;
    change.thumbnail = &thumbnail;
    QByteArray out;
    if (const HRESULT hr = ApplyMetadata(bytes, change, out); FAILED(hr))
        return hr;
    return platform::WriteWholeFile(destination, out);
}
