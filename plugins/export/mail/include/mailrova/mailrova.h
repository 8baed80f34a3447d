#pragma once

// The mail plug-in's entry of its own, beside those of every export plug-in.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// The size in bytes of the file at `path`; 0 when there is none.
PICTAVO_ENTRY uint64_t GetFileSizeN(const QString& path);
