#pragma once

// What kind of picture a file holds, told from its first bytes without decoding it: the print order names the
// format of each picture, and accepts a TIFF file only when it carries Exif data. Any thread may call.

#include <QString>

#include <cstdint>

namespace printmark {

enum PictureKind : uint16_t {
    PICTKIND_NONE = 0,
    PICTKIND_BMP8 = 1,
    PICTKIND_BMP16 = 3,
    PICTKIND_BMP24 = 4,
    PICTKIND_BMP32 = 5,
    PICTKIND_JFIF = 6,
    PICTKIND_EXIF1_JPEG = 8,
    PICTKIND_EXIF2_JPEG = 9,
    PICTKIND_BMP1 = 14,
    PICTKIND_BMP4 = 15,
    PICTKIND_EXIF_TIFF = 16,
};

/// How the probe ended.
enum ProbeStatus : int {
    kProbeRecognised = 0,
    kProbeNotRecognised = 2, ///< the signature was there, but not what its kind needs
    kProbeUnreadable = 3,    ///< no such regular file, or it cannot be read
    kProbeEmpty = 4,
};

/// Fills `kind` (`PICTKIND_NONE` unless recognised) and tells how the probe ended. Only a regular file is read, and
/// only the pieces that the scan reaches.
ProbeStatus ProbePictureKind(const QString& path, PictureKind* kind);

} // namespace printmark
