#pragma once

// Pictures and files of the slide show: the .bmp reader and writer, the outside decoders, the rotation library, the
// fitting rule and the names of camera folders. No widgets; any thread may call, except where a function says that
// it shows a message.

#include <cmlib/dib.h>
#include <platform/rect.h>
#include <platform/result.h>

#include <QString>

namespace slidora {

/// Bytes per pixel of a bit depth: 0.125 for 1 bit up to 4 for 32; 0 for any depth that a bitmap cannot have.
double BytesPerPixel(int bitCount);

/// The number of colour-table entries of a bitmap header.
int ColorTableEntries(const BITMAPINFOHEADER& header);

/// Reads an uncompressed bottom-up .bmp file whose header agrees with its length. E_INVALID_DATA for any other.
HRESULT ReadBmp(const QString& path, CCMDIB* picture);

/// Writes `picture` as a .bmp file. Without `overwrite`, a taken name gives way to "name(1).bmp", "name(2).bmp", and
/// so on. The file is written beside its target and renamed, so a failure leaves the disk as it was. `finalPath`
/// receives the name that was written.
HRESULT WriteBmp(const QString& path, const CCMDIB& picture, bool overwrite, QString* finalPath);

/// Fits a picture of `width` × `height` into a box, centred: scaled down when it is larger than the box, scaled up
/// too with `force`, never below 1 pixel. 0 when `out` was set, 1 when a size is 0.
int FitRectangle(Rect* out, int boxWidth, int boxHeight, int width, int height, bool force);

/// The value of the first `count` characters of `text` read as decimal digits.
int DecimalDigits(int count, QStringView text);

/// Whether `name` is the name of a camera's picture folder: "IM", two digits but not "00", four letters, digits or
/// underscores, in any case.
bool IsPictureFolderName(QStringView name);

/// Whether `name` is a DCF folder name: three digits from 100 on, then five letters, digits or underscores.
bool IsDcfFolderName(QStringView name);

/// What LoadPicture tries, as flag bits.
enum LoadFlags : uint32_t {
    kLoadExifThumbnail = 0x10000,    ///< the thumbnail of the Exif data
    kLoadExifPrimary = 0x20000,      ///< the main picture through the Exif library, when there is no thumbnail
    kLoadThroughDecoder = 0x1000000, ///< the JPEG decoder, when the Exif library gave nothing
    kLoadThroughExif = 0x2000000,    ///< asks the Exif library first
};

/// The flags with which the slide show reads a picture that may be shown small, and one that must be whole.
inline constexpr uint32_t kLoadThumbnailOrPicture = 0x3030000;
inline constexpr uint32_t kLoadWholePicture = 0x3020000;

/// Decodes the JPEG file through the decoder library. Says so when the library or its entry is missing
/// (user-interface thread only then).
HRESULT DecodeJpeg(const QString& path, CCMDIB* picture);

/// Reads the Exif thumbnail of the file through the Exif library; a missing library gives `kLibraryLacksFunction`.
HRESULT ExifThumbnail(const QString& path, CCMDIB* picture);

/// Reads a picture by LoadFlags: the Exif library's thumbnail, then the decoder.
HRESULT LoadPicture(const QString& path, uint32_t flags, CCMDIB* picture);

/// Writes `picture` as the JPEG file `path`, keeping the Exif data of the file that is there now, with orientation 1.
/// The file is replaced only once the new one is complete.
HRESULT WriteJpegKeepingExif(const QString& path, const CCMDIB& picture);

/// The quarter turns of RotatePicture.
enum class Turn { Left = 0, Half = 1, Right = 2 };

/// Turns `source` through the rotation library into `turned`.
HRESULT RotatePicture(const CCMDIB& source, Turn turn, CCMDIB* turned);

} // namespace slidora
