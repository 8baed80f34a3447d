// The Exif writers and the thumbnail reader. The common library encodes the picture and writes the metadata; this
// library chooses which metadata of the source travel with it.

#include <thumbexa/thumbexa.h>

#include <cmlib/dib.h>

#include <QFileInfo>

namespace {

/// A picture made from a packed DIB; empty when the block is malformed.
CCMDIB PictureOf(std::span<const uint8_t> packedDib)
{
    CCMDIB picture;
    if (!picture.AttachMemory(packedDib) || picture.IsEmpty() || picture.GetWidth() <= 0 || picture.GetHeight() <= 0)
        picture.Empty();
    return picture;
}

int32_t Report(int32_t* detail, HRESULT hr, int32_t result)
{
    if (detail)
        *detail = FAILED(hr) ? hr : 0;
    return result;
}

/// The Exif data of an upright picture of `size` that keeps the shooting date of `source`, if there is one.
PictureInfoList DateOnlyRecords(const CCMDIB& reader, const QString& source, QSize size)
{
    PictureInfoList found;
    if (!source.isEmpty())
        reader.GetInfo(source, &found, kInfoExif);
    const ExifInfo* original = FindInfo<ExifInfo>(found, kInfoExif);

    TiffInfo main;
    main.orientation = 1;
    main.xResolution = main.yResolution = ExifRational{72, 1};
    main.resolutionUnit = 2;
    main.yCbCrPositioning = 1;

    ExifInfo exif;
    exif.exifVersion = QByteArray("0220");
    exif.flashPixVersion = QByteArray("0100");
    exif.colorSpace = 1;
    exif.componentsConfiguration = QByteArray("\x01\x02\x03\x00", 4);
    exif.pixelXDimension = uint32_t(size.width());
    exif.pixelYDimension = uint32_t(size.height());
    if (original) {
        exif.dateTimeOriginal = original->dateTimeOriginal;
        exif.dateTimeDigitized = original->dateTimeDigitized;
        exif.subSecTimeOriginal = original->subSecTimeOriginal;
        exif.subSecTimeDigitized = original->subSecTimeDigitized;
    }

    // A directory for the thumbnail asks the encoder to make one.
    TiffInfo thumbnail;
    thumbnail.compression = 6;
    thumbnail.xResolution = thumbnail.yResolution = ExifRational{72, 1};
    thumbnail.resolutionUnit = 2;
    return {{kInfoMainIfd, main}, {kInfoThumbIfd, thumbnail}, {kInfoExif, exif}};
}

} // namespace

PICTAVO_ENTRY int32_t Exif_OutputFromDate(const QString& source, const QString& target,
                                          std::span<const uint8_t> packedDib, int32_t* detail, int32_t quality)
{
    const CCMDIB picture = PictureOf(packedDib);
    if (picture.IsEmpty())
        return Report(detail, E_INVALIDARG, kThumbexaBadPicture);
    if (!QFileInfo(source).isFile())
        return Report(detail, E_FILE_NOT_FOUND, kThumbexaNoSource);
    const PictureInfoList records = DateOnlyRecords(picture, source, picture.GetDimensions());
    if (const HRESULT hr = picture.Save(target, kSavePlain, quality, &records); FAILED(hr))
        return Report(detail, hr, kThumbexaWriteFailed);
    return Report(detail, S_OK, kThumbexaWritten);
}

PICTAVO_ENTRY int32_t Exif_OutputFromFile(const QString& source, const QString& target,
                                          std::span<const uint8_t> packedDib, int32_t* detail, int32_t quality)
{
    const CCMDIB picture = PictureOf(packedDib);
    if (picture.IsEmpty())
        return Report(detail, E_INVALIDARG, kThumbexaBadPicture);
    if (!QFileInfo(source).isFile())
        return Report(detail, E_FILE_NOT_FOUND, kThumbexaNoSource);
    if (const HRESULT hr = picture.ReplaceExifImage(target, source, quality, kResetOrientation); FAILED(hr))
        return Report(detail, hr, kThumbexaWriteFailed);
    return Report(detail, S_OK, kThumbexaWritten);
}

PICTAVO_ENTRY int32_t Exif_GetThumbnail(const QString& path, CCMDIB* thumbnail)
{
    if (!thumbnail)
        return kThumbexaBadPicture;
    thumbnail->Empty();
    if (!QFileInfo(path).isFile())
        return kThumbexaNoSource;
    const CCMDIB reader;
    bool isExif = false;
    if (FAILED(reader.IsExif(path, &isExif)) || !isExif)
        return kThumbexaNoThumbnail;
    CCMDIB embedded;
    if (FAILED(embedded.Load(path, kLoadEmbedded)) || embedded.IsEmpty())
        return kThumbexaNoThumbnail;
    *thumbnail = std::move(embedded);
    return kThumbexaWritten;
}

PICTAVO_ENTRY int32_t Exif_GetPrimaryImage(const QString& path, CCMDIB* picture, int32_t)
{
    if (!picture)
        return kThumbexaBadPicture;
    picture->Empty();
    if (!QFileInfo(path).isFile())
        return kThumbexaNoSource;
    const CCMDIB reader;
    bool isExif = false;
    if (FAILED(reader.IsExif(path, &isExif)) || !isExif)
        return kThumbexaNoExif;
    CCMDIB main;
    if (FAILED(main.Load(path, kLoadMain)) || main.IsEmpty())
        return kThumbexaNoExif;
    *picture = std::move(main);
    return kThumbexaWritten;
}

PICTAVO_ENTRY int32_t Exif_OutputFromDib(std::span<const uint8_t> packedDib, const QString& target, int32_t* detail)
{
    constexpr int kQuality = 95;
    CCMDIB picture = PictureOf(packedDib);
    if (picture.IsEmpty())
        return Report(detail, E_INVALIDARG, kThumbexaBadPicture);
    if (picture.GetBitCount() != 24)
        if (const HRESULT hr = picture.RecolorFilter(24); FAILED(hr))
            return Report(detail, hr, kThumbexaBadPicture);
    const PictureInfoList records = DateOnlyRecords(picture, QString(), picture.GetDimensions());
    if (const HRESULT hr = picture.Save(target, kSavePlain, kQuality, &records); FAILED(hr)) {
        const bool noRoom = hr == E_DISK_FULL || hr == E_WRITE_PROTECT;
        return Report(detail, hr, noRoom ? kThumbexaNoRoom : kThumbexaWriteFailed);
    }
    return Report(detail, S_OK, kThumbexaWritten);
}
