#pragma once

// Photos and logged locations side by side, so that photos can be given the place where they were taken. The caller
// owns a `CListInfo` and fills its photo list; the location log fills its location list. Each list owns its
// objects. The calls on one `CListInfo` must not overlap; different lists may be used from different threads.

#include <cmlib/sortable_list.h>
#include <platform/export.h>
#include <platform/result.h>

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

/// The location log does not open.
inline constexpr HRESULT GVAN_E_NO_LOCATION_LOG = MakeResult(0x81000005);
/// The postal-code table does not open.
inline constexpr HRESULT GVAN_E_NO_POSTAL_DATA = MakeResult(0x81000006);

/// The numbers that a photo takes over from its location: two position triples, the log's decimal value times
/// 1000, and two numbers that nothing sets.
struct PositionBlock
{
    std::array<int32_t, 3> first{};
    std::array<int32_t, 3> second{};
    int32_t value = 0;
    std::array<int32_t, 2> spare{};

    bool operator==(const PositionBlock&) const = default;
};

/// One accepted line of the location log.
class PICTAVO_API CLocationInfo
{
public:
    CLocationInfo() = default;
    virtual ~CLocationInfo();

    int32_t zipcode = 0; ///< 0: none
    PositionBlock position;
    /// Prefecture, city and town from the postal code; the fourth is not set by this library.
    std::array<QString, 4> address;
    int64_t time = 0; ///< seconds since 1970; −1 for a date that the system cannot represent
};

/// One photo.
class PICTAVO_API CPhotoInfo
{
public:
    CPhotoInfo() = default;
    virtual ~CPhotoInfo();

    int32_t tag = -1; ///< the caller's; this library does not read it
    QString path;
    int64_t time = 0; ///< seconds since 1970; 0 when the shooting time is not known
    int32_t zipcode = 0;
    std::array<QString, 4> address;
    PositionBlock position;
    int32_t reserved = 0;
};

/// The photos and the locations. Both lists are in ascending time.
class PICTAVO_API CListInfo
{
public:
    CListInfo() = default;
    CListInfo(const CListInfo&) = delete;
    CListInfo& operator=(const CListInfo&) = delete;
    virtual ~CListInfo();

    QList<QImage> images; ///< the caller's thumbnails; this library does not use them
    CSortableObList<std::unique_ptr<CPhotoInfo>> photos;
    CSortableObList<std::unique_ptr<CLocationInfo>> locations;
};

/// The location log named in the settings ("Common"/"LocationLog"), if it opens; else empty.
PICTAVO_ENTRY QString GVANSearchGPSInfo();

/// Appends one location for each accepted line of the log `path` to the end of the location list. 0;
/// `GVAN_E_NO_LOCATION_LOG`, with the list unchanged, when the file does not open; `E_INVALIDARG` for a null list.
PICTAVO_ENTRY HRESULT GVANCreateLocationList(const QString& path, CListInfo* list);

/// Deletes every location and then every photo, in list order, and leaves both lists empty. 0.
PICTAVO_ENTRY HRESULT GVANDeleteListInfo(CListInfo* list);

/// Gives each location the prefecture, city and town of its postal code from "DataBase/zip.pdb" in the program
/// folder. A code without an address leaves that location's texts as they were. 0; `GVAN_E_NO_POSTAL_DATA`, with
/// the list unchanged, when the table does not open; `E_INVALIDARG` for a null list.
PICTAVO_ENTRY HRESULT GVANAddLocationNameFromZipcode(CListInfo* list);

/// Gives each photo the data of the first location logged at or after its time; photos after the last location take
/// the last. A photo not after the previous location's time keeps its data. 0; `E_INVALIDARG` for a null list;
/// `E_FAIL` when either list is empty.
PICTAVO_ENTRY HRESULT GVANRelatePhotosWithLocations(CListInfo* list);

// Location devices: a device on a serial port that answers AT commands and reports its position. Ports 1 to 6 are
// the paths in PICTAVO_SERIAL_PORTS (separated by colons), else the first six serial ports of the system, USB ones
// first. Probing and logging may take several seconds; a list and its devices are used from one thread at a time.

class CLocationDevice;
class CLocationDeviceList;

/// Called on a worker thread with `GVAN_LOCATION_EVENT`, the result of an answer and 0; its result is not read.
using GVANLoggingCallback = uint32_t (*)(uint32_t event, int32_t result, int32_t reserved);

/// The code with which the logging callback is called for each handled answer.
inline constexpr uint32_t GVAN_LOCATION_EVENT = 1825;
/// The result of a handled answer, an error answer included.
inline constexpr int32_t GVAN_ANSWER_COMPLETE = 0x1000003;

/// Flags of a log file: open an existing file and write from its start; create it, emptying an existing one; and
/// make it the file that receives the device's answers.
inline constexpr int32_t GVAN_LOG_OPEN_EXISTING = 0x10000;
inline constexpr int32_t GVAN_LOG_CREATE = 0x20000;
inline constexpr int32_t GVAN_LOG_CURRENT = 4;

/// Probes ports 1 to 6 and lists the location devices found, in port order. The caller deletes the list with
/// `GVANDeleteEnumDevices`.
PICTAVO_ENTRY CLocationDeviceList* GVANEnumDevices();

PICTAVO_ENTRY int32_t GVANGetNumOfDevices(CLocationDeviceList* devices);

/// Stops every device that still logs and deletes the list with its devices. 0.
PICTAVO_ENTRY HRESULT GVANDeleteEnumDevices(CLocationDeviceList* devices);

/// The device at `index` (from 0), or null. `reserved` is not used.
PICTAVO_ENTRY CLocationDevice* GVANInitDevice(CLocationDeviceList* devices, int32_t index, int32_t* reserved);

/// What `GVANStopLogging` does. 0.
PICTAVO_ENTRY HRESULT GVANUninitDevice(CLocationDevice* device);

/// Starts logging: the device's position is asked for every 10 seconds and each answer is written to the current
/// log file and reported to `callback`. Ignored while the device logs. 0.
PICTAVO_ENTRY HRESULT GVANStartLogging(CLocationDevice* device, GVANLoggingCallback callback);

/// Asks the logging to end and waits up to 2 seconds for it. 0.
PICTAVO_ENTRY HRESULT GVANStopLogging(CLocationDevice* device);

/// Adds a log file with the `GVAN_LOG_…` flags. 0.
PICTAVO_ENTRY HRESULT GVANSetLogFilename(CLocationDevice* device, const QString& path, int32_t flags);
