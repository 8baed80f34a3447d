#pragma once

// The pictures that the DPOF Setting dialog offers, each with its copies, and the checks that a picture must pass to
// enter a print order: a JPEG file (or an Exif TIFF) with a camera's name of eight characters and a number, a short
// plain path, in a camera folder of the card, with an image number that no other picture of its folder has.
// For one thread at a time.

#include "dpof_order.h"

#include <interfaces/cg_browser.h>

namespace printmark {

/// Which pictures the dialog offers.
enum DpofTarget : int {
    kTargetNone = -1,
    kTargetFolder = 0,
    kTargetSelected = 1,
    kTargetExpanded = 2,
    kTargetOrdered = 3,
};

/// Why `CheckDpofFile` refuses a file; 0 when it may be set.
enum DpofRefusal : int {
    kDpofSettable = 0,
    kNotJpeg = 1,
    kNotEightCharacters = 2,
    kPathNotSettable = 4,
    kNotCameraName = 8,
};

int CheckDpofFile(const QString& root, const QString& path);

/// Makes the order's entries from `files` or, for `kTargetOrdered`, from its jobs, and shows what was refused.
/// False when no entry was made.
bool BuildEntries(CDpofOrder& order, const QList<CGFILEINFO>& files, int target);

/// The standard entries, which the dialog offers, by their index among them.
int StandardEntryCount(CDpofOrder& order);
/// -1 when `index` is no standard entry.
int32_t GetEntryQuantity(CDpofOrder& order, int index);
/// Sets the copies and keeps the order's total.
void SetEntryQuantity(CDpofOrder& order, int index, int32_t quantity);
QString GetEntryPath(CDpofOrder& order, int index);

/// Puts the copies of the offered entries into the jobs: a job for each picture that has copies, none for one that
/// has none.
void MergeEntries(CDpofOrder& order);

} // namespace printmark
