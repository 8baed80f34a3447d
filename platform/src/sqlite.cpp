#include <platform/sqlite.h>

#include <QFile>

#include <sqlite3.h>

#include <string>

namespace platform::sqlite {
namespace {

[[noreturn]] void Throw(sqlite3* handle, int code)
{
    throw Error(code & 0xFF, handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code));
}

void Check(sqlite3* handle, int code)
{
    if (code != SQLITE_OK)
        Throw(handle, code);
}

} // namespace

bool Error::isDamage() const
{
    return (m_code & 0xFF) == SQLITE_CORRUPT || (m_code & 0xFF) == SQLITE_NOTADB;
}

Statement::Statement(Cache& cache, Cache::node_type prepared) : m_cache(&cache), m_prepared(std::move(prepared)) {}

Statement::Statement(Statement&& other) noexcept
    : m_cache(other.m_cache), m_prepared(std::move(other.m_prepared)), m_boundCount(other.m_boundCount)
{}

Statement::~Statement()
{
    if (m_prepared.empty())
        return;
    sqlite3_stmt* statement = m_prepared.mapped();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    m_cache->insert(std::move(m_prepared));
}

Statement& Statement::bind(const Value& value)
{
    sqlite3_stmt* statement = m_prepared.mapped();
    const int index = ++m_boundCount;
    int code = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&value)) {
        code = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<QString>(&value)) {
        const QByteArray bytes = text->toUtf8();
        code = sqlite3_bind_text(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    } else if (const auto* blob = std::get_if<QByteArray>(&value)) {
        // An empty blob must not become NULL.
        code = sqlite3_bind_blob64(statement, index, blob->isNull() ? "" : blob->constData(), blob->size(),
                                   SQLITE_TRANSIENT);
    } else {
        code = sqlite3_bind_null(statement, index);
    }
    Check(sqlite3_db_handle(statement), code);
    return *this;
}

bool Statement::step()
{
    sqlite3_stmt* statement = m_prepared.mapped();
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    sqlite3_reset(statement);
    Throw(sqlite3_db_handle(statement), code);
}

Value Statement::value(int column) const
{
    sqlite3_stmt* statement = m_prepared.mapped();
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return integer(column);
    case SQLITE_FLOAT:
        return static_cast<int64_t>(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return text(column);
    case SQLITE_BLOB:
        return blob(column);
    default:
        return std::monostate();
    }
}

int64_t Statement::integer(int column) const
{
    return sqlite3_column_int64(m_prepared.mapped(), column);
}

QString Statement::text(int column) const
{
    sqlite3_stmt* statement = m_prepared.mapped();
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column));
}

QByteArray Statement::blob(int column) const
{
    sqlite3_stmt* statement = m_prepared.mapped();
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return size > 0 ? QByteArray(bytes, size) : QByteArray("");
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_prepared.mapped(), column) == SQLITE_NULL;
}

Database::Database(const QString& path, Missing missing, int busyTimeoutMs, Disk disk, int pageSize)
    : m_handle(nullptr, sqlite3_close_v2)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE |
                      (missing == Missing::Create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    m_handle.reset(handle);
    Check(handle, code);
    // Only an empty file takes the size, before the switch to WAL writes its first page; SQLite leaves any other as
    // it is.
    if (pageSize > 0)
        execute(("PRAGMA page_size=" + std::to_string(pageSize)).c_str());
    enterWalMode(busyTimeoutMs, disk);
}

Database::~Database()
{
    closeBlob();
    for (auto& [sql, statement] : m_idle)
        sqlite3_finalize(statement);
}

void Database::execute(const char* sql)
{
    closeBlob();
    Check(handle(), sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr));
}

Statement Database::prepare(std::string_view sql)
{
    // An open blob holds the state of the database that it was opened in: only a query within the same transaction
    // may find it open.
    if (m_blob && (!inTransaction() || !sql.starts_with("SELECT ")))
        closeBlob();
    if (auto found = m_idle.find(sql); found != m_idle.end())
        return Statement(m_idle, m_idle.extract(found));
    sqlite3_stmt* statement = nullptr;
    Check(handle(), sqlite3_prepare_v3(handle(), sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                       &statement, nullptr));
    if (!statement)
        throw Error(SQLITE_MISUSE, "the statement is empty");
    Statement::Cache scratch;
    auto node = scratch.extract(scratch.emplace(std::string(sql), statement));
    return Statement(m_idle, std::move(node));
}

