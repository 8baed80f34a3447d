#pragma once

// The Exif maker note of Tessavo cameras. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>
#include <span>

/// Switches off the "easy print" entry of a maker note in place. Other makers' notes stay as they are.
PICTAVO_API void DeleteMakerEasyPrint(std::span<uint8_t> makerNote);

/// The bits by which `CMTLxGetTessIPAdapterInfo` tells what the camera did not record.
enum LocationGap : int32_t {
    kNoPlace = 1,
    kNoLatitude = 2,
    kNoLongitude = 4,
    kNoAddress2 = 4, ///< Shares its bit with the longitude.
    kNoAddress1 = 8,
};

/// Reads where a picture was taken. Latitude and longitude come as "35/41/22000": degrees, minutes and thousandths
/// of seconds. Outputs may be null. Returns the `LocationGap` bits, or `E_FAIL` when the file has no location record.
PICTAVO_API HRESULT CMTLxGetTessIPAdapterInfo(const QString& path, QString* latitude, QString* longitude,
                                              QString* place, QString* address1, QString* address2);
