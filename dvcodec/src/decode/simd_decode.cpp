#include "decode/simd.h"

namespace vexcodec {

void DecodeFrameSimd(const uint8_t*, const Picture&, const DecodePlan&, uint32_t, const Adjustment&, DecodeState&) {}

} // namespace vexcodec
