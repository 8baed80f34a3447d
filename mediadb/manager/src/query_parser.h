#pragma once

// Reads the queries that callers write against the data tables, `SELECT … FROM tables WHERE condition`, and turns
// them into SQL of our own with bound values, so that no text of a caller ever reaches SQLite as SQL.

#include "definitions.h"

#include <platform/result.h>
#include <platform/sqlite.h>

#include <string>
#include <vector>

namespace arcalog {

struct ParsedQuery
{
    /// The data tables of the table list, as numbers of their definitions, in the order named.
    std::vector<int> dataTables;
    /// Whether the table list names a data table only and nothing else.
    bool singleDataTable = false;
    /// The condition as SQL with `?` for each value, in parentheses.
    std::string condition;
    std::vector<platform::sqlite::Value> values;
};

enum class QueryScope {
    /// The condition may name the columns of the listed tables, `MainTable` and `PathTable`.
    Files,
    /// The table list names one data table, and the condition only its columns.
    OneDataTable,
};

/// `E_INVALIDARG` for anything that is not a query of this form on known tables and columns.
HRESULT ParseQuery(const Definitions& definitions, const QString& text, QueryScope scope, ParsedQuery* out);

} // namespace arcalog
