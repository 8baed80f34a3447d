// The file lists that the programs send each other, and the mark on the small pictures of files that cannot be shown.

#include <cmlib/file_list.h>
#include <cmlib/paths.h>
#include <platform/field_escape.h>

#include <algorithm>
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
