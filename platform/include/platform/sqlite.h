#pragma once

#include <platform/export.h>

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_blob;
struct sqlite3_stmt;

/// A thin layer over SQLite. Every failure throws `Error`. A database and its statements serve one thread at a time.
namespace platform::sqlite {

class PICTAVO_API Error : public std::runtime_error
{
public:
    Error(int code, const char* message) : std::runtime_error(message), m_code(code) {}

    /// SQLite's primary result code.
    int code() const { return m_code; }
    /// Whether the file is not a database, or a damaged one.
    bool isDamage() const;

private:
    int m_code;
};

/// NULL, an integer, a text or a blob.
using Value = std::variant<std::monostate, int64_t, QString, QByteArray>;

/// One run of a prepared statement. It must not outlive its database.
class PICTAVO_API Statement
{
public:
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    /// Binds the next parameter.
    Statement& bind(const Value& value);

    /// Moves to the next row; false when there is none left.
    bool step();

    /// Columns of the present row, counted from 0.
    Value value(int column) const;
    int64_t integer(int column) const;
    QString text(int column) const;
    QByteArray blob(int column) const;
    bool isNull(int column) const;

private:
    friend class Database;
    using Cache = std::multimap<std::string, sqlite3_stmt*, std::less<>>;
    Statement(Cache& cache, Cache::node_type prepared);

    Cache* m_cache;
    Cache::node_type m_prepared;
    int m_boundCount = 0;
};

/// A connection in WAL mode that waits while another process writes.
class PICTAVO_API Database
{
public:
    enum class Missing { Create, Fail };
    /// `Unsynced` never waits for the disk, not even at checkpoints: for a file that its maker syncs whole before
    /// it takes its name, so that a crash leaves no half of it where it is looked for.
    enum class Disk { Synced, Unsynced };

    /// `pageSize`, when not 0, is the size of the pages of a file that this opening finds empty; a file that holds a
    /// database keeps its own.
    explicit Database(const QString& path, Missing missing = Missing::Create, int busyTimeoutMs = 10000,
                      Disk disk = Disk::Synced, int pageSize = 0);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs statements that take no parameters.
    void execute(const char* sql);

    /// A statement with `values` bound to its first parameters. Prepared forms are kept for the next use.
    template <class... Values>
    Statement query(std::string_view sql, const Values&... values)
    {
        Statement statement = prepare(sql);
        (statement.bind(values), ...);
        return statement;
    }

    /// Runs one statement that gives no rows.
    template <class... Values>
    void run(std::string_view sql, const Values&... values)
    {
        query(sql, values...).step();
    }

    int64_t lastInsertedRow() const;
    int changedRows() const;
    /// Whether a transaction is open; a failure of the disk or of memory can end one without a word.
    bool inTransaction() const;
    sqlite3* handle() const { return m_handle.get(); }

    /// The bytes of the text or blob in `column` of row `rowId` of `table`, copied once, straight from the database's
    /// pages: a statement's column first gathers a value that spans many pages into a buffer of its own. Read while a
    /// statement of this connection that found the row is still on it, it sees the state of the database that the
    /// statement sees. An empty value gives an empty array that is not null. Inside a transaction, what finds the
    /// value stays open for the next row, until a statement other than a query runs or the transaction ends.
    /// The array keeps `roomInFront` free bytes ahead of its first one, so that as many put in front of the value
    /// later do not move it.
    QByteArray bytes(const char* table, const char* column, int64_t rowId, qsizetype roomInFront = 0);

    /// The bytes that the connection's page cache holds.
    int64_t cachedBytes() const;
    /// Gives the memory of the cached pages back; the pages are read from the file again when next needed.
    void releaseMemory();

private:
    Statement prepare(std::string_view sql);
    void enterWalMode(int busyTimeoutMs, Disk disk);
    void closeBlob();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    Statement::Cache m_idle;
    /// The value that `bytes` read last, kept open within a transaction, and the table and column that it is in.
    sqlite3_blob* m_blob = nullptr;
    std::string m_blobColumn;
};

/// Rolls back unless `commit` is called. Inside another transaction it is a savepoint.
class PICTAVO_API Transaction
{
public:
    enum class Kind { Read, Write };

    explicit Transaction(Database& database, Kind kind = Kind::Write);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void commit();

private:
    Database& m_database;
    bool m_nested;
    bool m_committed = false;
};

} // namespace platform::sqlite
