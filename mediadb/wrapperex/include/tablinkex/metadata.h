#pragma once

// Metadata records in the form that the media database stores, and small operations on enrolled files. Any thread may
// call, inside or outside an `OvDBWInitDatabase` bracket.

#include <arcalog/names.h>
#include <arcalog/records.h>

#include <array>
#include <ctime>

/// A latitude or longitude as the three numbers of its stored text: degrees, minutes and seconds.
using CoordinateParts = std::array<int32_t, 3>;

/// Appends a `DateTimeInfo` record. `E_FAIL` when a time is negative or too late to be stored.
PICTAVO_API HRESULT OvDBWxCreateDateTimeInfoList(MetaDataList* records, time_t shot, time_t written, time_t created);
/// Appends a `KeywordsInfo` record that holds `keywords` between bars.
PICTAVO_API HRESULT OvDBWxCreateKeywordList(MetaDataList* records, const QString& keywords);
/// Appends a `CameraInfo` record.
PICTAVO_API HRESULT OvDBWxCreateModelList(MetaDataList* records, const QString& maker, const QString& model);
/// Appends a `Location` record, whose place names end before the first empty one. `altitude` is in thousandths.
PICTAVO_API HRESULT OvDBWxCreateLocationList(MetaDataList* records, int32_t postalCode, const QString& prefecture,
                                             const QString& city, const QString& town, const CoordinateParts& latitude,
                                             const CoordinateParts& longitude, int32_t altitude);
/// Empties the list. A null or empty list gives `E_INVALIDARG`.
PICTAVO_API HRESULT OvDBWxFreeRegisterList(MetaDataList* records);

/// Stores the file's dates and update time, and enrols it if need be. A changed update time clears the thumbnail.
PICTAVO_API HRESULT OvDBWxAddTimeInfoInDatabase(const QString& path, time_t shot, time_t written, time_t created);
/// Stores the dates of the new and changed pictures in each folder of a file-list text.
PICTAVO_API HRESULT OvDBWxEnrollFolders(const QString& fileList);
/// Removes the file's record of one data table; everything else stays. `OVDB_E_NOT_FOUND` when it is not enrolled.
PICTAVO_API HRESULT OvDBWxDeleteTable(const QString& path, const QString& table);
/// Removes the file's comment; everything else stays. `OVDB_E_NOT_FOUND` when it is not enrolled.
PICTAVO_API HRESULT OvDBWxDeleteComment(const QString& path);

/// Appends the files shot from `first` to `last`, both included. `OVDB_E_NOT_FOUND` when there is none.
PICTAVO_API HRESULT OvDBWxGetFilesFromDates(time_t first, time_t last, QStringList* paths);
/// Clears every check mark. `OVDB_E_NOT_FOUND` when no file is checked.
PICTAVO_API HRESULT OvDBWxClearAllCheck();
/// Appends the checked files and counts them; either pointer may be null.
PICTAVO_API HRESULT OvDBWxGetAllCheckedImage(QStringList* paths, int32_t* count);
