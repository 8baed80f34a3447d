#pragma once

#include <optional>

// The operations of <arcalog/database.h> on the one database that a process keeps open. Any thread may call: one
// re-entrant lock serialises them. While no database is open, a function that needs it gives `E_INVALIDARG`.

#include <arcalog/database.h>

#include <functional>
#include <mutex>

namespace arcalog {

/// Holds the facade's lock for as long as it lives, and gives access to the facade's database. Never keep one while a
/// picture is decoded.
class PICTAVO_API FacadeLock
{
public:
    /// First waits until the thumbnails queued so far (`OvDBSVQueueImage`) are stored, unless the calling thread holds
    /// the lock already.
    FacadeLock();
    /// The lock for a call that only reads one row with `read`; it does not wait for the queue, which the caller looks
    /// in first (`OvDBSVFindQueuedImage`).
    struct ForRead
    {
    };
    explicit FacadeLock(ForRead);
    ~FacadeLock();
    Q_DISABLE_COPY_MOVE(FacadeLock)

    /// The open database, or null.
    HAVDB handle() const;

    /// Runs `work`, one statement that only reads, on the open database (`E_INVALIDARG` while none is open). While
    /// other threads wait to read, its read transaction stays open for the next of them, for a millisecond at most:
    /// that spares each read taking and giving back its read lock. Any other use of the lock ends it first, so that a
    /// read still sees everything that the process wrote before it.
    /// The run also stays open while another thread is on its way to a read (`ReadsAhead`).
    HRESULT read(const std::function<HRESULT(HAVDB)>& work);

private:
    std::lock_guard<std::recursive_mutex> m_guard;
};

/// Says, for as long as it lives, that the calling thread is on its way to a `FacadeLock::read`, as the look-up of a
/// thumbnail is: the reads of other threads meanwhile leave their read transaction open for it. End it once the read
/// is done; the last one to end closes the transaction that was left open.
class PICTAVO_API ReadsAhead
{
public:
    ReadsAhead();
    ~ReadsAhead();
    Q_DISABLE_COPY_MOVE(ReadsAhead)
};

} // namespace arcalog

/// Opens the database, and first creates it when the file is missing. Does nothing while one is open. A file that
/// SQLite finds damaged, the first time that this process opens it, is set aside and a new database starts. That
/// first examination reads every page: it is left to the first use of the database, which waits for it.
PICTAVO_API HRESULT OvDBSVInitDatabase(const QString& path);
/// Runs the examination that the opening left to come, if there is one, so that the first use does not wait for it:
/// for a caller that has a thread to spare right after the opening.
PICTAVO_API HRESULT OvDBSVExamineDatabase();
/// Where this process set a damaged database aside, if it did.
PICTAVO_API std::optional<QString> OvDBSVDamagedDatabasePath();
/// Closes the database, if one is open.
PICTAVO_API HRESULT OvDBSVExitDatabase();
/// Gives back the memory of the pages that the open database keeps cached, for a caller that has finished a run of
/// reads and writes; the pages are read from the file again when they are next needed. Nothing while none is open.
PICTAVO_API HRESULT OvDBSVReleaseMemory();

/// Whether a database is open, as a look without the lock sees it: it may close right after.
PICTAVO_API bool OvDBSVIsOpen();
/// Hands a file's thumbnail to the open database's writer, which stores it soon, with others in one transaction on a
/// connection of its own, as `OvAVDBRegisterFile` would, or as `OvAVDBReplaceImage` where the file has its row
/// already. `stored`, which may be empty, then gets the result on the writer's thread. `E_INVALIDARG`, with nothing
/// queued, while no database is open, or where the record has no thumbnail, no picture size or no folder: the caller
/// stores it itself. The close of the database stores what is queued first; a killed process loses at most the last
/// batches, whole.
PICTAVO_API HRESULT OvDBSVQueueImage(const QString& path, const _tagIMAGEDATA& image,
                                     std::function<void(HRESULT)> stored);
/// The thumbnail part of the file's row as it will be once the last thumbnail queued for it is stored; false when none
/// is queued.
PICTAVO_API bool OvDBSVFindQueuedImage(const QString& path, _tagIMAGEDATA* image);
/// `OvAVDBDropStaleThumbnails` on the open database. Once the database has had the sweep of `generation`, a call for
/// that one or an earlier one answers S_FALSE at once, without the lock, until another database opens.
PICTAVO_API HRESULT OvDBSVDropStaleThumbnails(int32_t generation,
                                              const std::function<bool(const QString& path)>& isStale);

/// `OvAVDBGetDataTotalNum`; needs no database.
PICTAVO_API HRESULT OvDBSVGetDataTableNum(int32_t* count);
/// `OvAVDBGetData`; needs no database.
PICTAVO_API HRESULT OvDBSVGetDataTable(int32_t number, QString* table, QString* column, MetaType* type, int32_t* size);

