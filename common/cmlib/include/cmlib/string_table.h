#pragma once

// Texts that one module asks of another by number. Any thread may call.

#include <platform/export.h>

#include <QString>

#include <span>

/// One numbered text in English, marked with `QT_TRANSLATE_NOOP`. Its arguments are written %1, %2.
struct NumberedString
{
    int id;
    const char* text;
};

/// The numbered texts of a module, with the context under which they are translated.
struct StringTable
{
    const char* context;
    std::span<const NumberedString> strings;
};

/// Names a module to the functions that load its texts. The table lives as long as the module.
using ModuleInstance = const StringTable*;

/// The numbers of the common library's own texts.
enum CommonString : int {
    kStringUncompressedBmp = 1,
    kStringAsfCompression = 3,
    kStringMovieSummary = 30000,   ///< Length, sample rate.
    kStringPictureSummary = 30001, ///< Width, height, bits per pixel, format.
    kStringMonaural = 30003,
    kStringStereo = 30004,
    kStringSampleBits = 30005,   ///< Bits per sample.
    kStringSoundSummary = 30006, ///< Seconds, sample rate, bits text, channels text.
    kStringBrowseForFolder = 30007,
    kStringNoFileName = 30008,
    kStringForbiddenInPath = 30009,
    kStringForbiddenInFolderName = 30010,
    kStringForbiddenInFileName = 30011,
    kStringNotAbsolute = 30012,
    kStringNameIsFolder = 30013,
    kStringCreateFolder = 30014,
    kStringBadFileName = 30015,
    kStringBadFolderName = 30016,
    kStringPathTooLong = 30017,
    kStringBadExtension = 30018,
    kStringBadDrive = 30019,
};

/// The common library itself, whose table holds the `CommonString` texts.
PICTAVO_API ModuleInstance CMTLGetInstance();

/// The text `id` of `module` in the user's language; empty when there is none.
PICTAVO_API QString CMTLLoadString(ModuleInstance module, int id);
