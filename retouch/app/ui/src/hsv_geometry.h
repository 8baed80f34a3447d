#pragma once

// The arithmetic of the HSV wheel, apart from the widget: its circles in a client rectangle, and polar
// coordinates with angles that grow clockwise on the screen (y downwards).

#include <platform/rect.h>

#include <QPoint>

namespace retouch {

inline constexpr double kRadiansPerDegree = 0.0174532925239284;
inline constexpr double kDegreesPerRadian = 57.2957795;

/// The wheel inside a client rectangle: the disc of radius `inner` and the ring out to `outer`.
struct WheelGeometry
{
    double cx = 0; ///< exact centre
    double cy = 0;
    int icx = 0; ///< the centre used for drawing
    int icy = 0;
    int outer = 0;
    int inner = 0;

    static WheelGeometry Of(const Rect& client);
};

/// The angle in degrees (0 to 360) of an offset; straight up or down (|dx| ≤ 0.01) gives 270 or 90.
double PolarAngle(double dx, double dy);
double PolarDistance(double dx, double dy);
/// The pixel at `angle` degrees on an ellipse of radii rx and ry around (cx, cy), rounded.
QPoint PointFromPolar(double cx, double cy, double rx, double ry, double angle);

} // namespace retouch
