#pragma once

#include <tablink/tablink.h>

/// The thumbnail that the queueing test program stores as number `index`, and the tests expect: 16 x 12 pixels of the
/// byte `index % 251`, of a picture 1000 + `index` pixels wide.
inline _tagIMAGEDATA QueuedThumbnail(int index)
{
    _tagIMAGEDATA image;
    image.nThumbnailWidth = 16;
    image.nThumbnailHeight = 12;
    image.nWidth = 1000 + index;
    image.nHeight = 750;
    image.nBitcount = _tagIMAGEDATA::kBitcount;
    image.pThumbnail = QByteArray(image.blockSize(), char(index % 251));
    image.stUpdateTM = {2024, 6, 1, 2, 3, 4, 5, 0};
    return image;
}
