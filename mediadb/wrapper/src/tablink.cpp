#include <tablink/tablink.h>

#include <arcalog/facade.h>
#include <arcalog/update_time.h>
#include <platform/folders.h>

#include <atomic>

namespace {

/// The uses that `OvDBWInitDatabase` began in this process. Changed under the facade's lock, except that a use
/// begins or ends without it while others go on and the database stays open: every thumbnail is such a use, and the
/// lock would end the read transaction that the other threads' reads share.
std::atomic<int> g_uses = 0;

/// Counts one more use while another one holds the open database; false where the lock is needed.
bool JoinedUse()
{
    if (!OvDBSVIsOpen())
        return false;
    for (int uses = g_uses.load(); uses > 0;) {
        if (g_uses.compare_exchange_weak(uses, uses + 1))
            return true;
    }
    return false;
}

/// Ends one use while others go on; false where the lock is needed, for the last one.
bool LeftUse()
{
    for (int uses = g_uses.load(); uses > 1;) {
        if (g_uses.compare_exchange_weak(uses, uses - 1))
            return true;
    }
    return false;
}

QString DatabasePath()
{
    return platform::DataFolder() + QStringLiteral("/media.db");
}

/// Runs `work` on the open database, under the lock that serialises the process's calls. Outside a use, the database
/// is opened for this one call.
template <class Work>
HRESULT WithDatabase(Work work)
{
    arcalog::FacadeLock lock;
    bool openedHere = false;
    if (!lock.handle()) {
        if (FAILED(OvDBSVInitDatabase(DatabasePath())))
            return E_FAIL;
        openedHere = true;
    }
    const HRESULT result = work(lock.handle());
    if (openedHere && g_uses == 0)
        OvDBSVExitDatabase();
    return result;
}

/// A thumbnail that the database would not keep is left out; the rest of the record stays.
_tagIMAGEDATA Storable(const _tagIMAGEDATA& image)
{
    _tagIMAGEDATA storable = image;
    if (image.nThumbnailWidth > _tagIMAGEDATA::kMaxSide || image.nThumbnailHeight > _tagIMAGEDATA::kMaxSide ||
        !image.hasThumbnail()) {
        storable.pThumbnail.clear();
        storable.nThumbnailWidth = 0;
        storable.nThumbnailHeight = 0;
    }
    return storable;
}

QString NameOf(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(u'/') + 1);
}

} // namespace

HRESULT OvDBWInitDatabase()
{
    if (JoinedUse())
        return S_OK;
    arcalog::FacadeLock lock;
    if (!lock.handle() && FAILED(OvDBSVInitDatabase(DatabasePath())))
        return E_FAIL;
    ++g_uses;
    return S_OK;
}

HRESULT OvDBWExitDatabase(int32_t uses)
{
    if (uses != kEndAllUses && LeftUse())
        return S_OK;
    arcalog::FacadeLock lock;
    if (g_uses == 0)
        return S_OK;
    // A use that another thread began meanwhile without the lock keeps the database open.
    const int left = uses == kEndAllUses ? (g_uses = 0) : --g_uses;
    if (left == 0)
        OvDBSVExitDatabase();
    return S_OK;
}

HRESULT OvDBWExamineDatabase()
{
    return OvDBSVExamineDatabase();
}

std::optional<QString> OvDBWDamagedDatabasePath()
{
    return OvDBSVDamagedDatabasePath();
}

HRESULT OvDBWReleaseMemory()
{
    return OvDBSVReleaseMemory();
}

HRESULT OvDBWEnrollFile(const QString& path, const MetaDataList* records)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBRegisterFile(db, path, records, nullptr); });
}

HRESULT OvDBWUpdateFile(const QString& path, const MetaDataList* records)
{
    if (!records)
        return S_OK;
    return WithDatabase([&](HAVDB db) { return OvAVDBReplaceData(db, path, records); });
}

HRESULT OvDBWReadFile(const QString& path, MetaDataList* records)
{
    if (!records)
        return E_INVALIDARG;
    const size_t before = records->size();
    const HRESULT result = WithDatabase([&](HAVDB db) { return OvAVDBReadData(db, path, records); });
    return SUCCEEDED(result) && records->size() == before ? OVDB_E_NOT_FOUND : result;
}

HRESULT OvDBWReadFilePartially(const QString& path, const QString& table, _tagMETATAG* tag)
{
    if (!tag || tag->szName.isEmpty())
        return E_INVALIDARG;
    MetaDataList records;
    if (const HRESULT result = OvDBWReadFile(path, &records); FAILED(result))
        return result;
    const _tagMETADATA* record = FindMetaData(records, table);
    const _tagMETATAG* found = record ? FindMetaTag(record->TagList, tag->szName) : nullptr;
    if (!found)
        return OVDB_E_NOT_FOUND;
    tag->pData = found->pData;
    return S_OK;
}

HRESULT OvDBWUpdateFilePartially(const QString& path, const QString& table, const _tagMETATAG* tag)
{
    if (!tag || tag->nType() == MetaType::None)
        return E_INVALIDARG;
    const MetaDataList records = {{table, {*tag}}};
    return WithDatabase([&](HAVDB db) { return OvAVDBWriteData(db, path, &records); });
}

HRESULT OvDBWDeleteFile(const QString& path)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBDeleteFile(db, path); });
}

HRESULT OvDBWDeleteFolder(const QString& folder)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBDeleteFolder(db, folder); });
}

HRESULT OvDBWMoveFile(const QString& oldPath, const QString& newPath)
{
    const QString name = NameOf(oldPath);
    if (name == QStringLiteral(".") || name == QStringLiteral("..") || oldPath == newPath)
        return S_OK;
    const HRESULT result = WithDatabase([&](HAVDB db) { return OvAVDBMoveFileReplacing(db, oldPath, newPath); });
    // A folder, or a file that was never enrolled, has nothing to follow it.
    return result == OVDB_E_NOT_FOUND ? S_OK : result;
}

