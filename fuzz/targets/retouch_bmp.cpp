// The retouch program's BMP reader.

#include <codecel/codec_bmp.h>

#include <QBuffer>

using namespace codecel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CCodecBmp codec;
    (void)codec.LoadImageA(buffer);
    return 0;
}
