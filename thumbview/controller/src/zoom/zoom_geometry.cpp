#include "zoom/zoom_geometry.h"

#include <algorithm>
#include <array>

namespace trevant::zoom {
namespace {

constexpr std::array<int, 7> kSteps = {25, 50, 75, 100, 150, 200, 400};

/// The start of the picture on one axis.
int PlaceAxis(int displayed, int screen, int zoom, int oldZoom, int oldStart)
{
    if (displayed <= screen)
        return (screen - displayed) / 2;
    const int64_t centre = screen / 2;
    const int64_t start = centre - (centre - oldStart) * zoom / std::max(oldZoom, 1);
    return int(std::clamp<int64_t>(start, screen - displayed, 0));
}

int PanAxis(int start, int displayed, int screen, int offset)
{
    if (displayed <= screen)
        return start;
    return std::clamp(start + offset, screen - displayed, 0);
}

} // namespace

int FitZoom(QSize picture, QSize screen)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return 0;
    const int64_t across = int64_t(screen.width()) * 100 / picture.width();
    const int64_t down = int64_t(screen.height()) * 100 / picture.height();
    // A picture too large even for 1 % is shown at 1 %, the smallest whole zoom.
    return int(std::max<int64_t>(std::min(across, down), 1));
}

int LowestZoom(int fitZoom)
{
    return fitZoom > 0 ? std::min(fitZoom, kSmallestStep) : kSmallestStep;
}

int LimitZoom(int zoom, int fitZoom)
{
    return std::clamp(zoom == 0 ? fitZoom : zoom, LowestZoom(fitZoom), kLargestZoom);
}

std::optional<int> ZoomInStep(int zoom, int fitZoom)
{
    if (fitZoom <= 0 || zoom < LowestZoom(fitZoom) || zoom >= kLargestZoom)
        return std::nullopt;
    return *std::upper_bound(kSteps.begin(), kSteps.end(), zoom);
}

std::optional<int> ZoomOutStep(int zoom, int fitZoom)
{
    const int lowest = LowestZoom(fitZoom);
    if (fitZoom <= 0 || zoom <= lowest || zoom > kLargestZoom)
        return std::nullopt;
    const auto below = std::lower_bound(kSteps.begin(), kSteps.end(), zoom);
    return below == kSteps.begin() ? lowest : *std::prev(below);
}

bool CanFit(int zoom, int fitZoom)
{
    return fitZoom > 0 && zoom != fitZoom && fitZoom <= kLargestZoom;
}

bool CanZoomTo(QSize picture, int percent, uint64_t decodeLimit)
{
    if (percent <= kActualSize)
        return true;
    const uint64_t width = uint64_t(picture.width()) * percent / 100;
    const uint64_t height = uint64_t(picture.height()) * percent / 100;
    return width * height <= decodeLimit;
}

QSize ZoomedSize(QSize picture, int zoom)
{
    return {int(std::max<int64_t>(int64_t(picture.width()) * zoom / 100, 1)),
            int(std::max<int64_t>(int64_t(picture.height()) * zoom / 100, 1))};
}

QRect PlaceZoomed(QSize picture, QSize screen, int zoom, int oldZoom, const QRect& oldDisplay)
{
    const QSize size = ZoomedSize(picture, zoom);
    const int x = PlaceAxis(size.width(), screen.width(), zoom, oldZoom, oldDisplay.left());
    const int y = PlaceAxis(size.height(), screen.height(), zoom, oldZoom, oldDisplay.top());
    return {QPoint(x, y), size};
}

bool CanPan(const QRect& display, QSize screen)
{
    return display.width() > screen.width() || display.height() > screen.height();
}

QRect Pan(const QRect& display, QSize screen, QPoint offset)
{
    const int x = PanAxis(display.left(), display.width(), screen.width(), offset.x());
    const int y = PanAxis(display.top(), display.height(), screen.height(), offset.y());
    return {QPoint(x, y), display.size()};
}

VisiblePart VisiblePartOf(QSize picture, const QRect& display, QSize screen)
{
    const QRect target = display.intersected(QRect(QPoint(0, 0), screen));
    if (target.isEmpty() || display.isEmpty())
        return {};
    const double scaleX = double(picture.width()) / display.width();
    const double scaleY = double(picture.height()) / display.height();
    const QRectF source((target.left() - display.left()) * scaleX, (target.top() - display.top()) * scaleY,
                        target.width() * scaleX, target.height() * scaleY);
    return {source, target};
}

} // namespace trevant::zoom
