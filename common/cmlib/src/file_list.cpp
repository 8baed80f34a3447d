// The file lists that the programs send each other, and the small pictures that list views show of them.

#include <cmlib/file_list.h>
#include <cmlib/paths.h>
#include <platform/archive.h>
#include <platform/field_escape.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

constexpr QChar kSeparator = u'|';

/// A decimal number as the senders write it: blanks, a sign, digits up to the first other character.
int32_t NumberOf(QStringView field)
{
    qsizetype i = 0;
    while (i < field.size() && (field[i] == u' ' || field[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == u'-' || field[i] == u'+'))
        negative = field[i++] == u'-';
    int64_t value = 0;
    for (; i < field.size() && field[i] >= u'0' && field[i] <= u'9'; ++i)
        value = std::min<int64_t>(value * 10 + (field[i].unicode() - u'0'), INT32_MAX);
    return int32_t(negative ? -value : value);
}

/// The field that starts at `position`, when a separator ends it; `position` then points past that separator.
std::optional<QStringView> NextField(QStringView text, qsizetype& position)
{
    const qsizetype end = text.indexOf(kSeparator, position);
    if (end < 0)
        return std::nullopt;
    const QStringView field = text.mid(position, end - position);
    position = end + 1;
    return field;
}

} // namespace

HRESULT ParseFileListText(QStringView text, FileListHeader* header, CCmFileInfoList* list,
                          const std::function<void(int percent)>& progress)
{
    // Separators are never escaped, so every field ends at the next one.
    qsizetype position = 0;
    int32_t numbers[3] = {};
    for (int32_t& number : numbers) {
        const std::optional<QStringView> field = NextField(text, position);
        if (!field)
            return E_FAIL;
        number = NumberOf(*field);
    }
    if (header)
        *header = {numbers[0], numbers[1], numbers[2]};
    if (position >= text.size())
        return E_FAIL;

    const qsizetype length = text.size();
    while (position < length) {
        if (progress)
            progress(int(position * 100 / length));
        const std::optional<QStringView> path = NextField(text, position);
        if (!path || path->isEmpty())
            break;
        CCmFileInfo info;
        info.path = platform::UnescapeField(*path);
        // Up to two numbers, then anything else up to the empty field that closes the entry.
        bool whole = false;
        for (int index = 0; !whole; ++index) {
            const std::optional<QStringView> field = NextField(text, position);
            if (!field)
                break;
            whole = field->isEmpty();
            if (index == 0 && !whole)
                info.state = NumberOf(*field);
            else if (index == 1 && !whole)
                info.value = NumberOf(*field);
        }
        if (list)
            list->push_back(std::move(info));
        if (!whole)
            break;
    }
    return S_OK;
}

HRESULT CMTLChangeFileInfo(const QString& text, int* first, CCmFileInfoList* list)
{
    // The sender's first number is told even when the rest of the header is missing.
    if (first && text.contains(kSeparator))
        *first = NumberOf(QStringView(text).left(text.indexOf(kSeparator)));
    return ParseFileListText(text, nullptr, list);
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
