#include <tintora/tintora.h>

#include <platform/bitmap.h>

#include "lab_colour.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057);
constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000E);

using Histogram = std::array<uint64_t, 256>;

/// A packed picture as one step sees it.
struct Picture
{
    BITMAPINFOHEADER header;
    int width = 0;
    int height = 0;
    size_t stride = 0;
    const uint8_t* source = nullptr;
    uint8_t* destination = nullptr;

    const uint8_t* sourceRow(int y) const { return source + y * stride; }
    uint8_t* destinationRow(int y) const { return destination + y * stride; }
};

/// Checks the header and the buffers; false when the step must fail.
bool Open(const void* source, void* destination, size_t size, Picture& picture)
{
    if (!source || !destination || size < sizeof(BITMAPINFOHEADER))
        return false;
    std::memcpy(&picture.header, source, sizeof(BITMAPINFOHEADER));
    const BITMAPINFOHEADER& h = picture.header;
    if (h.biSize != sizeof(BITMAPINFOHEADER) || h.biBitCount != 24 || h.biCompression != BI_RGB || h.biWidth < 1 ||
        h.biHeight == 0 || h.biHeight == INT32_MIN)
        return false;
    picture.width = h.biWidth;
    picture.height = std::abs(h.biHeight);
    picture.stride = static_cast<size_t>(DibStride(h.biWidth, 24));
    const uint64_t needed = sizeof(BITMAPINFOHEADER) + uint64_t(picture.stride) * uint64_t(picture.height);
    if (needed > size)
        return false;
    const auto* in = static_cast<const uint8_t*>(source);
    auto* out = static_cast<uint8_t*>(destination);
    if (in < out + needed && out < in + needed)
        return false;
    picture.source = in + sizeof(BITMAPINFOHEADER);
    picture.destination = out + sizeof(BITMAPINFOHEADER);
    std::memcpy(destination, source, sizeof(BITMAPINFOHEADER));
    return true;
}

/// The picture is worked on in this many bands of rows, whatever the number of cores, so that sums taken band by band
/// and then added in band order come out the same on every machine.
constexpr int kBands = 16;
/// Below this many pixels one thread is quicker than starting more.
constexpr int64_t kPixelsForThreads = 1 << 18;

/// Calls `work(firstRow, endRow, band)` for each band of rows, on several threads for a large picture.
template <typename Work>
void ForEachBand(const Picture& picture, Work&& work)
{
    const int bands = std::min(kBands, picture.height);
    const auto run = [&](int band) { work(picture.height * band / bands, picture.height * (band + 1) / bands, band); };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (int64_t(picture.width) * picture.height < kPixelsForThreads || cores == 1) {
        for (int band = 0; band < bands; ++band)
            run(band);
        return;
    }
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < std::min<unsigned>(cores, unsigned(bands)); ++t)
        threads.emplace_back([&] {
            for (int band = next++; band < bands; band = next++)
                run(band);
        });
}

/// Zeroes the padding at the end of every destination row.
void ClearPadding(const Picture& picture)
{
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* out = picture.destinationRow(y);
        std::fill(out + 3 * picture.width, out + picture.stride, uint8_t(0));
    }
}

/// Lightness as a level of 0 to 255.
int LightnessLevel(const uint8_t* pixel)
{
    return static_cast<int>(std::clamp(std::lround(tintora::Lightness(pixel) * 2.55), 0L, 255L));
}

Histogram LightnessHistogram(const Picture& picture)
{
    std::array<Histogram, kBands> bands{};
    ForEachBand(picture, [&](int first, int end, int band) {
        for (int y = first; y < end; ++y) {
            const uint8_t* row = picture.sourceRow(y);
            for (int x = 0; x < picture.width; ++x)
                ++bands[size_t(band)][LightnessLevel(row + 3 * x)];
        }
    });
    Histogram histogram{};
    for (const Histogram& band : bands)
        for (int level = 0; level < 256; ++level)
            histogram[level] += band[level];
    return histogram;
}

