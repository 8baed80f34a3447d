#include "widgets/slider_track.h"

#include <algorithm>
#include <cmath>

namespace trevant {
namespace {

int Travel(const SliderTrack& track)
{
    return track.channelRight - track.channelLeft - 2 * (track.thumbWidth / 2) - 1;
}

} // namespace

std::optional<int> SliderTrack::X(int position) const
{
    if (position < minimum || position > maximum)
        return std::nullopt;
    const int start = channelLeft + thumbWidth / 2;
    if (maximum == minimum)
        return start;
    return start + static_cast<int>(
                       std::lround(static_cast<double>(Travel(*this)) * (position - minimum) / (maximum - minimum)));
}

double SliderTrack::Step() const
{
    return maximum > minimum ? static_cast<double>(Travel(*this)) / (maximum - minimum) : 0.0;
}

int SliderTrack::PositionAt(double x) const
{
    if (maximum <= minimum)
        return minimum;
    const double offset = (x - (channelLeft + thumbWidth / 2)) / Step();
    return std::clamp(minimum + static_cast<int>(std::lround(offset)), minimum, maximum);
}

} // namespace trevant
