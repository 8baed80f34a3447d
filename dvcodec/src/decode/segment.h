#pragma once

#include <cstdint>

// Reading the variable-length codes of DV video blocks back into dequantised coefficients.
namespace vexcodec {

inline constexpr int kDctBlockOffset[6] = {4, 18, 32, 46, 60, 70};

/// The coefficients of one segment: 30 blocks of 64 values at their store slots (8 h + v), and per block the slot
/// of the last coefficient written in each horizontal group (-1 for none). The caller clears both. The 16-bit
/// decoding marks a block only as a whole: group 0 becomes 0 when the block holds codes besides its DC.
template <class Value>
struct SegmentCoefficients
{
    Value store[30][64];
    int8_t lastSlot[30][8];
};

/// Decodes the 30 blocks of the five video blocks at `segment`, with the three passes that share bits.
void DecodeVideoSegment(const uint8_t* segment, SegmentCoefficients<int32_t>& out);
/// The same with 16-bit coefficients, where a run past the last position wraps to the start of the block's scan.
void DecodeVideoSegment16(const uint8_t* segment, SegmentCoefficients<int16_t>& out);

/// Half size: the first 14 scan positions of each block of one video block, each from its own room, into 4 x 4
/// coefficients (slot 4 h + v). `store` is cleared by the caller.
void DecodeHalfBlocks(const uint8_t* videoBlock, int32_t store[6][16]);
/// Quarter size: the first 4 positions of each block, transformed at once into 2 x 2 samples per block.
void DecodeQuarterBlocks(const uint8_t* videoBlock, int32_t out[2][12]);

} // namespace vexcodec
