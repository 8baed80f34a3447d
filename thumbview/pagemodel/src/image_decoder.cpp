#include <pagemodel/image_decoder.h>

#include "database_gate.h"
#include "decoded.h"

#include <pagemodel/cubevault.h>
#include <pagemodel/file_system.h>

#include <cmlib/dib.h>
#include <cmlibex/image_tools.h>

#include <ctime>

namespace {

constexpr HRESULT kTooLarge = static_cast<HRESULT>(0x8007000E);
constexpr HRESULT kDiskFull = static_cast<HRESULT>(0x80070070);
/// The largest thumbnail that the database keeps.
constexpr QSize kStoredThumbnail(160, 120);

/// Turns a picture clockwise by whole quarters; a negative angle counts from a full turn.
bool Turn(CCMDIB& image, int angle)
{
    angle %= 36000;
    if (angle < 0)
        angle += 36000;
    const int degrees = angle / 100;
    if (degrees < 1)
        return true;
    return SUCCEEDED(image.RotationFilter(degrees));
}

/// Stands a decoded picture upright by the file's orientation, then turns it clockwise by `angle` more.
bool Upright(CCMDIB& image, int orientation, int angle)
{
    if (IsTurnedOrMirrored(orientation) && FAILED(image.RotationFilter2(orientation)))
        return false;
    return Turn(image, angle);
}

/// Whether making the picture upright and turning it by `angle` swaps its width and height.
bool IsAcross(int orientation, int angle)
{
    return IsQuarterTurned(orientation) != ((angle % 18000 + 18000) % 18000 == 9000);
}

bool IsExifFile(const QString& path)
{
    bool isExif = false;
    return SUCCEEDED(CCMDIB().IsExif(path, &isExif)) && isExif;
}

bool KeepsExif(const QString& destination)
{
    const QString extension = destination.mid(destination.lastIndexOf(u'.') + 1).toLower();
    return extension == u"jpg" || extension == u"jpeg" || extension == u"jpe" || extension == u"tif" ||
           extension == u"tiff";
}

int WriteFailure(HRESULT result)
{
    return result == kDiskFull ? ERROR_HANDLE_DISK_FULL : ERROR_WRITE_FAULT;
}

/// Writes `image` to `destination`, with the Exif data of `source` where the destination's format keeps it.
int Write(const CCMDIB& image, const QString& source, const QString& destination)
{
    constexpr int kQuality = 100;
    const HRESULT result = KeepsExif(destination) && IsExifFile(source)
                               ? image.ReplaceExifImage(destination, source, kQuality, kKeepOrientation)
                               : image.Save(destination, kSaveEdited, kQuality, nullptr);
    return FAILED(result) ? WriteFailure(result) : ERROR_SUCCESS;
}

/// The upright thumbnail that the database keeps for a file that was just turned.
void StoreTurnedThumbnail(const QString& path)
{
    CCMDIB reader;
    QSize full;
    if (CImageDecoder::GetImageSize(path, full) != ERROR_SUCCESS)
        return;
    const QSize fitted = CMTLxGetImageSize(full, kStoredThumbnail, kFitShrinkOnly);
    if (FAILED(reader.LoadEx(path, fitted, kThumbStretch)))
        return;
    if (SUCCEEDED(CubevaultInitialize())) {
        cubevault::gate::WritePicture(path, reader, full);
        CubevaultFinalize();
    }
}

} // namespace

namespace cubevault {

int Packed(CCMDIB& image, PackedDib& picture)
{
    if (image.GetBitCount() != 24 && FAILED(image.RecolorFilter(24)))
        return 1;
    // Pixels that came from the media database still lie in the array that they were read into, which keeps room for
    // the header in front: the packed picture takes them over instead of copying them.
    const QSize size = image.GetDimensions();
    if (QByteArray held = image.TakePixelArray(); !held.isNull()) {
        PackedDib taken = PackedDib::TakingOver(size, std::move(held));
        if (taken.isNull())
            return PackedDib(size).isNull() ? ERROR_NOT_ENOUGH_MEMORY : 1;
        picture = std::move(taken);
        return ERROR_SUCCESS;
    }
    PackedDib packed(size, image.GetBits());
    if (packed.isNull())
        return PackedDib(size).isNull() ? ERROR_NOT_ENOUGH_MEMORY : 1;
    picture = std::move(packed);
    return ERROR_SUCCESS;
}

} // namespace cubevault

