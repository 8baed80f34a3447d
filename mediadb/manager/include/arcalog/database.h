#pragma once

// The database manager: every operation on one open media database. Programs and plug-ins use <tablink/tablink.h>.
//
// A handle belongs to its caller and serves one thread at a time; any number of handles and processes may share a
// file. Each function is one transaction, so a failure changes nothing, and none throws. A null handle or pointer or
// an empty text gives `E_INVALIDARG`. Paths are full paths and compare exactly; a folder may end in a slash or not.
// `OVDB_E_NOT_FOUND` means that the file or folder is not enrolled, unless a function says otherwise.

#include <arcalog/records.h>

#include <functional>

namespace arcalog {
class Database;
}
using HAVDB = arcalog::Database*;

/// What a refresh does with a file that changed since its row was written. A missing file always loses its row.
enum class RefreshMode : int32_t { DeleteRow = 1, DropThumbnail = 2 };

// The database file. Its name contains ".db" or ".mdb".

/// Makes an empty database with the tables of `ovdb.ini`, and `ovdb.dat` beside it. `E_FAIL` when the file exists.
PICTAVO_API HRESULT OvAVDBCreate(const QString& path);
/// Opens an existing database. A damaged file fails and stays as it is; a failure hands out no handle.
PICTAVO_API HRESULT OvAVDBOpen(const QString& path, HAVDB* out);
/// Closes the database and frees the handle.
PICTAVO_API HRESULT OvAVDBClose(HAVDB db);

// Files and folders

/// Enrols a file with its metadata and thumbnail; either may be null. `OVDB_E_ALREADY_EXISTS` the second time.
PICTAVO_API HRESULT OvAVDBRegisterFile(HAVDB db, const QString& path, const MetaDataList* records,
                                       const _tagIMAGEDATA* image);
/// Enrols every file of a folder tree, without following links to folders. The result is that of the last file.
PICTAVO_API HRESULT OvAVDBRegisterFolder(HAVDB db, const QString& folder);
/// Removes the file's row, and the folder and data rows that nothing else uses.
PICTAVO_API HRESULT OvAVDBDeleteFile(HAVDB db, const QString& path);
/// Removes the rows of the folder's own files; those of its subfolders stay.
PICTAVO_API HRESULT OvAVDBDeleteFolder(HAVDB db, const QString& folder);
/// Gives the file's row a new path. `E_FAIL` when that path is enrolled already.
PICTAVO_API HRESULT OvAVDBMoveFile(HAVDB db, const QString& oldPath, const QString& newPath);
/// As `OvAVDBMoveFile`, but what was stored for `newPath` gives way. Moving a file onto itself changes nothing.
PICTAVO_API HRESULT OvAVDBMoveFileReplacing(HAVDB db, const QString& oldPath, const QString& newPath);
/// Gives `destination` everything that is stored for `source`, in place of what it had.
PICTAVO_API HRESULT OvAVDBCopyFile(HAVDB db, const QString& source, const QString& destination);
/// `OvAVDBCopyFile` for each pair of `sources` and `destinations` in turn, all in one transaction. A pair that fails
/// changes nothing and the others go on; `results`, where given, gets each pair's result. A failure of the transaction
/// itself is given, and then nothing of the batch is kept.
PICTAVO_API HRESULT OvAVDBCopyFileBatch(HAVDB db, const QStringList& sources, const QStringList& destinations,
                                        QList<HRESULT>* results = nullptr);
/// Reads the folder's information text.
PICTAVO_API HRESULT OvAVDBReadFolderInfo(HAVDB db, const QString& folder, QString* text);
/// Stores the folder's information text, which may be empty.
PICTAVO_API HRESULT OvAVDBWriteFolderInfo(HAVDB db, const QString& folder, const QString& text);

// Thumbnails

/// Reads the thumbnail part of the file's row. A row without an update time fills `image` and gives `E_FAIL`.
PICTAVO_API HRESULT OvAVDBReadImage(HAVDB db, const QString& path, _tagIMAGEDATA* image);
/// Does nothing and succeeds.
PICTAVO_API HRESULT OvAVDBReadImageEx(HAVDB db, const QString& path, const void* options, _tagIMAGEDATA* image);
/// Stores the update time, the five numbers unless one of them is 0, and the pixels when there are any.
PICTAVO_API HRESULT OvAVDBWriteImage(HAVDB db, const QString& path, const _tagIMAGEDATA* image);
/// Stores the thumbnail part of the row as given: a record without a valid thumbnail clears the stored one. The
/// picture's size stays where the record gives 0.
PICTAVO_API HRESULT OvAVDBReplaceImage(HAVDB db, const QString& path, const _tagIMAGEDATA* image);
/// Reports each path to `proc`, which runs outside any transaction and may use the database.
PICTAVO_API HRESULT OvAVDBReadImages(HAVDB db, intptr_t value, const QStringList* paths, const IMAGEITEMPROC& proc);
/// Appends one record for each path, all zero for a file without a row.
PICTAVO_API HRESULT OvAVDBReadImageBatch(HAVDB db, const QStringList* paths, ImageDataList* images);

// Metadata, comments, marks and update times