void Database::enterWalMode(int busyTimeoutMs, Disk disk)
{
    Check(handle(), sqlite3_busy_timeout(handle(), busyTimeoutMs));
    // Before the switch to WAL, which a new file makes through a journal of its own.
    if (disk == Disk::Unsynced)
        execute("PRAGMA synchronous=OFF");
    // Reading the schema finds a file that is no database before anything is changed.
    execute("PRAGMA schema_version");
    {
        Statement mode = prepare("PRAGMA journal_mode=WAL");
        if (mode.step() && mode.text(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            throw Error(SQLITE_CANTOPEN, "the database cannot be written in WAL mode");
    }
    // In WAL mode, NORMAL keeps every finished transaction when a process dies and waits for the disk only at
    // checkpoints.
    if (disk == Disk::Synced)
        execute("PRAGMA synchronous=NORMAL");
}

QByteArray Database::bytes(const char* table, const char* column, int64_t rowId, qsizetype roomInFront)
{
    const std::string where = std::string(table) + '\0' + column;
    if (m_blob && (!inTransaction() || m_blobColumn != where))
        closeBlob();
    // Moving an open blob to another row costs a seek; opening one first builds a program of its own.
    if (m_blob && sqlite3_blob_reopen(m_blob, rowId) != SQLITE_OK)
        closeBlob();
    if (!m_blob) {
        Check(handle(), sqlite3_blob_open(handle(), "main", table, column, rowId, 0, &m_blob));
        m_blobColumn = where;
    }
    const int size = sqlite3_blob_bytes(m_blob);
    if (size <= 0 || roomInFront < 0)
        roomInFront = 0;
    QByteArray bytes(roomInFront + size, Qt::Uninitialized);
    if (const int code = size > 0 ? sqlite3_blob_read(m_blob, bytes.data() + roomInFront, size, 0) : SQLITE_OK;
        code != SQLITE_OK) {
        const Error error(code & 0xFF, sqlite3_errmsg(handle()));
        closeBlob();
        throw error;
    }
    // Outside a transaction an open blob would keep this state of the database for every statement that follows.
    if (!inTransaction())
        closeBlob();
    if (size <= 0)
        return QByteArray("");
    // Taking bytes off the front of an array that no other holds moves where it begins and leaves them free.
    bytes.remove(0, roomInFront);
    return bytes;
}

void Database::closeBlob()
{
    if (!m_blob)
        return;
    sqlite3_blob_close(m_blob);
    m_blob = nullptr;
}

int64_t Database::lastInsertedRow() const
{
    return sqlite3_last_insert_rowid(handle());
}

int64_t Database::cachedBytes() const
{
    int current = 0;
    int highest = 0;
    sqlite3_db_status(handle(), SQLITE_DBSTATUS_CACHE_USED, &current, &highest, 0);
    return current;
}

void Database::releaseMemory()
{
    sqlite3_db_release_memory(handle());
}

int Database::changedRows() const
{
    return sqlite3_changes(handle());
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(handle()) == 0;
}

Transaction::Transaction(Database& database, Kind kind)
    : m_database(database), m_nested(sqlite3_get_autocommit(database.handle()) == 0)
{
    if (m_nested)
        database.execute("SAVEPOINT nested");
    else
        database.execute(kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
}

Transaction::~Transaction()
{
    if (m_committed)
        return;
    if (m_nested) {
        sqlite3_exec(m_database.handle(), "ROLLBACK TO nested; RELEASE nested", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(m_database.handle()) == 0) {
        sqlite3_exec(m_database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    m_database.execute(m_nested ? "RELEASE nested" : "COMMIT");
    m_committed = true;
}

} // namespace platform::sqlite
