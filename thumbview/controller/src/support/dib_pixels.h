#pragma once

#include <platform/bitmap.h>
#include <platform/result.h>

#include <cstdint>
#include <span>

namespace trevant {

/// The colour 0x00RRGGBB of a pixel of a DIB of 16, 24 or 32 bits, rows in memory order. 16 and 32 bits take the
/// masks that follow the header for `BI_BITFIELDS`, else 5-5-5 and 8-8-8. 0 outside the picture or below 16 bits.
uint32_t GetPixelData(int x, int y, const BITMAPINFOHEADER& header, std::span<const uint32_t> masks,
                      std::span<const uint8_t> bits);
/// Writes a pixel by the same rules; a 32-bit pixel is written whole, its other bits 0.
void SetPixelData(int x, int y, const BITMAPINFOHEADER& header, std::span<const uint32_t> masks,
                  std::span<uint8_t> bits, uint32_t colour);
/// Lifts every pixel whose three channels are all below 27 to (28, 28, 28), so that a mask colour of black leaves
/// dark pictures alone. `E_FAIL` unless the DIB has 24 or 32 bits.
HRESULT ConvertBmpForMask(const BITMAPINFOHEADER& header, std::span<uint8_t> bits);

} // namespace trevant
