#pragma once
// The record of the albums that were uploaded: HPInfo.dat in "HPTemplate" of the user's data folder, an int32 count
// (at most 99) and records of 1380 bytes, little-endian, UTF-8 texts. Beside it the folder HPInfo holds a list of
// picture names for each record, named by the record. Readable by the user alone. The site engine reads it to make
// an album's name unique; the homepage creator appends to it after an upload and its viewer drops records from it.
// Any thread, one writer at a time.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace pagorna {

inline constexpr int kUploadRecordSize = 1380;
inline constexpr int kMostUploadRecords = 99;
/// The length of an album id: "%4d%2d%2d%2d%2d%2d%3d" of the upload's time.
inline constexpr int kAlbumIdLength = 17;

/// One uploaded album.
struct UploadRecord
{
    QString albumId;
    QString name; ///< the album's name, unique among the records; also the name of its picture name list
    QString server;
    QString user;             ///< as the file holds it: at most 15 bytes
    QByteArray passwordField; ///< a keyring reference, or a password of a file written without one
    QString albumFolder;
    QString scriptFolder;
    int32_t passive = 0;
    int32_t cgiFlags = 0;
    int32_t pictureCount = 0;
};

QString UploadRecordPath();
/// The folder of the picture name lists, with a trailing slash.
QString PictureListFolder();

struct UploadRecordFile
{
    std::vector<UploadRecord> records;
    bool missing = false; ///< there is no file yet
    bool damaged = false; ///< the count or the size does not fit; the records read are those that fit
};

/// Reads the file; a damaged one gives what can be read of it.
UploadRecordFile ReadUploadRecords(const QString& path = UploadRecordPath());
/// Replaces the file by the first 99 `records`; a damaged file is first set aside beside it. False when it was not
/// written.
bool WriteUploadRecords(const std::vector<UploadRecord>& records, const QString& path = UploadRecordPath());

QByteArray EncodeUploadRecord(const UploadRecord& record);
UploadRecord DecodeUploadRecord(const QByteArray& bytes);

/// `title`, or "no name" when it is empty, followed by "(1)", "(2)", ... until no record has that name.
QString UniqueRecordName(const QString& title, const std::vector<UploadRecord>& records);
/// Whether `name` can name a file inside the list folder: not empty, no "/", no control character, not "." or "..".
bool SafeRecordName(const QString& name);
/// The picture name list of a record, or nothing for a name that would lead elsewhere.
QString PictureListPath(const QString& name, const QString& folder = PictureListFolder());
/// Writes the names, each followed by CR LF, by replacing the file.
bool WritePictureList(const QString& path, const QStringList& names);

/// The album id for a moment in UTC: the fields padded with blanks.
QString AlbumIdFor(const QDateTime& utc);

} // namespace pagorna