HRESULT OvDBWCopyFile(const QString& source, const QString& destination)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBCopyFile(db, source, destination); });
}

HRESULT OvDBWCopyFileBatch(const QStringList& sources, const QStringList& destinations)
{
    if (sources.size() != destinations.size())
        return E_INVALIDARG;
    return WithDatabase([&](HAVDB db) {
        QList<HRESULT> results;
        // Should the batch as a whole fail, each pair gets its own chance, as it would one by one.
        if (FAILED(OvAVDBCopyFileBatch(db, sources, destinations, &results))) {
            results.clear();
            for (qsizetype i = 0; i < sources.size(); ++i)
                results.append(OvAVDBCopyFile(db, sources[i], destinations[i]));
        }
        for (const HRESULT result : results) {
            if (FAILED(result))
                return result;
        }
        return S_OK;
    });
}

HRESULT OvDBWReadComment(const QString& path, QString* comment)
{
    if (!comment)
        return E_INVALIDARG;
    comment->clear();
    const HRESULT result = WithDatabase([&](HAVDB db) { return OvAVDBReadComment(db, path, comment); });
    return SUCCEEDED(result) && comment->isEmpty() ? OVDB_E_NOT_FOUND : result;
}

HRESULT OvDBWUpdateComment(const QString& path, const QString& comment)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBWriteComment(db, path, comment); });
}

HRESULT OvDBWReadUpdateData(const QString& path, SYSTEMTIME* time)
{
    if (!time)
        return E_INVALIDARG;
    QString text;
    const HRESULT result = WithDatabase([&](HAVDB db) { return OvAVDBReadUpdateData(db, path, &text); });
    if (result == E_FAIL)
        return OVDB_E_NOT_FOUND;
    if (SUCCEEDED(result))
        STRtoSYSTEMTIME(time, text);
    return result;
}

HRESULT OvDBWWriteUpdateData(const QString& path, const SYSTEMTIME& time)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBWriteUpdateData(db, path, SYSTEMTIMEtoSTR(time)); });
}

HRESULT OvDBWSetCheck(const QString& path, int32_t mark)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBSetCheck(db, path, mark); });
}

HRESULT OvDBWReadImage(const QString& path, _tagIMAGEDATA* image)
{
    // A thumbnail on its way to the database is found without the lock.
    if (OvDBSVFindQueuedImage(path, image))
        return S_OK;
    arcalog::FacadeLock lock(arcalog::FacadeLock::ForRead{});
    if (!lock.handle())
        return WithDatabase([&](HAVDB db) { return OvAVDBReadImage(db, path, image); });
    return lock.read([&](HAVDB db) { return OvAVDBReadImage(db, path, image); });
}

HRESULT OvDBWEnrollImage(const QString& path, const _tagIMAGEDATA* image)
{
    if (!image)
        return E_INVALIDARG;
    const _tagIMAGEDATA storable = Storable(*image);
    return WithDatabase([&](HAVDB db) { return OvAVDBRegisterFile(db, path, nullptr, &storable); });
}

HRESULT OvDBWUpdateImage(const QString& path, const _tagIMAGEDATA* image)
{
    if (!image)
        return E_INVALIDARG;
    const _tagIMAGEDATA storable = Storable(*image);
    return WithDatabase([&](HAVDB db) { return OvAVDBReplaceImage(db, path, &storable); });
}

void OvDBWQueueImage(const QString& path, const _tagIMAGEDATA& image, const std::function<void(HRESULT)>& stored)
{
    const _tagIMAGEDATA storable = Storable(image);
    if (SUCCEEDED(OvDBSVQueueImage(path, storable, stored)))
        return;
    HRESULT result = OvDBWEnrollImage(path, &storable);
    if (FAILED(result) && result != E_DISK_FULL)
        result = OvDBWUpdateImage(path, &storable);
    if (stored)
        stored(result);
}

HRESULT OvDBWDropStaleThumbnails(int32_t generation, const std::function<bool(const QString& path)>& isStale)
{
    // A database that has had the sweep answers at once; only one that is not open is opened for the call.
    if (const HRESULT result = OvDBSVDropStaleThumbnails(generation, isStale); result != E_INVALIDARG || !isStale)
        return result;
    return WithDatabase([&](HAVDB) { return OvDBSVDropStaleThumbnails(generation, isStale); });
}

HRESULT OvDBWReadImageBatch(const QStringList* paths, ImageDataList* images)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBReadImageBatch(db, paths, images); });
}

HRESULT OvDBWGetReadTableDataCount(const QString& table, int32_t* count)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBGetReadTableDataCount(db, table, count); });
}

HRESULT OvDBWGetReadTableDataEx(int32_t first, int32_t last, const QString& table, MetaIdxDataList* rows)
{
    if (first < 1)
        return E_INVALIDARG;
    return WithDatabase([&](HAVDB db) { return OvAVDBGetReadTableDataEx(db, first, last, table, rows); });
}

HRESULT OvDBWDeleteInfo(const QString& query)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBDeleteInfo(db, query); });
}

HRESULT OvDBWQuery(const QString& query, QStringList* paths)
{
    return WithDatabase([&](HAVDB db) { return OvAVDBQuery(db, query, paths); });
}

HRESULT OvDBWFreeMETADATAList(MetaDataList* records)
{
    return FreeMetaDataList(records);
}

HRESULT OvDBWFreeMETAIDXDATAList(MetaIdxDataList* rows)
{
    return FreeMetaIdxDataList(rows);
}
