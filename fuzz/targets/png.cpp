// PNG files through the plug-in that reads them with Qt.

#include "scratch_file.h"

#include <cmlib/dib.h>
#include <flatlodeimages/images.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CCMDIB picture;
    (void)FLIReadPicture(ScratchFile(QStringLiteral("input.png"), data, size), "png", &picture);
    return 0;
}
