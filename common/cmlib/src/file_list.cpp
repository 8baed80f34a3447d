// The file lists that the programs send each other, and the small pictures that list views show of them.

#include <cmlib/file_list.h>
#include <cmlib/paths.h>
#include <platform/archive.h>
#include <platform/field_escape.h>

#include <cstring>

HRESULT CMTLChangeFileInfo(const QString& text, int* first, CCmFileInfoList* list)
{
    // Separators are never escaped, so the record splits cleanly; the last piece has no separator after it.
    const QStringList fields = text.split(u'|');
    if (fields.size() < 2)
        return E_FAIL;
    if (first)
        *first = fields[0].toInt();
    if (fields.size() < 4 || (fields.size() == 4 && fields[3].isEmpty()))
        return E_FAIL;
    const qsizetype last = fields.size() - 1; // fields before it are followed by a separator
    for (qsizetype i = 3; i < last;) {
        CCmFileInfo info;
        info.path = platform::UnescapeField(fields[i]);
        ++i;
        if (i <= last)
            info.state = fields[i].toInt();
        ++i;
        if (i <= last)
            info.value = fields[i].toInt();
        i += 2; // and the empty field that closes the entry
        if (list)
            list->push_back(std::move(info));
    }
    return S_OK;
}

HRESULT CMTLDeleteFileInfo(CCmFileInfoList* list)
{
    if (!list)
        return E_INVALIDARG;
    list->clear();
    return S_OK;
}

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

HRESULT CMTLDrawNonSupportMark(CCMDIB* picture)
{
    if (!picture || picture->GetDimensions() != kListThumbnailSize || picture->GetBitCount() != 24 ||
        picture->IsEmpty())
        return E_NOT_SUPPORTED;
    CCMDIB mark;
    if (FAILED(mark.Load(JoinPath(CMTLGetImageDir(), QStringLiteral("nonsupport.bmp")), kLoadMain)) ||
        mark.GetDimensions() != kListThumbnailSize || mark.GetBitCount() != 24)
        return E_FAIL;
    for (int y = 0; y < kListThumbnailSize.height(); ++y) {
        for (int x = 0; x < kListThumbnailSize.width(); ++x) {
            const COLORREF color = mark.GetPixel(x, y);
            if (color != 0)
                picture->SetPixel(x, y, color);
        }
    }
    return S_OK;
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
