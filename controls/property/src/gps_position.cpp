#include "gps_position.h"
#include "datum.h"

#include <cmath>

namespace property {
namespace {

/// A fraction; a zero denominator counts as 1.
double Quotient(const ExifRational& value)
{
    return static_cast<double>(value.numerator) / (value.denominator == 0 ? 1 : value.denominator);
}

uint32_t WholeQuotient(const ExifRational& value)
{
    return value.numerator / (value.denominator == 0 ? 1 : value.denominator);
}

struct Axis
{
    int degrees = 0;
    int minutes = 0;
    double seconds = 0;
    bool negative = false;
};

bool IsZero(const GpsInfo::Triple& parts)
{
    return parts[0].numerator == 0 && parts[1].numerator == 0 && parts[2].numerator == 0;
}

QString Text(const Axis& axis, int seconds, bool padSeconds)
{
    const QString sign = axis.negative ? QStringLiteral("-") : QString();
    return sign + QStringLiteral("%1/%2/%3")
                      .arg(axis.degrees)
                      .arg(axis.minutes)
                      .arg(seconds, padSeconds ? 5 : 0, 10, QChar(u'0'));
}

} // namespace

HRESULT FormatGpsPosition(const GpsInfo& gps, QString& latitude, QString& longitude)
{
    if (!gps.latitude || !gps.longitude || IsZero(*gps.latitude) || IsZero(*gps.longitude))
        return E_FAIL;

    // When neither axis has seconds, the minutes carry the fraction.
    const bool fractionalMinutes = (*gps.latitude)[2].numerator == 0 && (*gps.longitude)[2].numerator == 0;
    const auto axisOf = [&](const GpsInfo::Triple& parts, const std::optional<QString>& reference, QChar negativeRef) {
        Axis axis;
        axis.degrees = static_cast<int>(WholeQuotient(parts[0]));
        if (fractionalMinutes) {
            const double minutes = Quotient(parts[1]);
            axis.minutes = static_cast<int>(minutes);
            axis.seconds = (minutes - std::floor(minutes)) * 60.0;
        } else {
            axis.minutes = static_cast<int>(WholeQuotient(parts[1]));
            axis.seconds = Quotient(parts[2]);
        }
        axis.negative = reference && reference->trimmed().startsWith(negativeRef, Qt::CaseInsensitive);
        return axis;
    };
    Axis north = axisOf(*gps.latitude, gps.latitudeRef, u'S');
    Axis east = axisOf(*gps.longitude, gps.longitudeRef, u'W');

    const QString datum = gps.mapDatum.value_or(QString()).trimmed();
    if (datum == QLatin1String("WGS-84") || datum == QLatin1String("WGS84")) {
        const double altitude = gps.altitude && gps.altitude->numerator != 0 ? Quotient(*gps.altitude) : 0.0;
        const auto radians = [](const Axis& axis) {
            const double angle = DmsToRadians(axis.degrees, axis.minutes, static_cast<float>(axis.seconds));
            return axis.negative ? -angle : angle;
        };
        const Geodetic tokyo = Wgs84ToTokyo({radians(north), radians(east), altitude});
        const auto back = [](double angle) {
            const Dms dms = RadiansToDms(angle);
            return Axis{dms.degrees, dms.minutes, dms.seconds, angle < 0};
        };
        north = back(tokyo.latitude);
        east = back(tokyo.longitude);
        latitude = Text(north, static_cast<int>(north.seconds * 1000), true);
        longitude = Text(east, static_cast<int>(east.seconds * 1000), true);
        return S_OK;
    }
    latitude = Text(north, static_cast<int>(north.seconds), fractionalMinutes);
    longitude = Text(east, static_cast<int>(east.seconds), fractionalMinutes);
    return S_OK;
}

} // namespace property
