#pragma once

// Sizes of files and of what memory can hold. Any thread may call.

#include <cmlib/system_info.h>
#include <platform/export.h>

#include <QString>

#include <cstdint>

/// Decimal units: a kilobyte has 1,000 bytes.
enum class SizeUnit : uint32_t { Bytes = 0, Kilobytes = 1, Megabytes = 2 };

/// The size of a file in bytes; 0 when it is missing.
PICTAVO_API uint64_t GetFileSizeN(const QString& path);

/// The size of a file in whole units; 0 when it is missing.
PICTAVO_API uint64_t CMTLxGetFileSizeN(const QString& path, SizeUnit unit);

/// How many thumbnails a classification dialog may hold on a machine with `memory`.
PICTAVO_API uint32_t MaxClassifyNumFor(const MemoryTotals& memory);

/// How many thumbnails a classification dialog may hold on this machine.
PICTAVO_API uint32_t CMTLxGetMaxClassifyNum();
