#pragma once

// The file lists that the browser sends the slide show: a header of three fields, then for each file its path, its
// state and a third number, each field ended by "|" and each file by "||". Paths come through the suite's field
// escape, so they may hold "|", "\" and line breaks. No widgets.

#include <platform/message_port.h>
#include <platform/result.h>

#include <QString>

#include <functional>
#include <vector>

namespace slidora {

/// The state bits of an entry.
enum FileState : int32_t {
    kStateSelected = 1, ///< selected in the browser
    kStateInFocus = 2,  ///< shown in one of its focus windows
};

struct FileListEntry
{
    QString path;
    int32_t state = 0;
    int32_t extra = 0; ///< kept as sent
};

/// The block codes that carry a file list: the kept list of the export pane, and the browser's selection.
inline constexpr uint32_t kPluginFileListCode = 1565;
inline constexpr uint32_t kExportFileListCode = 1626;

/// The text of a block, when it is a file list: one of the two codes, read up to its first NUL within its size.
std::optional<QString> FileListText(const platform::Message& block);

/// Appends the files of `text` to `list`. E_FAIL, with nothing appended, when the header is incomplete or nothing
/// follows it. A record cut off in its middle ends the list. `progress` (may be empty) hears the percentage read.
HRESULT ParseFileList(QStringView text, std::vector<FileListEntry>& list,
                      const std::function<void(int percent)>& progress = {});

/// Whether an entry takes part in list mode `mode`: 0 every entry, 1 the selected ones, 4 those in a focus window.
bool IsInListMode(const FileListEntry& entry, int mode);

} // namespace slidora
