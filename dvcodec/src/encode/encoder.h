#pragma once

#include <cstddef>
#include <cstdint>

// Encoding one bitmap into one whole DV frame.
namespace vexcodec {

/// The encode work state of one codec object.
struct EncodeState
{
    bool setUp = false;
    uint32_t lastRequest = 0;
    bool is411 = true;
    bool simd = false;
    int sequences = 10;
    uint32_t frameCounter = 0;
};

/// 0 on success, nonzero for a refused request; nothing is written before a refusal.
int32_t EncodeFrame(const uint8_t* bitmap, uint8_t* frame, uint32_t request, ptrdiff_t pitchBytes, EncodeState& state);

} // namespace vexcodec