/// Appends the file's records, the last data table first.
PICTAVO_API HRESULT OvAVDBReadData(HAVDB db, const QString& path, MetaDataList* records);
/// Reads one value of the expected type and its size. `E_FAIL` when the file has no such value.
PICTAVO_API HRESULT OvAVDBReadFilePartially(HAVDB db, const QString& path, const QString& table, const QString& column,
                                            MetaType type, int32_t* size, MetaValue* value);
/// Stores the columns that the records name; the file's other columns keep their values.
PICTAVO_API HRESULT OvAVDBWriteData(HAVDB db, const QString& path, const MetaDataList* records);
/// Makes the file's rows in the tables of `records` exactly these records; a record without tags removes the file's
/// row of that table. The other tables stay.
PICTAVO_API HRESULT OvAVDBReplaceData(HAVDB db, const QString& path, const MetaDataList* records);
/// Reads the comment, which is empty when none was written.
PICTAVO_API HRESULT OvAVDBReadComment(HAVDB db, const QString& path, QString* comment);
/// Stores the comment, which may be empty.
PICTAVO_API HRESULT OvAVDBWriteComment(HAVDB db, const QString& path, const QString& comment);
/// Reads the update-time text. `E_FAIL` when the row has none.
PICTAVO_API HRESULT OvAVDBReadUpdateData(HAVDB db, const QString& path, QString* text);
/// Stores the update-time text as given.
PICTAVO_API HRESULT OvAVDBWriteUpdateData(HAVDB db, const QString& path, const QString& text);
/// Stores the check mark; 0 means not marked. Enrols the folder, but gives `E_FAIL` for a file without a row.
PICTAVO_API HRESULT OvAVDBSetCheck(HAVDB db, const QString& path, int32_t mark);
/// Reads the check mark, which is 0 for a file without a row. Enrols the folder.
PICTAVO_API HRESULT OvAVDBGetCheck(HAVDB db, const QString& path, int32_t* mark);

// Refresh. A file that exists but cannot be read is left alone, and what was refreshed before a failure stays so.

/// Brings the rows of the folder's files in line with the disk.
PICTAVO_API HRESULT OvAVDBRefreshFolder(HAVDB db, const QString& folder, RefreshMode mode);
/// The same for the listed files. Ends with `E_FAIL` at the first one that has no row.
PICTAVO_API HRESULT OvAVDBRefreshFiles(HAVDB db, const QStringList* paths, RefreshMode mode);
/// The same for every enrolled folder.
PICTAVO_API HRESULT OvAVDBRefreshAll(HAVDB db, RefreshMode mode);
/// Drops the stored thumbnails of the files that `isStale` names by full path, so that they are made again, once for
/// each `generation`: the database remembers the last generation swept, and the same or an earlier one does nothing
/// (S_FALSE). A row whose file changed while the files were looked at is left as it is.
PICTAVO_API HRESULT OvAVDBDropStaleThumbnails(HAVDB db, int32_t generation,
                                              const std::function<bool(const QString& path)>& isStale);

// The columns that `ovdb.ini` defines

/// Counts the columns of all data tables. `E_FAIL` when there is none.
PICTAVO_API HRESULT OvAVDBGetDataTotalNum(int32_t* count);
/// Describes column `number`, counted from 1 over all tables. An integer column leaves `size` alone.
PICTAVO_API HRESULT OvAVDBGetData(int32_t number, QString* table, QString* column, MetaType* type, int32_t* size);
/// Counts the columns of one table. `E_FAIL` when it has none.
PICTAVO_API HRESULT OvAVDBGetDataNum(const QString& table, int32_t* count);

// Whole data tables. Rows are numbered from 1, oldest first.

/// Counts the table's rows.
PICTAVO_API HRESULT OvAVDBGetReadTableDataCount(HAVDB db, const QString& table, int32_t* count);
/// Appends the tags of one row. `OVDB_E_NOT_FOUND` for an empty table, `OVDB_E_OUT_OF_RANGE` beyond its end.
PICTAVO_API HRESULT OvAVDBGetReadTableData(HAVDB db, int32_t row, const QString& table, MetaTagList* tags);
/// Appends the rows from `first` to `last`, or nothing when one of them does not exist.
PICTAVO_API HRESULT OvAVDBGetReadTableDataEx(HAVDB db, int32_t first, int32_t last, const QString& table,
                                             MetaIdxDataList* rows);
/// Replaces a text in one column of every row, and merges rows that become equal in all columns.
PICTAVO_API HRESULT OvAVDBUpdateTableData(HAVDB db, const QString& table, const QString& column, const QString& search,
                                          const QString& replacement);

// Queries read `SELECT … FROM tables WHERE condition`. A condition is made of known columns, integers, 'texts' with
// doubled quotes, the six comparisons, `Is [Not] Null`, `InStr(1,column,'text',0)`, AND, OR, NOT and parentheses.
// Texts compare exactly. Anything else gives `E_INVALIDARG`.

/// Deletes the rows that a query on one data table selects; their files lose that record.
PICTAVO_API HRESULT OvAVDBDeleteInfo(HAVDB db, const QString& query);
/// Appends the paths of the files whose rows match. `OVDB_E_NOT_FOUND` when the list is empty afterwards.
PICTAVO_API HRESULT OvAVDBQuery(HAVDB db, const QString& query, QStringList* paths);
