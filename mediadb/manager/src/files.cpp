#include "data_rows.h"

#include <arcalog/update_time.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace arcalog {

HRESULT OverlayTags(const TableDefinition& table, const MetaTagList& tags, UnknownColumns unknown,
                    std::vector<Value>* values)
{
    for (const _tagMETATAG& tag : tags) {
        const auto value = ToValue(tag);
        if (tag.szName.isEmpty() || !value)
            return E_FAIL;
        const int column = table.columnIndex(tag.szName);
        if (column < 0) {
            if (unknown == UnknownColumns::Fail)
                return E_FAIL;
            continue;
        }
        (*values)[column] = *value;
    }
    return S_OK;
}

HRESULT InsertFile(Database& db, const FilePath& file, const MetaDataList* records, const _tagIMAGEDATA* image)
{
    if (const auto pathId = db.findFolder(file.folder); pathId && db.findFile(*pathId, file.name))
        return OVDB_E_ALREADY_EXISTS;
    const int64_t pathId = db.findOrAddFolder(file.folder);

    const Definitions& definitions = db.definitions();
    std::vector<Value> links(definitions.tables.size());
    for (const _tagMETADATA& record : records ? *records : MetaDataList()) {
        const int table = definitions.tableIndex(record.szTableName);
        if (table < 0)
            return E_FAIL;
        if (record.TagList.empty())
            return E_INVALIDARG;
        // The first record of a table counts, as it would for a lookup by name.
        if (!std::holds_alternative<std::monostate>(links[table]))
            continue;
        std::vector<Value> values(definitions.tables[table].columns.size());
        if (const HRESULT result =
                OverlayTags(definitions.tables[table], record.TagList, UnknownColumns::Fail, &values);
            FAILED(result))
            return result;
        links[table] = db.findOrAddDataRow(table, values);
    }

    std::string columns = R"("PathID", "Filename", "Width", "Height", "Bitcount", "ThumbnailWidth",
                             "ThumbnailHeight", "Thumbnail", "UpdateTM")";
    std::string parameters = "?, ?, ?, ?, ?, ?, ?, ?, ?";
    for (size_t n = 0; n < links.size(); ++n) {
        columns += ", " + Quote(LinkColumn(int(n)));
        parameters += ", ?";
    }
    auto insert = db.sql().query("INSERT INTO \"MainTable\" (" + columns + ") VALUES (" + parameters + ")",
                                 Value(pathId), Value(file.name));
    if (image) {
        insert.bind(Value(int64_t(image->nWidth)))
            .bind(Value(int64_t(image->nHeight)))
            .bind(Value(int64_t(image->nBitcount)))
            .bind(Value(int64_t(image->nThumbnailWidth)))
            .bind(Value(int64_t(image->nThumbnailHeight)))
            .bind(image->hasThumbnail() ? Value(image->pThumbnail) : Value())
            .bind(Value(SYSTEMTIMEtoSTR(image->stUpdateTM)));
    } else {
        for (int i = 0; i < 7; ++i)
            insert.bind(Value());
    }
    for (const Value& link : links)
        insert.bind(link);
    insert.step();
    return S_OK;
}

namespace {

/// Enrols every file below `folder` within the caller's transaction. Links to folders are not followed.
HRESULT InsertTree(Database& db, const QString& folder)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    HRESULT result = S_OK;
    for (const QFileInfo& entry : entries) {
        // A name that is not UTF-8 cannot be told apart from others once decoded.
        if (entry.fileName().contains(QChar::ReplacementCharacter))
            continue;
        const QString path = (folder.endsWith(u'/') ? folder : folder + u'/') + entry.fileName();
        if (entry.isSymLink() && entry.isDir())
            continue;
        if (entry.isDir())
            result = InsertTree(db, path);
        else if (entry.isFile())
            result = InsertFile(db, *SplitFilePath(path), nullptr, nullptr);
        else
            continue;
        if (FAILED(result) && result != OVDB_E_ALREADY_EXISTS)
            return result;
    }
    return result;
}

} // namespace

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBRegisterFile(HAVDB db, const QString& path, const MetaDataList* records, const _tagIMAGEDATA* image)
{
    const auto file = SplitFilePath(path);
    if (!db || !file)
        return E_INVALIDARG;
    return Guard("Failed to ovSetMainTable", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const HRESULT result = InsertFile(*db, *file, records, image);
        if (SUCCEEDED(result))
            transaction.commit();
        return result;
    });
}

