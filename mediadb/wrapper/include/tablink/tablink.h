#pragma once

// The user's media database, `media.db` in the data folder, as programs and plug-ins use it.
//
// Any thread may call. Each function is one transaction, so a failure changes nothing. A function that is called
// outside an `OvDBWInitDatabase` bracket opens the database for that call. Paths are full paths and compare exactly.
// `OVDB_E_NOT_FOUND` always means "nothing is stored"; every other failure is a real one, after which a caller must
// not write back what it believes to be empty.

#include <arcalog/names.h>
#include <arcalog/records.h>

#include <QString>

#include <functional>
#include <optional>

/// `OvDBWExitDatabase`: ends the caller's own use.
inline constexpr int32_t kEndOneUse = 0;
/// `OvDBWExitDatabase`: ends every use of the process, at the program's exit.
inline constexpr int32_t kEndAllUses = -1;

/// Begins one use of the database, which the first use creates or opens. Gives exactly 0, or a failure.
PICTAVO_API HRESULT OvDBWInitDatabase();
/// Ends one use or all of them, and closes the database after the last. A surplus call does no harm.
PICTAVO_API HRESULT OvDBWExitDatabase(int32_t uses);
/// Examines the database that the first use opened, as its first use would, if that is still to come (the first
/// opening in a process reads every page to find damage): a caller with a thread to spare calls it right after
/// `OvDBWInitDatabase`, so that the first read does not wait for it.
PICTAVO_API HRESULT OvDBWExamineDatabase();
/// Where this process set aside a database that it found damaged, and so began a new one, if it did.
PICTAVO_API std::optional<QString> OvDBWDamagedDatabasePath();
/// Gives back the memory of the pages that the open database keeps cached; they are read again when needed. Opens
/// nothing.
PICTAVO_API HRESULT OvDBWReleaseMemory();

// Metadata

/// Gives the file a row, with the records if there are any. `OVDB_E_ALREADY_EXISTS`, and no change, when it has one.
PICTAVO_API HRESULT OvDBWEnrollFile(const QString& path, const MetaDataList* records);
/// Makes the enrolled file's rows in the given tables exactly these records; a record without tags removes the row.
/// Other tables stay, and a null list changes nothing.
PICTAVO_API HRESULT OvDBWUpdateFile(const QString& path, const MetaDataList* records);
/// Appends all records of the file. `OVDB_E_NOT_FOUND` when it has none.
PICTAVO_API HRESULT OvDBWReadFile(const QString& path, MetaDataList* records);
/// Fills the value of `tag`, whose name says which column of `table` to read.
PICTAVO_API HRESULT OvDBWReadFilePartially(const QString& path, const QString& table, _tagMETATAG* tag);
/// Stores one column of an enrolled file; the other columns stay.
PICTAVO_API HRESULT OvDBWUpdateFilePartially(const QString& path, const QString& table, const _tagMETATAG* tag);

// Following what happened on disk

/// Removes everything that is stored for the file.
PICTAVO_API HRESULT OvDBWDeleteFile(const QString& path);
/// Removes everything that is stored for the folder and its own files; subfolders stay.
PICTAVO_API HRESULT OvDBWDeleteFolder(const QString& folder);
/// Moves the file's rows, in place of any that `newPath` has. Gives 0 and changes nothing for a folder, "." or "..",
/// or a file that is not enrolled.
PICTAVO_API HRESULT OvDBWMoveFile(const QString& oldPath, const QString& newPath);
/// Gives `destination` everything that is stored for `source`, in place of what it had.
PICTAVO_API HRESULT OvDBWCopyFile(const QString& source, const QString& destination);
/// `OvDBWCopyFile` for each pair of `sources` and `destinations` in turn, at the cost of far fewer writes. Gives the
/// first pair's failure, if any; the other pairs are copied all the same.
PICTAVO_API HRESULT OvDBWCopyFileBatch(const QStringList& sources, const QStringList& destinations);

// Comments, marks and update times

/// Reads the whole comment. `OVDB_E_NOT_FOUND`, with an empty text, when there is none.
PICTAVO_API HRESULT OvDBWReadComment(const QString& path, QString* comment);
/// Stores the comment of an enrolled file.
PICTAVO_API HRESULT OvDBWUpdateComment(const QString& path, const QString& comment);
/// Reads the stored update time.
PICTAVO_API HRESULT OvDBWReadUpdateData(const QString& path, SYSTEMTIME* time);
/// Stores the update time of an enrolled file.
PICTAVO_API HRESULT OvDBWWriteUpdateData(const QString& path, const SYSTEMTIME& time);
/// Stores the check mark of an enrolled file; 0 clears it.
PICTAVO_API HRESULT OvDBWSetCheck(const QString& path, int32_t mark);

// Thumbnails. One that is larger than 160 × 160 is not stored, and the old one is cleared.

/// Reads the thumbnail part of the file's row.
PICTAVO_API HRESULT OvDBWReadImage(const QString& path, _tagIMAGEDATA* image);
/// Gives the file a row with this thumbnail. `OVDB_E_ALREADY_EXISTS`, and no change, when it has one.
PICTAVO_API HRESULT OvDBWEnrollImage(const QString& path, const _tagIMAGEDATA* image);
/// Replaces the thumbnail of an enrolled file.
PICTAVO_API HRESULT OvDBWUpdateImage(const QString& path, const _tagIMAGEDATA* image);
/// Stores the thumbnail as `OvDBWEnrollImage` and, where the file has its row already, `OvDBWUpdateImage` would, but
/// while a use keeps the database open it only hands it to the database's writer, which stores it soon with others in
/// one transaction; `OvDBWReadImage` finds it meanwhile, and any other call sees it stored. `stored`, which may be
/// empty, gets the result of the store: on the writer's thread, or before the return when this call stores it itself.
PICTAVO_API void OvDBWQueueImage(const QString& path, const _tagIMAGEDATA& image,
                                 const std::function<void(HRESULT)>& stored);
/// `OvAVDBDropStaleThumbnails` on the user's database.
PICTAVO_API HRESULT OvDBWDropStaleThumbnails(int32_t generation,
                                             const std::function<bool(const QString& path)>& isStale);
/// Appends one record for each path, all zero for a file without a row.
PICTAVO_API HRESULT OvDBWReadImageBatch(const QStringList* paths, ImageDataList* images);

// Whole tables and queries; <arcalog/database.h> describes the query language.

/// Counts the rows of a data table.
PICTAVO_API HRESULT OvDBWGetReadTableDataCount(const QString& table, int32_t* count);
/// Appends the table's rows from `first` to `last`, counted from 1, or nothing when one of them does not exist.
PICTAVO_API HRESULT OvDBWGetReadTableDataEx(int32_t first, int32_t last, const QString& table, MetaIdxDataList* rows);
/// Deletes the rows that a query on one data table selects; their files lose that record.
PICTAVO_API HRESULT OvDBWDeleteInfo(const QString& query);
/// Appends the paths of the files whose rows match. `OVDB_E_NOT_FOUND` when the list is empty afterwards.
PICTAVO_API HRESULT OvDBWQuery(const QString& query, QStringList* paths);

/// `FreeMetaDataList`.
PICTAVO_API HRESULT OvDBWFreeMETADATAList(MetaDataList* records);
/// `FreeMetaIdxDataList`.
PICTAVO_API HRESULT OvDBWFreeMETAIDXDATAList(MetaIdxDataList* rows);
