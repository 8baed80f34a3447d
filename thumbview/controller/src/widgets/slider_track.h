#pragma once

// Where the positions of a skinned slider lie on its channel, and which position a point of the channel means.

#include <optional>

namespace trevant {

struct SliderTrack
{
    int channelLeft = 0;
    int channelRight = 0; ///< exclusive
    int thumbWidth = 0;
    int minimum = 0;
    int maximum = 0;

    /// The x of the thumb's centre at `position`; nothing outside the range.
    std::optional<int> X(int position) const;
    /// The distance between two neighbouring positions.
    double Step() const;
    /// The position nearest to `x`: within half a step of it, or the end beyond which `x` lies.
    int PositionAt(double x) const;
};

} // namespace trevant
