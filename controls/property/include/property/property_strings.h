#pragma once

// Ready-made texts about a picture or clip, in the user's language. Readings are independent of each other: any thread
// may make one, and several may be open at once.

#include <platform/export.h>
#include <platform/result.h>
#include <platform/system_time.h>

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

/// The texts of a reading.
enum PropertyId : int32_t {
    kPropertyMaker = 0,
    kPropertyModel = 1,
    kPropertyShotDateTime = 2, ///< Long date and time.
    kPropertyExposureTime = 3,
    kPropertyFNumber = 4,
    kPropertyIsoSpeed = 5,
    kPropertyExposureBias = 6,
    kPropertyWhiteBalance = 7,
    kPropertyFlash = 8,
    kPropertyShotDate = 9, ///< Short date.
    kPropertyFormat = 16,
    kPropertyColorDepth = 32,
    kPropertyPixelSize = 48, ///< Of the upright picture.
    kPropertySizeMode = 64,  ///< The camera's picture-size mode, from the maker note.
    kPropertyFileSize = 80,
    kPropertyFileName = 96,
    kPropertyCreated = 112,
    kPropertyModified = 128,
    kPropertyReserved1 = 256, ///< The four reserved texts are always "-".
    kPropertyReserved2 = 512,
    kPropertyReserved3 = 768,
    kPropertyReserved4 = 1024,
    kPropertyDvIris = 4096,
    kPropertyDvExposureMode = 8192,
    kPropertyDvGain = 12288,
    kPropertyDvWhiteBalanceMode = 16384,
    kPropertyDvWhiteBalancePreset = 20480,
    kPropertyDvShutterSpeed = 24576,
};

/// The kind of a reading that gathers every text.
inline constexpr int32_t kReadAllProperties = 0;
/// The kind of a reading that leaves out the file's size and times.
inline constexpr int32_t kReadWithoutFileData = 0x40000001;

/// The text of a property that the file does not have.
inline constexpr QLatin1StringView kNoProperty{"-"};

/// One reading. It never changes after `PrInitGetPropertyString`.
struct CPropertyStrings
{
    std::map<int32_t, QString> texts; ///< By `PropertyId`.
    SYSTEMTIME shootingTime{};        ///< All zero when unknown.
};

/// Reads the properties of `path`. What cannot be read is `kNoProperty`; the result is never null.
PICTAVO_API std::unique_ptr<CPropertyStrings> PrInitGetPropertyString(const QString& path, int32_t kind);
/// The text of a `PropertyId`; a null string for any other id or without a reading.
PICTAVO_API QString PrGetPropertyString(const CPropertyStrings* reading, int32_t id);
/// Copies the shooting time. `E_FAIL` without a reading.
PICTAVO_API HRESULT PrGetPropertySysTime(const CPropertyStrings* reading, SYSTEMTIME& time);
/// Ends a reading, as letting it go out of scope does. `E_FAIL` without a reading.
PICTAVO_API HRESULT PrExitGetPropertyString(std::unique_ptr<CPropertyStrings> reading);
