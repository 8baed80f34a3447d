#pragma once

#include "definitions.h"

#include <platform/result.h>

#include <QString>

namespace platform::sqlite {
class Database;
}

namespace arcalog {

/// Makes the tables, their keys and indexes in an empty database.
void CreateTables(platform::sqlite::Database& sql, const Definitions& definitions);

/// Makes a complete database at `path`, or nothing at all.
HRESULT CreateDatabase(const QString& path);

} // namespace arcalog
