#include "preview.h"

#include <cmlib/dib.h>
#include <uictrl/static_picture.h>

#include <QPainter>
#include <QThreadPool>

namespace property {

Preview::Preview(QSize area, QWidget* parent) : QWidget(parent)
{
    setFixedSize(area);
}

void Preview::load(const QString& path, const QString& marks)
{
    QPointer<Preview> self(this);
    const QSize area = size() * devicePixelRatioF();
    QThreadPool::globalInstance()->start([self, path, marks, area] {
        QImage image;
        if (!marks.isEmpty()) {
            StaticPicture marked;
            if (FAILED(marked.loadMarked(path, marks)))
                return;
            image = marked.image().scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            image = Decoded(path, area);
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, image] {
                if (!self || image.isNull())
                    return;
                self->m_image = image;
                self->update();
                emit self->loaded();
            },
            Qt::QueuedConnection);
    });
}

QImage Preview::Decoded(const QString& path, QSize area)
{
    CCMDIB picture;
    if (FAILED(picture.LoadReduced(path, area)))
        return {};
    const int orientation = picture.GetOrientationInfo(path);
    if (IsTurnedOrMirrored(orientation))
        picture.RotationFilter2(orientation);
    return picture.ToImage().scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Preview::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize shown = m_image.size().scaled(size(), Qt::KeepAspectRatio).expandedTo(QSize(3, 3));
    painter.drawImage(QRect(QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown), m_image);
}

} // namespace property
