// The DV-camera converter's own BMP reader: sizes, offsets, colour tables and depths, over a file of the bytes.

#include "picture_converter.h"

#include <QTemporaryFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryFile file;
    if (!file.isOpen() && !file.open())
        return 0;
    file.resize(0);
    file.seek(0);
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.flush();
    const dvstillo::PackedDib picture = dvstillo::CPictureConverter::ReadBmpFile(file.fileName());
    (void)dvstillo::IsWhole(picture);
    return 0;
}
