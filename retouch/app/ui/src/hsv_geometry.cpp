#include "hsv_geometry.h"

#include <algorithm>
#include <cmath>

namespace retouch {

WheelGeometry WheelGeometry::Of(const Rect& client)
{
    // The right and bottom edges count inclusively here.
    const int w = client.right - 1 - client.left;
    const int h = client.bottom - 1 - client.top;
    const int d = std::min(w, h) - 1;
    WheelGeometry g;
    g.cx = (client.left + client.right - 1) * 0.5;
    g.cy = (client.top + client.bottom - 1) * 0.5;
    g.icx = static_cast<int>(g.cx);
    g.icy = static_cast<int>(g.cy);
    g.outer = static_cast<int>(d * 0.5);
    g.inner = static_cast<int>(d * 0.5 * 0.8);
    return g;
}

double PolarAngle(double dx, double dy)
{
    if (dx >= -0.01 && dx <= 0.01)
        return dy >= 0 ? 90 : 270;
    if (dx >= 0 && dy >= 0)
        return std::atan(dy / dx) * kDegreesPerRadian;
    if (dx < 0 && dy >= 0)
        return 180 - std::atan(-dy / dx) * kDegreesPerRadian;
    if (dx < 0)
        return 180 + std::atan(dy / dx) * kDegreesPerRadian;
    return 360 - std::atan(-dy / dx) * kDegreesPerRadian;
}

double PolarDistance(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

QPoint PointFromPolar(double cx, double cy, double rx, double ry, double angle)
{
    const double a = angle * kRadiansPerDegree;
    return {static_cast<int>(std::cos(a) * rx + cx + 0.5), static_cast<int>(std::sin(a) * ry + cy + 0.5)};
}

} // namespace retouch
