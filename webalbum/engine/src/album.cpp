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
        pictures[size_t(i)].nPage = PageOfPosition(i);
}

int Album::MaxSeq() const
{
    int largest = 0;
    for (const PictureRecord& picture : pictures)
        largest = std::max(largest, picture.nSeq);
    return largest;
}

QSize ImageBoxFor(int imageSize, QSize own)
{
    switch (imageSize) {
    case 0:
    case 5:
        return own;
    case 1:
        return {576, 324};
    case 2:
        return {812, 492};
    case 3:
        return {1064, 756};
    case 4:
        return {1380, 924};
    case 6:
        return {2560, 1920};
    default:
        return {1064, 756};
    }
}

int DefaultImageSize(QSize screen)
{
    const int w = screen.width(), h = screen.height();
    if (w > 1600 && h > 1200)
        return 5;
    if (w >= 1600 && h >= 1200)
        return 4;
    if (w >= 1280 && h >= 1024)
        return 3;
    if (w >= 1024 && h >= 768)
        return 2;
    if (w >= 800 && h >= 600)
        return 1;
    return 0;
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
