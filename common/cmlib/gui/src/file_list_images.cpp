// The small pictures that list views show of the files of a file list, and their form in archives.

#include <cmlib/file_list.h>
#include <platform/archive.h>

#include <cstring>

int CMTLSyGetImage(const CCmFileInfo* info, QList<QImage>* images)
{
    if (!info)
        return -1;
    CCMDIB picture;
    if (FAILED(picture.Load(info->path, kLoadEmbedded)) && FAILED(picture.LoadReduced(info->path, kListThumbnailSize)))
        return -1;
    if (const int orientation = picture.GetOrientationInfo(info->path); IsTurnedOrMirrored(orientation))
        picture.RotationFilter2(orientation);
    return CMTLSyGetImageEx(&picture, images);
}

int CMTLSyGetImageEx(CCMDIB* picture, QList<QImage>* images)
{
    if (!picture || picture->IsEmpty() || !images)
        return -1;
    if (picture->GetBitCount() != 24 && picture->GetBitCount() != 16 && FAILED(picture->RecolorFilter(24)))
        return -1;
    if (picture->GetDimensions() != kListThumbnailSize &&
        FAILED(picture->ResizeFilter(kListThumbnailSize, nullptr, kScaleFit | kScaleNearest)))
        return -1;
    const QImage image = picture->ToImage();
    if (image.isNull())
        return -1;
    images->append(image);
    return int(images->size() - 1);
}

namespace {

constexpr int kBitmapRecordBytes = 24;
constexpr int kThumbnailBytes = 80 * 60 * 3;

} // namespace

HRESULT CMTLArchiveBitmap(platform::Archive& archive, QImage* bitmap)
{
    if (!bitmap)
        return E_INVALIDARG;
    const int width = kListThumbnailSize.width();
    const int height = kListThumbnailSize.height();
    if (archive.isStoring()) {
        if (bitmap->isNull()) {
            archive << int32_t(0);
            return S_OK;
        }
        const QImage image = bitmap->scaled(kListThumbnailSize).convertToFormat(QImage::Format_BGR888);
        archive << int32_t(1) << int32_t(0) << int32_t(width) << int32_t(height) << int32_t(3 * width) << uint16_t(1)
                << uint16_t(24) << uint32_t(0);
        for (int y = 0; y < height; ++y)
            archive.write(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), 3 * width));
        return S_OK;
    }
    *bitmap = QImage();
    int32_t present = 0;
    archive >> present;
    if (present == 0)
        return archive.ok() ? S_OK : E_FAIL;
    const QByteArrayView record = archive.read(kBitmapRecordBytes);
    const QByteArrayView bits = archive.read(kThumbnailBytes);
    if (!archive.ok() || record.size() != kBitmapRecordBytes || bits.size() != kThumbnailBytes)
        return E_FAIL;
    QImage image(kListThumbnailSize, QImage::Format_BGR888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bits.data() + y * 3 * width, size_t(3 * width));
    *bitmap = image.convertToFormat(QImage::Format_RGB32);
    return S_OK;
}
