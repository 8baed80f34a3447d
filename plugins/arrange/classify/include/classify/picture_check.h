#pragma once

// Which of the files handed over an arrange dialog takes. Any thread may call.

#include <QStringList>

#include <cstdint>

namespace arrange {

/// The most pictures that one dialog takes on this machine: what its memory allows, and never more than 10,000.
uint32_t ClassifyLimit();

/// Whether the extension is one of the pictures and movies that a dialog classifies; any case.
bool IsClassifiable(const QString& path);

/// What the check found. A dialog that gets anything but `Ready` tells the user what `notOnFixedDisk` and `tooMany`
/// say, in that order, and closes.
struct PictureCheck
{
    bool empty = false;          ///< nothing was handed over
    bool notOnFixedDisk = false; ///< a file lies on a card, a removable, optical or remote volume
    bool tooMany = false;        ///< more than `limit` files are left
    uint32_t limit = 0;

    bool ready() const { return !empty && !notOnFixedDisk && !tooMany; }
};

/// Leaves out of `paths` the files of other kinds, up to the first file that is not on a fixed disk, where it stops.
PictureCheck CheckPictures(QStringList* paths, uint32_t limit = ClassifyLimit());

} // namespace arrange
