#include "decode/decoder.h"

#include "decode/segment.h"
#include "decode/simd.h"
#include "decode/transform.h"
#include "format/frame.h"

#include <vexcodec/dvcodec.h>

#include <cstdlib>
#include <cstring>

namespace vexcodec {

DecodeState::DecodeState() = default;
DecodeState::~DecodeState() = default;

namespace {

bool LayoutFits(uint32_t layout, bool is411)
{
    switch (layout) {
    case 0x40:
    case 0x80:
    case 0x100:
    case 0x200:
    case 0x400:
    case 0x1100:
        return true;
    case 0x1200:
    case 0x1400:
        return is411;
    default:
        return false;
    }
}

void PlaceMacroblocks(DecodePlan& plan)
{
    const int n = plan.sequences;
    const int a = plan.scale;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < kSegmentsPerSequence; ++j) {
            for (int k = 0; k < 5; ++k) {
                MacroblockPlace& p = plan.places[i][j][k];
                const int superRow = (i + kSuperblockRowStep[k]) % n;
                int column = 0, row = 0;
                if (plan.is411) {
                    Placement411(kSlotStart411[k] + j, column, row);
                    p.edge = k == 4 && j >= 24;
                    if (p.edge)
                        row += j - 24; // rows 0, 2, 4 of the last half column
                    p.x = static_cast<int16_t>((kSuperblockColumn411[k] + column) * 4 * a);
                    p.y = static_cast<int16_t>((superRow * 6 + row) * a);
                } else {
                    Placement420(j, column, row);
                    p.x = static_cast<int16_t>((kSuperblockColumn420[k] + column) * 2 * a);
                    p.y = static_cast<int16_t>((superRow * 3 + row) * 2 * a);
                }
                p.skipped = a == 1 && k == 4 && j >= 24;
            }
        }
    }
}

template <class Samples>
void Draw(const DecodePlan& plan, const Picture& pic, const MacroblockPlace& place, Samples& samples,
          uint32_t adjustSwitch, const Adjustment& adjust)
{
    constexpr int a = Samples::kWidth;
    if (adjustSwitch == 1)
        AdjustSamples(&samples.v[0][0], 4 * a, a, a, adjust);
    const MacroblockWriter writer = place.edge ? plan.writers.edge : plan.writers.macroblock;
    writer(pic, &samples.v[0][0], place.x, place.y);
}

void Walk(const uint8_t* frame, const DecodePlan& plan, const Picture& pic, uint32_t adjustSwitch,
          const Adjustment& adjust)
{
    SegmentCoefficients<int32_t> coefficients;
    for (int i = 0; i < plan.sequences; ++i) {
        const uint8_t* sequence = frame + i * kSequenceBytes;
        for (int j = 0; j < kSegmentsPerSequence; ++j) {
            const uint8_t* segment = sequence + SegmentOffset(j);
            const MacroblockPlace* places = plan.places[i][j];
            switch (plan.scale) {
            case 8: {
                std::memset(coefficients.store, 0, sizeof coefficients.store);
                std::memset(coefficients.lastSlot, -1, sizeof coefficients.lastSlot);
                DecodeVideoSegment(segment, coefficients);
                for (int k = 0; k < 5; ++k) {
                    FullSamples samples;
                    TransformMacroblock(samples, coefficients.store + 6 * k, coefficients.lastSlot + 6 * k);
                    Draw(plan, pic, places[k], samples, adjustSwitch, adjust);
                }
                break;
            }
            case 4:
                for (int k = 0; k < 5; ++k) {
                    int32_t store[6][16] = {};
                    DecodeHalfBlocks(segment + 80 * k, store);
                    HalfSamples samples;
                    TransformHalfBlocks(samples, store);
                    Draw(plan, pic, places[k], samples, adjustSwitch, adjust);
                }
                break;
            case 2:
                for (int k = 0; k < 5; ++k) {
                    QuarterSamples samples;
                    DecodeQuarterBlocks(segment + 80 * k, samples.v);
                    Draw(plan, pic, places[k], samples, adjustSwitch, adjust);
                }
                break;
            default:
                for (int k = 0; k < 5; ++k) {
                    if (places[k].skipped)
                        continue;
                    EighthSamples samples;
                    for (int b = 0; b < 6; ++b)
                        samples.v[0][b] = static_cast<int8_t>(segment[80 * k + kDctBlockOffset[b]]);
                    Draw(plan, pic, places[k], samples, adjustSwitch, adjust);
                }
                break;
            }
        }
    }
    if (plan.writers.seam)
        plan.writers.seam(pic);
}

} // namespace

void AdjustSamples(int32_t* samples, int luma, int chroma, int rows, const Adjustment& adjust)
{
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < luma; ++i, ++samples)
            *samples = adjust.offsetY + adjust.gainY * *samples / 256;
        for (int i = 0; i < chroma; ++i, ++samples)
            *samples = adjust.offsetCr + adjust.gainCr * *samples / 256;
        for (int i = 0; i < chroma; ++i, ++samples)
            *samples = adjust.offsetCb + adjust.gainCb * *samples / 256;
    }
}

