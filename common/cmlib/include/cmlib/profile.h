#pragma once

// The settings of the suite. Every function may be called from any thread, and a value is visible to all
// running programs as soon as it is written.
//
// A section names a key below the base key; a backslash leads to deeper keys, and an empty section is the base
// key itself. A section that ends in four digits is split: "ExeState0007" is the key `ExeState\0007`.
// A value of the wrong type reads as missing. The `flags` of the write functions have no effect.
// The `Ex` forms take a base key of their own; an empty one stands for the suite's.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// The stored number, or `fallback`.
PICTAVO_API uint32_t CMGetProfileInt(const QString& section, const QString& entry, int32_t fallback);
/// The number stored below `baseKey`, or `fallback`.
PICTAVO_API uint32_t CMGetProfileIntEx(const QString& section, const QString& entry, int32_t fallback,
                                       const QString& baseKey);

/// The stored text, or `fallback`.
PICTAVO_API QString CMGetProfileString(const QString& section, const QString& entry, const QString& fallback = {});
/// The text stored below `baseKey`, or `fallback`.
PICTAVO_API QString CMGetProfileStringEx(const QString& section, const QString& entry, const QString& fallback,
                                         const QString& baseKey);

/// 1 for the text "TRUE" and 0 for "FALSE", in any case; `fallback` unchanged for any other text.
/// A missing value gives `fallback` as 1 or 0.
PICTAVO_API int32_t CMGetProfileBool(const QString& section, const QString& entry, int32_t fallback);

/// Stores a number; false when the store cannot be written.
PICTAVO_API bool CMWriteProfileInt(const QString& section, const QString& entry, int32_t value, uint16_t flags = 0);
/// Stores a number below `baseKey`.
PICTAVO_API bool CMWriteProfileIntEx(const QString& section, const QString& entry, int32_t value, uint16_t flags,
                                     const QString& baseKey);

/// Stores a text of any length; false when the store cannot be written.
PICTAVO_API bool CMWriteProfileString(const QString& section, const QString& entry, const QString& value,
                                      uint16_t flags = 0);
/// Stores a text below `baseKey`.
PICTAVO_API bool CMWriteProfileStringEx(const QString& section, const QString& entry, const QString& value,
                                        uint16_t flags, const QString& baseKey);

/// Stores the text "TRUE" or "FALSE".
PICTAVO_API bool CMWriteProfileBool(const QString& section, const QString& entry, bool value, uint16_t flags = 0);

/// Deletes one value, if it exists. Always 0.
PICTAVO_API int32_t CMRemoveProfileKey(const QString& section, const QString& entry);

/// The whole key path of `section`, for callers that list or delete keys in the settings store itself.
PICTAVO_API QString ProfileKeyPath(const QString& section, const QString& baseKey = {});

/// Whether the video standard is PAL rather than NTSC. Read once per process.
PICTAVO_API bool CMIsPal();

/// Whether the programs share decoded thumbnails ("Common"/"EnableCaching"). Read once per process.
PICTAVO_API bool IsThumbnailCacheEnabled();

/// The number that a value of the INI file `path` begins with; `fallback` when the value is missing.
PICTAVO_API uint32_t CMGetPrivateProfileInt(const QString& section, const QString& entry, int32_t fallback,
                                            const QString& path);
/// A value of the INI file `path`, or `fallback`.
PICTAVO_API QString CMGetPrivateProfileString(const QString& section, const QString& entry, const QString& fallback,
                                              const QString& path);
/// Writes a signed decimal number into the INI file `path`, keeping its other lines.
PICTAVO_API bool CMWritePrivateProfileInt(const QString& section, const QString& entry, int32_t value,
                                          const QString& path);
/// Writes a text into the INI file `path`, keeping its other lines.
PICTAVO_API bool CMWritePrivateProfileString(const QString& section, const QString& entry, const QString& value,
                                             const QString& path);

/// The folder that `CMSetSystemDirectory` last stored; empty at first.
PICTAVO_API QString CMGetSystemDirectory();
/// Stores the folder of the two files below, and returns it.
PICTAVO_API QString CMSetSystemDirectory(const QString& folder);
/// The path of "qmenv.ini" in the system directory.
PICTAVO_API QString CMGetProfileName();
/// The path of "qmenvorg.ini" in the system directory.
PICTAVO_API QString CMGetOriginalProfileName();
