#pragma once

#include "connection.h"

namespace arcalog {

enum class UnknownColumns { Fail, Ignore };

/// Puts the values of `tags` into `values`, one for each column of `table`. A tag without a name or a value fails.
HRESULT OverlayTags(const TableDefinition& table, const MetaTagList& tags, UnknownColumns unknown,
                    std::vector<Value>* values);

/// Adds a file's row with its data rows and thumbnail. The folder row is made when it is missing.
HRESULT InsertFile(Database& db, const FilePath& file, const MetaDataList* records, const _tagIMAGEDATA* image);

} // namespace arcalog
