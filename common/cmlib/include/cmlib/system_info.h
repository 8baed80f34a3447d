#pragma once

// What the machine offers and what runs on it. Any thread may call.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <array>
#include <cstdint>

/// Matches any number in the system tests below.
inline constexpr int kAnyVersion = -1;

/// The test for the older system family, which the suite never runs on: always false.
PICTAVO_API bool CMTLIsWin98(int major = kAnyVersion, int minor = kAnyVersion, int build = kAnyVersion);

/// The test for the newer system family. The system answers as version 5.1, build 2600.
PICTAVO_API bool CMTLIsWin2000(int major = kAnyVersion, int minor = kAnyVersion, int build = kAnyVersion);

/// The free share of three pools of window resources. There are no such pools to measure: each given output
/// receives 100 percent, and the result is `E_FAIL`.
PICTAVO_API HRESULT CMTLGetFreeResource(int32_t* system, int32_t* graphics, int32_t* user);

/// The machine's memory in bytes.
struct MemoryTotals
{
    uint64_t physical = 0;
    uint64_t swap = 0;
};

/// The memory of this machine.
PICTAVO_API MemoryTotals InstalledMemory();

/// The bytes that pictures may take on a machine with `memory`.
PICTAVO_API uint64_t PictureMemoryBudget(const MemoryTotals& memory);

/// The most pixels that a picture may have to be decoded on a machine with `memory`.
PICTAVO_API uint32_t MaxDecodeSizeFor(const MemoryTotals& memory);

/// The most pixels that a picture may have to be decoded on this machine.
PICTAVO_API uint32_t CMTLGetMaxDecodeSize();

/// Whether the path of a running program ends with `name`, in any case.
PICTAVO_API bool CMTLIsMuduleExist(const QString& name);

/// Whether a program is registered for PDF files. `readerPath` receives its path, or an empty text if that is unknown.
PICTAVO_API bool CMTLIsInstalledAcrobatReader(QString* readerPath);

/// Whether the desktop has a program for the type of the file `path`, as the desktop's "open" would start it.
PICTAVO_API bool HasDesktopProgramFor(const QString& path);

/// Opens `path` with the desktop's program for its type. False when there is none or it cannot be started, since the
/// desktop's opener itself only writes such a failure to its standard error.
PICTAVO_API bool OpenWithDesktop(const QString& path);

/// A version as four numbers, the most significant first.
using VersionNumbers = std::array<uint16_t, 4>;

/// Reads the version note of a program or library without loading it. Outputs may be null, and stay as they are
/// when the file has no note. Always 0.
PICTAVO_API HRESULT CMTLInspectFile(const QString& path, QString* version, QString* copyright, QString* product,
                                    VersionNumbers* numbers = nullptr);
