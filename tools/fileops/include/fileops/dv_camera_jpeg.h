#pragma once

// The entries of the DV-camera JPEG converter `Dvstillo`, which the file tool loads by name for each picture that it
// copies to a memory card while "OvFolder\CopyMemoryCard"/"Convert DVCJPEG" is set. Both sides include this.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// What `ConvertToDVCJpeg` did.
enum DvConversionResult : int32_t {
    kDvConverted = 1,    ///< the destination is written
    kDvCancelled = 2,    ///< the user cancelled the converter's dialog
    kDvFailed = 3,       ///< the thread's last error (`platform::LastError`) tells why
    kDvNotConverted = 5, ///< nothing written: the caller copies the file itself
};

/// Writes `destination` as a JPEG file that a DV camera can show. `unused` is 0. For the user-interface thread.
extern "C" PICTAVO_API int32_t ConvertToDVCJpeg(const QString& source, const QString& destination, int32_t unused);

/// Sets how DV frames are decoded: a mode, an option and a margin rectangle.
extern "C" PICTAVO_API void SetDvFilter(int32_t mode, int32_t option, int32_t left, int32_t top, int32_t right,
                                        int32_t bottom);
