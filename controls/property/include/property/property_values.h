#pragma once

// Single values of a picture or clip. Any thread may call.

#include <platform/color.h>
#include <platform/export.h>
#include <platform/result.h>
#include <uictrl/static_picture.h>

#include <QImage>
#include <QString>

#include <cstdint>

/// The maker-note tag of the picture-size mode: 1 Internet, 2 regular size, 3 and 4 enlargements.
inline constexpr int kMakerNoteSizeMode = 34;

/// Reads a number from the maker note of a Tessavo camera. `E_FAIL` and the value 0 when it is missing or 0.
PICTAVO_API HRESULT PrGetMakerNoteValue(const QString& path, int32_t& value, int tag);

/// Reads the file's whole comment from the media database. Returns 0 or the database's failure.
PICTAVO_API HRESULT PrGetComment(const QString& path, QString& comment);

/// Computes the brightness histogram. When the picture cannot be loaded, returns why and leaves `bins` alone.
PICTAVO_API HRESULT PrGetHistData(const QString& path, HistogramLevels& bins);

/// Draws the brightness histogram in grey bars. A picture that cannot be loaded gives the background alone.
PICTAVO_API QImage PrGetHistogramHandle(const QString& path, int width, int height, COLORREF background);

/// Gives the Exif position as "degrees/minutes/seconds", with a leading minus for south and west. A WGS 84 position
/// is converted to the Tokyo datum, and its seconds are then thousandths. It fails when the file has no position.
PICTAVO_API HRESULT PrGetExifGPSData(const QString& path, QString& latitude, QString& longitude);
