#pragma once

#include <pagemodel/packed_dib.h>
#include <platform/export.h>
#include <platform/records.h>

#include <QSize>
#include <QString>

/// Reads and writes picture files for the page model. Every call works on an image of its own, so any number of
/// threads may call at once. Results are system error numbers (`ERROR_...`), 0 for success.
class PICTAVO_API CImageDecoder
{
public:
    CImageDecoder() = delete;

    /// The picture, upright and stretched to `size`, or at its own size when a side is 0. With `useDatabase` a stored
    /// or embedded thumbnail serves; only a picture decoded in full is also turned by `angle` (hundredths of a degree).
    /// 1 when no codec reads the file, 13 when it is too large.
    static int DecodeImage(const QString& path, PackedDib& picture, QSize size, bool useDatabase, int angle);
    /// The upright size, from the header alone.
    static int GetImageSize(const QString& path, QSize& size);
    /// Whether the file holds Exif data.
    static bool IsExif(const QString& path);
    /// The shooting time, in local time.
    static int GetPictureTime(const QString& path, SYSTEMTIME& time);
    /// The bits per pixel, from the header alone.
    static int GetBPP(const QString& path, int& bitsPerPixel);

    /// Writes `pixels` to `destination`, which may be `source`. A JPEG or TIFF destination gets the source's Exif data.
    /// 29 when the write fails, which leaves the destination as it was.
    static int Save(const QString& source, const QString& destination, const PackedDib& pixels);
    /// `Save` with the source's own pixels.
    static int ExchangeFileFormat(const QString& source, const QString& destination);
    /// Turns the file to the left for a negative `angle`, else to the right, and keeps the database in step. `newPath`
    /// names the new file, or is empty after a turn in place. 39 for a full disk, 29 for another failure.
    static int Pivotrix(const QString& path, int angle, QString& newPath);
};
