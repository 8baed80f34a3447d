#include "effectel/effects.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace effectel {

namespace {

struct Kernel
{
    int size = 0;
    std::vector<double> weights; // row by row, each weight already divided by the divisor
};

Kernel Sharpening(double k)
{
    return {3, {0, -k, 0, -k, 1 + 4 * k, -k, 0, -k, 0}};
}

Kernel Divided(int size, std::initializer_list<int> weights, int divisor)
{
    Kernel kernel{size, {}};
    for (const int w : weights)
        kernel.weights.push_back(double(w) / divisor);
    return kernel;
}

Kernel WideBlur(int centre)
{
    return Divided(7, {1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 3, 4, 5, 6, 5, 4, 3, 4, 5, 6, centre,
                       6, 5, 4, 3, 4, 5, 6, 5, 4, 3, 2, 3, 4, 5, 4, 3, 2, 1, 2, 3, 4, 3, 2, 1},
                   180);
}

/// The kernel of a level; size 0 for a level without one.
Kernel KernelOf(int level)
{
    switch (level) {
    case 1:
        return Sharpening(0.4);
    case 2:
        return Sharpening(0.7);
    case 3:
        return Sharpening(1.0);
    case 4:
        return Sharpening(1.3);
    case 5:
        return Sharpening(1.6);
    case -1:
    case -30:
        return Divided(3, {1, 2, 1, 2, 4, 2, 1, 2, 1}, 16);
    case -10:
        return Divided(3, {1, 2, 1, 2, 20, 2, 1, 2, 1}, 32);
    case -20:
        return Divided(3, {1, 2, 1, 2, 12, 2, 1, 2, 1}, 24);
    case -2:
    case -40:
        return Divided(5, {1, 2, 3, 2, 1, 2, 3, 4, 3, 2, 3, 4, 8, 4, 3, 2, 3, 4, 3, 2, 1, 2, 3, 2, 1}, 68);
    // The weights of the darker blur sum to 176 / 180, which darkens it slightly; stored pictures show that.
    case -3:
        return WideBlur(12);
    case -4:
        return WideBlur(8);
    default:
        return {};
    }
}

void ConvolveRows(basisel::CDib24* destination, const basisel::CDib24* source, const double* kernel, int size,
                  int firstRow, int endRow)
{
    const int half = size / 2;
    const int w = source->GetWidth();
    const int h = source->GetHeight();
    for (int y = firstRow; y < endRow; ++y) {
        uint8_t* out = destination->GetPixelPos(0, y);
        for (int x = 0; x < w; ++x, out += 3) {
            double blue = 0, green = 0, red = 0;
            const double* weight = kernel;
            for (int dy = -half; dy <= half; ++dy) {
                const uint8_t* row = source->GetPixelPos(0, std::clamp(y + dy, 0, h - 1));
                for (int dx = -half; dx <= half; ++dx, ++weight) {
                    const uint8_t* p = row + 3 * std::clamp(x + dx, 0, w - 1);
                    blue += *weight * p[0];
                    green += *weight * p[1];
                    red += *weight * p[2];
                }
            }
            out[0] = static_cast<uint8_t>(std::clamp(blue, 0.0, 255.0));
            out[1] = static_cast<uint8_t>(std::clamp(green, 0.0, 255.0));
            out[2] = static_cast<uint8_t>(std::clamp(red, 0.0, 255.0));
        }
    }
}

} // namespace

bool CEftSharpness::IsValidParam(int level)
{
    return level == -40 || level == -30 || level == -20 || level == -10 || (level >= -4 && level <= 5);
}

bool CEftSharpness::Apply(basisel::CDib24* dib, int level) const
{
    if (dib->IsEmpty() || !IsValidParam(level))
        return false;
    if (level == 0)
        return true;
    basisel::CDib24 work;
    if (!work.Create(dib->GetSize()))
        return false;
    const Kernel kernel = KernelOf(level);
    Convolution(&work, dib, kernel.weights.data(), kernel.size);
    *dib = std::move(work);
    return true;
}

bool CEftSharpness::Convolution(basisel::CDib24* destination, const basisel::CDib24* source, const double* kernel,
                                int size)
{
    // Bands of rows on a few threads; each pixel is computed alone, so the bytes do not depend on the split.
    const int rows = source->GetHeight();
    const int64_t work = int64_t{rows} * source->GetWidth() * size * size;
    const int bands = work < (int64_t{1} << 22) ? 1 : int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::vector<std::jthread> helpers;
    const int step = (rows + bands - 1) / bands;
    for (int first = step; first < rows; first += step)
        helpers.emplace_back(ConvolveRows, destination, source, kernel, size, first, std::min(first + step, rows));
    ConvolveRows(destination, source, kernel, size, 0, std::min(step, rows));
    return true;
}

} // namespace effectel
