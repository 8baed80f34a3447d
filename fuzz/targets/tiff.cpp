// The TIFF reader of the picture plug-in.

#include "tiff_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)framelode::ReadTiffFrame(bytes);
    CCMDIB picture;
    (void)framelode::DecodeTiff(bytes, picture);
    return 0;
}
