#pragma once

// The render engine's result codes. Bits 16 to 23 name the part that answers, the low half says what happened.

#include <platform/result.h>

#include <cstdint>

namespace gfxm {

enum class Facility : uint32_t {
    Engine = 0x21,
    Frame = 0x81,
    Page = 0x82,
    Sheets = 0x83,
    Sprite = 0x96,
    Device = 0x9A,
    Scene = 0xA2,
    Texture = 0xA5,
    Navigator = 0xAC,
    Focus = 0xAD,
};

enum class Reason : uint32_t {
    BadArgument = 0x03,
    NotFound = 0x04,
    NotCreated = 0x06,
    PartMissing = 0x07,
    NoSuchFrame = 0x81,
    NotReady = 0x82,
    OutOfVideoMemory = 0x86,
    Redraw = 0x88,
};

constexpr HRESULT Success(Facility facility, Reason reason)
{
    return static_cast<HRESULT>(static_cast<uint32_t>(facility) << 16 | static_cast<uint32_t>(reason));
}

constexpr HRESULT Failure(Facility facility, Reason reason)
{
    return static_cast<HRESULT>(0x80000000 | static_cast<uint32_t>(Success(facility, reason)));
}

/// The low half of any result.
constexpr Reason ReasonOf(HRESULT result)
{
    return static_cast<Reason>(static_cast<uint32_t>(result) & 0xFFFF);
}

/// Whether `result` says that something visible changed, so that the scene must be drawn again.
constexpr bool NeedsRedraw(HRESULT result)
{
    return result >= 0 && ReasonOf(result) == Reason::Redraw;
}

/// The screen does not show the drawn frame: the OpenGL context was rebuilt, or the window is minimised.
inline constexpr HRESULT kDrawAgain = Success(Facility::Engine, Reason::Redraw);
inline constexpr HRESULT kButtonChanged = Success(Facility::Sprite, Reason::Redraw);
inline constexpr HRESULT kFocusCursorChanged = Success(Facility::Focus, Reason::Redraw);

inline constexpr HRESULT kNotInitialized = Failure(Facility::Engine, Reason::NotReady);
inline constexpr HRESULT kBadArgument = Failure(Facility::Engine, Reason::BadArgument);
inline constexpr HRESULT kOutOfVideoMemory = Failure(Facility::Engine, Reason::OutOfVideoMemory);

inline constexpr HRESULT kDeviceBadArgument = Failure(Facility::Device, Reason::BadArgument);
inline constexpr HRESULT kDeviceNotReady = Failure(Facility::Device, Reason::NotReady);
inline constexpr HRESULT kTextureBadArgument = Failure(Facility::Texture, Reason::BadArgument);
inline constexpr HRESULT kSpriteBadState = Failure(Facility::Sprite, Reason::BadArgument);

inline constexpr HRESULT kSheetsBadArgument = Failure(Facility::Sheets, Reason::BadArgument);
inline constexpr HRESULT kSheetNotFound = Failure(Facility::Sheets, Reason::NotFound);
inline constexpr HRESULT kSheetNotCreated = Failure(Facility::Sheets, Reason::NotCreated);
inline constexpr HRESULT kPageBadArgument = Failure(Facility::Page, Reason::BadArgument);
inline constexpr HRESULT kPageFrameNotFound = Failure(Facility::Page, Reason::NotFound);
inline constexpr HRESULT kPageNoSuchFrame = Failure(Facility::Page, Reason::NoSuchFrame);
inline constexpr HRESULT kFrameNotCreated = Failure(Facility::Frame, Reason::NotCreated);

inline constexpr HRESULT kSceneBadArgument = Failure(Facility::Scene, Reason::BadArgument);
inline constexpr HRESULT kSceneNotFound = Failure(Facility::Scene, Reason::NotFound);
inline constexpr HRESULT kScenePartMissing = Failure(Facility::Scene, Reason::PartMissing);
inline constexpr HRESULT kSceneNoSuchFrame = Failure(Facility::Scene, Reason::NoSuchFrame);
inline constexpr HRESULT kNaviNoSuchFrame = Failure(Facility::Navigator, Reason::NoSuchFrame);

} // namespace gfxm
