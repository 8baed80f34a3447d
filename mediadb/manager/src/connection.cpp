#include "connection.h"

#include "schema.h"

#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <string>

Q_LOGGING_CATEGORY(lcArcalog, "pictavo.arcalog", QtWarningMsg)

namespace arcalog {

const char* const kMainColumnNames[kFixedColumns] = {"FieldID",   "PathID",   "Filename",       "Width",
                                                     "Height",    "Bitcount", "ThumbnailWidth", "ThumbnailHeight",
                                                     "Thumbnail", "UpdateTM", "Comment",        "Marking"};

std::string Quote(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return '"' + quoted.toStdString() + '"';
}

std::optional<FilePath> SplitFilePath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || slash == path.size() - 1)
        return std::nullopt;
    return FilePath{path.left(slash + 1), path.mid(slash + 1)};
}

std::optional<QString> FolderText(const QString& folder)
{
    if (!folder.contains(u'/'))
        return std::nullopt;
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

std::optional<Value> ToValue(const _tagMETATAG& tag)
{
    if (const auto* text = std::get_if<QString>(&tag.pData))
        return Value(*text);
    if (const auto* number = std::get_if<int32_t>(&tag.pData))
        return Value(int64_t(*number));
    if (const auto* bytes = std::get_if<QByteArray>(&tag.pData))
        return Value(*bytes);
    return std::nullopt;
}

std::optional<_tagMETATAG> ToTag(const QString& column, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return _tagMETATAG{column, *text};
    if (const auto* number = std::get_if<int64_t>(&value))
        return _tagMETATAG{column, static_cast<int32_t>(*number)};
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return _tagMETATAG{column, *bytes};
    return std::nullopt;
}

HRESULT ResultFromSqlite(const platform::sqlite::Error& error)
{
    switch (error.code() & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ResultFromError(ERROR_SHARING_VIOLATION);
    case SQLITE_NOMEM:
        return E_OUTOFMEMORY;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return E_ACCESSDENIED;
    case SQLITE_FULL:
        return E_DISK_FULL;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return E_INVALID_DATA;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return ResultFromError(ERROR_IO_DEVICE);
    default:
        return E_UNEXPECTED;
    }
}

HRESULT Guard(const char* step, const std::function<HRESULT()>& work)
{
    try {
        return work();
    } catch (const platform::sqlite::Error& error) {
        qCDebug(lcArcalog) << step << error.code() << error.what();
        return ResultFromSqlite(error);
    } catch (const std::bad_alloc&) {
        qCDebug(lcArcalog) << step << "out of memory";
        return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
        qCDebug(lcArcalog) << step << error.what();
        return E_FAIL;
    } catch (...) {
        qCDebug(lcArcalog) << step;
        return E_FAIL;
    }
}

Database::Database(std::unique_ptr<platform::sqlite::Database> sql, const Definitions* definitions)
    : m_sql(std::move(sql)), m_definitions(definitions)
{}

namespace {

/// How much the log holds before a checkpoint moves it into the file: SQLite's own thousand pages of 4 KiB.
constexpr int64_t kCheckpointBytes = int64_t(4) << 20;

bool NamesADatabaseFile(const QString& path)
{
    return path.contains(QStringLiteral(".db")) || path.contains(QStringLiteral(".mdb"));
}

/// Whether the file begins as an SQLite database. An empty file does not: SQLite would make one of it.
bool LooksLikeDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

int ColumnCount(platform::sqlite::Database& sql, const QString& table)
{
    int count = 0;
    auto columns = sql.query("SELECT name FROM pragma_table_info(?)", Value(table));
    while (columns.step())
        ++count;
    return count;
}

} // namespace

HRESULT Database::Open(const QString& path, std::unique_ptr<Database>* out)
{
    if (path.isEmpty() || !out || !NamesADatabaseFile(path))
        return E_INVALIDARG;
    const Definitions* definitions = Definitions::Installed();
    if (!definitions || !definitions->isUsable() || !LooksLikeDatabase(path))
        return E_FAIL;
    return Guard("Failed to connect database.", [&]() -> HRESULT {
        auto sql = std::make_unique<platform::sqlite::Database>(path, platform::sqlite::Database::Missing::Fail);
        sql->execute("PRAGMA foreign_keys=ON");
        // Enough pages that the indexes of a large collection stay in memory between calls.
        sql->execute("PRAGMA cache_size=-32768");
        // After each checkpoint the log shrinks to this, whatever size a large write or a long reader made it.
        sql->execute("PRAGMA journal_size_limit=8388608");
        // A checkpoint comes once the log holds about 4 MiB, whatever the size of the file's pages.
        const int64_t pageSize = [&] {
            auto size = sql->query("PRAGMA page_size");
            return size.step() ? size.integer(0) : 0;
        }();
        if (pageSize > 0) {
            const int64_t pages = std::max<int64_t>(1, kCheckpointBytes / pageSize);
            sql->execute(("PRAGMA wal_autocheckpoint=" + std::to_string(pages)).c_str());
        }
        // What a savepoint within a transaction keeps to undo its pages stays in memory instead of going to a file of
        // its own: a batch of copies, one savepoint each, would otherwise write it out page by page.
        sql->execute("PRAGMA temp_store=MEMORY");
        // Pages are read from the mapped file, so a thumbnail of many pages costs no call to the system each.
        sql->execute("PRAGMA mmap_size=17179869184");
        const size_t links = definitions->tables.size();
        {
            // One read of the schema serves all the tables, instead of one transaction each.
            Transaction reading(*sql, Transaction::Kind::Read);
            if (ColumnCount(*sql, QStringLiteral("MainTable")) != int(kFixedColumns + links) ||
                ColumnCount(*sql, QStringLiteral("PathTable")) != 3)
                return E_FAIL;
            for (const TableDefinition& table : definitions->tables) {
                if (ColumnCount(*sql, table.name) != int(table.columns.size() + 1))
                    return E_FAIL;
            }
            reading.commit();
        }
        out->reset(new Database(std::move(sql), definitions));
        return S_OK;
    });
}

std::optional<int64_t> Database::findFolder(const QString& folderText)
{
    auto row = sql().query(R"(SELECT "PathID" FROM "PathTable" WHERE "Pathname" = ?)", Value(folderText));
    if (!row.step())
        return std::nullopt;
    return row.integer(0);
}

int64_t Database::findOrAddFolder(const QString& folderText)
{
    if (const auto found = findFolder(folderText))
        return *found;
    sql().run(R"(INSERT INTO "PathTable" ("Pathname") VALUES (?))", Value(folderText));
    return sql().lastInsertedRow();
}

void Database::releaseFolder(int64_t pathId)
{
    auto used = sql().query(R"(SELECT 1 FROM "MainTable" WHERE "PathID" = ? LIMIT 1)", Value(pathId));
    if (used.step())
        return;
    sql().run(R"(DELETE FROM "PathTable" WHERE "PathID" = ?)", Value(pathId));
}

std::optional<int64_t> Database::findFile(int64_t pathId, const QString& name)
{
    auto row = sql().query(R"(SELECT "FieldID" FROM "MainTable" WHERE "PathID" = ? AND "Filename" = ?)", Value(pathId),
                           Value(name));
    if (!row.step())
        return std::nullopt;
    return row.integer(0);
}

std::optional<int64_t> Database::findFile(const FilePath& file)
{
    const auto pathId = findFolder(file.folder);
    if (!pathId)
        return std::nullopt;
    return findFile(*pathId, file.name);
}

int64_t Database::findOrAddDataRow(int table, const std::vector<Value>& values)
{
    const TableDefinition& definition = definitions().tables[table];
    std::string find = "SELECT \"DataID\" FROM " + Quote(definition.name);
    std::string columns, parameters;
    for (size_t i = 0; i < definition.columns.size(); ++i) {
        find += (i == 0 ? " WHERE " : " AND ") + Quote(definition.columns[i].name) + " IS ?";
        columns += (i == 0 ? "" : ", ") + Quote(definition.columns[i].name);
        parameters += i == 0 ? "?" : ", ?";
    }
    find += " ORDER BY \"DataID\" LIMIT 1";
    {
        auto row = sql().query(find);
        for (const Value& value : values)
            row.bind(value);
        if (row.step())
            return row.integer(0);
    }
    if (definition.columns.empty()) {
        sql().run("INSERT INTO " + Quote(definition.name) + " DEFAULT VALUES");
    } else {
        auto insert =
            sql().query("INSERT INTO " + Quote(definition.name) + " (" + columns + ") VALUES (" + parameters + ")");
        for (const Value& value : values)
            insert.bind(value);
        insert.step();
    }
    return sql().lastInsertedRow();
}

std::optional<std::vector<Value>> Database::readDataRow(int table, int64_t dataId)
{
    const TableDefinition& definition = definitions().tables[table];
    std::string select = "SELECT \"DataID\"";
    for (const ColumnDefinition& column : definition.columns)
        select += ", " + Quote(column.name);
    select += " FROM " + Quote(definition.name) + " WHERE \"DataID\" = ?";
    auto row = sql().query(select, Value(dataId));
    if (!row.step())
        return std::nullopt;
    std::vector<Value> values;
    for (size_t i = 0; i < definition.columns.size(); ++i)
        values.push_back(row.value(int(i) + 1));
    return values;
}

std::optional<_tagMETADATA> Database::readRecord(int table, int64_t dataId)
{
    const auto values = readDataRow(table, dataId);
    if (!values)
        return std::nullopt;
    const TableDefinition& definition = definitions().tables[table];
    _tagMETADATA record{definition.name};
    for (size_t i = 0; i < values->size(); ++i) {
        if (auto tag = ToTag(definition.columns[i].name, (*values)[i]))
            record.TagList.push_back(std::move(*tag));
    }
    return record;
}

void Database::releaseDataRow(int table, int64_t dataId)
{
    auto used =
        sql().query("SELECT 1 FROM \"MainTable\" WHERE " + Quote(LinkColumn(table)) + " = ? LIMIT 1", Value(dataId));
    if (used.step())
        return;
    sql().run("DELETE FROM " + Quote(definitions().tables[table].name) + " WHERE \"DataID\" = ?", Value(dataId));
}

std::vector<int64_t> Database::links(int64_t fieldId)
{
    const size_t count = definitions().tables.size();
    std::vector<int64_t> links(count, 0);
    if (count == 0)
        return links;
    std::string select = "SELECT ";
    for (size_t i = 0; i < count; ++i)
        select += (i == 0 ? "" : ", ") + Quote(LinkColumn(int(i)));
    select += " FROM \"MainTable\" WHERE \"FieldID\" = ?";
    auto row = sql().query(select, Value(fieldId));
    if (row.step()) {
        for (size_t i = 0; i < count; ++i)
            links[i] = row.isNull(int(i)) ? 0 : row.integer(int(i));
    }
    return links;
}

void Database::setLink(int64_t fieldId, int table, std::optional<int64_t> dataId)
{
    sql().run("UPDATE \"MainTable\" SET " + Quote(LinkColumn(table)) + " = ? WHERE \"FieldID\" = ?",
              dataId ? Value(*dataId) : Value(), Value(fieldId));
}

void Database::deleteFileRow(int64_t fieldId)
{
    int64_t pathId = 0;
    {
        auto row = sql().query(R"(SELECT "PathID" FROM "MainTable" WHERE "FieldID" = ?)", Value(fieldId));
        if (!row.step())
            return;
        pathId = row.integer(0);
    }
    const std::vector<int64_t> dataIds = links(fieldId);
    sql().run(R"(DELETE FROM "MainTable" WHERE "FieldID" = ?)", Value(fieldId));
    for (size_t table = 0; table < dataIds.size(); ++table) {
        if (dataIds[table] > 0)
            releaseDataRow(int(table), dataIds[table]);
    }
    releaseFolder(pathId);
}

} // namespace arcalog

using arcalog::Database;
using arcalog::Guard;

HRESULT OvAVDBCreate(const QString& path)
{
    return arcalog::CreateDatabase(path);
}

HRESULT OvAVDBOpen(const QString& path, HAVDB* out)
{
    if (!out)
        return E_INVALIDARG;
    std::unique_ptr<Database> database;
    const HRESULT result = Database::Open(path, &database);
    if (SUCCEEDED(result))
        *out = database.release();
    return result;
}

HRESULT OvAVDBClose(HAVDB db)
{
    if (!db)
        return E_INVALIDARG;
    delete db;
    return S_OK;
}
