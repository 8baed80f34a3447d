#pragma once

#include <arcalog/database.h>

namespace arcalog {

/// Fills `item` with the row of its path: `S_OK` when the file has one, `S_FALSE` and all zero when not.
HRESULT ReadImageItem(HAVDB db, _tagIMAGEITEM* item);

/// `OvAVDBDropStaleThumbnails`; where no thumbnail is stale, `recordLater` may take the generation to write it itself
/// (true), and the database is left as it is.
HRESULT DropStaleThumbnails(HAVDB db, int32_t generation, const std::function<bool(const QString& path)>& isStale,
                            const std::function<bool(int32_t generation)>& recordLater);

} // namespace arcalog
