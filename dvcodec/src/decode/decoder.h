#pragma once

#include "decode/picture.h"

#include <cstdint>
#include <memory>
#include <vector>

// Decoding one whole frame into the caller's bitmap: the checks of the request, the plan that is kept while the
// request and the pitch stay the same, and the walk over sequences, segments and macroblocks.
namespace vexcodec {

struct SimdDecodeState;

struct MacroblockPlace
{
    int16_t x = 0, y = 0; ///< at the decoded size; for an edge macroblock its top left
    bool edge = false;
    bool skipped = false; ///< not drawn at this size
};

struct DecodePlan
{
    uint32_t request = 0;
    int pitchPixels = 0;
    ptrdiff_t pitchBytes = 0;
    int sequences = 0;
    bool is411 = true;
    bool simd = false;
    int sizeCode = 1;
    int scale = 8;
    int width = 0, height = 0;
    Layout layout = Layout::Yuy2;
    bool exact = false;
    PlainWriters writers;
    MacroblockPlace places[12][27][5];
};

/// The decode work state of one codec object.
struct DecodeState
{
    DecodeState();
    ~DecodeState();
    bool planValid = false;
    DecodePlan plan;
    std::vector<SeamRecord> seams;
    std::unique_ptr<SimdDecodeState> simd;
};

/// The six adjustment values: gain and offset for luma, Cr and Cb.
struct Adjustment
{
    int32_t gainY, offsetY, gainCr, offsetCr, gainCb, offsetCb;
};

/// 0 on success, E_FAIL for a refused request (nothing written then). `pitchPixels` decides the checks and
/// `pitchBytes` the addressing.
int32_t DecodeFrame(const uint8_t* frame, uint8_t* bitmap, uint32_t request, int pitchPixels, ptrdiff_t pitchBytes,
                    uint32_t adjustSwitch, const Adjustment& adjust, DecodeState& state);

/// The picture geometry that a plan writes into, for the plain and the SIMD walks.
Picture MakePicture(const DecodePlan& plan, uint8_t* bitmap, DecodeState& state);

/// `v` becomes offset + gain * v / 256 for the luma, Cr and Cb values of each of `rows` rows.
void AdjustSamples(int32_t* samples, int luma, int chroma, int rows, const Adjustment& adjust);

} // namespace vexcodec
