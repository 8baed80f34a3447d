#pragma once

// Where the adjustment tool puts its results: the save modes of "Tonevane"/"AdjustSaveMode" and the names they give.
// Any thread may call.

#include <QString>
#include <QStringList>

/// 0 writes over the source; any other mode is a folder part and a name part added together.
enum AdjustSaveMode : int {
    kAdjustOverwrite = 0,
    kAdjustSameName = 1,   ///< the source's name and format, numbered "(n)" when taken
    kAdjustBmpName = 2,    ///< the source's name as a BMP file, numbered likewise
    kAdjustCameraName = 3, ///< "IMGA0001.jpg" and on
    kAdjustNameMask = 3,
    kAdjustSameFolder = 4,
    kAdjustOtherFolder = 8,
};
inline constexpr int kDefaultAdjustSaveMode = kAdjustSameFolder | kAdjustSameName;

/// The destination of `file` under `mode`: in `folder` for the other folder, never one of `chosen` nor an existing
/// file; empty when no camera name is free.
QString MakeAdjustDestination(const QString& file, int mode, const QString& folder, const QStringList& chosen);

/// Whether the name is one that cameras give: "imgX9999.jpg" in any case.
bool IsCameraName(const QString& path);
/// Whether the extension is one of the formats whose size the tool keeps near the source's.
bool IsJpegLike(const QString& path);
