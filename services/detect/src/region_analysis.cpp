#include "region_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace sensorix {
namespace {

constexpr int W = kAnalysisWidth;
constexpr int H = kAnalysisHeight;
constexpr int kSampleStep = 4;
constexpr int kCell = 8;
constexpr int kCellsAcross = W / kCell;
constexpr int kCellsDown = H / kCell;
constexpr uint32_t kMinimumArea = W * H / 6;

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct Hsv
{
    uint16_t hue = 0;
    uint8_t saturation = 0;
    uint8_t value = 0;
};

Hsv ToHsv(const Rgb& c)
{
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    Hsv hsv;
    hsv.value = static_cast<uint8_t>(high);
    if (high == low)
        return hsv;
    const int range = high - low;
    hsv.saturation = static_cast<uint8_t>(static_cast<double>(range) / high * 255);
    int hue;
    if (c.red == high)
        hue = (c.green - c.blue) * 60 / range;
    else if (c.green == high)
        hue = (c.blue - c.red) * 60 / range + 120;
    else
        hue = (c.red - c.green) * 60 / range + 240;
    if (hue < 0)
        hue += 360;
    hsv.hue = static_cast<uint16_t>(hue);
    return hsv;
}

int Luminance(const Rgb& c)
{
    return (299 * c.red + 587 * c.green + 114 * c.blue) / 1000;
}

/// The same picture with every channel raised by what its brightest channel lacks of 255.
Rgb ColourNormalised(const Rgb& c)
{
    const int lift = 255 - std::max({c.red, c.green, c.blue});
    return {c.red + lift, c.green + lift, c.blue + lift};
}

/// A small picture of channel values, rows one after another.
struct Plane
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

/// Each channel the mean of a `block` x `block` square of `source`, as sum >> shift.
Plane Reduce(const Plane& source, int block, int shift)
{
    Plane reduced{source.width / block, source.height / block, {}};
    reduced.pixels.resize(static_cast<size_t>(reduced.width * reduced.height));
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            Rgb sum;
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    const Rgb& c = source.at(x * block + dx, y * block + dy);
                    sum.red += c.red;
                    sum.green += c.green;
                    sum.blue += c.blue;
                }
            }
            reduced.pixels[static_cast<size_t>(y * reduced.width + x)] = {sum.red >> shift, sum.green >> shift,
                                                                          sum.blue >> shift};
        }
    }
    return reduced;
}

/// The Laplacian of a grey plane over the neighbours that lie inside it, as magnitudes up to 255.
std::vector<int> EdgeMap(const std::vector<int>& grey, int width, int height)
{
    std::vector<int> edges(grey.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum = 0;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if ((dx != 0 || dy != 0) && nx >= 0 && nx < width && ny >= 0 && ny < height) {
                        sum += grey[static_cast<size_t>(ny * width + nx)];
                        ++neighbours;
                    }
                }
            }
            const int centre = grey[static_cast<size_t>(y * width + x)];
            edges[static_cast<size_t>(y * width + x)] = std::min(std::abs(sum - centre * neighbours), 255);
        }
    }
    return edges;
}

struct EdgeMaps
{
    int scale = 0;
    int width = 0;
    std::vector<int> luminance;
    std::vector<int> colour;

    int luminanceAt(int x, int y) const { return luminance[static_cast<size_t>(y / scale * width + x / scale)]; }
    int colourAt(int x, int y) const { return colour[static_cast<size_t>(y / scale * width + x / scale)]; }
};

EdgeMaps MakeEdgeMaps(const Plane& plane, int scale)
{
    std::vector<int> luminance(plane.pixels.size());
    std::vector<int> colour(plane.pixels.size());
    for (size_t i = 0; i < plane.pixels.size(); ++i) {
        luminance[i] = Luminance(plane.pixels[i]);
        colour[i] = Luminance(ColourNormalised(plane.pixels[i]));
    }
    return {scale, plane.width, EdgeMap(luminance, plane.width, plane.height),
            EdgeMap(colour, plane.width, plane.height)};
}

const std::array<int16_t, 360>& Cosines()
{
    static const std::array<int16_t, 360> table = [] {
        std::array<int16_t, 360> values{};
        for (int d = 0; d < 360; ++d)
            values[static_cast<size_t>(d)] = static_cast<int16_t>(std::trunc(1024.0 * std::cos(d * M_PI / 180.0)));
        // The rounding of the four sixths of a turn is fixed, whatever the last bit of cos gives.
        values[60] = 512;
        values[120] = -512;
        values[240] = -512;
        values[300] = 511;
        return values;
    }();
    return table;
}

const std::array<int16_t, 101>& CentreWeights()
{
    static const std::array<int16_t, 101> table = [] {
        std::array<int16_t, 101> values{};
        for (int i = 0; i < 100; ++i) {
            const double r = i / 100.0;
            values[static_cast<size_t>(i)] = static_cast<int16_t>(std::floor(1024.0 * std::exp(-6.0 * r * r)));
        }
        values[100] = 0;
        return values;
    }();
    return table;
}

} // namespace

int16_t CosineTable(int degrees)
{
    return Cosines()[static_cast<size_t>(degrees)];
}

