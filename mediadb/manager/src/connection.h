#pragma once

// The handle of an open media database and what every operation on it shares: its statements on folders, files and
// data rows, and the way failures become result codes.

#include "definitions.h"

#include <arcalog/database.h>
#include <platform/sqlite.h>

#include <QLoggingCategory>

#include <functional>
#include <memory>
#include <optional>
#include <string>

Q_DECLARE_LOGGING_CATEGORY(lcArcalog)

namespace arcalog {

using platform::sqlite::Transaction;
using platform::sqlite::Value;

/// The columns of `MainTable` before its links to the data tables, in their order.
enum MainColumn : int {
    kFieldID,
    kPathID,
    kFilename,
    kWidth,
    kHeight,
    kBitcount,
    kThumbnailWidth,
    kThumbnailHeight,
    kThumbnail,
    kUpdateTM,
    kComment,
    kMarking,
    kFixedColumns
};
extern const char* const kMainColumnNames[kFixedColumns];

/// `name` as an SQL identifier.
std::string Quote(const QString& name);

/// A file path cut into its folder, which ends in a slash, and its name.
struct FilePath
{
    QString folder;
    QString name;
};
/// Nothing for a path without a folder or without a name.
std::optional<FilePath> SplitFilePath(const QString& path);
/// The folder text as stored: with one final slash. Nothing for a text without any slash.
std::optional<QString> FolderText(const QString& folder);

/// A tag's value as the database keeps it; nothing for a tag without a value.
std::optional<Value> ToValue(const _tagMETATAG& tag);
/// The tag of a column value; nothing for NULL.
std::optional<_tagMETATAG> ToTag(const QString& column, const Value& value);

class Database
{
public:
    /// Opens an existing file that begins as an SQLite database and has the media tables.
    static HRESULT Open(const QString& path, std::unique_ptr<Database>* out);

    platform::sqlite::Database& sql() { return *m_sql; }
    const Definitions& definitions() const { return *m_definitions; }

    std::optional<int64_t> findFolder(const QString& folderText);
    int64_t findOrAddFolder(const QString& folderText);
    /// Removes the folder's row when no file uses it.
    void releaseFolder(int64_t pathId);

    /// The `FieldID` of the file's row.
    std::optional<int64_t> findFile(const FilePath& file);
    std::optional<int64_t> findFile(int64_t pathId, const QString& name);

    /// The `DataID` of a row of data table `table` that holds exactly `values` (one for each column), added if need be.
    int64_t findOrAddDataRow(int table, const std::vector<Value>& values);
    /// Each column's value in the data row, or nothing when there is no such row.
    std::optional<std::vector<Value>> readDataRow(int table, int64_t dataId);
    /// The record of a data row: a tag for each column that holds a value.
    std::optional<_tagMETADATA> readRecord(int table, int64_t dataId);
    /// Removes the data row when no file refers to it.
    void releaseDataRow(int table, int64_t dataId);

    /// The data-table links of a file's row, one for each table; 0 for none.
    std::vector<int64_t> links(int64_t fieldId);
    void setLink(int64_t fieldId, int table, std::optional<int64_t> dataId);

    /// Deletes a file's row and then the folder and data rows that nothing uses any more.
    void deleteFileRow(int64_t fieldId);

private:
    Database(std::unique_ptr<platform::sqlite::Database> sql, const Definitions* definitions);

    std::unique_ptr<platform::sqlite::Database> m_sql;
    const Definitions* m_definitions;
};

/// Runs `work`, and turns what it throws into a result code. `step` names the work in the debug log.
HRESULT Guard(const char* step, const std::function<HRESULT()>& work);

/// The result code of an SQLite failure. Never `OVDB_E_NOT_FOUND` nor `E_FAIL`, which say what the data holds.
HRESULT ResultFromSqlite(const platform::sqlite::Error& error);

} // namespace arcalog
