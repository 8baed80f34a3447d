#pragma once

// The two scalers of the picture class. Both write into a 24-bit target that already has its size and pixels, and
// neither writes outside it.

#include <cmlib/dib.h>

namespace cmlib {

/// Cubic interpolation, with the kernel widened when shrinking, so that every source pixel counts. With a mode that
/// keeps the shape, the picture is centred between black bars.
HRESULT ScaleCubic(const CCMDIB& source, CCMDIB& target, int mode);

/// The integer scaler: 16.16 steps, box averages (or the nearest pixel), bars as the mode says. Exact.
HRESULT ScalePortable(const CCMDIB& source, CCMDIB& target, int mode);

} // namespace cmlib
