#include "schema.h"

#include "connection.h"

#include <platform/files.h>
#include <platform/replacing_file.h>

#include <QFileInfo>

#include <sys/stat.h>

namespace arcalog {

namespace {

/// The pages of a new file. A thumbnail of some tens of kilobytes then fills a few pages instead of fifteen, and its
/// look-up follows a chain a quarter as long: the reads of the thumbnails that fill a sheet take about a sixth less
/// time. A file made with smaller pages keeps them.
constexpr int kPageSize = 16384;

const char* SqlType(MetaType type)
{
    switch (type) {
    case MetaType::Integer:
        return "INTEGER";
    case MetaType::Binary:
        return "BLOB";
    default:
        return "TEXT";
    }
}

void RemoveDatabaseFiles(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

void CreateTables(platform::sqlite::Database& sql, const Definitions& definitions)
{
    // Keys are never handed out twice, so a stale reference can never name another file's row.
    sql.execute(R"(CREATE TABLE "PathTable" ("PathID" INTEGER PRIMARY KEY AUTOINCREMENT, "Pathname" TEXT,
                                             "Comment" TEXT))");
    sql.execute(R"(CREATE UNIQUE INDEX "PathTable_Pathname" ON "PathTable" ("Pathname"))");

    std::string main = R"(CREATE TABLE "MainTable" ("FieldID" INTEGER PRIMARY KEY AUTOINCREMENT,
        "PathID" INTEGER REFERENCES "PathTable" ("PathID") ON UPDATE CASCADE, "Filename" TEXT, "Width" INTEGER,
        "Height" INTEGER, "Bitcount" INTEGER, "ThumbnailWidth" INTEGER, "ThumbnailHeight" INTEGER, "Thumbnail" BLOB,
        "UpdateTM" TEXT, "Comment" TEXT, "Marking" INTEGER)";
    for (size_t n = 0; n < definitions.tables.size(); ++n) {
        const TableDefinition& table = definitions.tables[n];
        std::string create = "CREATE TABLE " + Quote(table.name) + " (\"DataID\" INTEGER PRIMARY KEY AUTOINCREMENT";
        std::string valueColumns;
        for (const ColumnDefinition& column : table.columns) {
            create += ", " + Quote(column.name) + ' ' + SqlType(column.type);
            valueColumns += (valueColumns.empty() ? "" : ", ") + Quote(column.name);
        }
        sql.execute((create + ')').c_str());
        // The search for a row with the same values, which files then share.
        if (!valueColumns.empty()) {
            sql.execute(("CREATE INDEX " + Quote(table.name + QStringLiteral("_Values")) + " ON " + Quote(table.name) +
                         " (" + valueColumns + ')')
                            .c_str());
        }
        main += ", " + Quote(LinkColumn(int(n))) + " INTEGER REFERENCES " + Quote(table.name) +
                " (\"DataID\") ON UPDATE CASCADE";
    }
    sql.execute((main + ')').c_str());
    sql.execute(R"(CREATE UNIQUE INDEX "MainTable_File" ON "MainTable" ("PathID", "Filename"))");
    for (size_t n = 0; n < definitions.tables.size(); ++n) {
        const QString column = LinkColumn(int(n));
        sql.execute(("CREATE INDEX " + Quote(QStringLiteral("MainTable_") + column) + " ON \"MainTable\" (" +
                     Quote(column) + ')')
                        .c_str());
    }
}

HRESULT CreateDatabase(const QString& path)
{
    if (path.isEmpty() || !(path.contains(QStringLiteral(".db")) || path.contains(QStringLiteral(".mdb"))))
        return E_INVALIDARG;
    if (platform::IsNameTaken(path))
        return E_FAIL;
    const Definitions* definitions = Definitions::Installed();
    if (!definitions || !definitions->isUsable())
        return E_FAIL;

    // The database is made under a hidden, marked name and takes its own only when it is complete, so that a
    // failure leaves nothing behind, a process killed meanwhile leaves what the next creation removes, and two
    // processes that make it at once end up with one.
    const QFileInfo target(path);
    platform::RemoveAbandonedWorkFiles(platform::NativePath(target.absolutePath()));
    platform::ReplacingOptions options;
    options.named = true;
    options.replace = false;
    options.keepMode = false;
    platform::ReplacingFile scratch(path, options);
    if (FAILED(scratch.status()))
        return E_FAIL;
    // What the user's pictures are called and tagged with is the user's own.
    ::fchmod(scratch.file().handle(), 0600);
    const QString temporary = scratch.temporaryPath();

    HRESULT result = Guard("Failed to create database", [&]() -> HRESULT {
        // The work file is synced whole before it takes its name, so SQLite's own waits for the disk, at the switch
        // to WAL and at the checkpoint of the close, would only hold up the first start.
        platform::sqlite::Database sql(temporary, platform::sqlite::Database::Missing::Create, 10000,
                                       platform::sqlite::Database::Disk::Unsynced, kPageSize);
        Transaction transaction(sql);
        CreateTables(sql, *definitions);
        transaction.commit();
        return S_OK;
    });
    if (SUCCEEDED(result) && !definitions->level.isEmpty()) {
        const QByteArray level = "[Common]\r\nlevel=" + definitions->level.toUtf8();
        if (FAILED(platform::WriteWholeFile(target.absolutePath() + QStringLiteral("/ovdb.dat"), level)))
            result = E_FAIL;
    }
    if (SUCCEEDED(result)) {
        const HRESULT committed = scratch.commit();
        result = committed == E_ALREADY_EXISTS ? E_FAIL : committed;
    }
    if (FAILED(result))
        RemoveDatabaseFiles(temporary);
    return result;
}

} // namespace arcalog
