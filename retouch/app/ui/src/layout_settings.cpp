#include <retouchui/layout_settings.h>

#include <cmath>

namespace retouch {

namespace {

bool SameBackground(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    if (a.nBkType != b.nBkType)
        return false;
    if (a.nBkType == BackgroundSolid)
        return a.clrBk == b.clrBk;
    return a.clrGrad.nClrSpc == b.clrGrad.nClrSpc && a.clrGrad.nInterp == b.clrGrad.nInterp &&
           a.clrGrad.nShdDir == b.clrGrad.nShdDir && a.clrGrad.clr1 == b.clrGrad.clr1 &&
           a.clrGrad.clr2 == b.clrGrad.clr2;
}

/// The frame outlines, whose shape codes count in their low 16 bits.
bool SameShapes(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    if (a.nFrames != b.nFrames || a.vsFrames.size() != b.vsFrames.size())
        return false;
    for (size_t i = 0; i < a.vsFrames.size(); ++i) {
        const VECSHAPE& x = a.vsFrames[i];
        const VECSHAPE& y = b.vsFrames[i];
        if (uint16_t(x.nShape) != uint16_t(y.nShape) || x.dwOptn != y.dwOptn || !(x.shpAtr == y.shpAtr))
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
    const bool bothFree = offered.nFrames == 1 && page.nFrames == 1;
    if (!bothFree && (offered.nWidth != page.nWidth || offered.nHeight != page.nHeight ||
                      offered.nFrames != page.nFrames || offered.rcFrames != page.rcFrames))
        return false;
    return SameShapes(offered, page);
}

bool LayoutDefEqual(const LAYOUTDEF& a, const LAYOUTDEF& b)
{
    return a.nKind == b.nKind && a.strIcon == b.strIcon && a.nWidth == b.nWidth && a.nHeight == b.nHeight &&
           SameBackground(a, b) && a.nFrames == b.nFrames && a.rcFrames == b.rcFrames && a.vsFrames == b.vsFrames;
}

LAYOUTDEF ScaledToPage(const LAYOUTDEF& layout, QSize size)
{
    LAYOUTDEF scaled = layout;
    if (layout.nWidth <= 0 || layout.nHeight <= 0 || size == QSize(layout.nWidth, layout.nHeight))
        return scaled;
    const double sx = double(size.width()) / layout.nWidth;
    const double sy = double(size.height()) / layout.nHeight;
    for (Rect& r : scaled.rcFrames) {
        const int left = Round(r.left * sx);
        const int width = Round((r.right - r.left) * sx);
        const int top = Round(r.top * sy);
        const int height = Round((r.bottom - r.top) * sy);
        r = Rect{left, top, left + width, top + height};
    }
    scaled.nWidth = size.width();
    scaled.nHeight = size.height();
    return scaled;
}

} // namespace retouch
