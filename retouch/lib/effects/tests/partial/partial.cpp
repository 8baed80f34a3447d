// A colour transformation library with only its first two steps, which copy the picture; the second one fails for
// pictures of odd width.

#include <platform/bitmap.h>
#include <platform/export.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

PICTAVO_ENTRY int32_t AutoGainControl(const void* source, void* destination, size_t size, int32_t)
{
    std::memcpy(destination, source, size);
    return 0;
}

PICTAVO_ENTRY int32_t AutoContrastTrans(const void* source, void* destination, size_t size, const void*)
{
    std::memcpy(destination, source, size);
    return static_cast<const BITMAPINFOHEADER*>(source)->biWidth % 2 ? -1 : 0;
}
