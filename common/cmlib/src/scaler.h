#pragma once

// The two scalers of the picture class. Both write into a 24-bit target that already has its size and pixels, and
// neither writes outside it.

#include <cmlib/dib.h>

namespace cmlib {

/// The vector units that the cubic scaler may use. Each gives the same pixels.
enum class ScalerUnits {
    Widest, ///< the widest that the processor has
    Sse2,   ///< those that every 64-bit x86 processor has
};

/// Cubic interpolation, with the kernel widened when shrinking, so that every source pixel counts. With a mode that
/// keeps the shape, the picture is centred between black bars.
HRESULT ScaleCubic(const CCMDIB& source, CCMDIB& target, int mode, ScalerUnits units = ScalerUnits::Widest);

/// The integer scaler: 16.16 steps, box averages (or the nearest pixel), bars as the mode says. Exact.
HRESULT ScalePortable(const CCMDIB& source, CCMDIB& target, int mode);

} // namespace cmlib
