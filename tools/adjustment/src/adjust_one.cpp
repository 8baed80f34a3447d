#include "adjust_one.h"

#include "adjust_names.h"

#include <autoenhance/auto_enhance.h>
#include <cmlib/dib.h>
#include <cmlibex/image_tools.h>
#include <platform/files.h>
#include <platform/replacing_file.h>
#include <tablink/tablink.h>

#include <QFileInfo>

#include <cstring>
#include <vector>

namespace {

constexpr int kMostSaves = 8;
constexpr QSize kThumbnailSize(160, 120);
/// `CCMDIB::Save`'s format: the one of the extension.
constexpr int kFormatOfExtension = 0x8000;

/// The corrected copy of `picture`, a 24-bit picture.
AdjustOutcome Enhance(CCMDIB& picture)
{
    const BITMAPINFOHEADER* header = picture.GetBitmapInfoAddress();
    if (!header)
        return AdjustOutcome::Failed;
    const QSize size = picture.GetDimensions();
    const size_t stride = (size_t(size.width()) * 3 + 3) / 4 * 4;
    const size_t bytes = sizeof(BITMAPINFOHEADER) + stride * size_t(size.height());
    std::vector<uint8_t> input, output;
    try {
        input.resize(bytes);
        output.resize(bytes);
    } catch (const std::bad_alloc&) {
        return AdjustOutcome::NoMemory;
    }
    std::memcpy(input.data(), header, sizeof(BITMAPINFOHEADER));
    reinterpret_cast<BITMAPINFOHEADER*>(input.data())->biSizeImage = uint32_t(bytes - sizeof(BITMAPINFOHEADER));
    std::memcpy(input.data() + sizeof(BITMAPINFOHEADER), picture.GetBitsAddress(), bytes - sizeof(BITMAPINFOHEADER));
    const CAutoEnhance enhancement;
    if (FAILED(enhancement.Apply(reinterpret_cast<const BITMAPINFOHEADER*>(input.data()),
                                 reinterpret_cast<BITMAPINFOHEADER*>(output.data()), bytes)))
        return AdjustOutcome::Failed;
    if (FAILED(picture.Init(
            size, 24,
            std::span<const uint8_t>(output.data() + sizeof(BITMAPINFOHEADER), bytes - sizeof(BITMAPINFOHEADER)))))
        return AdjustOutcome::Failed;
    return AdjustOutcome::Done;
}

} // namespace

AdjustOutcome AdjustOneFile(const QString& source, const QString& destination, const QString& workFolder, bool database,
                            bool damagedToo)
{
    CCMDIB picture;
    if (FAILED(picture.Load(source, kLoadMain)))
        return AdjustOutcome::Unreadable;
    if (picture.IsCutShort() && !damagedToo)
        return AdjustOutcome::CutShort;
    if (picture.GetBitCount() != 24 && FAILED(picture.RecolorFilter(24)))
        return AdjustOutcome::Failed;
    if (const AdjustOutcome enhanced = Enhance(picture); enhanced != AdjustOutcome::Done)
        return enhanced;

    const bool sourceJpegLike = IsJpegLike(source);
    const bool destinationJpegLike = IsJpegLike(destination);
    const int64_t sourceBytes = sourceJpegLike ? CMTLxPictureBytes(source) : 0;
    bool isExif = false;
    if (destinationJpegLike && FAILED(picture.IsExif(source, &isExif)))
        isExif = false;
    // Every save goes to one work file; the destination changes only once that is complete.
    const QString work = workFolder + QStringLiteral("/adjusted.") + QFileInfo(destination).suffix();
    const bool camera = !isExif && IsCameraName(destination);
    if (!isExif && !camera) {
        if (const int orientation = picture.GetOrientationInfo(source); orientation > 1)
            picture.RotationFilter2(orientation);
    }
    const auto save = [&](int quality) {
        QFile::remove(work);
        if (isExif)
            return picture.ReplaceExifImage(work, source, quality, kKeepOrientation);
        if (camera)
            return CMTLxCreateExif(&picture, work, quality, nullptr);
        return picture.Save(work, kFormatOfExtension, quality, nullptr);
    };
    // The size is steered by the picture data alone: the Exif thumbnail of the result may be much larger or smaller
    // than the source's, and in a small file it would drag the quality down to nothing.
    const int first = destinationJpegLike && !sourceJpegLike ? 80 : 50;
    int quality = std::max(first, kLowestKeepingQuality);
    int step = first;
    for (int saves = 0; saves < kMostSaves; ++saves) {
        if (FAILED(save(quality)))
            return AdjustOutcome::Failed;
        if (!sourceJpegLike || !destinationJpegLike)
            break;
        const int64_t written = CMTLxPictureBytes(work);
        if (written <= 0 || sourceBytes < 0)
            return AdjustOutcome::Failed;
        const double ratio = double(sourceBytes) / double(written);
        if (ratio >= 0.9 && ratio <= 1.1)
            break;
        step = (step + 1) / 2;
        const int next =
            written < sourceBytes ? std::min(100, quality + step) : std::max(kLowestKeepingQuality, quality - step);
        if (next == quality)
            break;
        quality = next;
    }

    QByteArray bytes;
    if (FAILED(platform::ReadWholeFile(work, bytes)))
        return AdjustOutcome::Failed;
    QFile::remove(work);
    platform::ReplacingFile out(destination);
    if (out.file().write(bytes) != bytes.size() || FAILED(out.commit()))
        return AdjustOutcome::Failed;

    if (database && SUCCEEDED(picture.ResizeFilter(kThumbnailSize, nullptr, 1))) {
        const QImage thumbnail = picture.ToImage().convertToFormat(QImage::Format_BGR888).mirrored();
        _tagIMAGEDATA image;
        const int stride = (kThumbnailSize.width() * 3 + 3) / 4 * 4;
        image.pThumbnail.resize(stride * kThumbnailSize.height());
        for (int y = 0; y < kThumbnailSize.height(); ++y)
            std::memcpy(image.pThumbnail.data() + y * stride, thumbnail.constScanLine(y), kThumbnailSize.width() * 3);
        image.nThumbnailWidth = kThumbnailSize.width();
        image.nThumbnailHeight = kThumbnailSize.height();
        image.nBitcount = 24;
        image.stUpdateTM = SYSTEMTIME::FromDateTime(QFileInfo(destination).lastModified());
        CCMDIB written;
        BITMAPINFOHEADER header{};
        QString description;
        if (SUCCEEDED(written.GetInfo(destination, &header, description))) {
            image.nWidth = header.biWidth;
            image.nHeight = std::abs(header.biHeight);
        }
        if (platform::IsSameFile(source, destination))
            OvDBWUpdateImage(destination, &image);
        else
            OvDBWEnrollImage(destination, &image);
    }
    return AdjustOutcome::Done;
}