int16_t CentreWeight(int index)
{
    return CentreWeights()[static_cast<size_t>(index)];
}

Rect FindMainRegion(std::span<const uint8_t> pixels, int64_t stride)
{
    Plane full{W, H, {}};
    full.pixels.resize(static_cast<size_t>(W * H));
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = pixels.data() + y * stride;
        for (int x = 0; x < W; ++x)
            full.pixels[static_cast<size_t>(y * W + x)] = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
    }

    // The mean colour of the samples.
    uint32_t hueSum = 0, saturationSum = 0, valueSum = 0;
    for (int y = 0; y < H; y += kSampleStep) {
        for (int x = 0; x < W; x += kSampleStep) {
            const Hsv hsv = ToHsv(full.at(x, y));
            hueSum += hsv.hue;
            saturationSum += hsv.saturation;
            valueSum += hsv.value;
        }
    }
    constexpr uint32_t kSamplesWeight = kSampleStep * kSampleStep;
    const int meanHue = static_cast<int>(hueSum * kSamplesWeight / (W * H));
    const int meanSaturation = static_cast<int>(saturationSum * kSamplesWeight / (W * H));
    const int meanValue = static_cast<int>(valueSum * kSamplesWeight / (W * H));

    const Plane scale4 = Reduce(full, 4, 4);
    const Plane scale8 = Reduce(scale4, 2, 2);
    const std::array<EdgeMaps, 2> maps{MakeEdgeMaps(scale4, 4), MakeEdgeMaps(scale8, 8)};

    constexpr int cx = W / 2;
    constexpr int cy = H / 2;
    constexpr int kSamplesAcross = W / kSampleStep;
    constexpr int kSamplesDown = H / kSampleStep;
    std::vector<uint32_t> values(static_cast<size_t>(kSamplesAcross * kSamplesDown));
    uint32_t highest = 0;
    for (int y = 0; y < H; y += kSampleStep) {
        for (int x = 0; x < W; x += kSampleStep) {
            const Hsv hsv = ToHsv(full.at(x, y));
            const int a = (hsv.value - hsv.saturation + 255) / 2;
            const int index =
                std::min(100 * (x - cx) * (x - cx) / (cx * cx) + 100 * (y - cy) * (y - cy) / (cy * cy), 100);
            const uint32_t weight = static_cast<uint32_t>(CentreWeight(index));
            int d = hsv.hue - meanHue;
            if (d < 0)
                d += 360;
            const int c = CosineTable(d);
            const int u = (255 * (1024 - c)) >> 11;
            const int ds = hsv.saturation - meanSaturation;
            const int dv = hsv.value - meanValue;
            const uint32_t v = static_cast<uint32_t>(ds * ds + dv * dv + u * u) / 3;
            uint32_t value = 0;
            for (const EdgeMaps& map : maps) {
                const uint32_t e =
                    static_cast<uint32_t>(a * map.luminanceAt(x, y) + 3 * (255 - a) * map.colourAt(x, y)) /
                    static_cast<uint32_t>(map.scale);
                value += (weight * std::min(e, v)) >> 10;
            }
            values[static_cast<size_t>(y / kSampleStep * kSamplesAcross + x / kSampleStep)] = value;
            highest = std::max(highest, value);
        }
    }

    // A cell of 8 x 8 pixels is on when any of its four samples stands out.
    std::array<bool, kCellsAcross * kCellsDown> on{};
    if (highest > 0) {
        for (int sy = 0; sy < kSamplesDown; ++sy) {
            for (int sx = 0; sx < kSamplesAcross; ++sx) {
                if (values[static_cast<size_t>(sy * kSamplesAcross + sx)] * 100 > highest * 33)
                    on[static_cast<size_t>(sy / 2 * kCellsAcross + sx / 2)] = true;
            }
        }
    }
    const auto isOn = [&](int cellX, int cellY) {
        return cellX >= 0 && cellX < kCellsAcross && cellY >= 0 && cellY < kCellsDown &&
               on[static_cast<size_t>(cellY * kCellsAcross + cellX)];
    };

    // Lone cells do not count.
    Rect box{W, H, -1, -1};
    bool found = false;
    for (int cellY = 0; cellY < kCellsDown; ++cellY) {
        for (int cellX = 0; cellX < kCellsAcross; ++cellX) {
            if (!isOn(cellX, cellY) ||
                !(isOn(cellX - 1, cellY) || isOn(cellX + 1, cellY) || isOn(cellX, cellY - 1) || isOn(cellX, cellY + 1)))
                continue;
            const int x = cellX * kCell;
            const int y = cellY * kCell;
            if (!found) {
                box = {x, y, x + kCell - 1, y + kCell - 1};
                found = true;
            } else {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + kCell - 1),
                       std::max(box.bottom, y + kCell - 1)};
            }
        }
    }
    if (!found)
        return box;

    while (static_cast<uint32_t>((box.bottom - box.top) * (box.right - box.left)) < kMinimumArea)
        box = box.inflated(kCell, kCell);
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, W - 1);
    box.bottom = std::min(box.bottom, H - 1);
    return box;
}

} // namespace sensorix
