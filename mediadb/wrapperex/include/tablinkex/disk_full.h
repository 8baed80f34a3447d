#pragma once

// The notice that the disk of the media database is full, for the places that enrol pictures as they are shown.

#include <platform/export.h>
#include <platform/result.h>

namespace tablinkex {

/// Tells the user, once while the disk stays full, that the pictures shown now are not enrolled: a result of
/// `E_DISK_FULL` tells, and a write that succeeds afterwards lets the next full disk tell again. The message is queued
/// to the user-interface thread, so that a decoder that found it goes on. Any thread may call.
PICTAVO_API void TellWhenDiskFull(HRESULT writeResult);

} // namespace tablinkex
