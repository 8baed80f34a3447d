#include "lab_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

constexpr double kWhiteX = 0.95047;
constexpr double kWhiteZ = 1.08883;
constexpr double kDelta = 6.0 / 29.0;

/// sRGB's transfer curve, level to linear light.
const std::array<double, 256>& LinearOfLevel()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int level = 0; level < 256; ++level) {
            const double c = level / 255.0;
            t[level] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

/// Linear light to level, finely enough that the darkest levels come back as they went in.
constexpr int kLinearSteps = 1 << 16;

const std::vector<uint8_t>& LevelOfLinear()
{
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(kLinearSteps + 1);
        for (int i = 0; i <= kLinearSteps; ++i) {
            const double c = double(i) / kLinearSteps;
            const double level = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
            t[size_t(i)] = uint8_t(std::clamp(std::lround(level * 255.0), 0L, 255L));
        }
        return t;
    }();
    return table;
}

double ExactF(double t)
{
    return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3.0 * kDelta * kDelta) + 4.0 / 29.0;
}

/// The cube root of the conversion, read between the points of a table: a hundred times cheaper, and off by less
/// than a thousandth of a lightness unit.
constexpr int kRootSteps = 8192;

const std::vector<double>& RootTable()
{
    static const std::vector<double> table = [] {
        std::vector<double> t(kRootSteps + 2);
        for (int i = 0; i <= kRootSteps + 1; ++i)
            t[size_t(i)] = ExactF(double(i) / kRootSteps);
        return t;
    }();
    return table;
}

double F(double t)
{
    if (t <= 0.0 || t >= 1.0)
        return ExactF(t);
    const double position = t * kRootSteps;
    const auto below = static_cast<size_t>(position);
    const double share = position - double(below);
    const std::vector<double>& table = RootTable();
    return table[below] + share * (table[below + 1] - table[below]);
}

double InverseF(double f)
{
    return f > kDelta ? f * f * f : 3.0 * kDelta * kDelta * (f - 4.0 / 29.0);
}

struct Linear
{
    double r, g, b;
};

Linear ToLinear(const Lab& colour)
{
    const double fy = (colour.L + 16.0) / 116.0;
    const double x = kWhiteX * InverseF(fy + colour.a / 500.0);
    const double y = InverseF(fy);
    const double z = kWhiteZ * InverseF(fy - colour.b / 200.0);
    return {3.2404542 * x - 1.5371385 * y - 0.4985314 * z, -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
            0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
}

bool Fits(const Linear& c)
{
    constexpr double kSlack = 0.5 / 255.0 / 12.92; // what rounds into the range anyway
    return c.r >= -kSlack && c.g >= -kSlack && c.b >= -kSlack && c.r <= 1.0 + kSlack && c.g <= 1.0 + kSlack &&
           c.b <= 1.0 + kSlack;
}

uint8_t Level(double linear)
{
    const auto index = std::lround(std::clamp(linear, 0.0, 1.0) * kLinearSteps);
    return LevelOfLinear()[size_t(index)];
}

} // namespace

Lab ToLab(const uint8_t* bgr)
{
    const auto& linear = LinearOfLevel();
    const double r = linear[bgr[2]];
    const double g = linear[bgr[1]];
    const double b = linear[bgr[0]];
    const double fx = F((0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / kWhiteX);
    const double fy = F(0.2126729 * r + 0.7151522 * g + 0.0721750 * b);
    const double fz = F((0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / kWhiteZ);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double Lightness(const uint8_t* bgr)
{
    const auto& linear = LinearOfLevel();
    return 116.0 * F(0.2126729 * linear[bgr[2]] + 0.7151522 * linear[bgr[1]] + 0.0721750 * linear[bgr[0]]) - 16.0;
}

void FromLab(const Lab& target, const Lab& original, uint8_t* bgr)
{
    const auto between = [&](double t) {
        return Lab{original.L + t * (target.L - original.L), original.a + t * (target.a - original.a),
                   original.b + t * (target.b - original.b)};
    };
    Linear c = ToLinear(target);
    if (!Fits(c)) {
        // The original fits, being a pixel: the farthest point toward the target that still fits, found by halving.
        double inside = 0.0;
        double outside = 1.0;
        for (int step = 0; step < 10; ++step) {
            const double middle = (inside + outside) / 2.0;
            if (Fits(ToLinear(between(middle))))
                inside = middle;
            else
                outside = middle;
        }
        c = ToLinear(between(inside));
    }
    bgr[0] = Level(c.b);
    bgr[1] = Level(c.g);
    bgr[2] = Level(c.r);
}

double Chroma(const Lab& colour)
{
    return std::hypot(colour.a, colour.b);
}

} // namespace tintora
