#pragma once

// Decodes one DV frame into a picture through the suite's DV codec. Programs load this library by file name for each
// call (platform::Module::Library("Decorvex")) and bind the entry by name; host and library include this one header.
// The entry may be called from any thread; each call stands alone.

#include <platform/export.h>

#include <cstdint>
#include <span>

class CCMDIB;

/// The flags of DvFrameDecoding: one way to treat the two fields, then perhaps a shape.
enum DvDecodingFlags : uint32_t {
    kDvBothFields = 0x010,     ///< the frame as recorded
    kDvFirstField = 0x020,     ///< the lines of the first field only, the others their neighbours' mean
    kDvBlendFields = 0x040,    ///< as kDvFirstField, for stills whose fields differ less
    kDvSecondField = 0x080,    ///< the frame as recorded; kept apart for the callers that name it
    kDvWideKeep = 0x10000,     ///< a wide (16:9) frame, whose pixels are kept
    kDvNarrowKeep = 0x20000,   ///< a 4:3 frame, whose pixels are kept
    kDvWideSquare = 0x40000,   ///< a wide frame, stretched to square pixels
    kDvNarrowSquare = 0x80000, ///< a 4:3 frame, made square pixels
};

/// What DecodeDvFrame is handed.
struct DvFrameDecoding
{
    std::span<const uint8_t> frame; ///< one whole frame, 120,000 bytes (525 lines) or 144,000 (625 lines)
    CCMDIB* picture = nullptr;      ///< receives the picture, 24 bits deep
    uint32_t flags = kDvBothFields; ///< DvDecodingFlags
    int16_t top = 0;                ///< pixels cut off at each edge of the decoded frame
    int16_t bottom = 0;
    int16_t left = 0;
    int16_t right = 0;
};

/// What DecodeDvFrame gives when there is no picture.
inline constexpr int16_t kDvNoPicture = -1;

/// Decodes `decoding.frame` into `*decoding.picture`: 0, or kDvNoPicture with the picture emptied.
PICTAVO_ENTRY int16_t DecodeDvFrame(const DvFrameDecoding* decoding);
