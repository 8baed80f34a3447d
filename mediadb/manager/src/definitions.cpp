#include "definitions.h"

#include <platform/ini_file.h>
#include <platform/module.h>

#include <QFileInfo>

#include <set>

namespace arcalog {

int TableDefinition::columnIndex(const QString& column) const
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name == column)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

/// Parses "name,type,size,": false when a comma is missing after the name or the type.
bool ParseItem(const QString& item, ColumnDefinition* column, bool* knownType)
{
    const QStringList parts = item.split(u',');
    if (parts.size() < 3)
        return false;
    column->name = parts[0].trimmed();
    bool isNumber = false;
    const int type = parts[1].trimmed().toInt(&isNumber);
    *knownType = isNumber && type >= 0 && type <= 2;
    column->type = *knownType ? static_cast<MetaType>(type) : MetaType::None;
    return true;
}

} // namespace

std::optional<Definitions> Definitions::Read(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const platform::IniFile ini(path);
    Definitions definitions;
    definitions.level = ini.value(QStringLiteral("Common"), QStringLiteral("level")).value_or(QString());
    for (int number = 1;; ++number) {
        const QString section = QStringLiteral("DataTable%1").arg(number);
        TableDefinition table;
        table.name = ini.value(section, QStringLiteral("TableName")).value_or(QString());
        if (table.name.isEmpty())
            break;
        bool ended = false;
        for (int item = 1;; ++item) {
            const QString text = ini.value(section, QStringLiteral("Item%1").arg(item)).value_or(QString());
            if (text.isEmpty())
                break;
            table.items.append(text);
            if (ended)
                continue;
            ColumnDefinition column;
            bool knownType = false;
            if (!ParseItem(text, &column, &knownType)) {
                table.malformed = true;
                ended = true;
            } else if (!knownType) {
                ended = true;
            } else {
                table.columns.push_back(column);
            }
        }
        definitions.tables.push_back(std::move(table));
    }
    return definitions;
}

const Definitions* Definitions::Installed()
{
    static const std::optional<Definitions> installed = [] {
        const QString library = platform::ModulePathOf(reinterpret_cast<const void*>(&Definitions::Installed));
        return Read(QFileInfo(library).absolutePath() + QStringLiteral("/ovdb.ini"));
    }();
    return installed ? &*installed : nullptr;
}

bool Definitions::isUsable() const
{
    if (tables.size() > kMaxDataTables)
        return false;
    std::set<QString> tableNames = {QStringLiteral("maintable"), QStringLiteral("pathtable")};
    for (const TableDefinition& table : tables) {
        if (table.malformed || table.items.size() > kMaxItems || !tableNames.insert(table.name.toLower()).second)
            return false;
        std::set<QString> columnNames = {QStringLiteral("dataid")};
        for (const ColumnDefinition& column : table.columns) {
            if (column.name.isEmpty() || !columnNames.insert(column.name.toLower()).second)
                return false;
        }
    }
    return true;
}

int Definitions::tableIndex(const QString& table) const
{
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].name == table)
            return static_cast<int>(i);
    }
    return -1;
}

const TableDefinition* Definitions::table(const QString& name) const
{
    const int index = tableIndex(name);
    return index < 0 ? nullptr : &tables[index];
}

QString LinkColumn(int tableIndex)
{
    return QStringLiteral("DataID%1").arg(tableIndex + 1);
}

} // namespace arcalog
