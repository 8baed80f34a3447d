#include "sketchel/vec_shape.h"

#include "shapes.h"

#include <sketchel/basic_renderers.h>

namespace sketchel {

bool CVecShape::Render(basisel::CDib24* image, const Rect& shape, QPoint tail, const Rect& clip)
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case kShapeRectangle:
        return CRenDrwRect(a).Render(image, shape, clip);
    case kShapeEllipse:
        return CRenDrwCircle(a).Render(image, shape, clip);
    case kShapeRoundRectangle:
        return CRenDrwRoundRect(a).Render(image, shape, clip);
    case kShapeExplosion:
        return CRenDrwExplosion(a).Render(image, shape, clip);
    case kShapeHeart:
        return CRenDrwHeart(a).Render(image, shape, clip);
    case kShapeBox3D:
        return CRenDrwBox3D(a).Render(image, shape, clip);
    case kShapeRectCallout:
        return CRenDrwRectCallout(a).Render(image, shape, tail, clip);
    case kShapeRoundRectCallout:
        return CRenDrwRoundRectCallout(a).Render(image, shape, tail, clip);
    case kShapeEllipseCallout:
        return CRenDrwEllipseCallout(a).Render(image, shape, tail, clip);
    case kShapeCloudCallout:
        return CRenDrwCloudCallout(a).Render(image, shape, tail, clip);
    default:
        return false;
    }
}

bool CVecShape::CreateShapeMask(basisel::CDib1* mask, QSize size, const Rect* part) const
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case kShapeRoundRectangle:
        return CRenDrwRoundRect(a).CreateShapeMask(mask, size, part);
    case kShapeEllipse:
        return CRenDrwCircle(a).CreateShapeMask(mask, size, part);
    case kShapeHeart:
        return CRenDrwHeart(a).CreateShapeMask(mask, size, part);
    default:
        return false;
    }
}

bool CVecShape::PtInShape(const Rect& shape, QPoint tail, QPoint point) const
{
    const SHPATR& a = m_shape.attributes;
    switch (m_shape.shape) {
    case kShapeRectCallout:
        return CRenDrwRectCallout(a).PtInShape(shape, tail, point);
    case kShapeRoundRectCallout:
        return CRenDrwRoundRectCallout(a).PtInShape(shape, tail, point);
    case kShapeEllipseCallout:
        return CRenDrwEllipseCallout(a).PtInShape(shape, tail, point);
    case kShapeCloudCallout:
        return CRenDrwCloudCallout(a).PtInShape(shape, tail, point);
    default:
        return false;
    }
}

Rect CVecShape::CalcBndRect(const Rect& shape, QPoint tail) const
{
    const Rect r = shape.normalized();
    switch (m_shape.shape) {
    case kShapeRectCallout:
    case kShapeRoundRectCallout:
    case kShapeEllipseCallout:
        return CalloutBounds(r, tail, m_shape.attributes.lineWidth);
    case kShapeCloudCallout:
        return CRenDrwCloudCallout(m_shape.attributes).CalcBndRect(r, tail);
    default:
        return r;
    }
}

} // namespace sketchel