int CImageDecoder::DecodeImage(const QString& path, PackedDib& picture, QSize size, bool useDatabase, int angle)
{
    picture = PackedDib();
    if (size.width() < 1 || size.height() < 1)
        size = QSize(0, 0);
    CCMDIB image;
    bool decoded = false;
    // The database only keeps small thumbnails; a larger request would be decoded from the file in any case.
    if (useDatabase && !size.isEmpty() && size.width() <= 160 && size.height() <= 160) {
        if (FAILED(CubevaultInitialize()))
            return 1;
        const int stored = cubevault::gate::ReadThumbnail(path, size, image);
        CubevaultFinalize();
        if (stored == -1)
            return 1;
        decoded = stored == ERROR_SUCCESS;
        if (!decoded) {
            // Without the database the picture that the file carries serves, upright.
            const HRESULT embedded = image.Load(path, kLoadEmbedded);
            if (embedded == kErrorCodecRefused)
                return 1;
            if (SUCCEEDED(embedded)) {
                const int orientation = image.GetOrientationInfo(path);
                const QSize before = IsQuarterTurned(orientation) ? size.transposed() : size;
                if (FAILED(image.ResizeFilter(before, nullptr, kScaleStretch)) || !Upright(image, orientation, 0))
                    return 1;
                decoded = true;
            } else {
                image.Empty();
            }
        }
    }
    if (!decoded) {
        const int orientation = image.GetOrientationInfo(path);
        const QSize before = IsAcross(orientation, angle) ? size.transposed() : size;
        const HRESULT loaded = size.isEmpty() ? image.Load(path, kLoadMain) : image.LoadReduced(path, before);
        if (FAILED(loaded))
            return loaded == kErrorCodecRefused || loaded == kTooLarge ? ERROR_INVALID_DATA : 1;
        if (!size.isEmpty() && FAILED(image.ResizeFilter(before, nullptr, kScaleStretch)))
            return 1;
        if (!Upright(image, orientation, angle))
            return 1;
    }
    return cubevault::Packed(image, picture);
}

int CImageDecoder::GetImageSize(const QString& path, QSize& size)
{
    size = QSize(0, 0);
    CCMDIB image;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(image.GetInfo(path, &header, description)))
        return 1;
    size = QSize(header.biWidth, std::abs(header.biHeight));
    if (IsQuarterTurned(image.GetOrientationInfo(path)))
        size.transpose();
    return ERROR_SUCCESS;
}

bool CImageDecoder::IsExif(const QString& path)
{
    return !path.isEmpty() && IsExifFile(path);
}

int CImageDecoder::GetPictureTime(const QString& path, SYSTEMTIME& time)
{
    if (path.isEmpty())
        return ERROR_BAD_PATHNAME;
    time = SYSTEMTIME();
    time_t shot = 0;
    // S_FALSE says that the file's last write stands in for a shooting time that it does not have.
    if (CCMDIB().GetTime(path, &shot) != S_OK)
        return 1;
    std::tm local{};
    if (!localtime_r(&shot, &local))
        return 1;
    time.wYear = uint16_t(local.tm_year + 1900);
    time.wMonth = uint16_t(local.tm_mon + 1);
    time.wDayOfWeek = uint16_t(local.tm_wday);
    time.wDay = uint16_t(local.tm_mday);
    time.wHour = uint16_t(local.tm_hour);
    time.wMinute = uint16_t(local.tm_min);
    time.wSecond = uint16_t(local.tm_sec);
    return ERROR_SUCCESS;
}

int CImageDecoder::GetBPP(const QString& path, int& bitsPerPixel)
{
    bitsPerPixel = 0;
    BITMAPINFOHEADER header;
    QString description;
    if (FAILED(CCMDIB().GetInfo(path, &header, description)))
        return 1;
    bitsPerPixel = header.biBitCount;
    return ERROR_SUCCESS;
}

int CImageDecoder::Save(const QString& source, const QString& destination, const PackedDib& pixels)
{
    if (pixels.isNull() || source.isEmpty() || destination.isEmpty())
        return ERROR_INVALID_PARAMETER;
    CCMDIB image;
    if (FAILED(image.Init(pixels.size(), 24, pixels.pixels())))
        return ERROR_NOT_ENOUGH_MEMORY;
    return Write(image, source, destination);
}

int CImageDecoder::ExchangeFileFormat(const QString& source, const QString& destination)
{
    if (source.isEmpty() || destination.isEmpty())
        return ERROR_INVALID_PARAMETER;
    CCMDIB image;
    if (FAILED(image.Load(source, kLoadMain)))
        return ERROR_WRITE_FAULT;
    return Write(image, source, destination);
}

int CImageDecoder::Pivotrix(const QString& path, int angle, QString& newPath)
{
    newPath.clear();
    const HRESULT turned = CMTLxRotationEx(path, angle < 0 ? kRotateLeft : kRotateRight, &newPath, nullptr, nullptr);
    if (FAILED(turned)) {
        newPath.clear();
        return WriteFailure(turned);
    }
    if (newPath.isEmpty())
        return ERROR_SUCCESS;
    if (newPath != path) {
        if (SUCCEEDED(CubevaultInitialize())) {
            cubevault::gate::Copy(path, newPath);
            CubevaultFinalize();
        }
        return ERROR_SUCCESS;
    }
    StoreTurnedThumbnail(path);
    newPath.clear();
    return ERROR_SUCCESS;
}
