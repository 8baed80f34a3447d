#pragma once

// DV frames for the codec plug-ins, through the suite's DV codec: pictures to and from frames, and the recording time
// of a frame. Any thread may call.

#include <cmlib/dib.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dvframes {

inline constexpr size_t kFrameBytes525 = 120000;
inline constexpr size_t kFrameBytes625 = 144000;

/// Whether the bytes begin like a DV frame; `pal` tells its system.
bool IsDvFrame(std::span<const uint8_t> frame, bool* pal = nullptr);

/// The picture of a frame: 720 x 576 for PAL, 720 x 480 for NTSC.
HRESULT DecodeFrame(std::span<const uint8_t> frame, CCMDIB& picture);

/// A frame of the system from `picture`, stretched to the frame size, with silent sound.
HRESULT EncodeFrame(const CCMDIB& picture, bool pal, std::vector<uint8_t>& frame);

/// When the frame was recorded, from its date and time packs.
std::optional<SYSTEMTIME> RecordingTime(std::span<const uint8_t> frame);

} // namespace dvframes
