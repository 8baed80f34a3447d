#include <cubevaultgui/icon_picture.h>

#include "file_icons.h"

#include <platform/result.h>

#include <QPainter>

int CVDrawIconPicture(const cubevault::IconDrawing& drawing, QSize size, PackedDib& picture)
{
    picture = PackedDib();
    QImage canvas(size, QImage::Format_RGB32);
    if (canvas.isNull())
        return ERROR_NOT_ENOUGH_MEMORY;
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (drawing.collage) {
            const auto& pictures = drawing.pictures;
            for (size_t i = 1; i < pictures.size(); ++i)
                painter.drawImage(pictures[i].second, pictures[i].first.toImage());
            if (!pictures.empty())
                painter.drawImage(pictures.front().second, pictures.front().first.toImage());
        } else {
            const int side = std::min(size.width(), size.height());
            const QImage icon = cubevault::FileIcon(drawing.path, drawing.role, side, drawing.link);
            painter.drawImage(QPoint((size.width() - side) / 2, (size.height() - side) / 2), icon);
        }
    }
    picture = PackedDib(canvas);
    return picture.isNull() ? ERROR_NOT_ENOUGH_MEMORY : ERROR_SUCCESS;
}
