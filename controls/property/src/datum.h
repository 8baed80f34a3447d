#pragma once

// Positions on the earth: degrees, minutes and seconds, and the move from the WGS 84 datum, which GPS receivers give,
// to the Tokyo datum, in which the suite shows and stores positions. Pure functions; any thread may call.

namespace property {

enum class Datum { Wgs84 = 1, Tokyo = 2 };

struct Dms
{
    int degrees = 0;
    int minutes = 0;
    double seconds = 0;
};

/// An angle of whole degrees, whole minutes and seconds in radians. The sixtieths are taken in single precision, as
/// stored positions were computed so.
double DmsToRadians(int degrees, int minutes, float seconds);
/// The degrees, minutes and seconds of the angle's absolute value.
Dms RadiansToDms(double radians);

struct Cartesian
{
    double x = 0, y = 0, z = 0;
};
struct Geodetic
{
    double latitude = 0, longitude = 0, height = 0; ///< Radians, radians, metres.
};

Cartesian GeodeticToCartesian(const Geodetic& position, Datum datum);
/// The longitude comes from atan2, so it keeps its side of the prime meridian (between -pi and pi).
Geodetic CartesianToGeodetic(const Cartesian& point, Datum datum);
/// The shift between the centres of the two ellipsoids, in metres.
Cartesian ShiftWgs84ToTokyo(const Cartesian& point);
Geodetic Wgs84ToTokyo(const Geodetic& position);

} // namespace property
