#include "sketchel/vec_shape.h"

#include "shapes.h"

#include <sketchel/basic_renderers.h>

namespace sketchel {

bool CVecShape::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case ShapeRectangle:
        return CRenDrwRect(a).Render(image, shape, clip);
    case ShapeEllipse:
        return CRenDrwCircle(a).Render(image, shape, clip);
    case ShapeRoundRectangle:
        return CRenDrwRoundRect(a).Render(image, shape, clip);
    case ShapeExplosion:
        return CRenDrwExplosion(a).Render(image, shape, clip);
    case ShapeHeart:
        return CRenDrwHeart(a).Render(image, shape, clip);
    case ShapeBox3D:
        return CRenDrwBox3D(a).Render(image, shape, clip);
    case ShapeRectCallout:
        return CRenDrwRectCallout(a).Render(image, shape, tail, clip);
    case ShapeRoundRectCallout:
        return CRenDrwRoundRectCallout(a).Render(image, shape, tail, clip);
    case ShapeEllipseCallout:
        return CRenDrwEllipseCallout(a).Render(image, shape, tail, clip);
    case ShapeCloudCallout:
        return CRenDrwCloudCallout(a).Render(image, shape, tail, clip);
    default:
        return false;
    }
}

bool CVecShape::CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case ShapeRoundRectangle:
        return CRenDrwRoundRect(a).CreateShapeMask(mask, size, part);
    case ShapeEllipse:
        return CRenDrwCircle(a).CreateShapeMask(mask, size, part);
    case ShapeHeart:
        return CRenDrwHeart(a).CreateShapeMask(mask, size, part);
    default:
        return false;
    }
}

bool CVecShape::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case ShapeRectCallout:
        return CRenDrwRectCallout(a).PtInShape(shape, tail, point);
    case ShapeRoundRectCallout:
        return CRenDrwRoundRectCallout(a).PtInShape(shape, tail, point);
    case ShapeEllipseCallout:
        return CRenDrwEllipseCallout(a).PtInShape(shape, tail, point);
    case ShapeCloudCallout:
        return CRenDrwCloudCallout(a).PtInShape(shape, tail, point);
    default:
        return false;
    }
}

Rect CVecShape::CalcBndRect(const Rect& shape, QPoint tail) const
{
    const Rect r = shape.normalized();
    switch (m_shape.shape) {
    case ShapeRectCallout:
    case ShapeRoundRectCallout:
    case ShapeEllipseCallout:
        return CalloutBounds(r, tail, m_shape.attributes.lineWidth);
    case ShapeCloudCallout:
        return CRenDrwCloudCallout(m_shape.attributes).CalcBndRect(r, tail);
    default:
        return r;
    }
}

} // namespace sketchel
