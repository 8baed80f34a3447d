#pragma once

#include <cstdint>

namespace cmlibex {

/// Sets what `GetLastErrorCode` gives on this thread.
void SetLastErrorCode(uint32_t code);

} // namespace cmlibex
