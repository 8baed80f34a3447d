#include "data_rows.h"

namespace arcalog {

namespace {

enum class Writing { Merge, Replace };

/// Points the file at a data row that holds the record's values, and lets its old row go if nothing else uses it.
HRESULT WriteRecord(Database& db, int64_t fieldId, std::vector<int64_t>& links, const _tagMETADATA& record,
                    Writing writing)
{
    const int table = db.definitions().tableIndex(record.szTableName);
    if (table < 0)
        return E_FAIL;
    const TableDefinition& definition = db.definitions().tables[table];
    const int64_t old = links[table];
    if (record.TagList.empty()) {
        if (writing == Writing::Replace && old > 0) {
            db.setLink(fieldId, table, std::nullopt);
            db.releaseDataRow(table, old);
            links[table] = 0;
        }
        return S_OK;
    }

    std::vector<Value> values(definition.columns.size());
    if (writing == Writing::Merge && old > 0) {
        if (auto stored = db.readDataRow(table, old))
            values = std::move(*stored);
    }
    const UnknownColumns unknown = writing == Writing::Merge ? UnknownColumns::Ignore : UnknownColumns::Fail;
    if (const HRESULT result = OverlayTags(definition, record.TagList, unknown, &values); FAILED(result))
        return result;
    const int64_t dataId = db.findOrAddDataRow(table, values);
    if (dataId != old) {
        db.setLink(fieldId, table, dataId);
        if (old > 0)
            db.releaseDataRow(table, old);
        links[table] = dataId;
    }
    return S_OK;
}

HRESULT WriteRecords(HAVDB db, const QString& path, const MetaDataList* records, Writing writing)
{
    const auto file = SplitFilePath(path);
    if (!db || !file || !records)
        return E_INVALIDARG;
    return Guard("Failed to ovSetMetaData", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        std::vector<int64_t> links = db->links(*fieldId);
        for (const _tagMETADATA& record : *records) {
            if (const HRESULT result = WriteRecord(*db, *fieldId, links, record, writing); FAILED(result))
                return result;
        }
        transaction.commit();
        return S_OK;
    });
}

} // namespace

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBReadData(HAVDB db, const QString& path, MetaDataList* records)
{
    const auto file = SplitFilePath(path);
    if (!db || !file || !records)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBReadData", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        const std::vector<int64_t> links = db->links(*fieldId);
        MetaDataList read;
        for (int table = int(links.size()) - 1; table >= 0; --table) {
            if (links[table] <= 0)
                continue;
            auto record = db->readRecord(table, links[table]);
            if (!record)
                return E_FAIL;
            read.push_back(std::move(*record));
        }
        records->insert(records->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        return S_OK;
    });
}

HRESULT OvAVDBReadFilePartially(HAVDB db, const QString& path, const QString& table, const QString& column,
                                MetaType type, int32_t* size, MetaValue* value)
{
    const auto file = SplitFilePath(path);
    if (!db || !file || table.isEmpty() || column.isEmpty() || int(type) < 0 || !size || !value)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBReadFilePartially", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        const int index = db->definitions().tableIndex(table);
        if (index < 0)
            return E_FAIL;
        const int64_t link = db->links(*fieldId)[index];
        const auto record = link > 0 ? db->readRecord(index, link) : std::nullopt;
        if (!record)
            return E_FAIL;
        for (const _tagMETATAG& tag : record->TagList) {
            if (tag.szName == column && tag.nType() == type) {
                *size = tag.nSize();
                *value = tag.pData;
                return S_OK;
            }
        }
        return E_FAIL;
    });
}

HRESULT OvAVDBWriteData(HAVDB db, const QString& path, const MetaDataList* records)
{
    return WriteRecords(db, path, records, Writing::Merge);
}

HRESULT OvAVDBReplaceData(HAVDB db, const QString& path, const MetaDataList* records)
{
    return WriteRecords(db, path, records, Writing::Replace);
}
