#pragma once

// Japanese addresses from postal codes. A handle is a loaded table; any thread may use it, but one handle should
// not be closed while another thread looks up through it.

#include <platform/export.h>

#include <cstdint>

/// A loaded postal-code table.
struct ZipTable;

/// Loads the table `path` (UTF-8). Null when the file does not open or is not a postal-code table.
PICTAVO_ENTRY ZipTable* CmInitZip2Address(const char* path);

/// Writes the prefecture, the city and the town of `code` into the three buffers, each cut at a whole character and
/// ended by a zero byte. 0 on success; a negative result, with the buffers untouched, for an unknown code, a null
/// handle or buffer, or a size below 1.
PICTAVO_ENTRY int32_t CmConvZip2Address(ZipTable* table, int32_t code, char* prefecture, int32_t prefectureSize,
                                        char* city, int32_t citySize, char* town, int32_t townSize);

/// Frees the table. Null is allowed.
PICTAVO_ENTRY void CmExitZip2Address(ZipTable* table);

/// The results of `CmConvZip2Address`.
inline constexpr int32_t ZIP_OK = 0;
inline constexpr int32_t ZIP_UNKNOWN_CODE = -1;
inline constexpr int32_t ZIP_BAD_ARGUMENT = -2;
