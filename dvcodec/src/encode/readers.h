#pragma once

#include "encode/forward.h"

#include <cstddef>
#include <cstdint>

// Reading the caller's bitmap into the samples of one macroblock, with the colour conversion of the input layout
// and the chroma reduced to the frame's sampling.
namespace vexcodec {

struct SourcePicture
{
    const uint8_t* top = nullptr; ///< the top picture line
    ptrdiff_t pitch = 0;          ///< bytes from one line to the next, negative for a bitmap stored bottom-up
    uint32_t layout = 0x40;
    bool exact = false; ///< the exact conversion (24-bit input only)

    const uint8_t* line(int y) const { return top + y * pitch; }
};

/// Asks for the bytes of `width` x `height` pixels at (x, y), and of the pixels left of them that the chroma
/// filter reads, to be brought into the cache, so that the reading of a macroblock further on does not wait for them.
void PrefetchPixels(const SourcePicture& pic, int x, int y, int width, int height);

/// 4:1:1: 32 x 8 pixels at (x, y); the edge reader takes the 16 x 16 macroblocks that end each line.
void Read411(const SourcePicture& pic, int x, int y, EncodeSamples& out);
void ReadEdge411(const SourcePicture& pic, int x, int y, EncodeSamples& out);
/// 4:2:0: 16 x 16 pixels at (x, y).
void Read420(const SourcePicture& pic, int x, int y, EncodeSamples& out);

/// The SIMD family: the same samples through 16-bit arithmetic.
void Read411Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out);
void ReadEdge411Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out);
void Read420Simd(const SourcePicture& pic, int x, int y, EncodeSamples16& out);

} // namespace vexcodec
