#include "gps_position.h"
#include "histogram.h"
#include "maker_note_entries.h"

#include <cmlib/dib.h>
#include <property/property_values.h>
#include <tablink/database_use.h>

namespace {

/// The histogram needs no more than this of a photo.
constexpr QSize kHistogramDecodeSize(720, 720);

HRESULT LoadForHistogram(const QString& path, CCMDIB& picture)
{
    return picture.LoadReduced(path, kHistogramDecodeSize);
}

} // namespace

HRESULT PrGetMakerNoteValue(const QString& path, int32_t& value, int tag)
{
    value = 0;
    tagPICTINFO info;
    if (FAILED(CCMDIB().GetInfo(path, &info, kInfoExif)))
        return E_FAIL;
    const ExifInfo* exif = info.as<ExifInfo>();
    if (!exif || !exif->makerNote)
        return E_FAIL;
    for (const property::MakerNoteNumber& number : property::MakerNoteNumbers(*exif->makerNote)) {
        if (number.tag != tag)
            continue;
        if (number.value == 0)
            return E_FAIL;
        value = number.value;
        return S_OK;
    }
    return E_FAIL;
}

HRESULT PrGetComment(const QString& path, QString& comment)
{
    const tablink::DatabaseUse database;
    if (FAILED(database.result()))
        return database.result();
    return OvDBWReadComment(path, &comment);
}

HRESULT PrGetHistData(const QString& path, HistogramLevels& bins)
{
    CCMDIB picture;
    const HRESULT loaded = LoadForHistogram(path, picture);
    if (FAILED(loaded))
        return loaded;
    bins = property::BrightnessLevels(std::move(picture));
    return loaded;
}

QImage PrGetHistogramHandle(const QString& path, int width, int height, COLORREF background)
{
    const QColor back(RedOf(background), GreenOf(background), BlueOf(background));
    const QSize size(std::max(width, 1), std::max(height, 1));
    CCMDIB picture;
    if (FAILED(LoadForHistogram(path, picture))) {
        QImage empty(size, QImage::Format_RGB32);
        empty.fill(back);
        return empty;
    }
    return property::HistogramPicture(property::BrightnessLevels(std::move(picture)), back)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

HRESULT PrGetExifGPSData(const QString& path, QString& latitude, QString& longitude)
{
    tagPICTINFO info;
    if (const HRESULT read = CCMDIB().GetInfo(path, &info, kInfoGps); FAILED(read))
        return read;
    const GpsInfo* gps = info.as<GpsInfo>();
    return gps ? property::FormatGpsPosition(*gps, latitude, longitude) : E_FAIL;
}
