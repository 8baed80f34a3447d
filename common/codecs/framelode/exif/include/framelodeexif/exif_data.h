#pragma once

// Exif data through Exiv2: the information records read from a file, and metadata written into an encoded file.
// Damaged metadata never fails a read: it gives what could be read, or nothing. The JPEG plug-in loads this library
// from beside itself on the first picture whose metadata it needs, so that a look-up that the media database answers
// does not load Exiv2.

#include <cmlib/picture_info.h>
#include <platform/export.h>
#include <platform/result.h>
#include <platform/system_time.h>

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

namespace framelode {

/// What to change in the metadata of a file.
struct MetadataChange
{
    const QByteArray* copyFrom = nullptr;     ///< a file all of whose metadata the result keeps
    const PictureInfoList* records = nullptr; ///< fields to set
    std::optional<QSize> pixelSize;           ///< renews the pixel dimensions
    const QByteArray* thumbnail = nullptr;    ///< a JPEG stream that becomes the embedded picture
    bool resetOrientation = false;
};

} // namespace framelode

/// Appends the records of the directory kinds (kInfoMainIfd, kInfoThumbIfd, kInfoExif, kInfoGps) in `kinds` that
/// the file has, and with kInfoThumbnail the format of its embedded picture.
PICTAVO_ENTRY void FLXReadExifRecords(const QString& path, uint32_t kinds, PictureInfoList& records);

/// Whether the file holds an Exif directory.
PICTAVO_ENTRY bool FLXHasExif(const QString& path);

/// The turn that the file's Exif data give; false where they give none.
PICTAVO_ENTRY bool FLXReadOrientation(const QString& path, int& orientation);

/// The moment of shooting that the file's Exif data give; false where they give none.
PICTAVO_ENTRY bool FLXReadShootingTime(const QString& path, SYSTEMTIME& moment);

/// The embedded picture as a JPEG or TIFF stream; empty when there is none. `jpegHead` holds the bytes of a JPEG
/// file before its first scan where the caller has read them already, else it is empty.
PICTAVO_ENTRY void FLXReadThumbnail(const QString& path, const QByteArray& jpegHead, QByteArray& thumbnail);

/// The JPEG or TIFF file `target` with its metadata changed. The picture data are not encoded again.
PICTAVO_ENTRY HRESULT FLXApplyMetadata(const QByteArray& target, const framelode::MetadataChange& change,
                                       QByteArray& out);
