#pragma once

#include "decode/decoder.h"
#include "decode/segment.h"

#include <vector>

// The SIMD family of the decoder: 16-bit transforms that leave three fraction bits, and writers of their own.
namespace vexcodec {

/// What the seam pass of the SIMD family needs of one macroblock line, with three fraction bits.
struct SeamRecord16
{
    int16_t y[4];
    int16_t crFirst, cbFirst, crLast, cbLast;
};

struct SimdDecodeState
{
    SegmentCoefficients<int16_t> coefficients;
    std::vector<SeamRecord16> seams;
};

/// The 16-bit transforms: `store` holds 6 blocks of 64 coefficients with their group records, `out` rows of 48
/// values (Y0..Y3, Cr, Cb).
enum class FieldOption { Frame, FirstField, Blended };
void TransformMacroblock16(int16_t (*out)[48], const int16_t (*store)[64], const int8_t (*lastSlot)[8],
                           FieldOption option);
/// When every block of a macroblock holds its DC alone, every line of it is the same: that line into `line`, and true.
bool FlatLine16(int16_t* line, const int16_t (*store)[64], const int8_t (*lastSlot)[8]);
/// Size code 3: 4 x 4 samples per block from the full coefficients, into rows of 24 values.
void TransformHalf16(int16_t (*out)[24], const int16_t (*store)[64]);
/// Size code 2: from the 4 x 4 coefficients of the half-size decoder.
void TransformHalfBlocks16(int16_t (*out)[24], const int16_t (*store)[16]);

void DecodeFrameSimd(const uint8_t* frame, const Picture& pic, const DecodePlan& plan, uint32_t adjustSwitch,
                     const Adjustment& adjust, DecodeState& state);

} // namespace vexcodec
