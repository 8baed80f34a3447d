#include "retouchdoc/text_shapes.h"

namespace retouch {

Rect CalcShapeRect(const Rect& text, const sketchel::VECSHAPE* shape, bool vertical)
{
    if (!shape)
        return text;
    const int w = text.width();
    const int h = text.height();
    const int lw = shape->attributes.lineWidth;
    const int style = BandStyleOf(*shape);
    int x = 0;
    int y = 0;
    switch (shape->shape) {
    case sketchel::kShapeRectangle:
    case sketchel::kShapeRoundRectangle:
        if (style >= 1 && style <= 3) {
            x = vertical ? 0 : 6;
            y = vertical ? 6 : 0;
        } else {
            x = y = lw + 3;
        }
        break;
    case sketchel::kShapeRectCallout:
    case sketchel::kShapeRoundRectCallout:
        x = y = 3 + lw;
        break;
    case sketchel::kShapeEllipse:
    case sketchel::kShapeEllipseCallout:
        x = w / 6 + lw;
        y = h / 6 + lw;
        break;
    case sketchel::kShapeCloudCallout:
        x = w / 4 + lw;
        y = h / 4 + lw;
        break;
    case sketchel::kShapeExplosion:
        x = w / 2 + lw;
        y = h + lw;
        break;
    case sketchel::kShapeBox3D:
        x = y = std::min(w / 10, h / 10) + 4;
        break;
    default:
        break;
    }
    return text.inflated(x, y);
}

} // namespace retouch
