#include "basisel/gradient.h"

#include "basisel/common_functions.h"
#include "basisel/dib24.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace basisel {

namespace {

// The radial directions divide by 1.414 rather than by the square root of two, so the corners reach a ratio just
// above 1 and are capped; stored gradients look as they always did.
constexpr double kRadialScale = 0.7072135785007072;
constexpr double kQuarterTurn = 1.57079632675;

int Truncated(double v)
{
    return static_cast<int>(v) & 0xFF;
}

QColor ToQColor(COLORREF c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

void FillPixels(QPainter* painter, int x, int y, int width, int height, COLORREF color)
{
    painter->fillRect(QRect(x, y, width, height), ToQColor(color));
}

} // namespace

double CClrGrad::FindGradientRatio(int direction, const Rect& area, int x, int y) const
{
    const int l = area.left;
    const int t = area.top;
    const int r = area.right;
    const int b = area.bottom;
    double ratio = 0;
    switch (direction) {
    case kGradientLeftToRight:
    case kGradientMirroredHorizontal:
        ratio = l == r ? 0 : double(x - l) / double(r - l);
        break;
    case kGradientTopToBottom:
    case kGradientMirroredVertical:
        ratio = t == b ? 0 : double(y - t) / double(b - t);
        break;
    case kGradientTopLeftToBottomRight:
    case kGradientMirroredDiagonal:
    case kGradientTopRightToBottomLeft:
    case kGradientMirroredAntiDiagonal: {
        const int span = (r - l) + (b - t);
        const bool fromLeft = direction == kGradientTopLeftToBottomRight || direction == kGradientMirroredDiagonal;
        ratio = span == 0 ? 0 : double((fromLeft ? x - l : r - x) + (y - t)) / double(span);
        break;
    }
    case kGradientCentreToCorners:
    case kGradientMirroredRadial: {
        const double cx = (l + r) * 0.5;
        const double cy = (t + b) * 0.5;
        if (cx == l || cy == t)
            break;
        const double dx = (x - cx) / (cx - l);
        const double dy = (y - cy) / (cy - t);
        ratio = std::min(std::sqrt(dx * dx + dy * dy) * kRadialScale, 1.0);
        break;
    }
    default:
        return 0;
    }
    if (direction >= kGradientMirroredHorizontal)
        ratio = ratio > 0.5 ? (1 - ratio) * 2 : ratio * 2;
    if (interpolation == kGradientSine)
        ratio = std::sin(ratio * kQuarterTurn);
    return ratio;
}

COLORREF CClrGrad::FindGradientColor(int direction, const Rect& area, int x, int y) const
{
    const double ratio = FindGradientRatio(direction, area, x, y);
    const int r1 = RedOf(colour1), g1 = GreenOf(colour1), b1 = BlueOf(colour1);
    const int r2 = RedOf(colour2), g2 = GreenOf(colour2), b2 = BlueOf(colour2);
    if (colourSpace == kGradientRgb)
        return RGB(Truncated(r1 + ratio * (r2 - r1)), Truncated(g1 + ratio * (g2 - g1)),
                   Truncated(b1 + ratio * (b2 - b1)));
    if (colourSpace != kGradientHsv)
        return 0xFFFFFF;
    double h1, s1, v1, h2, s2, v2;
    CCF::RGB2HSV(r1, g1, b1, h1, s1, v1);
    CCF::RGB2HSV(r2, g2, b2, h2, s2, v2);
    if (h2 < h1)
        h2 += 360;
    double h = h1 + ratio * (h2 - h1);
    double s = s1 + ratio * (s2 - s1);
    double v = v1 + ratio * (v2 - v1);
    if (h >= 360)
        h -= 360;
    if (s >= 1)
        s = 1;
    if (v >= 255)
        v = 255;
    double r, g, b;
    CCF::HSV2RGB(h, s, v, r, g, b);
    return RGB(Truncated(r), Truncated(g), Truncated(b));
}

void CClrGrad::Render(CDib24* image, const Rect& area, const Rect* clip) const
{
    Rect target = image->GetRect();
    if (clip)
        target = target.intersected(*clip);
    for (int y = target.top; y < target.bottom; ++y)
        for (int x = target.left; x < target.right; ++x)
            image->SetPixel(x, y, FindGradientColor(shadeDirection, area, x, y));
}

void CClrGrad::DrawColorBar(QPainter* painter, const Rect& area, int frame) const
{
    for (int x = area.left; x <= area.right; ++x)
        FillPixels(painter, x, area.top, 1, area.height(), FindGradientColor(kGradientLeftToRight, area, x, 0));
    if (frame) {
        // The frame includes the right column and the bottom row.
        const int w = area.width() + 1;
        const int h = area.height() + 1;
        FillPixels(painter, area.left, area.top, w, 1, 0);
        FillPixels(painter, area.left, area.bottom, w, 1, 0);
        FillPixels(painter, area.left, area.top, 1, h, 0);
        FillPixels(painter, area.right, area.top, 1, h, 0);
    }
}

void CClrGrad::DrawColorBox(QPainter* painter, const Rect& area) const
{
    DrawColorBoxInner(painter, area);
    if (area.width() > 0 && area.height() > 0) {
        FillPixels(painter, area.left, area.top, area.width(), 1, 0);
        FillPixels(painter, area.left, area.bottom - 1, area.width(), 1, 0);
        FillPixels(painter, area.left, area.top, 1, area.height(), 0);
        FillPixels(painter, area.right - 1, area.top, 1, area.height(), 0);
    }
}

void CClrGrad::DrawColorBoxInner(QPainter* painter, const Rect& area) const
{
    // Left to right and top to bottom are drawn straight onto the painter, line by line; they reach one pixel
    // beyond the frame on the far side. The other directions are computed pixel by pixel into a picture of the
    // swatch's size.
    if (shadeDirection == kGradientLeftToRight || shadeDirection == kGradientMirroredHorizontal) {
        DrawGradHorBox(shadeDirection == kGradientLeftToRight ? kOneWay : kMirrored, painter, area);
        return;
    }
    if (shadeDirection == kGradientTopToBottom || shadeDirection == kGradientMirroredVertical) {
        DrawGradVerBox(shadeDirection == kGradientTopToBottom ? kOneWay : kMirrored, painter, area);
        return;
    }
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QImage swatch(area.width(), area.height(), QImage::Format_RGB32);
    if (swatch.isNull()) {
        return;
    }
    swatch.fill(Qt::black);
    if (shadeDirection >= kGradientLeftToRight && shadeDirection <= kGradientMirroredRadial)
        for (int y = 0; y < area.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(swatch.scanLine(y));
            for (int x = 0; x < area.width(); ++x) {
                const COLORREF c = FindGradientColor(shadeDirection, area, area.left + x, area.top + y);
                line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
            }
        }
    painter->drawImage(QPoint(area.left, area.top), swatch);
}

void CClrGrad::DrawGradHorBox(DIRMODE mode, QPainter* painter, const Rect& area) const
{
    const int direction = mode == kOneWay ? kGradientLeftToRight : kGradientMirroredHorizontal;
    for (int x = area.left; x <= area.right; ++x)
        FillPixels(painter, x, area.top, 1, area.height(), FindGradientColor(direction, area, x, 0));
}

void CClrGrad::DrawGradVerBox(DIRMODE mode, QPainter* painter, const Rect& area) const
{
    const int direction = mode == kOneWay ? kGradientTopToBottom : kGradientMirroredVertical;
    for (int y = area.top; y <= area.bottom; ++y)
        FillPixels(painter, area.left, y, area.width(), 1, FindGradientColor(direction, area, 0, y));
}

} // namespace basisel
