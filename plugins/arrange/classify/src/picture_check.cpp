#include <classify/picture_check.h>

#include <cmlib/disks.h>
#include <cmlibex/sizes.h>

#include <QFileInfo>

#include <algorithm>

namespace arrange {

namespace {

constexpr uint32_t kMostPictures = 10000;

} // namespace

uint32_t ClassifyLimit()
{
    return std::min(CMTLxGetMaxClassifyNum(), kMostPictures);
}

bool IsClassifiable(const QString& path)
{
    static const QStringList kExtensions = {"bmp", "jpg", "jpe", "jpeg", "tif",  "tiff", "png",
                                            "dvf", "avi", "mov", "mpg",  "mpeg", "asf"};
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && kExtensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

PictureCheck CheckPictures(QStringList* paths, uint32_t limit)
{
    PictureCheck check;
    check.limit = limit;
    if (paths->isEmpty()) {
        check.empty = true;
        return check;
    }
    for (qsizetype i = 0; i < paths->size();) {
        if (!CMTLIsFixedDrive(paths->at(i))) {
            check.notOnFixedDisk = true;
            break;
        }
        if (IsClassifiable(paths->at(i)))
            ++i;
        else
            paths->removeAt(i);
    }
    check.tooMany = uint32_t(paths->size()) > limit;
    return check;
}

} // namespace arrange