HRESULT OvAVDBRegisterFolder(HAVDB db, const QString& folder)
{
    if (!db || folder.isEmpty())
        return E_INVALIDARG;
    QString root = folder;
    while (root.size() > 1 && root.endsWith(u'/'))
        root.chop(1);
    if (!QFileInfo(root).isDir())
        return E_FAIL;
    return Guard("Failed to ovSetMainTable", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const HRESULT result = InsertTree(*db, root);
        if (SUCCEEDED(result) || result == OVDB_E_ALREADY_EXISTS)
            transaction.commit();
        return result;
    });
}

HRESULT OvAVDBDeleteFile(HAVDB db, const QString& path)
{
    const auto file = SplitFilePath(path);
    if (!db || !file)
        return E_INVALIDARG;
    return Guard("Failed To ovDelMain", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto fieldId = db->findFile(*file);
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        db->deleteFileRow(*fieldId);
        transaction.commit();
        return S_OK;
    });
}

HRESULT OvAVDBDeleteFolder(HAVDB db, const QString& folder)
{
    if (!db || folder.isEmpty())
        return E_INVALIDARG;
    const auto text = FolderText(folder);
    if (!text)
        return E_FAIL;
    return Guard("Failed To OvAVDBDeleteFolder", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto pathId = db->findFolder(*text);
        if (!pathId)
            return OVDB_E_NOT_FOUND;
        std::vector<int64_t> files;
        {
            auto rows = db->sql().query(R"(SELECT "FieldID" FROM "MainTable" WHERE "PathID" = ?)", Value(*pathId));
            while (rows.step())
                files.push_back(rows.integer(0));
        }
        for (const int64_t fieldId : files)
            db->deleteFileRow(fieldId);
        db->releaseFolder(*pathId);
        transaction.commit();
        return files.empty() ? OVDB_E_NOT_FOUND : S_OK;
    });
}

namespace {

HRESULT MoveFile(HAVDB db, const QString& oldPath, const QString& newPath, bool replacing)
{
    const auto from = SplitFilePath(oldPath);
    const auto to = SplitFilePath(newPath);
    if (!db || !from || !to)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBMoveFile", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto pathId = db->findFolder(from->folder);
        const auto fieldId = pathId ? db->findFile(*pathId, from->name) : std::nullopt;
        if (!fieldId)
            return OVDB_E_NOT_FOUND;
        if (const auto existing = db->findFile(*to)) {
            if (!replacing)
                return E_FAIL;
            if (*existing == *fieldId)
                return S_OK;
            db->deleteFileRow(*existing);
        }
        const int64_t newPathId = db->findOrAddFolder(to->folder);
        db->sql().run(R"(UPDATE "MainTable" SET "PathID" = ?, "Filename" = ? WHERE "FieldID" = ?)", Value(newPathId),
                      Value(to->name), Value(*fieldId));
        if (newPathId != *pathId)
            db->releaseFolder(*pathId);
        transaction.commit();
        return S_OK;
    });
}

/// The statements by which a copy takes over what is stored for its source.
struct CopyStatements
{
    explicit CopyStatements(const Definitions& definitions)
    {
        std::string columns = R"("Width", "Height", "Bitcount", "ThumbnailWidth", "ThumbnailHeight", "Thumbnail",
                             "UpdateTM", "Comment", "Marking")";
        for (size_t n = 0; n < definitions.tables.size(); ++n)
            columns += ", " + Quote(LinkColumn(int(n)));
        replace = "UPDATE \"MainTable\" SET (" + columns + ") = (SELECT " + columns +
                  " FROM \"MainTable\" WHERE \"FieldID\" = ?) WHERE \"FieldID\" = ?";
        insert = "INSERT INTO \"MainTable\" (\"PathID\", \"Filename\", " + columns + ") SELECT ?, ?, " + columns +
                 " FROM \"MainTable\" WHERE \"FieldID\" = ?";
    }

    std::string replace;
    std::string insert;
};

/// Gives the file `name` in the folder row `pathId` what is stored for the row `sourceId`, within the caller's
/// transaction.
void CopyRecord(Database& db, const CopyStatements& statements, int64_t sourceId, int64_t pathId, const QString& name)
{
    if (const auto targetId = db.findFile(pathId, name)) {
        if (*targetId == sourceId)
            return;
        const std::vector<int64_t> before = db.links(*targetId);
        db.sql().run(statements.replace, Value(sourceId), Value(*targetId));
        for (size_t table = 0; table < before.size(); ++table) {
            if (before[table] > 0)
                db.releaseDataRow(int(table), before[table]);
        }
    } else {
        db.sql().run(statements.insert, Value(pathId), Value(name), Value(sourceId));
    }
}

/// The rows of the folders that one transaction has looked up, so that each is looked up once; nothing for a folder
/// without one.
class FolderRows
{
public:
    explicit FolderRows(Database& db) : m_db(db) {}

