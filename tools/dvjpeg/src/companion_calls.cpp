// The companion libraries are loaded by name for each call, as the program folder holds them.

#include "picture_converter.h"

#include <captionex/captionex.h>
#include <cmlib/dib.h>
#include <decorvex/decorvex.h>
#include <jfixel/jfixel.h>
#include <pixtell/pixtell.h>
#include <platform/module.h>
#include <thumbexa/thumbexa.h>

#include <QFile>
#include <QFileInfo>

namespace dvstillo {
namespace {

/// The longest DV frame, of 625 lines.
constexpr qint64 kDvFrameBytes = 144000;

PackedDib Packed(const CCMDIB& picture)
{
    return picture.IsEmpty() ? PackedDib() : picture.RemapToGlobalMemoryAddress();
}

} // namespace

uint16_t CPictureConverter::CheckFormat(const QString& path, FileFormat* format)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Pixtell"));
    const auto check = library ? PICTAVO_BIND(library, _CheckFormat) : nullptr;
    if (!check)
        return kFormatTestMissing;
    FileFormat found;
    const uint16_t result = check(path, &found.kind, &found.subKind);
    if (format)
        *format = found;
    return result;
}

PackedDib CPictureConverter::DecodeJpeg(const QString& path)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Jfixel"));
    const auto decode = library ? PICTAVO_BIND(library, JpegDecoder) : nullptr;
    if (!decode)
        return {};
    CCMDIB picture;
    int32_t width = 0;
    int32_t height = 0;
    if (FAILED(decode(path, &width, &height, &picture)))
        return {};
    return Packed(picture);
}

uint16_t CPictureConverter::EncodeJpeg(const QString& path, std::span<const uint8_t> dib, int quality, int flags)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Jfixel"));
    if (!library)
        return kCodecFailed;
    const auto encode = PICTAVO_BIND(library, JpegCoder);
    if (!encode)
        return kCodecEntryMissing;
    return SUCCEEDED(encode(path, dib, quality, flags)) ? kCodecDone : kCodecFailed;
}

PackedDib CPictureConverter::ReadExifPrimary(const QString& path)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Thumbexa"));
    const auto read = library ? PICTAVO_BIND(library, Exif_GetPrimaryImage) : nullptr;
    if (!read)
        return {};
    CCMDIB picture;
    if (read(path, &picture, 0) != kThumbexaWritten)
        return {};
    return Packed(picture);
}

uint16_t CPictureConverter::WriteExifJpeg(const QString& path, std::span<const uint8_t> dib)
{
    const platform::Module library = platform::Module::Library(QStringLiteral("Thumbexa"));
    if (!library)
        return kCodecFailed;
    const auto write = PICTAVO_BIND(library, Exif_OutputFromDib);
    if (!write)
        return kCodecEntryMissing;
    int32_t detail = 0;
    const int32_t result = write(dib, path, &detail);
    // A failed write leaves the target as it was, so there is nothing to delete.
    if (result == kThumbexaWritten)
        return kCodecDone;
    return result == kThumbexaNoRoom ? kCodecFailed : kCodecEntryMissing;
}

PackedDib CPictureConverter::ReadTitleFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contents = file.readAll();
    const platform::Module library = platform::Module::Library(QStringLiteral("Captionex"));
    const auto decode = library ? PICTAVO_BIND(library, TitleDecrder) : nullptr;
    if (!decode)
        return {};
    CCMDIB picture;
    int32_t width = 0;
    int32_t height = 0;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(contents.constData()),
                                         size_t(contents.size()));
    if (decode(bytes, &picture, &width, &height, 0) == kTitleNoPicture)
        return {};
    return Packed(picture);
}

uint32_t CPictureConverter::DvDecodingFlags(int32_t mode, int32_t option)
{
    uint32_t flags = 0x111;
    if (mode == 1)
        flags = 0x121;
    else if (mode == 2)
        flags = 0x181;
    else if (mode == 3)
        flags = 0x141;
    const int high = (option >> 8) & 0xFF;
    const int low = option & 0xFF;
    switch (high) {
    case 0:
        flags |= low == 0 ? uint32_t(kDvNarrowKeep) : low == 2 ? uint32_t(kDvWideKeep) : 0u;
        break;
    case 1:
        flags |= kDvWideKeep;
        break;
    case 2:
        flags |= kDvNarrowKeep;
        break;
    case 3:
        flags |= low == 0 ? uint32_t(kDvNarrowSquare) : low == 2 ? uint32_t(kDvWideSquare) : 0u;
        break;
    case 4:
        flags |= kDvWideSquare;
        break;
    case 5:
        flags |= kDvNarrowSquare;
        break;
    default:
        break;
    }
    return flags | 0x4000000;
}

PackedDib CPictureConverter::ReadDvFrameFile(const QString& path) const
{
    // A DV still file is one raw frame from its first byte; a longer file is read up to one frame of 625 lines.
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray frame = file.read(kDvFrameBytes);
    const platform::Module library = platform::Module::Library(QStringLiteral("Decorvex"));
    const auto decode = library ? PICTAVO_BIND(library, DecodeDvFrame) : nullptr;
    if (!decode)
        return {};
    CCMDIB picture;
    DvFrameDecoding decoding;
    decoding.frame = {reinterpret_cast<const uint8_t*>(frame.constData()), size_t(frame.size())};
    decoding.picture = &picture;
    decoding.flags = DvDecodingFlags(m_dvFilter[0], m_dvFilter[1]);
    decoding.left = int16_t(m_dvFilter[2]);
    decoding.top = int16_t(m_dvFilter[3]);
    decoding.right = int16_t(m_dvFilter[4]);
    decoding.bottom = int16_t(m_dvFilter[5]);
    if (decode(&decoding) == kDvNoPicture)
        return {};
    return Packed(picture);
}

} // namespace dvstillo
