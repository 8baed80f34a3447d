#pragma once

#include <arcalog/database.h>

namespace arcalog {

/// Fills `item` with the row of its path: `S_OK` when the file has one, `S_FALSE` and all zero when not.
HRESULT ReadImageItem(HAVDB db, _tagIMAGEITEM* item);

} // namespace arcalog
