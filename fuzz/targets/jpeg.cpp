// The JPEG reader of the picture plug-in: the frame header, and decoding at full and at reduced size.

#include "jpeg_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto frame = framelode::ReadJpegFrame(bytes))
        (void)framelode::ReductionFor(frame->size, QSize(160, 120));
    for (const int denominator : {1, 8}) {
        CCMDIB picture;
        (void)framelode::DecodeJpeg(bytes, denominator, picture);
    }
    return 0;
}
