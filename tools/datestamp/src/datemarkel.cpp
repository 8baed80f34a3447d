// The date-stamping tool: it writes a picture's recorded shooting date into the bottom right corner of its upright
// view, and saves the result as a JPEG whose picture data are about as large as the source's, with the source's Exif
// data, or upright as BMP or TIFF.

#include "date_stamp.h"

#include <cmlib/dib.h>
#include <cmlibex/image_tools.h>
#include <toolentries/datemarkel.h>

#include <QFileInfo>
#include <QLocale>

int32_t IsDateTime(const QString& file)
{
    return RecordedShootingTime(file) ? 1 : 0;
}

int32_t DatemarkelTime(const QString& path, const QImage& picture, QImage* stamped)
{
    const std::optional<QDateTime> shot = RecordedShootingTime(path);
    if (!shot || !stamped)
        return 0;
    QImage copy = picture.copy();
    if (!StampInto(copy, StampText(shot->date(), QLocale())))
        return 0;
    *stamped = copy;
    return 1;
}

HRESULT DatemarkelTimeImage(const QString& source, const QString& output)
{
    const QString kind = QFileInfo(output).suffix().toLower();
    const bool jpeg = kind == QLatin1String("jpg") || kind == QLatin1String("jpeg") || kind == QLatin1String("jpe");
    const bool upright = kind == QLatin1String("bmp") || kind == QLatin1String("tif") || kind == QLatin1String("tiff");
    CCMDIB picture;
    if (const HRESULT result = picture.Load(source, kLoadMain); FAILED(result))
        return result;
    const int orientation = picture.GetOrientationInfo(source);
    const bool turned = IsTurnedOrMirrored(orientation);
    if (turned && FAILED(picture.RotationFilter2(orientation)))
        return E_FAIL;
    const std::optional<QDateTime> shot = RecordedShootingTime(source);
    if (!shot || (!jpeg && !upright))
        return E_FAIL;
    QImage image = picture.ToImage();
    if (!StampInto(image, StampText(shot->date(), QLocale())))
        return E_FAIL;
    picture = CCMDIB::FromImage(image.convertToFormat(QImage::Format_RGB888));
    if (picture.IsEmpty())
        return E_OUTOFMEMORY;
    if (upright)
        return picture.Save(output, 100, nullptr);
    // A JPEG keeps the stored orientation that its Exif data names.
    if (turned && FAILED(picture.RotationFilter2(UndoingOrientation(orientation))))
        return E_FAIL;
    return CMTLxSizeSaveLike(&picture, source, output, kKeepExif);
}
