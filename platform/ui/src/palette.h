#pragma once

#include <QPalette>

namespace platform {

/// The one light palette of every program, whatever the desktop's theme: many of the suite's colours are fixed.
QPalette SuitePalette();

} // namespace platform
