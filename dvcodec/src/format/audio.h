#pragma once

#include <vexcodec/dvcodec.h>

#include <cstdint>
#include <functional>

// A frame's sound: the AAUX packs that describe it, the standard's shuffle of samples over the audio blocks, and
// the 12-bit nonlinear code.
namespace vexcodec {

/// The last good sample of output channels 0 and 1, for 525/60 ([0]) and 625/50 ([1]).
struct AudioConcealment
{
    int16_t last[2][2] = {};
};

int32_t GetAudioInfo(const uint8_t* frame, DvAudioInfo* info, uint32_t* request);
int32_t DecodeAudio(const uint8_t* frame, int16_t* wave, uint32_t request, AudioConcealment& memory);
/// Writes the packs through `putPack` (header, data, video type) and fills `*request`.
int32_t PutAudioInfo(uint8_t* frame, const DvAudioInfo* info, uint32_t* request,
                     const std::function<int32_t(uint8_t*, uint32_t, uint32_t, uint32_t)>& putPack);
int32_t EncodeAudio(const int16_t* wave, uint8_t* frame, uint32_t request, const DvAudioInfo& stored);

/// Silence and its packs in every sequence; `frameCounter` decides the 525/60 sample counts.
void WriteSilentAudio(uint8_t* frame, int frequency, bool is625, uint32_t frameCounter);

uint16_t Compress12(int16_t sample);
int16_t Expand12(uint16_t code);

} // namespace vexcodec
