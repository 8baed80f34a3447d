#pragma once

#include "geovane/geovane.h"

namespace geovane {

/// Gives each location the address of its postal code from the table `tablePath`.
HRESULT AddLocationNames(CListInfo* list, const QString& tablePath);

} // namespace geovane
