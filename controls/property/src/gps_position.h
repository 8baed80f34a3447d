#pragma once

#include <cmlib/picture_info.h>
#include <platform/result.h>

#include <QString>

namespace property {

/// The GPS position of `gps` as the texts "degrees/minutes/seconds", with a leading minus for south and west. A WGS 84
/// position is moved to the Tokyo datum, and its seconds are then thousandths. `E_FAIL` without a position.
HRESULT FormatGpsPosition(const GpsInfo& gps, QString& latitude, QString& longitude);

} // namespace property
