#include "device/bitmap_surface.h"

#include "device/dib.h"

#include <cubelume/resources.h>
#include <cubelume/results.h>

#include <platform/qt_color.h>

#include <QPainter>

namespace cubelume {

namespace {

constexpr HRESULT kNoSurface = gfxm::Failure(gfxm::Facility(0xA1), gfxm::Reason::NotFound);

} // namespace

CQBBitmapSurface::CQBBitmapSurface() : CQBObject(QStringLiteral("CQBBitmapSurface")) {}

HRESULT CQBBitmapSurface::CreatePlain(QSize size, qreal scale)
{
    if (size.isEmpty() || scale <= 0)
        return E_INVALIDARG;
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return E_OUTOFMEMORY;
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    m_image = std::move(image);
    m_resource.clear();
    return S_OK;
}

HRESULT CQBBitmapSurface::CreateFromImage(const QBIMAGE& record, qreal scale)
{
    QImage image = ImageFromDib(record.pDib, true);
    if (image.isNull())
        return E_FAIL;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale > 0 ? scale : 1);
    m_image = std::move(image);
    m_resource.clear();
    return S_OK;
}

HRESULT CQBBitmapSurface::CreateFromResource(const QString& nameOrId, qreal scale, QSize size)
{
    bool isId = false;
    const uint32_t id = nameOrId.toUInt(&isId);
    QImage image = isId ? trevantres::Bitmap(id, scale) : QImage();
    if (image.isNull()) {
        image = QImage(nameOrId);
        image.setDevicePixelRatio(scale);
    }
    if (image.isNull())
        return E_FAIL;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!size.isEmpty() && size != image.deviceIndependentSize().toSize()) {
        const qreal ratio = image.devicePixelRatio();
        image = image.scaled((QSizeF(size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }
    m_image = std::move(image);
    m_resource = nameOrId;
    m_resourceSize = size;
    return S_OK;
}

HRESULT CQBBitmapSurface::CreateFromQImage(const QImage& image)
{
    if (image.isNull())
        return E_INVALIDARG;
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_resource.clear();
    return S_OK;
}

void CQBBitmapSurface::FollowScale(qreal scale)
{
    if (!m_resource.isEmpty() && !m_image.isNull() && !qFuzzyCompare(m_image.devicePixelRatio(), scale))
        CreateFromResource(QString(m_resource), scale, m_resourceSize);
}

QSize CQBBitmapSurface::GetSize() const
{
    return m_image.deviceIndependentSize().toSize();
}

HRESULT CQBBitmapSurface::Fill(COLORREF color, const Rect* rect)
{
    if (m_image.isNull())
        return kNoSurface;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect ? QRectF(rect->toQRect()) : QRectF(QPointF(), m_image.deviceIndependentSize()),
                     platform::ToQColor(color));
    return S_OK;
}

HRESULT CQBBitmapSurface::SetColorKey(COLORREF)
{
    if (m_image.isNull())
        return E_POINTER;
    m_colorKey = true;
    return S_OK;
}

} // namespace cubelume
