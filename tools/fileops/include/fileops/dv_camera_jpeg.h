#pragma once

// The entries of the DV-camera JPEG converter `Dvstillo`, which the file tool loads by name for each picture that it
// copies to a memory card while "OvFolder\CopyMemoryCard"/"Convert DVCJPEG" is set. Both sides include this.
// Each entry is for the user-interface thread.

#include <platform/export.h>

#include <QString>

#include <cstdint>

/// What `ConvertToDVCJpeg` did.
enum DvConversionResult : int32_t {
    kDvConverted = 1,    ///< the destination is written
    kDvCancelled = 2,    ///< the user cancelled the converter's dialog
    kDvFailed = 3,       ///< the thread's last error (`platform::LastError`) tells why
    kDvNotConverted = 5, ///< nothing written: the caller copies the file itself
    kDvSkipped = 6,      ///< nothing written, and the picture stays out: its file is damaged and the user skipped it
};

/// Writes `destination` as a JPEG file that a DV camera can show. `unused` is 0. For the user-interface thread.
PICTAVO_ENTRY int32_t ConvertToDVCJpeg(const QString& source, const QString& destination, int32_t unused);

/// Sets how DV frames are decoded: a mode, an option and a margin rectangle.
PICTAVO_ENTRY void SetDvFilter(int32_t mode, int32_t option, int32_t left, int32_t top, int32_t right, int32_t bottom);

/// The kinds of file that `_ImageConvert` writes.
enum ImageConvertKind : uint16_t {
    kImageToBmp = 0,
    kImageToExifJpeg = 1,
    kImageToDvCameraJpeg = 2,
};

/// What `_ImageConvert` did.
enum ImageConvertResult : uint16_t {
    kImageWritten = 0,
    kImageBadKind = 1,       ///< a kind that is none of ImageConvertKind
    kImageUnknownFormat = 2, ///< the source is of no format that can be converted
    kImageNoPicture = 3,     ///< the source's picture cannot be read
    kImageNotReadable = 5,   ///< the source is of a format whose picture this converter cannot read
    kImageEntryMissing = 6,  ///< a companion library lacks its entry, or could not write the file
    kImageNotWritten = 7,    ///< no free name, a companion library is missing, or the file was not written
    kImageSameKind = 8,      ///< the source already is of the kind asked for
    kImageCancelled = 10,    ///< the user cancelled the dialog; `outPath` is empty
};

/// Writes the picture of `source` as a new file of `kind` (an ImageConvertKind) beside it, and puts its path in
/// `outPath`. A DV-camera JPEG file of any size but 640 × 480 asks the user how, in the converter's dialog.
PICTAVO_ENTRY uint16_t _ImageConvert(QString source, QString* outPath, uint16_t kind);
