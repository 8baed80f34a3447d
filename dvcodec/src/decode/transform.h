#pragma once

#include <cstdint>

// Inverse transforms: coefficients of the six blocks of a macroblock (Y0, Y1, Y2, Y3, Cr, Cb) into signed samples,
// the inverse DV weighting folded into the constants. Luma comes out as sample - 128, chroma centred on 0.
namespace vexcodec {

/// The samples of one macroblock: `rows` rows of six blocks side by side, `width` values a block.
template <class Value, int Rows, int Width>
struct MacroblockSamples
{
    static constexpr int kRows = Rows;
    static constexpr int kWidth = Width;
    Value v[Rows][6 * Width];
};
using FullSamples = MacroblockSamples<int32_t, 8, 8>;
using HalfSamples = MacroblockSamples<int32_t, 4, 4>;
using QuarterSamples = MacroblockSamples<int32_t, 2, 2>;
using EighthSamples = MacroblockSamples<int32_t, 1, 1>;

void WeightedIdct8(const int32_t in[8], int32_t out[8]);

/// Full size: `store` holds 6 blocks of 64 coefficients (slot 8 h + v), `lastSlot` their group records.
void TransformMacroblock(FullSamples& out, const int32_t (*store)[64], const int8_t (*lastSlot)[8]);
/// Half size, from the 4 x 4 coefficients (slot 4 h + v) of each block.
void TransformHalfBlocks(HalfSamples& out, const int32_t (*store)[16]);

} // namespace vexcodec
