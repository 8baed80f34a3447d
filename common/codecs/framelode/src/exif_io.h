#pragma once

// Exif data through Exiv2: the information records read from a file, and metadata written into an encoded file.
// Damaged metadata never fails a read: it gives what could be read, or nothing.

#include <cmlib/picture_info.h>
#include <platform/records.h>
#include <platform/result.h>

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

#include <sys/stat.h>

namespace framelode {

/// Appends the records of the directory kinds (kInfoMainIfd, kInfoThumbIfd, kInfoExif, kInfoGps) in `kinds` that
/// the file has, and with kInfoThumbnail the format of its embedded picture.
void ReadExifRecords(const QString& path, uint32_t kinds, PictureInfoList& records);

/// Whether the file holds an Exif directory.
bool HasExif(const QString& path);

std::optional<int> ReadOrientation(const QString& path);
std::optional<SYSTEMTIME> ReadShootingTime(const QString& path);

/// Keeps the first bytes of a file that this thread has just read (all of it when `whole`), with what the file system
/// said of the open file before they were read. The next question of this thread about the embedded picture of the
/// same path looks at them first, if the file is still the same then, instead of reading its start again.
void KeepStart(const QString& path, const QByteArray& start, bool whole, const struct stat& before);

/// The embedded picture as a JPEG or TIFF stream; empty when there is none.
QByteArray ReadThumbnail(const QString& path);

/// Whether the bytes before the first scan of a JPEG file show for certain that it carries no embedded picture:
/// they hold no Exif segment, or the first directory of the first one links to no second directory. `false` wherever
/// they leave a doubt (stray bytes between markers, a segment running past the bytes, an unreadable directory), so
/// that only the full reading decides those.
bool ShowsNoThumbnail(QByteArrayView jpegHead);

/// What to change in the metadata of a file.
struct MetadataChange
{
    const QByteArray* copyFrom = nullptr;     ///< a file all of whose metadata the result keeps
    const PictureInfoList* records = nullptr; ///< fields to set
    std::optional<QSize> pixelSize;           ///< renews the pixel dimensions
    const QByteArray* thumbnail = nullptr;    ///< a JPEG stream that becomes the embedded picture
    bool resetOrientation = false;
};

/// The JPEG or TIFF file `target` with its metadata changed. The picture data are not encoded again.
HRESULT ApplyMetadata(const QByteArray& target, const MetadataChange& change, QByteArray& out);

} // namespace framelode
