// The interiors of the callouts whose outlines are drawn piece by piece.

#include "shapes.h"

#include <basisel/mask.h>

bool EnclosedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                      MaskCanvas* interior)
{
    MaskCanvas outline;
    MaskCanvas enclosed;
    if (!outline.Create(maskRect) || !interior->Create(window))
        return false;
    draw(outline);
    const std::vector<QPoint> corners{{maskRect.left, maskRect.top},
                                      {maskRect.left, maskRect.bottom - 1},
                                      {maskRect.right - 1, maskRect.top},
                                      {maskRect.right - 1, maskRect.bottom - 1}};
    if (!outline.EnclosedBy(corners, &enclosed))
        return false;
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x)
            if (enclosed.IsWhite(x, y))
                interior->SetPixel(x, y, true);
    return true;
}

bool ScannedInterior(const Rect& maskRect, const std::function<void(MaskCanvas&)>& draw, const Rect& window,
                     MaskCanvas* interior)
{
    MaskCanvas canvas;
    CDib1 outline;
    CDib1 outside;
    if (!canvas.Create(maskRect) || !interior->Create(window))
        return false;
    draw(canvas);
    const int w = maskRect.width();
    const int h = maskRect.height();
    if (!canvas.CopyTo(&outline) || !outside.Create(QSize(w, h), 2))
        return false;
    for (int y = 0; y < h; ++y) {
        const int first = outline.XScan_1(y, 0, 1);
        for (int x = 0; x < first; ++x)
            outside.SetBit(x, y, 1);
        const int last = outline.XScan_1(y, w - 1, -1);
        for (int x = last + 1; x < w; ++x)
            outside.SetBit(x, y, 1);
    }
    for (int x = 0; x < w; ++x) {
        const int first = outline.YScan_1(x, 0, 1);
        for (int y = 0; y < first; ++y)
            outside.SetBit(x, y, 1);
        const int last = outline.YScan_1(x, h - 1, -1);
        for (int y = last + 1; y < h; ++y)
            outside.SetBit(x, y, 1);
    }
    outside.BitOR(outline);
    outside.BitNot();
    for (int y = window.top; y < window.bottom; ++y)
        for (int x = window.left; x < window.right; ++x)
            if (outside.IsBitSet(x - maskRect.left, y - maskRect.top))
                interior->SetPixel(x, y, true);
    return true;
}
