#include <webalbum/album.h>

namespace pagorna {

const QString& PictureInfo::part(int index) const
{
    static const QString none;
    switch (index) {
    case 1:
        return date;
    case 2:
        return keywords;
    case 3:
        return place;
    case 4:
        return persons;
    default:
        return none;
    }
}

int PageOfPosition(int index)
{
    return index / kPicturesPerPage + 1;
}

void Album::RemovePicture(int index)
{
    if (index < 0 || index >= GetPictureCount())
        return;
    pictures.erase(pictures.begin() + index);
    for (int i = index; i < GetPictureCount(); ++i)
        pictures[size_t(i)].page = PageOfPosition(i);
}

int Album::MaxSeq() const
{
    int largest = 0;
    for (const PictureRecord& picture : pictures)
        largest = std::max(largest, picture.sequence);
    return largest;
}

QSize ImageBoxFor(int imageSize, QSize own)
{
    switch (imageSize) {
    case kImageAsFile:
    case kImageOwnSize:
        return own;
    case kImageFor800:
        return {576, 324};
    case kImageFor1024:
        return {812, 492};
    case kImageFor1280:
        return {1064, 756};
    case kImageFor1600:
        return {1380, 924};
    case kImageHighMat:
        return {2560, 1920};
    default:
        return {1064, 756};
    }
}

int DefaultImageSize(QSize screen)
{
    const int w = screen.width(), h = screen.height();
    if (w > 1600 && h > 1200)
        return kImageOwnSize;
    if (w >= 1600 && h >= 1200)
        return kImageFor1600;
    if (w >= 1280 && h >= 1024)
        return kImageFor1280;
    if (w >= 1024 && h >= 768)
        return kImageFor1024;
    if (w >= 800 && h >= 600)
        return kImageFor800;
    return kImageAsFile;
}

double PreviewScaleFor(int screenWidth)
{
    if (screenWidth >= 1600)
        return 0.74;
    if (screenWidth >= 1280)
        return 0.64;
    if (screenWidth >= 1024)
        return 0.54;
    if (screenWidth >= 800)
        return 0.44;
    return 0.34;
}

} // namespace pagorna
