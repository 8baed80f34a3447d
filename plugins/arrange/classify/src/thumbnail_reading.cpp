#include <classify/thumbnail_reading.h>

#include <cmlib/dib.h>
#include <cmlib/file_list.h>
#include <tablinkex/thumbnails.h>

namespace arrange {

namespace {

/// Fitted inside the thumbnail, with bars.
constexpr int32_t kFitInside = 1;

} // namespace

ThumbnailRead ReadListThumbnail(const QString& path, QImage* plain, QImage* marked)
{
    CCMDIB picture;
    QSize size = kListThumbnailSize;
    if (FAILED(OvDBWxGetThumbnailEx(path, kFitInside, &size, &picture, nullptr, nullptr, nullptr, nullptr)))
        return ThumbnailRead::Unreadable;
    QList<QImage> images;
    if (CMTLSyGetImageEx(&picture, &images) < 0)
        return ThumbnailRead::NoRoom;
    *plain = images.front();
    if (marked) {
        // Without its mark a classified picture would look like any other: it is better left out.
        if (FAILED(CMTLDrawNonSupportMark(&picture)))
            return ThumbnailRead::NoRoom;
        *marked = picture.ToImage();
    }
    return ThumbnailRead::Done;
}

} // namespace arrange
