// The file lists that the browser hands the slide show, as the block that carries them arrives.

#include "file_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const uint32_t code : {slidora::kPluginFileListCode, slidora::kExportFileListCode}) {
        const platform::Message block{platform::WM_COPYDATA, 0, 0, code, bytes};
        if (const std::optional<QString> text = slidora::FileListText(block)) {
            std::vector<slidora::FileListEntry> list;
            (void)slidora::ParseFileList(*text, list, [](int) {});
        }
    }
    return 0;
}
