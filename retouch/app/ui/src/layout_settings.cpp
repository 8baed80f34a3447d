#include <retouchui/layout_settings.h>

#include <cmath>

namespace retouch {

namespace {

bool SameBackground(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    if (a.backgroundType != b.backgroundType)
        return false;
    if (a.backgroundType == kBackgroundSolid)
        return a.backgroundColour == b.backgroundColour;
    return a.gradient.colourSpace == b.gradient.colourSpace && a.gradient.interpolation == b.gradient.interpolation &&
           a.gradient.shadeDirection == b.gradient.shadeDirection && a.gradient.colour1 == b.gradient.colour1 &&
           a.gradient.colour2 == b.gradient.colour2;
}

/// The frame outlines, whose shape codes count in their low 16 bits.
bool SameShapes(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    if (a.frameCount != b.frameCount || a.frameShapes.size() != b.frameShapes.size())
        return false;
    for (size_t i = 0; i < a.frameShapes.size(); ++i) {
        const sketchel::VECSHAPE& x = a.frameShapes[i];
        const sketchel::VECSHAPE& y = b.frameShapes[i];
        if (uint16_t(x.shape) != uint16_t(y.shape) || x.options != y.options || !(x.attributes == y.attributes))
            return false;
    }
    return true;
}

int Round(double value)
{
    return int(std::trunc(value + 0.5));
}

} // namespace

int PageSizeIndex(QSize size)
{
    for (size_t i = 0; i < kPageSizes.size(); ++i) {
        if (kPageSizes[i] == size)
            return int(i);
    }
    return -1;
}

bool LayoutMatches(const LAYOUTDEF& offered, const LAYOUTDEF& page)
{
    if (!SameBackground(offered, page))
        return false;
    const bool bothFree = offered.frameCount == 1 && page.frameCount == 1;
    if (!bothFree && (offered.width != page.width || offered.height != page.height ||
                      offered.frameCount != page.frameCount || offered.frameRects != page.frameRects))
        return false;
    return SameShapes(offered, page);
}

bool LayoutDefEqual(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    return a.kind == b.kind && a.icon == b.icon && a.width == b.width && a.height == b.height && SameBackground(a, b) &&
           a.frameCount == b.frameCount && a.frameRects == b.frameRects && a.frameShapes == b.frameShapes;
}

LAYOUTDEF ScaledToPage(const LAYOUTDEF& layout, QSize size)
{
    LAYOUTDEF scaled = layout;
    if (layout.width <= 0 || layout.height <= 0 || size == QSize(layout.width, layout.height))
        return scaled;
    const double sx = double(size.width()) / layout.width;
    const double sy = double(size.height()) / layout.height;
    for (Rect& r : scaled.frameRects) {
        const int left = Round(r.left * sx);
        const int width = Round((r.right - r.left) * sx);
        const int top = Round(r.top * sy);
        const int height = Round((r.bottom - r.top) * sy);
        r = Rect{left, top, left + width, top + height};
    }
    scaled.width = size.width();
    scaled.height = size.height();
    return scaled;
}

} // namespace retouch
