// The quick look for an embedded picture against Exiv2's full reading: wherever the look is sure that a JPEG file
// carries none, Exiv2 must find none either.

#include "exif_io.h"

#include <cstdlib>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace {

bool Exiv2FindsThumbnail(const uint8_t* data, size_t size)
{
    try {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::JpegImage image(Exiv2::BasicIo::AutoPtr(new Exiv2::MemIo(data, long(size))), false);
        image.readMetadata();
        return Exiv2::ExifThumbC(image.exifData()).copy().size_ > 0;
    } catch (...) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (framelode::ShowsNoThumbnail(bytes) && Exiv2FindsThumbnail(data, size))
        std::abort();
    return 0;
}

#pragma GCC diagnostic pop
