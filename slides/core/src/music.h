#pragma once

// The music of a show: a PCM WAVE file, brought to 48 kHz stereo in 16 bits, repeated or cut to the show's length
// and faded out at its end.

#include <QString>

#include <cstdint>
#include <vector>

namespace slidecorex {

inline constexpr int kSoundRate = 48000;
inline constexpr int kSoundChannels = 2;

/// The sound of a WAVE file as 48 kHz stereo samples, interleaved; false when it is no PCM WAVE file that can be read.
bool ReadMusic(const QString& path, std::vector<int16_t>& samples);

/// Sample frames `from` to `from + count` of the sound of a show of `total` sample frames: the music repeated or cut,
/// fading out over its last seconds; silence without music. Interleaved stereo.
std::vector<int16_t> SoundtrackPart(const std::vector<int16_t>& music, int64_t total, int64_t from, int64_t count);

} // namespace slidecorex
