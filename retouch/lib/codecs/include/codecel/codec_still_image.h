#pragma once

// The retouch program's one door to picture files. Every decode and encode goes through the common library's
// picture class and its codec plug-ins; JPEG files that keep a photo's Exif data are written by the Thumbexa
// library, which is loaded by file name for each such write. The facade holds no state but one last-error code that
// all callers share; it is meant for the user-interface thread.

#include <basisel/dib24.h>

#include <platform/export.h>

#include <QByteArrayView>
#include <QIODevice>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>

namespace codecel {

/// The size and Exif orientation of a picture file.
struct QRTIMGINFO
{
    int width = 0;         ///< as stored
    int height = 0;        ///< as stored
    int displayWidth = 0;  ///< after turning upright: the stored height for orientations 5 to 8
    int displayHeight = 0; ///< after turning upright
    int16_t rotation = 0;  ///< degrees by which the stored picture is turned: 180, 270 or 90
    bool mirror = false;   ///< for orientations 2, 4, 5 and 7
};

/// How AdjustJpegFileSize writes a JPEG file.
enum type_jpg : int {
    type_jpg_plain = 0, ///< through the common library, without Exif data
    type_jpg_date = 1,  ///< with Exif data that keep the source's shooting date
    type_jpg_file = 2,  ///< with all of the source's Exif data
};

/// The base of the library's codec classes.
class PICTAVO_API CCodecComm
{
public:
    CCodecComm() = default;
    CCodecComm(const CCodecComm&) = default;
    CCodecComm& operator=(const CCodecComm&) = default;
    virtual ~CCodecComm() = default;

protected:
    /// Whether exactly `count` bytes were read.
    static bool Read(QIODevice& file, void* buffer, qint64 count);
};

/// Loads pictures as CDib24, optionally upright by their Exif orientation, and saves them. The pictures returned
/// belong to the caller.
class PICTAVO_API CCodecStImg
{
public:
    CCodecStImg() = default;
    CCodecStImg(const CCodecStImg&) = default;
    CCodecStImg& operator=(const CCodecStImg&) = default;
    virtual ~CCodecStImg() = default;

    /// A system error number (ERROR_...), 0 for none.
    static uint32_t GetLastErrorCode();
    static void SetLastErrorCode(uint32_t code);

    bool IsSupported(const QString& path) const;
    /// Whether the file can be read and carries Exif data.
    static bool IsExif(const QString& path);
    bool GetImageInfo(const QString& path, QRTIMGINFO* info) const;

    /// The picture fitted into exactly `box`, centred on black; null when it cannot be read.
    std::unique_ptr<basisel::CDib24> LoadThumbnail(const QString& path, QSize box, bool upright);
    /// The whole picture; null when it cannot be read.
    std::unique_ptr<basisel::CDib24> LoadImageA(const QString& path, bool upright);

    /// Writes `image` in the format of the extension. A failure leaves the target as it was and sets the
    /// last-error code.
    bool SaveImage(const QString& path, const basisel::CDib24* image, int quality);
    /// Writes `image` as the JPEG file `target`, about as large as the `source` photo and, when the source has Exif
    /// data, with its shooting date or (keeping the camera information) all of them. The new file takes the target's
    /// place only when it is complete; a failure leaves the old file whole and sets the last-error code.
    static bool SaveImage(bool sourceHasExif, bool keepCameraInfo, const QString& source, const QString& target,
                          const basisel::CDib24& image);
    /// Writes `target` so that its size lies within 90 % to 110 % of the source's, trying at most eight qualities.
    /// `packedDib` is `image` as a packed DIB.
    static bool AdjustJpegFileSize(type_jpg type, const QString& source, const QString& target,
                                   QByteArrayView packedDib, const basisel::CDib24& image);
};

} // namespace codecel
