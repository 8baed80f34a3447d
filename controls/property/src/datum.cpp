#include "datum.h"

#include <cmath>
#include <numbers>

namespace property {
namespace {

struct Ellipsoid
{
    double semiMajorAxis;
    double flattening;
};

constexpr Ellipsoid kWgs84{6378137.0, 0.0033528106647478};
constexpr Ellipsoid kBessel1841{6377397.155, 0.00334277318};

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kArcSecondsPerRadian = 206264.80624709636;
constexpr double kOneSixtieth = 0.016666666666666666;

const Ellipsoid& EllipsoidOf(Datum datum)
{
    return datum == Datum::Wgs84 ? kWgs84 : kBessel1841;
}

} // namespace

double DmsToRadians(int degrees, int minutes, float seconds)
{
    const double sixtieth = static_cast<double>(1.0f / 60.0f);
    return ((seconds * sixtieth + minutes) * sixtieth + degrees) * kRadiansPerDegree;
}

Dms RadiansToDms(double radians)
{
    const double arcSeconds = std::fabs(radians) * kArcSecondsPerRadian;
    const int wholeMinutes = static_cast<int>(std::floor(arcSeconds * kOneSixtieth));
    const int degrees = static_cast<int>(std::floor(wholeMinutes * kOneSixtieth));
    return {degrees, wholeMinutes - 60 * degrees, arcSeconds - 60.0 * wholeMinutes};
}

Cartesian GeodeticToCartesian(const Geodetic& position, Datum datum)
{
    const Ellipsoid& ellipsoid = EllipsoidOf(datum);
    const double e2 = ellipsoid.flattening * (2 - ellipsoid.flattening);
    const double sinLatitude = std::sin(position.latitude);
    const double n = ellipsoid.semiMajorAxis / std::sqrt(1 - e2 * sinLatitude * sinLatitude);
    const double h = position.height;
    return {(n + h) * std::cos(position.latitude) * std::cos(position.longitude),
            (n + h) * std::cos(position.latitude) * std::sin(position.longitude), ((1 - e2) * n + h) * sinLatitude};
}

Geodetic CartesianToGeodetic(const Cartesian& point, Datum datum)
{
    const Ellipsoid& ellipsoid = EllipsoidOf(datum);
    const double a = ellipsoid.semiMajorAxis;
    const double b = a * (1 - ellipsoid.flattening);
    const double p = std::hypot(point.x, point.y);
    const double theta = std::atan2(a * point.z, p * b);
    const double e2 = (a * a - b * b) / (a * a);
    const double secondE2 = (a * a - b * b) / (b * b);
    const double sinTheta = std::sin(theta);
    const double cosTheta = std::cos(theta);
    const double latitude = std::atan2(point.z + secondE2 * b * sinTheta * sinTheta * sinTheta,
                                       p - e2 * a * cosTheta * cosTheta * cosTheta);
    const double sinLatitude = std::sin(latitude);
    const double height = p / std::cos(latitude) - a / std::sqrt(1 - e2 * sinLatitude * sinLatitude);
    return {latitude, std::atan2(point.y, point.x), height};
}

Cartesian ShiftWgs84ToTokyo(const Cartesian& point)
{
    return {point.x + 146.43, point.y - 507.89, point.z - 681.46};
}

Geodetic Wgs84ToTokyo(const Geodetic& position)
{
    return CartesianToGeodetic(ShiftWgs84ToTokyo(GeodeticToCartesian(position, Datum::Wgs84)), Datum::Tokyo);
}

} // namespace property