/// How much a lightened pixel's chroma may grow with it, so that it keeps its saturation without glowing.
constexpr double kMaximumChromaGain = 1.5;

/// Moves every pixel's lightness through `curve` (levels of 0 to 255, read between its points) and keeps its hue. A
/// pixel made lighter gains chroma in step, as it would under more light; one made darker keeps its chroma.
void Relight(const Picture& picture, const std::array<double, 256>& curve)
{
    ForEachBand(picture, [&](int first, int end, int) {
        for (int y = first; y < end; ++y) {
            const uint8_t* in = picture.sourceRow(y);
            uint8_t* out = picture.destinationRow(y);
            for (int x = 0; x < picture.width; ++x) {
                const tintora::Lab colour = tintora::ToLab(in + 3 * x);
                const double level = std::clamp(colour.L * 2.55, 0.0, 255.0);
                const int below = std::min(254, static_cast<int>(level));
                const double t = level - below;
                const double lightness = ((1.0 - t) * curve[below] + t * curve[below + 1]) / 2.55;
                const double gain = std::clamp((lightness + 16.0) / (colour.L + 16.0), 1.0, kMaximumChromaGain);
                tintora::FromLab({lightness, colour.a * gain, colour.b * gain}, colour, out + 3 * x);
            }
        }
    });
    ClearPadding(picture);
}

/// The level below which `fraction` of the pixels lie.
int Percentile(const Histogram& histogram, double fraction)
{
    uint64_t total = 0;
    for (uint64_t count : histogram)
        total += count;
    const auto wanted = static_cast<uint64_t>(std::floor(double(total) * fraction));
    uint64_t seen = 0;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[level];
        if (seen > wanted)
            return level;
    }
    return 255;
}

} // namespace

int32_t AutoGainControl(const void* source, void* destination, size_t size, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    constexpr double kTail = 0.005;
    constexpr double kMaximumGain = 4.0;
    // One stretch of the lightness for the whole picture: stretching each channel by itself would turn a warm photo
    // cold wherever one channel has little range.
    const Histogram histogram = LightnessHistogram(picture);
    double low = Percentile(histogram, kTail);
    double high = Percentile(histogram, 1.0 - kTail);
    std::array<double, 256> curve;
    for (int level = 0; level < 256; ++level)
        curve[level] = level;
    if (high - low >= 1.0) {
        // A capped gain keeps a flat picture from turning into noise: the range grows around its middle.
        if (255.0 / (high - low) > kMaximumGain) {
            const double half = 255.0 / kMaximumGain / 2.0;
            low = std::clamp((low + high) / 2.0 - half, 0.0, 255.0 - 2.0 * half);
            high = low + 2.0 * half;
        }
        const double gain = 255.0 / (high - low);
        for (int level = 0; level < 256; ++level)
            curve[level] = std::clamp((level - low) * gain, 0.0, 255.0);
    }
    Relight(picture, curve);
    return 0;
}

