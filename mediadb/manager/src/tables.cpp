#include "connection.h"

#include <set>

namespace arcalog {

namespace {

/// The table of `name` with at least one column, or null.
const TableDefinition* ReadableTable(HAVDB db, const QString& name, int* index = nullptr)
{
    const int found = db->definitions().tableIndex(name);
    if (found < 0 || db->definitions().tables[found].columns.empty())
        return nullptr;
    if (index)
        *index = found;
    return &db->definitions().tables[found];
}

int64_t CountRows(Database& db, const TableDefinition& table)
{
    auto count = db.sql().query("SELECT count(*) FROM " + Quote(table.name));
    count.step();
    return count.integer(0);
}

/// Reads rows in the order of their keys, from the 0-based position `offset` on.
void ReadRows(Database& db, const TableDefinition& table, int64_t offset, int64_t count,
              const std::function<void(MetaTagList&&)>& take)
{
    std::string select = "SELECT \"DataID\"";
    for (const ColumnDefinition& column : table.columns)
        select += ", " + Quote(column.name);
    select += " FROM " + Quote(table.name) + " ORDER BY \"DataID\" LIMIT ? OFFSET ?";
    auto rows = db.sql().query(select, Value(count), Value(offset));
    while (rows.step()) {
        MetaTagList tags;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            if (auto tag = ToTag(table.columns[i].name, rows.value(int(i) + 1)))
                tags.push_back(std::move(*tag));
        }
        take(std::move(tags));
    }
}

/// Every item of every table, in order, with the name of its table.
std::vector<std::pair<QString, QString>> AllItems()
{
    std::vector<std::pair<QString, QString>> items;
    if (const Definitions* definitions = Definitions::Installed()) {
        for (const TableDefinition& table : definitions->tables) {
            for (const QString& item : table.items)
                items.emplace_back(table.name, item);
        }
    }
    return items;
}

} // namespace

} // namespace arcalog

using namespace arcalog;

HRESULT OvAVDBGetDataTotalNum(int32_t* count)
{
    if (!count)
        return E_INVALIDARG;
    if (!Definitions::Installed())
        return E_FAIL;
    *count = static_cast<int32_t>(AllItems().size());
    return *count == 0 ? E_FAIL : S_OK;
}

HRESULT OvAVDBGetData(int32_t number, QString* table, QString* column, MetaType* type, int32_t* size)
{
    if (number < 1 || !table || !column || !type || !size)
        return E_INVALIDARG;
    const auto items = AllItems();
    if (size_t(number) > items.size())
        return E_FAIL;
    const auto& [tableName, item] = items[number - 1];
    *table = tableName;
    const QStringList parts = item.split(u',');
    if (parts.size() < 2)
        return E_FAIL;
    *column = parts[0];
    if (parts.size() < 3)
        return E_FAIL;
    const int kind = parts[1].trimmed().toInt();
    *type = static_cast<MetaType>(kind);
    if (kind == int(MetaType::Text) || kind == int(MetaType::Binary)) {
        if (parts.size() < 4)
            return E_FAIL;
        *size = parts[2].trimmed().toInt();
    }
    return S_OK;
}

HRESULT OvAVDBGetDataNum(const QString& table, int32_t* count)
{
    if (table.isEmpty() || !count)
        return E_INVALIDARG;
    const Definitions* definitions = Definitions::Installed();
    if (!definitions)
        return E_FAIL;
    *count = 0;
    for (const TableDefinition& definition : definitions->tables) {
        if (definition.name == table)
            *count += static_cast<int32_t>(definition.items.size());
    }
    return *count == 0 ? E_FAIL : S_OK;
}

HRESULT OvAVDBGetReadTableDataCount(HAVDB db, const QString& table, int32_t* count)
{
    if (!db || table.isEmpty() || !count)
        return E_INVALIDARG;
    const int index = db->definitions().tableIndex(table);
    if (index < 0)
        return E_FAIL;
    return Guard("Failed To ovGetDataCount", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        *count = static_cast<int32_t>(CountRows(*db, db->definitions().tables[index]));
        return S_OK;
    });
}

