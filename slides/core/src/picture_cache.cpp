#include "picture_cache.h"

#include <cmlib/decode_budget.h>
#include <cmlib/dib.h>

#include <QImageReader>
#include <QPainter>

namespace slidecorex {

PictureCache::PictureCache(QSize frame, QString errorPicture) : m_limit(frame * 2), m_errorPath(std::move(errorPicture))
{}

ShownPicture PictureCache::load(const QString& path) const
{
    ShownPicture shown;
    CCMDIB dib;
    if (path.isEmpty() || FAILED(dib.LoadReduced(path, m_limit)))
        return shown;
    const int orientation = dib.GetOrientationInfo(path);
    if (orientation > 1)
        dib.RotationFilter2(orientation);
    QImage image = dib.ToImage();
    if (image.isNull())
        return shown;
    shown.original = image.size();
    QImageReader reader(path);
    if (CMTLMayReadImage(reader)) {
        QSize stored = reader.size();
        if (orientation >= 5 && orientation <= 8)
            stored.transpose();
        if (stored.isValid())
            shown.original = stored;
    }
    if (image.width() > m_limit.width() || image.height() > m_limit.height())
        image = image.scaled(m_limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    shown.image = std::move(image);
    return shown;
}

const ShownPicture& PictureCache::errorPicture()
{
    if (m_error.image.isNull()) {
        m_error = load(m_errorPath);
        if (m_error.image.isNull()) {
            m_error.image = ErrorPanel(QSize(640, 480));
            m_error.original = m_error.image.size();
        }
    }
    return m_error;
}

const ShownPicture& PictureCache::picture(const QString& path)
{
    auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        found = m_pictures.emplace(path, load(path)).first;
    return found->second.image.isNull() ? errorPicture() : found->second;
}

void PictureCache::keepOnly(const std::vector<QString>& paths)
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (std::find(paths.begin(), paths.end(), it->first) == paths.end())
            it = m_pictures.erase(it);
        else
            ++it;
    }
}

QImage ErrorPanel(QSize size)
{
    QImage panel(size, QImage::Format_RGB32);
    panel.fill(QColor(0x2C, 0x57, 0x67));
    QPainter painter(&panel);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(size.width(), size.height()) / 3;
    const QRectF mark(size.width() / 2.0 - side / 2.0, size.height() / 2.0 - side / 2.0, side, side);
    painter.setPen(QPen(QColor(0xE8, 0x91, 0x3A), side / 12.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawRect(mark);
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.topRight(), mark.bottomLeft());
    return panel;
}

} // namespace slidecorex
