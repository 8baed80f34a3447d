#include "file_list.h"

#include <platform/field_escape.h>

#include <optional>

namespace slidora {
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

} // namespace

std::optional<QString> FileListText(const platform::Message& block)
{
    if (block.id != platform::WM_COPYDATA || (block.code != kPluginFileListCode && block.code != kExportFileListCode))
        return std::nullopt;
    const qsizetype end = block.data.indexOf('\0');
    return QString::fromUtf8(block.data.constData(), end < 0 ? block.data.size() : end);
}

HRESULT ParseFileList(QStringView text, std::vector<FileListEntry>& list,
                      const std::function<void(int percent)>& progress)
{
    const qsizetype length = std::max<qsizetype>(text.size(), 1);
    qsizetype position = 0;
    for (int field = 0; field < 3; ++field) {
        const qsizetype end = text.indexOf(kSeparator, position);
        if (end < 0)
            return E_FAIL;
        position = end + 1;
    }
    if (position >= text.size())
        return E_FAIL;

    while (position < text.size()) {
        if (progress)
            progress(int(position * 100 / length));
        qsizetype end = text.indexOf(kSeparator, position);
        if (end < 0)
            break;
        FileListEntry& entry = list.emplace_back();
        entry.path = platform::UnescapeField(text.mid(position, end - position));
        position = end + 1;
        if (position < text.size() && text[position] == kSeparator) {
            ++position;
            continue;
        }
        end = text.indexOf(kSeparator, position);
        if (end < 0)
            break;
        entry.state = NumberOf(text.mid(position, end - position));
        position = end + 1;
        if (position < text.size() && text[position] == kSeparator) {
            ++position;
            continue;
        }
        end = text.indexOf(kSeparator, position);
        if (end < 0)
            break;
        entry.extra = NumberOf(text.mid(position, end - position));
        position = end + 2;
    }
    return S_OK;
}

bool IsInListMode(const FileListEntry& entry, int mode)
{
    switch (mode) {
    case 1:
        return entry.state & kStateSelected;
    case 4:
        return entry.state & kStateInFocus;
    default:
        return true;
    }
}

} // namespace slidora
