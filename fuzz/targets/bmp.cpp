// BMP files: the common library's own reader, and the plug-in that reads them with Qt.

#include "scratch_file.h"

#include <cmlib/dib.h>
#include <flatlodeimages/images.h>

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCMDIB own;
    if (own.Read(&buffer))
        (void)own.RecolorFilter(24);
    CCMDIB picture;
    (void)FLIReadPicture(ScratchFile(QStringLiteral("input.bmp"), data, size), "bmp", &picture);
    return 0;
}
