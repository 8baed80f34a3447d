#pragma once

// What the pages of the solid colour sheet show and keep: three integers that the user sees and edits, and the
// three doubles of the exact colour, which come back unchanged for as long as the integers are not changed.

#include <array>

namespace retouch {

/// Rounds a component for display: + 0.5, truncated.
constexpr int RoundComponent(double value)
{
    return static_cast<int>(value + 0.5);
}

class RgbModel
{
public:
    void SetColor(double red, double green, double blue);
    void GetColor(double& red, double& green, double& blue);

    std::array<int, 3> values{};   ///< red, green, blue as shown
    std::array<double, 3> exact{}; ///< the colour last set
};

/// Hue in degrees 0..359, saturation and value 0..255.
class HsvModel
{
public:
    static constexpr std::array<int, 3> kMaximum = {359, 255, 255};

    void SetColor(double red, double green, double blue);
    void GetColor(double& red, double& green, double& blue);
    /// The colour of the integers, each component truncated, for the swatch.
    void TruncatedRgb(int& red, int& green, int& blue) const;

    std::array<int, 3> values{};   ///< hue, saturation, value as shown
    std::array<double, 3> exact{}; ///< hue in degrees, saturation and value 0..255

private:
    bool Unchanged() const;
    int Shown(int channel) const;
};

} // namespace retouch
