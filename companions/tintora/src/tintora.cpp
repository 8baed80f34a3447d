#include <tintora/tintora.h>

#include <platform/bitmap.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kInvalidArgument = static_cast<int32_t>(0x80070057);
constexpr int32_t kOutOfMemory = static_cast<int32_t>(0x8007000E);

using Table = std::array<uint8_t, 256>;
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

/// Runs `tables` (blue, green, red) over every pixel.
void ApplyTables(const Picture& picture, const std::array<Table, 3>& tables)
{
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* in = picture.sourceRow(y);
        uint8_t* out = picture.destinationRow(y);
        for (int x = 0; x < picture.width; ++x) {
            out[3 * x] = tables[0][in[3 * x]];
            out[3 * x + 1] = tables[1][in[3 * x + 1]];
            out[3 * x + 2] = tables[2][in[3 * x + 2]];
        }
        std::fill(out + 3 * picture.width, out + picture.stride, uint8_t(0));
    }
}

int Luminance(const uint8_t* pixel)
{
    return (29 * pixel[0] + 150 * pixel[1] + 77 * pixel[2] + 128) >> 8;
}

Histogram LuminanceHistogram(const Picture& picture)
{
    Histogram histogram{};
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.sourceRow(y);
        for (int x = 0; x < picture.width; ++x)
            ++histogram[Luminance(row + 3 * x)];
    }
    return histogram;
}

Histogram ChannelHistogram(const Picture& picture, int channel)
{
    Histogram histogram{};
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.sourceRow(y) + channel;
        for (int x = 0; x < picture.width; ++x)
            ++histogram[row[3 * x]];
    }
    return histogram;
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

uint8_t Clamp(double value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

int32_t AutoGainControl(const void* source, void* destination, size_t size, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    constexpr double kTail = 0.005;
    constexpr double kMaximumGain = 4.0;
    // Each channel by itself, so that a cast that lies in the levels goes with the stretch.
    std::array<Table, 3> tables;
    for (int channel = 0; channel < 3; ++channel) {
        const Histogram histogram = ChannelHistogram(picture, channel);
        double low = Percentile(histogram, kTail);
        double high = Percentile(histogram, 1.0 - kTail);
        Table& table = tables[channel];
        if (high - low < 1.0) {
            for (int level = 0; level < 256; ++level)
                table[level] = uint8_t(level);
            continue;
        }
        // A capped gain keeps a flat picture from turning into noise: the range grows around its middle.
        if (255.0 / (high - low) > kMaximumGain) {
            const double half = 255.0 / kMaximumGain / 2.0;
            low = std::clamp((low + high) / 2.0 - half, 0.0, 255.0 - 2.0 * half);
            high = low + 2.0 * half;
        }
        const double gain = 255.0 / (high - low);
        for (int level = 0; level < 256; ++level)
            table[level] = Clamp((level - low) * gain);
    }
    ApplyTables(picture, tables);
    return 0;
}

int32_t AutoContrastTrans(const void* source, void* destination, size_t size, const TintoraToneParameters* parameters)
{
    Picture picture;
    if (!parameters || !Open(source, destination, size, picture))
        return kInvalidArgument;
    const TintoraToneParameters& p = *parameters;
    const Histogram histogram = LuminanceHistogram(picture);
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

    Table table;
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
        table[level] = Clamp(std::pow(lifted / 255.0, 1.0 / gamma) * 255.0);
    }
    // A curve that never falls, however the fades meet.
    for (int level = 1; level < 256; ++level)
        table[level] = std::max(table[level], table[level - 1]);
    ApplyTables(picture, {table, table, table});
    return 0;
}

int32_t RegulateColor(const void* source, void* destination, size_t size, int32_t, int32_t, int32_t, int32_t, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    // The means leave out the clipped pixels, which say nothing of the light's colour.
    std::array<double, 3> sums{};
    uint64_t counted = 0;
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = picture.sourceRow(y);
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* pixel = row + 3 * x;
            const int luminance = Luminance(pixel);
            if (luminance < 8 || luminance > 247)
                continue;
            for (int channel = 0; channel < 3; ++channel)
                sums[channel] += pixel[channel];
            ++counted;
        }
    }
    std::array<Table, 3> tables;
    const double average = (sums[0] + sums[1] + sums[2]) / 3.0;
    for (int channel = 0; channel < 3; ++channel) {
        double gain = 1.0;
        if (counted > 0 && sums[channel] > 0.0)
            gain = std::clamp(average / sums[channel], 0.8, 1.25);
        for (int level = 0; level < 256; ++level)
            tables[channel][level] = Clamp(level * gain);
    }
    ApplyTables(picture, tables);
    return 0;
}

int32_t Sharpness(const void* source, void* destination, size_t size, int32_t)
{
    Picture picture;
    if (!Open(source, destination, size, picture))
        return kInvalidArgument;
    constexpr int kAmount = 2; // in quarters of the difference to the blurred picture
    const int w = picture.width;
    const int h = picture.height;
    std::vector<int> blurred;
    try {
        blurred.resize(size_t(w) * 3);
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
    for (int y = 0; y < h; ++y) {
        const uint8_t* rows[3] = {picture.sourceRow(std::max(0, y - 1)), picture.sourceRow(y),
                                  picture.sourceRow(std::min(h - 1, y + 1))};
        // A 1-2-1 blur, first down the columns, then along the row.
        for (int i = 0; i < w * 3; ++i)
            blurred[i] = rows[0][i] + 2 * rows[1][i] + rows[2][i];
        uint8_t* out = picture.destinationRow(y);
        for (int x = 0; x < w; ++x) {
            const int left = std::max(0, x - 1);
            const int right = std::min(w - 1, x + 1);
            for (int c = 0; c < 3; ++c) {
                const int blur = (blurred[3 * left + c] + 2 * blurred[3 * x + c] + blurred[3 * right + c] + 8) / 16;
                const int value = rows[1][3 * x + c];
                out[3 * x + c] = uint8_t(std::clamp(value + (value - blur) * kAmount / 4, 0, 255));
            }
        }
        std::fill(out + 3 * w, out + picture.stride, uint8_t(0));
    }
    return 0;
}
