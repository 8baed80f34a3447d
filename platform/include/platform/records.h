#pragma once

// The small records that the suite's interfaces share: bitmap headers, colours, rectangles, local times and the
// format of PCM sound.

#include <platform/bitmap.h>
#include <platform/color.h>
#include <platform/rect.h>
#include <platform/system_time.h>

#include <cstdint>

/// `WAVEFORMATEX::wFormatTag` of uncompressed sound.
inline constexpr uint16_t WAVE_FORMAT_PCM = 1;

/// The format of a sound stream, as wave files store it. A wave file's format chunk begins with these fields.
struct WAVEFORMATEX
{
    uint16_t wFormatTag = 0;
    uint16_t nChannels = 0;
    uint32_t nSamplesPerSec = 0;
    uint32_t nAvgBytesPerSec = 0;
    uint16_t nBlockAlign = 0;
    uint16_t wBitsPerSample = 0;
    uint16_t cbSize = 0;
};