HRESULT OvAVDBGetReadTableData(HAVDB db, int32_t row, const QString& table, MetaTagList* tags)
{
    if (!db || row < 1 || table.isEmpty() || !tags)
        return E_INVALIDARG;
    const TableDefinition* definition = ReadableTable(db, table);
    if (!definition)
        return E_FAIL;
    return Guard("Failed To OvAVDBGetReadTableData", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        const int64_t count = CountRows(*db, *definition);
        if (count == 0)
            return OVDB_E_NOT_FOUND;
        if (count < row)
            return OVDB_E_OUT_OF_RANGE;
        ReadRows(*db, *definition, row - 1, 1, [&](MetaTagList&& read) {
            tags->insert(tags->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        });
        return S_OK;
    });
}

HRESULT OvAVDBGetReadTableDataEx(HAVDB db, int32_t first, int32_t last, const QString& table, MetaIdxDataList* rows)
{
    if (!db || last < first || table.isEmpty() || !rows)
        return E_INVALIDARG;
    if (first < 1)
        return OVDB_E_OUT_OF_RANGE;
    const TableDefinition* definition = ReadableTable(db, table);
    if (!definition)
        return E_FAIL;
    return Guard("Failed To OvAVDBGetReadTableDataEx", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        const int64_t count = CountRows(*db, *definition);
        if (count <= 0)
            return OVDB_E_NOT_FOUND;
        if (count < last)
            return OVDB_E_OUT_OF_RANGE;
        MetaIdxDataList read;
        uint32_t position = static_cast<uint32_t>(first);
        ReadRows(*db, *definition, first - 1, int64_t(last) - first + 1, [&](MetaTagList&& tags) {
            read.push_back({std::move(tags), position++});
        });
        rows->insert(rows->end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        return S_OK;
    });
}

HRESULT OvAVDBUpdateTableData(HAVDB db, const QString& table, const QString& column, const QString& search,
                              const QString& replacement)
{
    if (!db || table.isEmpty() || column.isEmpty() || search.isEmpty() || replacement.isEmpty())
        return E_INVALIDARG;
    int index = -1;
    const TableDefinition* definition = ReadableTable(db, table, &index);
    if (!definition)
        return E_INVALIDARG;
    const int columnIndex = definition->columnIndex(column);
    if (columnIndex < 0 || definition->columns[columnIndex].type != MetaType::Text)
        return E_INVALIDARG;
    return Guard("Failed To OvAVDBUpdateTableData", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        if (CountRows(*db, *definition) == 0)
            return OVDB_E_NOT_FOUND;
        const std::string tableName = Quote(definition->name);
        const std::string columnName = Quote(column);
        std::vector<std::pair<int64_t, QString>> changed;
        {
            auto rows = db->sql().query("SELECT \"DataID\", " + columnName + " FROM " + tableName + " WHERE instr(" +
                                            columnName + ", ?) > 0 ORDER BY \"DataID\"",
                                        Value(search));
            while (rows.step())
                changed.emplace_back(rows.integer(0), rows.text(1));
        }
        for (auto& [dataId, text] : changed) {
            text.replace(search, replacement);
            db->sql().run("UPDATE " + tableName + " SET " + columnName + " = ? WHERE \"DataID\" = ?", Value(text),
                          Value(dataId));
        }

        // Rows that now hold the same values in every column become one: the oldest stays, and the files of the
        // others move to it.
        std::string same = "SELECT \"DataID\" FROM " + tableName;
        for (size_t i = 0; i < definition->columns.size(); ++i)
            same += (i == 0 ? " WHERE " : " AND ") + Quote(definition->columns[i].name) + " IS ?";
        same += " ORDER BY \"DataID\"";
        const std::string link = Quote(LinkColumn(index));
        std::set<int64_t> merged;
        for (const auto& [dataId, text] : changed) {
            if (merged.count(dataId))
                continue;
            const auto values = db->readDataRow(index, dataId);
            if (!values)
                continue;
            std::vector<int64_t> equal;
            {
                auto rows = db->sql().query(same);
                for (const Value& value : *values)
                    rows.bind(value);
                while (rows.step())
                    equal.push_back(rows.integer(0));
            }
            for (size_t i = 1; i < equal.size(); ++i) {
                db->sql().run("UPDATE \"MainTable\" SET " + link + " = ? WHERE " + link + " = ?", Value(equal[0]),
                              Value(equal[i]));
                db->sql().run("DELETE FROM " + tableName + " WHERE \"DataID\" = ?", Value(equal[i]));
                merged.insert(equal[i]);
            }
        }
        transaction.commit();
        return S_OK;
    });
}
