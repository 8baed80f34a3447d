#pragma once

#include <cubelume/records.h>
#include <pagemodel/thumbnail.h>

#include <QSize>

#include <memory>

namespace trevant {

/// What a frame record is made of, as bits.
namespace fib {
inline constexpr uint32_t kThumbnail = 0x001;
inline constexpr uint32_t kDecode = 0x002;
inline constexpr uint32_t kColorTransform = 0x004;
inline constexpr uint32_t kBlank = 0x008;
inline constexpr uint32_t kName = 0x010;
inline constexpr uint32_t kFileSize = 0x020;
inline constexpr uint32_t kImageSize = 0x040;
inline constexpr uint32_t kBpp = 0x080;
inline constexpr uint32_t kType = 0x100;
inline constexpr uint32_t kDate = 0x200;
inline constexpr uint32_t kPictureBits = 0x00F;

/// A new frame: only its kind; the decode worker brings the picture.
inline constexpr uint32_t kNewFrame = kType;
/// A decoded frame.
inline constexpr uint32_t kDecodedFrame = kThumbnail | kName | kImageSize | kType;
/// A decoded frame beside the file list.
inline constexpr uint32_t kFileListFrame = kDecodedFrame | kFileSize | kBpp | kDate;
} // namespace fib

/// The string of a kind's name, or 0 for a kind without one.
uint32_t KindNameId(uint32_t kind);

/// The engine's record of one entry, with the picture that it points to. Any thread may build one: the page model's
/// entries take their own locks. A picture that cannot be decoded becomes a black one; a stored thumbnail that
/// cannot be made leaves the record without a picture.
class CFrameImageBuilder
{
public:
    CFrameImageBuilder(CThumbnail& entry, uint32_t flags, QSize decodeSize);
    virtual ~CFrameImageBuilder() = default;
    CFrameImageBuilder(const CFrameImageBuilder&) = delete;
    CFrameImageBuilder& operator=(const CFrameImageBuilder&) = delete;

    /// Builds the record on the first call.
    const QBIMAGE& GetImage();

private:
    void MakePicture();
    void Point(const PackedDib& picture);

    CThumbnail& m_entry;
    CThumbnail& m_real;
    uint32_t m_flags;
    QSize m_decodeSize;
    bool m_built = false;
    QBIMAGE m_image;
    std::shared_ptr<const PackedDib> m_picture;
};

/// A black 24-bit picture with padded rows.
PackedDib BlankPicture(QSize size);

} // namespace trevant