/// `OvAVDBRegisterFolder`.
PICTAVO_API HRESULT OvDBSVEnrollFolder(const QString& folder);
/// `OvAVDBRegisterFile` without a thumbnail.
PICTAVO_API HRESULT OvDBSVEnrollFile(const QString& path, const MetaDataList* records);
/// `OvAVDBRegisterFile` without metadata.
PICTAVO_API HRESULT OvDBSVEnrollImage(const QString& path, const _tagIMAGEDATA* image);
/// `OvAVDBDeleteFolder`.
PICTAVO_API HRESULT OvDBSVDeleteFolder(const QString& folder);
/// `OvAVDBDeleteFile`.
PICTAVO_API HRESULT OvDBSVDeleteFile(const QString& path);
/// `OvAVDBMoveFile`.
PICTAVO_API HRESULT OvDBSVMoveFile(const QString& oldPath, const QString& newPath);
/// `OvAVDBCopyFile`.
PICTAVO_API HRESULT OvDBSVCopyFile(const QString& source, const QString& destination);
/// `OvAVDBWriteFolderInfo`.
PICTAVO_API HRESULT OvDBSVSetFolderInfo(const QString& folder, const QString& text);
/// `OvAVDBReadFolderInfo`.
PICTAVO_API HRESULT OvDBSVGetFolderInfo(const QString& folder, QString* text);

/// `OvAVDBReadImage`.
PICTAVO_API HRESULT OvDBSVReadImage(const QString& path, _tagIMAGEDATA* image);
/// `OvAVDBReadImageEx`.
PICTAVO_API HRESULT OvDBSVReadImage2(const QString& path, const void* options, _tagIMAGEDATA* image);
/// `OvAVDBWriteImage`.
PICTAVO_API HRESULT OvDBSVUpdateImage(const QString& path, const _tagIMAGEDATA* image);
/// `OvAVDBReadImages`. The lock is not held while `proc` runs.
PICTAVO_API HRESULT OvDBSVReadImages(intptr_t value, const QStringList* paths, const IMAGEITEMPROC& proc);
/// `OvAVDBReadImageBatch`.
PICTAVO_API HRESULT OvDBSVReadImageBatch(const QStringList* paths, ImageDataList* images);

/// `OvAVDBWriteData`.
PICTAVO_API HRESULT OvDBSVUpdateFile(const QString& path, const MetaDataList* records);
/// `OvAVDBReadData`.
PICTAVO_API HRESULT OvDBSVReadFile(const QString& path, MetaDataList* records);
/// `OvAVDBReadFilePartially`.
PICTAVO_API HRESULT OvDBSVReadFilePartially(const QString& path, const QString& table, const QString& column,
                                            MetaType type, int32_t* size, MetaValue* value);
/// `OvAVDBReadComment`.
PICTAVO_API HRESULT OvDBSVReadComment(const QString& path, QString* comment);
/// `OvAVDBWriteComment`.
PICTAVO_API HRESULT OvDBSVUpdateComment(const QString& path, const QString& comment);
/// `OvAVDBWriteUpdateData`.
PICTAVO_API HRESULT OvDBSVWriteUpdateData(const QString& path, const QString& text);
/// `OvAVDBReadUpdateData`.
PICTAVO_API HRESULT OvDBSVReadUpdateData(const QString& path, QString* text);
/// `OvAVDBSetCheck`.
PICTAVO_API HRESULT OvDBSVSetCheck(const QString& path, int32_t mark);
/// `OvAVDBGetCheck`.
PICTAVO_API HRESULT OvDBSVGetCheck(const QString& path, int32_t* mark);

/// `OvAVDBRefreshFolder`.
PICTAVO_API HRESULT OvDBSVRefreshFolder(const QString& folder, RefreshMode mode);
/// `OvAVDBRefreshFiles`.
PICTAVO_API HRESULT OvDBSVRefreshFiles(const QStringList* paths, RefreshMode mode);
/// `OvAVDBRefreshAll`.
PICTAVO_API HRESULT OvDBSVRefreshAll(RefreshMode mode);

/// `OvAVDBQuery`. A call that cannot be forwarded is logged.
PICTAVO_API HRESULT OvDBSVQuery(const QString& query, QStringList* paths);
/// `OvAVDBGetReadTableDataCount`.
PICTAVO_API HRESULT OvDBSVGetReadTableDataCount(const QString& table, int32_t* count);
/// `OvAVDBGetReadTableData`.
PICTAVO_API HRESULT OvDBSVGetReadTableData(int32_t row, const QString& table, MetaTagList* tags);
/// `OvAVDBGetReadTableDataEx`, but a `first` below 1 gives `E_INVALIDARG`.
PICTAVO_API HRESULT OvDBSVGetReadTableDataEx(int32_t first, int32_t last, const QString& table, MetaIdxDataList* rows);
/// `OvAVDBDeleteInfo`.
PICTAVO_API HRESULT OvDBSVDeleteInfo(const QString& query);
/// `OvAVDBUpdateTableData`.
PICTAVO_API HRESULT OvDBSVUpdateTableData(const QString& table, const QString& column, const QString& search,
                                          const QString& replacement);
