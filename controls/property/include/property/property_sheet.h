#pragma once

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>

class QWidget;

/// Modes of `PrOpenProperty` that choose the pages by the kind of file. Any other mode is a mask of the pages below.
inline constexpr uint32_t kPropertyModeNormal = 0;
inline constexpr uint32_t kPropertyModeNoShotDateBox = 0x10000000;
inline constexpr uint32_t kPropertyModeNoKeywordAdding = 0x20000000;
inline constexpr uint32_t kPropertyModeNoPersonAdding = 0x40000000;

inline constexpr uint32_t kPropertyPagesOfRecords = 0x0000FFFF; ///< Bit i: the file's database record i.
inline constexpr uint32_t kPropertyPageStillCamera = 0x00020000;
inline constexpr uint32_t kPropertyPageFile = 0x00040000;
inline constexpr uint32_t kPropertyPagePicture = 0x00080000;
inline constexpr uint32_t kPropertyPageKeywords = 0x00100000; ///< Only on a fixed disk.
inline constexpr uint32_t kPropertyPageLocation = 0x00200000;
inline constexpr uint32_t kPropertyPageScene = 0x00400000;
inline constexpr uint32_t kPropertyPagePersons = 0x00800000; ///< Only on a fixed disk.
inline constexpr uint32_t kPropertyPageDvCamera = 0x01000000;

/// The result of a sheet that changed the media database. It is negative, but not a failure.
inline constexpr HRESULT kPropertyDatabaseChanged = static_cast<HRESULT>(0x80000000);

/// Shows the modal property sheet of a file or folder above `owner`, or above the active window when that is null.
/// Each change of the media database sends `OVM_REFRESH` to the program's main window. Returns 0,
/// `kPropertyDatabaseChanged`, or `E_FAIL` when `path` does not exist. User-interface thread only.
PICTAVO_API HRESULT PrOpenProperty(const QString& path, QWidget* owner, uint32_t mode);
