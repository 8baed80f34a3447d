#pragma once

// The data tables of the media database as `ovdb.ini` beside the library defines them.

#include <arcalog/records.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arcalog {

struct ColumnDefinition
{
    QString name;
    MetaType type = MetaType::Text;
};

struct TableDefinition
{
    QString name;
    /// The item texts as written, "column,type,size,".
    QStringList items;
    /// The columns that the items make, up to the first item of an unknown type.
    std::vector<ColumnDefinition> columns;
    /// Whether an item lacks the comma after its name or after its type.
    bool malformed = false;

    /// The position of a column, exactly as named, or -1.
    int columnIndex(const QString& column) const;
};

/// Beyond these, `MainTable` or a data table would have more than 64 columns.
inline constexpr int kMaxDataTables = 52;
inline constexpr int kMaxItems = 63;

class Definitions
{
public:
    /// Reads an INI file in the form of `ovdb.ini`. Nothing when the file is missing.
    static std::optional<Definitions> Read(const QString& path);

    /// Those of the `ovdb.ini` beside the library, read once; null when it is missing.
    static const Definitions* Installed();

    QString level;
    std::vector<TableDefinition> tables;

    /// Whether a database can be made from these: names unique and not reserved, within the column limits.
    bool isUsable() const;

    /// The 0-based number of the table, exactly as named, or -1.
    int tableIndex(const QString& table) const;
    const TableDefinition* table(const QString& name) const;
};

/// "DataID%d" with the 1-based number of the table.
QString LinkColumn(int tableIndex);

} // namespace arcalog
