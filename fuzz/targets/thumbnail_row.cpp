// Thumbnail rows of the media database, as a damaged database file may hold them.

#include "thumbnail_row.h"

#include <cmlib/dib.h>

#include <cstring>

namespace {

int32_t Take(const uint8_t*& data, size_t& size)
{
    int32_t value = 0;
    const size_t n = std::min(size, sizeof value);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    _tagIMAGEDATA row;
    row.nThumbnailWidth = Take(data, size);
    row.nThumbnailHeight = Take(data, size);
    row.nWidth = Take(data, size);
    row.nHeight = Take(data, size);
    row.nBitcount = Take(data, size);
    row.pThumbnail = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const bool limited : {true, false}) {
        CCMDIB picture;
        (void)tablinkex::FromRow(row, QString(), kThumbFit, limited, &picture);
        (void)tablinkex::FromRow(_tagIMAGEDATA(row), QString(), kThumbFit, limited, &picture);
    }
    return 0;
}
