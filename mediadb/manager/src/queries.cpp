#include "connection.h"
#include "query_parser.h"

using namespace arcalog;

HRESULT OvAVDBQuery(HAVDB db, const QString& query, QStringList* paths)
{
    if (!db || query.isEmpty() || !paths)
        return E_INVALIDARG;
    ParsedQuery parsed;
    if (const HRESULT result = ParseQuery(db->definitions(), query, QueryScope::Files, &parsed); FAILED(result))
        return result;
    std::string sql = R"(SELECT "PathTable"."Pathname", "MainTable"."Filename" FROM "MainTable"
                         JOIN "PathTable" ON "PathTable"."PathID" = "MainTable"."PathID")";
    for (const int table : parsed.dataTables) {
        const std::string name = Quote(db->definitions().tables[table].name);
        sql += " JOIN " + name + " ON " + name + ".\"DataID\" = \"MainTable\"." + Quote(LinkColumn(table));
    }
    sql += " WHERE " + parsed.condition + " ORDER BY \"MainTable\".\"FieldID\"";
    return Guard("Failed To OvAVDBQuery", [&]() -> HRESULT {
        Transaction transaction(db->sql(), Transaction::Kind::Read);
        auto rows = db->sql().query(sql);
        for (const Value& value : parsed.values)
            rows.bind(value);
        while (rows.step()) {
            if (rows.isNull(0) || rows.isNull(1))
                continue;
            paths->append(rows.text(0) + rows.text(1));
        }
        return paths->isEmpty() ? OVDB_E_NOT_FOUND : S_OK;
    });
}

HRESULT OvAVDBDeleteInfo(HAVDB db, const QString& query)
{
    if (!db || query.isEmpty())
        return E_INVALIDARG;
    ParsedQuery parsed;
    if (const HRESULT result = ParseQuery(db->definitions(), query, QueryScope::OneDataTable, &parsed); FAILED(result))
        return result;
    const int table = parsed.dataTables.front();
    const std::string name = Quote(db->definitions().tables[table].name);
    const std::string link = Quote(LinkColumn(table));
    return Guard("Failed to OvAVDBDeleteInfo", [&]() -> HRESULT {
        Transaction transaction(db->sql());
        std::vector<int64_t> dataIds;
        {
            auto rows = db->sql().query("SELECT " + name + ".\"DataID\" FROM " + name + " WHERE " + parsed.condition);
            for (const Value& value : parsed.values)
                rows.bind(value);
            while (rows.step())
                dataIds.push_back(rows.integer(0));
        }
        if (dataIds.empty())
            return OVDB_E_NOT_FOUND;
        for (const int64_t dataId : dataIds) {
            db->sql().run("UPDATE \"MainTable\" SET " + link + " = NULL WHERE " + link + " = ?", Value(dataId));
            db->sql().run("DELETE FROM " + name + " WHERE \"DataID\" = ?", Value(dataId));
        }
        transaction.commit();
        return S_OK;
    });
}
