#pragma once

// The colour transformation library: four steps of an automatic correction of a photo. Each step reads a packed
// picture (a 40-byte BITMAPINFOHEADER followed by 24-bit rows, bottom row first and each padded to four bytes) from
// `source` and writes the corrected picture, header included, to `destination`, which must not overlap it. `size` is
// the number of bytes that each buffer holds at least; the picture's own size is taken from its header. A buffer that
// is too small, a null one or a picture of another depth gives a negative result and leaves `destination` alone.
//
// The steps are deterministic and keep no state, so any number of threads may call at once. Their statistics are
// taken over the whole picture, so a small preview is corrected as its full-size original is. They work on the
// lightness and chroma of each pixel (CIE L*a*b*), so that a correction keeps hues: no step turns a colour or drains
// it toward grey, and a colour that would leave what sRGB can show stops short of it.

#include <platform/export.h>

#include <cstddef>
#include <cstdint>

/// The settings of the tone curve, laid out as the callers of `AutoContrastTrans` fill them: 72 bytes, the doubles at
/// offsets 8, 24 and 64.
struct TintoraToneParameters
{
    int32_t strength = 140;       ///< how far the curve goes, in percent of a full correction to `targetMean`
    int32_t reserved0 = 0;        ///<
    double steepness = 3.0;       ///< the curve's exponent lies between 1 / steepness and 1
    int32_t pivot = 128;          ///< levels below it count as shadows
    int32_t reserved1 = 0;        ///<
    double blend = 0.2;           ///< how much of the shadow lift reaches the levels above the pivot
    int32_t highlightLimit = 200; ///< levels at and above it are kept as they are
    int32_t shadowLimit = 20;     ///< a mean below it counts as a night picture, which is lifted less
    int32_t targetMean = 128;     ///< where the curve moves the picture's mean level
    int32_t smoothing = 3;        ///< the radius of the smoothing of the level histogram
    int32_t maximumLift = 70;     ///< the most that a level may gain
    int32_t minimumChange = 20;   ///< below this many thousandths of change in the mean the picture stays as it is
    int32_t sampleStep = 8;       ///< reserved for a sampled histogram
    int32_t reserved2 = 0;        ///<
    double gamma = 1.0;           ///< a last gamma over the whole range
};
static_assert(sizeof(TintoraToneParameters) == 72);

/// Stretches the lightness so that the darkest and lightest half per cent of the pixels meet black and white, with the
/// gain capped at four; one stretch for all channels, and a lightened colour gains chroma in step. `reserved` is 0.
PICTAVO_ENTRY int32_t AutoGainControl(const void* source, void* destination, size_t size, int32_t reserved);

/// Applies a smooth tone curve to the lightness that opens the shadows toward `parameters->targetMean`.
PICTAVO_ENTRY int32_t AutoContrastTrans(const void* source, void* destination, size_t size,
                                        const TintoraToneParameters* parameters);

/// Lessens a colour cast, as the near-grey pixels show it, by a bounded shift that fades out toward strong colours;
/// the chroma that the greys lose goes back to the colours. The five reserved arguments are 0.
PICTAVO_ENTRY int32_t RegulateColor(const void* source, void* destination, size_t size, int32_t reserved1,
                                    int32_t reserved2, int32_t reserved3, int32_t reserved4, int32_t reserved5);

/// Sharpens the lightness mildly with an unsharp mask of radius one. `reserved` is 0.
PICTAVO_ENTRY int32_t Sharpness(const void* source, void* destination, size_t size, int32_t reserved);
