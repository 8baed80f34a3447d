#pragma once

// The arithmetic of the zoom window: the zoom steps, the fit zoom and where the zoomed picture lies on the screen.
// Zooms are whole percentages; sizes and positions are device pixels of the screen. No widgets: any thread may call.

#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <optional>

namespace trevant::zoom {

inline constexpr int kSmallestStep = 25;
inline constexpr int kActualSize = 100;
inline constexpr int kLargestZoom = 400;

/// The zoom at which the whole picture fits the screen; 0 without a picture. It may be below the smallest step, so
/// that a large photo is seen whole, and above the largest zoom.
int FitZoom(QSize picture, QSize screen);

/// The smallest zoom that a picture may have: the smallest step, or its fit zoom where that is smaller.
int LowestZoom(int fitZoom);

/// `zoom` kept between the lowest zoom and the largest; `zoom` 0 stands for the fit zoom.
int LimitZoom(int zoom, int fitZoom);

/// The next larger step: 25, 50, 75, 100, 150, 200, 400. Nothing at the largest zoom or without a picture.
std::optional<int> ZoomInStep(int zoom, int fitZoom);

/// The next smaller step, down to the lowest zoom. Nothing there or without a picture.
std::optional<int> ZoomOutStep(int zoom, int fitZoom);

/// Whether the fit zoom may be chosen now: it differs from `zoom` and is not above the largest zoom.
bool CanFit(int zoom, int fitZoom);

/// Whether the picture at `percent` stays within `decodeLimit` pixels. Zooms up to actual size always do.
bool CanZoomTo(QSize picture, int percent, uint64_t decodeLimit);

/// The picture's size at `zoom`, at least one pixel each way.
QSize ZoomedSize(QSize picture, int zoom);

/// Where the picture lies at `zoom`, coming from `oldZoom` at `oldDisplay`. A direction that fits the screen is
/// centred; in one that exceeds it, the point under the screen's centre stays there and no gap opens at an edge.
QRect PlaceZoomed(QSize picture, QSize screen, int zoom, int oldZoom, const QRect& oldDisplay);

/// Whether the displayed picture exceeds the screen in some direction, so that dragging pans it.
bool CanPan(const QRect& display, QSize screen);

/// `display` moved by `offset` in each direction in which it exceeds the screen, so far as no gap opens.
QRect Pan(const QRect& display, QSize screen, QPoint offset);

/// The part of the picture that lies on the screen, in the picture's pixels, and where it goes on the screen: the
/// window draws only that part.
struct VisiblePart
{
    QRectF source;
    QRect target;
};
VisiblePart VisiblePartOf(QSize picture, const QRect& display, QSize screen);

} // namespace trevant::zoom
