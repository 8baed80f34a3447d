#pragma once

#include "decode/decoder.h"

// The SIMD family of the decoder: 16-bit transforms with three fraction bits and their own writers.
namespace vexcodec {

struct SimdDecodeState
{
};

void DecodeFrameSimd(const uint8_t* frame, const Picture& pic, const DecodePlan& plan, uint32_t adjustSwitch,
                     const Adjustment& adjust, DecodeState& state);

} // namespace vexcodec
