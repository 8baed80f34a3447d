#pragma once

// The picture operations of the DV-camera converter: fitting and cutting a picture into a frame on a margin colour,
// BMP files, free output names, and the companion libraries that read and write the other formats. Each call stands
// alone and reports failure by its result; any thread may call, one at a time for each object.

#include "packed_dib.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

namespace dvstillo {

/// The kinds of output file of MakeOutputName.
enum class OutputKind { Bmp = 0, Jpeg = 1, DvCameraJpeg = 2 };

/// What CheckFormat finds.
struct FileFormat
{
    uint16_t kind = 0;
    uint16_t subKind = 0;
};

/// The results of EncodeJpeg and WriteExifJpeg.
enum CodecResult : uint16_t {
    kCodecDone = 0,
    kCodecEntryMissing = 6,
    kCodecFailed = 7, ///< the library is missing, or the file was not written
};

/// The result of CheckFormat when the format test cannot be reached.
inline constexpr uint16_t kFormatTestMissing = 3;

class CPictureConverter
{
public:
    /// How DV frames are decoded: mode, option, then the left, top, right and bottom margins.
    using DvFilter = std::array<int32_t, 6>;

    void SetDvFilter(const DvFilter& filter) { m_dvFilter = filter; }
    const DvFilter& dvFilter() const { return m_dvFilter; }

    /// `dib` drawn into a new 24-bit picture of `size` on `margin`: stretched over it, or with `keepAspect` as large
    /// as its shape allows, in the centre. No picture for an empty or malformed `dib`.
    static PackedDib FitPicture(std::span<const uint8_t> dib, QSize size, QColor margin, bool keepAspect);
    /// The centre of `dib` at its own scale in a new 24-bit picture of `size`, on `margin` where it is smaller.
    static PackedDib CutPicture(std::span<const uint8_t> dib, QSize size, QColor margin);

    /// Writes `dib` as a BMP file, beside `path` first and then in its place. False when it is not written.
    static bool WriteBmpFile(std::span<const uint8_t> dib, const QString& path);
    /// The picture of a BMP file as a 24-bit packed DIB. No picture for a file whose sizes, offsets or colours do not
    /// fit its length, a compressed one, and one stored from the top down.
    static PackedDib ReadBmpFile(const QString& path);
    /// A 24-bit copy of a packed DIB of 16 (5-5-5) or 32 bits.
    static PackedDib ConvertTo24(std::span<const uint8_t> dib);

    /// A name beside `source` that no file has: name.bmp, name(1).bmp to name(255).bmp, or for JPEG files the same
    /// with ".jpg", or for DV cameras IMGA0001.jpg to IMGA9999.jpg. Empty when all are taken.
    static QString MakeOutputName(const QString& source, OutputKind kind);
    /// Whether an entry of that name exists and is not a folder.
    static bool FileExists(const QString& path);
    /// The path with its extension (the last dot and what follows) replaced by `ending`.
    static QString ReplaceExtension(const QString& path, const QString& ending);
    /// Gives a read-only file back its owner's write permission.
    static void ClearReadOnly(const QString& path);

    /// The format test of `Pixtell`: 0 and the format, or not 0.
    static uint16_t CheckFormat(const QString& path, FileFormat* format);
    /// The main picture of a JPEG file through `Jfixel`.
    static PackedDib DecodeJpeg(const QString& path);
    /// Writes a JPEG file through `Jfixel`; `flags` are its JpegCoderFlags.
    static uint16_t EncodeJpeg(const QString& path, std::span<const uint8_t> dib, int quality, int flags);
    /// The main picture of an Exif file through `Thumbexa`.
    static PackedDib ReadExifPrimary(const QString& path);
    /// Writes an Exif JPEG file through `Thumbexa`.
    static uint16_t WriteExifJpeg(const QString& path, std::span<const uint8_t> dib);
    /// The picture of a title file through `Captionex`.
    static PackedDib ReadTitleFile(const QString& path);
    /// The picture of a DV frame file through `Decorvex`, decoded as the DV filter says.
    PackedDib ReadDvFrameFile(const QString& path) const;

    /// The decoding flags of `Decorvex` for a DV filter's mode and option.
    static uint32_t DvDecodingFlags(int32_t mode, int32_t option);

private:
    DvFilter m_dvFilter{};
};

} // namespace dvstillo