    std::optional<int64_t> find(const QString& folder)
    {
        auto found = m_rows.find(folder);
        if (found == m_rows.end())
            found = m_rows.insert(folder, m_db.findFolder(folder));
        return *found;
    }
    int64_t findOrAdd(const QString& folder)
    {
        if (const std::optional<int64_t> row = find(folder))
            return *row;
        return m_db.findOrAddFolder(folder);
    }
    /// After a change that kept `row` for `folder`, or with nothing where the change was undone.
    void learn(const QString& folder, std::optional<int64_t> row)
    {
        if (row)
            m_rows.insert(folder, row);
        else
            m_rows.remove(folder);
    }

private:
    Database& m_db;
    QHash<QString, std::optional<int64_t>> m_rows;
};

HRESULT FindFolderRow(HAVDB db, const QString& folder, int64_t* pathId)
{
    const auto text = FolderText(folder);
    if (!text)
        return E_FAIL;
    const auto found = db->findFolder(*text);
    if (!found)
        return OVDB_E_NOT_FOUND;
    *pathId = *found;
    return S_OK;
}

} // namespace

HRESULT OvAVDBMoveFile(HAVDB db, const QString& oldPath, const QString& newPath)
{
    return MoveFile(db, oldPath, newPath, false);
}

HRESULT OvAVDBMoveFileReplacing(HAVDB db, const QString& oldPath, const QString& newPath)
{
    return MoveFile(db, oldPath, newPath, true);
}

HRESULT OvAVDBCopyFile(HAVDB db, const QString& source, const QString& destination)
{
    const auto from = SplitFilePath(source);
    const auto to = SplitFilePath(destination);
    if (!db || !from || !to)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBCopyFile", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const auto sourceId = db->findFile(*from);
        if (!sourceId)
            return OVDB_E_NOT_FOUND;
        CopyRecord(*db, CopyStatements(db->definitions()), *sourceId, db->findOrAddFolder(to->folder), to->name);
        transaction.commit();
        return S_OK;
    });
}

HRESULT OvAVDBCopyFileBatch(HAVDB db, const QStringList& sources, const QStringList& destinations,
                            QList<HRESULT>* results)
{
    if (!db || sources.size() != destinations.size())
        return E_INVALIDARG;
    if (results)
        results->clear();
    return Guard("Failed To OvAVDBCopyFileBatch", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        const CopyStatements statements(db->definitions());
        // A folder is looked up once for the whole batch: one that has no row holds no file with a record, and its
        // files cost no more.
        FolderRows folders(*db);
        QList<HRESULT> each;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const auto from = SplitFilePath(sources[i]);
            const auto to = SplitFilePath(destinations[i]);
            if (!from || !to) {
                each.append(E_INVALIDARG);
                continue;
            }
            std::optional<int64_t> pathId;
            each.append(Guard("Failed To OvAVDBCopyFile", [&]() -> HRESULT {
                const std::optional<int64_t> folder = folders.find(from->folder);
                const std::optional<int64_t> sourceId = folder ? db->findFile(*folder, from->name) : std::nullopt;
                if (!sourceId)
                    return OVDB_E_NOT_FOUND;
                // Each copy runs in a savepoint of its own, so that one that fails takes nothing else.
                Transaction savepoint(db->sql());
                pathId = folders.findOrAdd(to->folder);
                CopyRecord(*db, statements, *sourceId, *pathId, to->name);
                savepoint.commit();
                return S_OK;
            }));
            if (pathId)
                folders.learn(to->folder, SUCCEEDED(each.last()) ? pathId : std::nullopt);
        }
        transaction.commit();
        if (results)
            *results = std::move(each);
        return S_OK;
    });
}

HRESULT OvAVDBReadFolderInfo(HAVDB db, const QString& folder, QString* text)
{
    if (!db || folder.isEmpty() || !text)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBReadFolderInfo", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        int64_t pathId = 0;
        if (const HRESULT result = FindFolderRow(db, folder, &pathId); FAILED(result))
            return result;
        auto row = db->sql().query(R"(SELECT "Comment" FROM "PathTable" WHERE "PathID" = ?)", Value(pathId));
        *text = row.step() && !row.isNull(0) ? row.text(0) : QString();
        return S_OK;
    });
}

HRESULT OvAVDBWriteFolderInfo(HAVDB db, const QString& folder, const QString& text)
{
    if (!db || folder.isEmpty())
        return E_INVALIDARG;
    return Guard("Failed To search path data", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        int64_t pathId = 0;
        if (const HRESULT result = FindFolderRow(db, folder, &pathId); FAILED(result))
            return result;
        db->sql().run(R"(UPDATE "PathTable" SET "Comment" = ? WHERE "PathID" = ?)", Value(text), Value(pathId));
        transaction.commit();
        return S_OK;
    });
}