Picture MakePicture(const DecodePlan& plan, uint8_t* bitmap, DecodeState& state)
{
    Picture pic;
    pic.width = plan.width;
    pic.height = plan.height;
    pic.scale = plan.scale;
    pic.exact = plan.exact;
    pic.layout = plan.layout;
    pic.edgeDrawn = plan.scale > 1;
    const ptrdiff_t pitch = plan.pitchBytes;
    const ptrdiff_t magnitude = std::abs(pitch);
    const int h = plan.height;
    pic.pitch = pitch;
    pic.top = pitch < 0 ? bitmap + (h - 1) * magnitude : bitmap;
    if (plan.layout == Layout::PlanarYuv || plan.layout == Layout::PlanarYvu) {
        const ptrdiff_t chroma = magnitude / 2;
        uint8_t* first = bitmap + magnitude * h;
        uint8_t* second = first + chroma * (h / 2);
        if (pitch < 0) {
            first += (h / 2 - 1) * chroma;
            second += (h / 2 - 1) * chroma;
        }
        pic.chromaPitch = pitch < 0 ? -chroma : chroma;
        pic.cbTop = plan.layout == Layout::PlanarYuv ? first : second;
        pic.crTop = plan.layout == Layout::PlanarYuv ? second : first;
    }
    if (plan.is411) {
        state.seams.resize(static_cast<size_t>(plan.height) * kSeamColumns);
        pic.seams = state.seams.data();
    }
    return pic;
}

int32_t DecodeFrame(const uint8_t* frame, uint8_t* bitmap, uint32_t request, int pitchPixels, ptrdiff_t pitchBytes,
                    uint32_t adjustSwitch, const Adjustment& adjust, DecodeState& state)
{
    using namespace dvvideo;
    if (request == 0 || !frame || !bitmap)
        return E_FAIL;
    DecodePlan& plan = state.plan;
    if (!state.planValid || plan.request != request || plan.pitchPixels != pitchPixels ||
        plan.pitchBytes != pitchBytes) {
        if (!(request & (kSampling420 | kSampling411)))
            return E_FAIL;
        const uint32_t system = request & kSystemMask;
        if (system != k525 && system != k625)
            return E_FAIL;
        const int sizeCode = request & kSizeMask;
        int scale = 0;
        switch (sizeCode) {
        case 1:
            scale = 8;
            break;
        case 2:
        case 3:
            scale = 4;
            break;
        case 4:
            scale = 2;
            break;
        case 8:
            scale = 1;
            break;
        default:
            return E_FAIL;
        }
        const int minimum = scale == 8 ? 720 : scale == 4 ? 360 : scale == 2 ? 180 : 88;
        if (std::abs(pitchPixels) < minimum)
            return E_FAIL;
        const bool is411 = system == k525 || (request & kSampling411);
        const uint32_t layout = request & kLayoutMask;
        if (!LayoutFits(layout, is411))
            return E_FAIL;
        DecodePlan fresh;
        fresh.request = request;
        fresh.pitchPixels = pitchPixels;
        fresh.pitchBytes = pitchBytes;
        fresh.sequences = system == k525 ? kSequences525 : kSequences625;
        fresh.is411 = is411;
        fresh.sizeCode = sizeCode;
        fresh.scale = scale;
        fresh.layout = static_cast<Layout>(layout);
        fresh.exact = request & kExactConversion;
        // Size code 3 and the field options exist only as the SIMD walks; without the SIMD bit they give the same
        // picture.
        const bool fieldOption = sizeCode == 1 && (request & (kFieldPicture | kBlendedFields));
        fresh.simd = (request & kSimd) && scale >= 4;
        if (sizeCode == 3 || fieldOption)
            fresh.simd = true;
        fresh.width = scale == 1 ? 88 : 90 * scale;
        fresh.height = fresh.sequences * 6 * scale;
        if (sizeCode == 1 && (request & kFieldPicture))
            fresh.height /= 2;
        fresh.writers = ChoosePlainWriters(fresh.layout, is411, fresh.exact, scale);
        PlaceMacroblocks(fresh);
        plan = fresh;
        state.planValid = true;
    }
    Picture pic = MakePicture(plan, bitmap, state);
    if (plan.simd) {
        DecodeFrameSimd(frame, pic, plan, adjustSwitch, adjust, state);
        return 0;
    }
    if (plan.scale == 1 && (plan.layout == Layout::PlanarYuv || plan.layout == Layout::PlanarYvu)) {
        // The eighth-size chroma adds two macroblocks into each position, starting from 0.
        for (int line = 0; line < plan.height / 2; ++line) {
            std::memset(pic.cbTop + line * pic.chromaPitch, 0, plan.width / 2);
            std::memset(pic.crTop + line * pic.chromaPitch, 0, plan.width / 2);
        }
    }
    Walk(frame, plan, pic, adjustSwitch, adjust);
    return 0;
}

} // namespace vexcodec
