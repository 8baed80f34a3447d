#pragma once

// Ready-made operations on picture files. Any thread may call. A failure leaves source and destination as they were,
// and its code is kept for GetLastErrorCode. Pointers for results may be null.

#include <cmlib/dib.h>

#include <QSize>
#include <QString>

#include <cstdint>
#include <ctime>

/// What CMTLxSizeSave does with the source's Exif data.
enum KeepExif : int {
    kDropExif = 0,
    kKeepExif = 1,
    kKeepExifUpright = 2, ///< for a picture that was turned upright: the orientation becomes 1
};

/// The flags of CMTLxResize and CMTLxRotation, and those that CMTLxRotationEx reports.
enum ImageToolFlags : uint32_t {
    kRotateByTag = 0x01,         ///< an Exif file gets another orientation and keeps its pixels
    kSavedInPlace = 0x02,        ///< reported for save mode 0
    kSavedNumbered = 0x04,       ///< reported for save mode 1
    kSavedWithCameraName = 0x08, ///< reported for save mode 2
    kSavedInFolder = 0x10,       ///< reported for save mode 4
    kOverwriteReadOnly = 0x20,   ///< a read-only source may be its own destination
};

/// The directions of CMTLxRotationEx.
enum RotationDirection : int { kRotateAsSet = 0, kRotateLeft = 1, kRotateRight = 2 };

/// The modes of CMTLxGetImageSize.
enum FitMode : uint32_t { kFitAlways = 0, kFitShrinkOnly = 1, kFitEnlargeOnly = 2 };

/// Writes `image` as a JPEG file of about `targetBytes`; `keepExif` is a KeepExif. 0x800700B7 when the destination
/// exists and is not the source.
PICTAVO_API HRESULT CMTLxSizeSave(const CCMDIB* image, const QString& source, const QString& destination,
                                  uint64_t targetBytes, int keepExif);

/// The lowest JPEG quality at which a picture is saved to keep about its source's size: below it a photo breaks up
/// into blocks.
inline constexpr int kLowestKeepingQuality = 60;

/// The bytes of a file that hold its picture: for a JPEG file the file less its metadata segments (Exif data with its
/// thumbnail, comments), for any other the whole file. -1 when the file cannot be read.
PICTAVO_API int64_t CMTLxPictureBytes(const QString& path);

/// Writes `image` as a JPEG file whose picture data are about as large as those of `source`, at a quality no lower
/// than kLowestKeepingQuality; `keepExif` is a KeepExif. 0x800700B7 when the destination exists and is not the source.
PICTAVO_API HRESULT CMTLxSizeSaveLike(const CCMDIB* image, const QString& source, const QString& destination,
                                      int keepExif);

/// Gives the file a thumbnail of 160 x 120. An empty destination works in place.
PICTAVO_API HRESULT CMTLxChangeThumbSize(const QString& source, const QString& destination = {});

/// Writes `image` with a new Exif header. `shot` is the local shooting time; null means now.
PICTAVO_API HRESULT CMTLxCreateExif(const CCMDIB* image, const QString& destination, int quality, const std::tm* shot);
/// Writes the picture of `source`, upright, with a new Exif header that keeps its shooting time.
PICTAVO_API HRESULT CMTLxCreateExif(const QString& source, const QString& destination, int quality);

/// Converts to the format of the destination's extension, upright.
PICTAVO_API HRESULT CMTLxFormat(const QString& source, const QString& destination, bool withExif);
/// Converts as the settings of the format tool say.
PICTAVO_API HRESULT CMTLxFormatEx(const QString& source, QString* newName);

/// Stretches to `size`, keeping Exif data. A read-only file that may not be overwritten is skipped, with S_OK.
PICTAVO_API HRESULT CMTLxResize(const QString& source, const QString& destination, QSize size, int quality,
                                uint32_t flags);
/// Resizes as the settings of the resize tool say. A skipped file gives an empty name.
PICTAVO_API HRESULT CMTLxResizeEx(const QString& source, QString* newName, QSize* newSize, uint64_t* newBytes);

/// Turns clockwise by 0, 90, 180 or 270 degrees. A read-only file that may not be overwritten is skipped, with S_OK.
PICTAVO_API HRESULT CMTLxRotation(const QString& source, const QString& destination, int angle, uint32_t flags);
/// Turns in a RotationDirection as the settings of the rotation tool say. A skipped file gives an empty name.
PICTAVO_API HRESULT CMTLxRotationEx(const QString& source, int direction, QString* newName, int* angle,
                                    uint32_t* outFlags);

/// The size of `picture` fitted into `box`; `mode` is a FitMode.
PICTAVO_API QSize CMTLxGetImageSize(QSize picture, QSize box, uint32_t mode);

/// Rounds to a whole number, halves away from zero.
PICTAVO_API double CMTLxRound(double value);
