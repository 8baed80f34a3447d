#pragma once

#include <platform/result.h>

namespace trevant {

/// The last failure that the view recorded. A failure of video memory switches animations off for good.
struct COvException
{
    HRESULT code = S_OK;
};

inline constexpr HRESULT kGivenUp = static_cast<HRESULT>(0x80004004); ///< E_ABORT: the device was given up

/// The low half of an engine result that says video memory ran out.
inline constexpr uint32_t kOutOfMemoryReason = 0x86;
/// The low half of an engine result that says an argument was bad.
inline constexpr uint32_t kBadArgumentReason = 0x03;

inline uint32_t LowCode(HRESULT code)
{
    return static_cast<uint32_t>(code) & 0xFFFF;
}

} // namespace trevant
