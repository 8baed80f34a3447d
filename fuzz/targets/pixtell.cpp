// The format test of picture files: signatures, JPEG segments and the Exif version, over a file of the bytes.

#include <pixtell/pixtell.h>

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
    uint16_t kind = 0;
    uint16_t subKind = 0;
    (void)_CheckFormat(file.fileName(), &kind, &subKind);
    return 0;
}
