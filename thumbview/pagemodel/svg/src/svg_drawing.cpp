#include <cubevaultsvg/svg_drawing.h>

#include <QSvgRenderer>

bool CVDrawSvg(QPainter& painter, const QString& file, const QRectF& area)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return false;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&painter, area);
    return true;
}
