#include "encode/encoder.h"

#include "encode/quantiser.h"
#include "encode/readers.h"
#include "format/audio.h"
#include "format/frame.h"

#include <vexcodec/dvcodec.h>

#include <cstdlib>

namespace vexcodec {

namespace {

int InputBytesPerPixel(uint32_t layout)
{
    switch (layout) {
    case 0x40:
    case 0x80:
    case 0x200:
    case 0x400:
        return 2;
    case 0x100:
        return 3;
    case 0x800:
        return 1;
    default:
        return 0;
    }
}

// Where macroblock j of slot k of sequence i lies in the picture, and whether it is a 16 x 16 edge macroblock.
void Locate(bool is411, int n, int i, int j, int k, int& x, int& y, bool& edge)
{
    const int superRow = (i + kSuperblockRowStep[k]) % n;
    int column = 0, row = 0;
    if (is411) {
        Placement411(kSlotStart411[k] + j, column, row);
        edge = k == 4 && j >= 24;
        if (edge)
            row += j - 24;
        x = (kSuperblockColumn411[k] + column) * 32;
        y = (superRow * 6 + row) * 8;
    } else {
        Placement420(j, column, row);
        edge = false;
        x = (kSuperblockColumn420[k] + column) * 16;
        y = (superRow * 3 + row) * 16;
    }
}

// Where the five macroblocks of a segment lie.
struct SegmentPlaces
{
    int x[5], y[5];
    bool edge[5];
};

SegmentPlaces LocateSegment(bool is411, int n, int i, int j)
{
    SegmentPlaces places;
    for (int k = 0; k < 5; ++k)
        Locate(is411, n, i, j, k, places.x[k], places.y[k], places.edge[k]);
    return places;
}

// The macroblocks of a segment lie far apart in the picture, in lines that are rarely in the cache yet: their lines
// are asked for one segment ahead.
void Prefetch(const SourcePicture& pic, bool is411, const SegmentPlaces& places)
{
    for (int k = 0; k < 5; ++k) {
        if (!is411 || places.edge[k])
            PrefetchPixels(pic, places.x[k], places.y[k], 16, 16);
        else
            PrefetchPixels(pic, places.x[k], places.y[k], 32, 8);
    }
}

template <bool Simd>
void EncodePicture(const SourcePicture& pic, uint8_t* frame, const EncodeState& state, bool sampling411In625)
{
    const int n = state.sequences;
    WriteFraming(frame, n, sampling411In625);
    int hint = 7;
    SegmentPlaces next = LocateSegment(state.is411, n, 0, 0);
    Prefetch(pic, state.is411, next);
    for (int i = 0; i < n; ++i) {
        uint8_t* sequence = frame + i * kSequenceBytes;
        for (int j = 0; j < kSegmentsPerSequence; ++j) {
            const SegmentPlaces places = next;
            if (j + 1 < kSegmentsPerSequence || i + 1 < n) {
                next = j + 1 < kSegmentsPerSequence ? LocateSegment(state.is411, n, i, j + 1)
                                                    : LocateSegment(state.is411, n, i + 1, 0);
                Prefetch(pic, state.is411, next);
            }
            CodedMacroblock macroblocks[5];
            for (int k = 0; k < 5; ++k) {
                const int x = places.x[k], y = places.y[k];
                const bool edge = places.edge[k];
                if constexpr (Simd) {
                    EncodeSamples16 samples;
                    if (!state.is411)
                        Read420Simd(pic, x, y, samples);
                    else if (edge)
                        ReadEdge411Simd(pic, x, y, samples);
                    else
                        Read411Simd(pic, x, y, samples);
                    TransformForwardSimd(samples, macroblocks[k]);
                } else {
                    EncodeSamples samples;
                    if (!state.is411)
                        Read420(pic, x, y, samples);
                    else if (edge)
                        ReadEdge411(pic, x, y, samples);
                    else
                        Read411(pic, x, y, samples);
                    TransformForward(samples, macroblocks[k]);
                }
            }
            int qno[5];
            SegmentCodes codes;
            ChooseQuantisers(hint, macroblocks, qno, codes);
            hint = qno[0];
            PackSegment(sequence + SegmentOffset(j), macroblocks, qno, codes);
        }
    }
}

} // namespace

int32_t EncodeFrame(const uint8_t* bitmap, uint8_t* frame, uint32_t request, ptrdiff_t pitchBytes, EncodeState& state)
{
    using namespace dvvideo;
    if (request == 0 || !bitmap || !frame)
        return 1;
    const uint32_t layout = request & kLayoutMask;
    const int bytes = InputBytesPerPixel(layout);
    if (std::abs(pitchBytes) < 720 * bytes)
        return 1;
    if (!state.setUp || state.lastRequest != request) {
        const uint32_t system = request & kSystemMask;
        if (!bytes || (system != k525 && system != k625))
            return 1;
        state.is411 = system == k525 || (request & kSampling411);
        state.simd = request & kSimd;
        state.sequences = system == k525 ? kSequences525 : kSequences625;
        if (state.is411)
            state.frameCounter = 0;
        state.lastRequest = request;
        state.setUp = true;
    }
    const int lines = state.sequences * 48;
    SourcePicture pic;
    pic.pitch = pitchBytes;
    pic.top = pitchBytes < 0 ? bitmap + (lines - 1) * -pitchBytes : bitmap;
    pic.layout = layout;
    pic.exact = layout == 0x100 && (request & kExactConversion);
    const bool sampling411In625 = state.sequences == kSequences625 && state.is411;
    if (state.simd)
        EncodePicture<true>(pic, frame, state, sampling411In625);
    else
        EncodePicture<false>(pic, frame, state, sampling411In625);
    const uint32_t silence = request & kSilenceMask;
    if (silence == kSilence48k || silence == kSilence44k || silence == kSilence32k)
        WriteSilentAudio(frame,
                         silence == kSilence48k   ? 48000
                         : silence == kSilence44k ? 44100
                                                  : 32000,
                         state.sequences == kSequences625, state.frameCounter);
    ++state.frameCounter;
    return 0;
}

} // namespace vexcodec
