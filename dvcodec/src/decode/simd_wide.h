#pragma once

#include <cstdint>

// The full-size transforms of the SIMD family on registers of 256 bits, two blocks at once, for the processors that
// have them: the same steps, lane for lane, as on 128 bits.
namespace vexcodec {

/// Whether this processor has the wide registers and their 16-bit steps.
bool HasWideLanes();

/// Transforms blocks 2p and 2p + 1 of a macroblock's store into `out` (rows of 48 values) together, for each pair p
/// whose blocks both hold codes besides their DC and take the same transform. Gives the pairs done, bit p each.
/// Only to be called where HasWideLanes().
int TransformPairsWide(int16_t (*out)[48], const int16_t (*store)[64], const int8_t (*lastSlot)[8]);

} // namespace vexcodec
