#pragma once

#include "geovane/geovane.h"

#include <optional>
#include <string_view>

namespace geovane {

/// The location of one line of the log, or nothing when the line is a comment or lacks one of its six fields.
std::optional<CLocationInfo> ParseLocationLine(std::string_view line);

} // namespace geovane
