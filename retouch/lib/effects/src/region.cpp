#include "effectel/effects.h"

#include <algorithm>
#include <cstring>

namespace effectel {

bool CEftCropImage::Apply(basisel::CDib24* dib, Rect rect) const
{
    // An empty rectangle or one that reaches outside would destroy the picture or read past it.
    if (dib->IsEmpty() || rect.isEmpty() || rect.intersected(dib->GetRect()) != rect)
        return false;
    basisel::CDib24 cropped;
    if (!cropped.Clone(dib, &rect))
        return false;
    *dib = std::move(cropped);
    return true;
}

bool CEftRedeyeRem::IsInCircle(QPoint point, Rect rect)
{
    rect = rect.normalized();
    if (!rect.contains(point))
        return false;
    const int cx = (rect.left + rect.right) / 2;
    const int cy = (rect.top + rect.bottom) / 2;
    const double a = (rect.right - rect.left) * 0.5;
    const double b = (rect.bottom - rect.top) * 0.5;
    const double dx = point.x() - cx;
    const double dy = point.y() - cy;
    return dx * dx / (a * a) + dy * dy / (b * b) <= 1;
}

bool CEftRedeyeRem::Apply(basisel::CDib24* dib, Rect rect) const
{
    const Rect area = rect.intersected(dib->GetRect());
    for (int x = area.left; x < area.right; ++x)
        for (int y = area.top; y < area.bottom; ++y) {
            if (!IsInCircle({x, y}, rect))
                continue;
            uint8_t* p = dib->GetPixelPos(x, y);
            const int b = p[0], g = p[1], r = p[2];
            if (r <= g + 15 || r <= b + 15)
                continue;
            if (r > 100)
                p[0] = p[1] = p[2] = static_cast<uint8_t>((g + b) / 2);
            else if (r > 60)
                p[2] = static_cast<uint8_t>(std::max(g, b));
        }
    return true;
}

} // namespace effectel
