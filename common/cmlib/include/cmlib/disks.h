#pragma once

// Volumes and their free space. Any thread may call. A path that does not exist yet belongs to the volume of its
// nearest existing parent.

#include <platform/export.h>
#include <platform/result.h>

#include <QString>

#include <cstdint>

class CCMTimecode;

/// Whether the folder `root` can be entered. With `showMessage` a box tells the user when it cannot.
PICTAVO_API bool CMTLDrive(const QString& root, bool showMessage);

/// Whether the absolute `path` lies on a volume that is neither a card, removable, optical nor remote.
PICTAVO_API bool CMTLIsFixedDrive(const QString& path);

/// The free space at `path` in kilobytes and as DV recording time (at most 23:59:59). With `keepReserve` a fixed
/// volume keeps back "Common"/"FreeLimit" kilobytes. Both outputs must be given.
PICTAVO_API HRESULT CMTLGetDiskSpace(const QString& path, CCMTimecode* recordingTime, uint64_t* kilobytes,
                                     bool keepReserve);

/// The free kilobytes at `path`, less the reserve of a fixed volume; 0 on failure.
PICTAVO_API uint64_t CMTLGetDiskSpaceEx(const QString& path);
