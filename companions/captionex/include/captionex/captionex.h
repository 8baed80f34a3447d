#pragma once

// Decodes the picture of a title file held in memory. Programs load this library by file name for each call
// (platform::Module::Library("Captionex")) and bind the entry by name; host and library include this one header.
// The entry may be called from any thread; each call stands alone.

#include <platform/export.h>

#include <cstdint>
#include <span>

class CCMDIB;

/// What TitleDecrder gives when the contents hold no picture that the suite can read.
inline constexpr int16_t kTitleNoPicture = -1;

/// Decodes the contents of a title file into `picture`, 24 bits deep; `width` and `height`, which may be null,
/// receive its size. `reserved` is 0. 0, or kTitleNoPicture with `picture` emptied.
PICTAVO_ENTRY int16_t TitleDecrder(std::span<const uint8_t> contents, CCMDIB* picture, int32_t* width, int32_t* height,
                                   int32_t reserved);
