// PNG files through the plug-in that reads them with Qt.

#include "scratch_file.h"

#include <cmlib/codec_plugin.h>
#include <cmlib/dib.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CCMDIB picture;
    (void)Decode(ScratchFile(QStringLiteral("input.png"), data, size), kLoadMain, &picture);
    return 0;
}
