#pragma once

#include <cstdint>

// The encoder's side of a macroblock: samples in, weighted DCT coefficients out, with each block's DCT mode,
// class and the number of scan positions worth coding.
namespace vexcodec {

/// Eight rows of six blocks side by side (Y0, Y1, Y2, Y3, Cr, Cb), eight values a block, centred on 0.
struct EncodeSamples
{
    int32_t v[8][48];
};

/// The same in 16-bit lanes, for the SIMD family.
struct EncodeSamples16
{
    int16_t v[8][48];
};

struct CodedBlock
{
    uint16_t coefficient[64]; ///< in scan order, bit 15 the sign, bits 0-14 the magnitude
    uint8_t fieldMode = 0;    ///< 1 for the 2-4-8 DCT
    uint8_t klass = 0;
    uint8_t count = 1; ///< scan positions 1 .. count - 1 are coded
    /// The positions below `count` whose magnitude has a nonzero low byte, in order: the only ones that can code.
    uint8_t nonzero[63];
    uint8_t nonzeroCount = 0;
};

struct CodedMacroblock
{
    CodedBlock block[6];
};

void TransformForward(const EncodeSamples& in, CodedMacroblock& out);
/// The SIMD family: 16-bit lanes and multiply-high steps.
void TransformForwardSimd(const EncodeSamples16& in, CodedMacroblock& out);

/// Class, count and the class-3 halving, once the coefficients of a block are in scan order.
void Classify(CodedBlock& block, int blockIndex);
/// The same for a block whose coefficients besides the DC are all 0.
void ClassifyFlat(CodedBlock& block, int blockIndex);

} // namespace vexcodec
