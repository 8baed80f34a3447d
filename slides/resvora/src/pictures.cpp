// The program's icon and its cursor, drawn from their SVG files.

#include <resvora/ids.h>
#include <resvora/resvora.h>

#include <platform/art.h>

#include <QCursor>
#include <QIcon>
#include <QPixmap>

bool ResvoraLoadIcon(uint32_t id, QIcon* icon)
{
    if (id != resvora::kProgramIcon || !icon)
        return false;
    *icon = platform::ArtIcon(QStringLiteral(":/Resvora/slide-show.svg"));
    return true;
}

bool ResvoraLoadCursor(uint32_t id, QCursor* cursor)
{
    if (id != resvora::kDragSlideCursor || !cursor)
        return false;
    const QImage picture = platform::RenderArt(QStringLiteral(":/Resvora/drag-slide.svg"));
    if (picture.isNull())
        return false;
    // The tip of the arrow is the hot spot.
    *cursor = QCursor(QPixmap::fromImage(picture), 3, 3);
    return true;
}