int32_t AutoContrastTrans(const void* source, void* destination, size_t size, const TintoraToneParameters* parameters)
{
    Picture picture;
    if (!parameters || !Open(source, destination, size, picture))
        return kInvalidArgument;
    const TintoraToneParameters& p = *parameters;
    const Histogram histogram = LightnessHistogram(picture);
    uint64_t total = 0;
    double sum = 0;
    for (int level = 0; level < 256; ++level) {
        total += histogram[level];
        sum += double(level) * double(histogram[level]);
    }
    const double mean = std::max(1.0, sum / double(total));
    const double target = std::clamp(double(p.targetMean), 1.0, 254.0);

    // An exponent that would carry the mean to the target, only ever opening the shadows, then weakened by the
    // strength. A night picture is lifted half as much.
    double exponent = 1.0;
    if (mean < target) {
        exponent = std::log(target / 255.0) / std::log(mean / 255.0);
        exponent = std::clamp(exponent, 1.0 / std::max(1.0, p.steepness), 1.0);
    }
    double weight = std::clamp(p.strength / 200.0, 0.0, 1.0);
    if (mean < p.shadowLimit)
        weight /= 2.0;
    if (std::abs(target - mean) * 1000.0 / 255.0 < p.minimumChange)
        weight = 0.0;
    const double gamma = p.gamma > 0.0 ? p.gamma : 1.0;
    const double pivot = std::clamp(double(p.pivot), 1.0, 255.0);
    const double highlight = std::clamp(double(p.highlightLimit), pivot, 255.0);

    std::array<double, 256> table;
    for (int level = 0; level < 256; ++level) {
        const double x = level / 255.0;
        double lift = (std::pow(x, exponent) - x) * 255.0;
        // The full lift in the shadows, fading to `blend` at the highlight limit and to nothing at white.
        double fade = 1.0;
        if (level > pivot && level < highlight) {
            const double t = (level - pivot) / std::max(1.0, highlight - pivot);
            fade = 1.0 - (1.0 - p.blend) * t * t * (3.0 - 2.0 * t);
        } else if (level >= highlight) {
            fade = p.blend * (255.0 - level) / std::max(1.0, 255.0 - highlight);
        }
        lift *= fade;
        lift = std::min(lift * weight, double(p.maximumLift));
        const double lifted = std::clamp(level + lift, 0.0, 255.0);
        table[level] = std::clamp(std::pow(lifted / 255.0, 1.0 / gamma) * 255.0, 0.0, 255.0);
    }
    // A curve that never falls, however the fades meet.
    for (int level = 1; level < 256; ++level)
        table[level] = std::max(table[level], table[level - 1]);
    Relight(picture, table);
    return 0;
}

int32_t RegulateColor(const void* source, void* destination, size_t size, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    // The light's colour shows in what should be grey: the pixels of little chroma, neither black nor clipped. A
    // meadow or a sky says nothing of it, and a photo with little grey in it is left as it is.
    constexpr double kNeutralChroma = 12.0;
    constexpr double kShareNeeded = 0.05;
    constexpr double kMaximumShift = 4.0;
    // The correction fades out with chroma, so that strong colours keep their hue.
    constexpr double kFullBelow = 10.0;
    constexpr double kNoneFrom = 26.0;
    // What the cast took from the greys goes back to the colours, so that the photo is no duller than before.
    constexpr double kMaximumChromaGain = 1.25;
    constexpr int kSampleStep = 3;
    struct Sums
    {
        double a = 0.0;
        double b = 0.0;
        uint64_t count = 0;
    };
    std::array<Sums, kBands> bands{};
    ForEachBand(picture, [&](int first, int end, int band) {
        Sums& sums = bands[size_t(band)];
        for (int y = first; y < end; ++y) {
            const uint8_t* row = picture.sourceRow(y);
            for (int x = 0; x < picture.width; ++x) {
                const tintora::Lab colour = tintora::ToLab(row + 3 * x);
                if (colour.L < 8.0 || colour.L > 97.0 || tintora::Chroma(colour) >= kNeutralChroma)
                    continue;
                sums.a += colour.a;
                sums.b += colour.b;
                ++sums.count;
            }
        }
    });
    double sumA = 0.0;
    double sumB = 0.0;
    uint64_t neutral = 0;
    for (const Sums& band : bands) {
        sumA += band.a;
        sumB += band.b;
        neutral += band.count;
    }
    double shiftA = 0.0;
    double shiftB = 0.0;
    if (neutral > 0 && double(neutral) >= kShareNeeded * double(picture.width) * picture.height) {
        shiftA = -sumA / double(neutral);
        shiftB = -sumB / double(neutral);
        const double length = std::hypot(shiftA, shiftB);
        if (length > kMaximumShift) {
            shiftA *= kMaximumShift / length;
            shiftB *= kMaximumShift / length;
        }
    }
    const auto corrected = [&](const tintora::Lab& colour) {
        const double weight = std::clamp((kNoneFrom - tintora::Chroma(colour)) / (kNoneFrom - kFullBelow), 0.0, 1.0);
        return tintora::Lab{colour.L, colour.a + shiftA * weight, colour.b + shiftB * weight};
    };
    if (shiftA == 0.0 && shiftB == 0.0) {
        for (int y = 0; y < picture.height; ++y)
            std::copy(picture.sourceRow(y), picture.sourceRow(y) + 3 * picture.width, picture.destinationRow(y));
        ClearPadding(picture);
        return 0;
    }
    double before = 0.0;
    double after = 0.0;
    for (int y = 0; y < picture.height; y += kSampleStep) {
        const uint8_t* row = picture.sourceRow(y);
        for (int x = 0; x < picture.width; x += kSampleStep) {
            const tintora::Lab colour = tintora::ToLab(row + 3 * x);
            before += tintora::Chroma(colour);
            after += tintora::Chroma(corrected(colour));
        }
    }
    const double gain = after > 0.0 ? std::clamp(before / after, 1.0, kMaximumChromaGain) : 1.0;
    ForEachBand(picture, [&](int first, int end, int) {
        for (int y = first; y < end; ++y) {
            const uint8_t* in = picture.sourceRow(y);
            uint8_t* out = picture.destinationRow(y);
            for (int x = 0; x < picture.width; ++x) {
                const tintora::Lab colour = tintora::ToLab(in + 3 * x);
                const tintora::Lab target = corrected(colour);
                tintora::FromLab({target.L, target.a * gain, target.b * gain}, colour, out + 3 * x);
            }
        }
    });
    ClearPadding(picture);
    return 0;
}

