#pragma once
// Small operations of the homepage creator: the charset of its pages, fitting a size into a box, and the space and
// sizes that output runs check before they write. Any thread may call.

#include <QSize>
#include <QString>

#include <cstdint>

namespace pagorna {

/// How FitSizeToBox treats a size.
enum FitMode : int {
    kFitAlways = 0,     ///< scales into the box, also up
    kFitShrinkOnly = 1, ///< leaves a size that fits as it is
    kFitGrowOnly = 2,   ///< leaves a size that does not fit as it is
};

/// Whether the program folder ships the server scripts; without them no readme is written and nothing is published.
bool HasServerScripts();
/// The charset that the pages declare; they are written in UTF-8.
QString DefaultCharsetName();
/// The text that stands for the selected template's own background picture in the settings.
QString TemplateImageText();
/// Fits `size` into `box`, keeping its shape; the computed side is truncated. Sizes are positive.
QSize FitSizeToBox(QSize size, QSize box, int mode);
/// The total and free bytes of the file system that holds `path` (leading blanks ignored), each divided by 1000.
/// False when it cannot be asked.
bool DiskSpaceKB(const QString& path, uint64_t* total, uint64_t* free);
/// The size in bytes of the file system that holds `path`; 0 when it cannot be asked.
uint64_t DiskCapacityBytes(const QString& path);
/// The size of the file `path`, or of the first file that its wildcards match; 0 when there is none.
int64_t FileSize(const QString& pathOrPattern);
/// The sum of the sizes of all files below `folder`. No link is followed.
double FolderTotalSize(const QString& folder, int* folders = nullptr, int* files = nullptr);

} // namespace pagorna
