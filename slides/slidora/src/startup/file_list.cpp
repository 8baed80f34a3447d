#include "file_list.h"

#include <cmlib/file_list.h>

#include <optional>

namespace slidora {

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
    CCmFileInfoList entries;
    const HRESULT hr = ParseFileListText(text, nullptr, &entries, progress);
    for (CCmFileInfo& entry : entries)
        list.push_back({std::move(entry.path), entry.state, entry.value});
    return hr;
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