int32_t Sharpness(const void* source, void* destination, size_t size, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    constexpr double kAmount = 0.5; // of the difference to the blurred picture
    const int w = picture.width;
    const int h = picture.height;
    // Only the lightness is sharpened: sharpening each channel by itself lends the edges colours of their own.
    std::vector<float> lightness;
    try {
        lightness.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    ForEachBand(picture, [&](int first, int end, int) {
        for (int y = first; y < end; ++y) {
            const uint8_t* row = picture.sourceRow(y);
            for (int x = 0; x < w; ++x)
                lightness[size_t(y) * w + x] = float(tintora::Lightness(row + 3 * x));
        }
    });
    const auto at = [&](int x, int y) { return double(lightness[size_t(y) * w + x]); };
    ForEachBand(picture, [&](int first, int end, int) {
        for (int y = first; y < end; ++y) {
            const int up = std::max(0, y - 1);
            const int down = std::min(h - 1, y + 1);
            const uint8_t* in = picture.sourceRow(y);
            uint8_t* out = picture.destinationRow(y);
            for (int x = 0; x < w; ++x) {
                const int left = std::max(0, x - 1);
                const int right = std::min(w - 1, x + 1);
                // A 1-2-1 blur down the columns and along the row.
                const auto column = [&](int c) { return at(c, up) + 2.0 * at(c, y) + at(c, down); };
                const double blur = (column(left) + 2.0 * column(x) + column(right)) / 16.0;
                const double value = at(x, y);
                if (std::abs(value - blur) < 0.05) {
                    std::copy(in + 3 * x, in + 3 * x + 3, out + 3 * x);
                    continue;
                }
                const tintora::Lab colour = tintora::ToLab(in + 3 * x);
                const double sharpened = std::clamp(value + (value - blur) * kAmount, 0.0, 100.0);
                tintora::FromLab({sharpened, colour.a, colour.b}, colour, out + 3 * x);
            }
        }
    });
    ClearPadding(picture);
    return 0;
}
