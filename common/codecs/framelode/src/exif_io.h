#pragma once

// Exif data of the plug-in's pictures. What the first bytes of a JPEG file settle is answered here; the rest is read
// and written through Exiv2 by the library beside the plug-in, which loads on the first picture that needs it.
// Damaged metadata never fails a read: it gives what could be read, or nothing. Where that library cannot be loaded,
// reads give nothing and writes fail, and the log tells why once.

#include <framelodeexif/exif_data.h>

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

/// The JPEG or TIFF file `target` with its metadata changed. The picture data are not encoded again.
HRESULT ApplyMetadata(const QByteArray& target, const MetadataChange& change, QByteArray& out);

} // namespace framelode
