#pragma once

// Where the focus windows, their pictures and buttons, the navigator strip and the property panel stand, in
// back-buffer pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace cubelume {

/// The windows for `count` focus windows over `area` (the back buffer above the navigator); none for a count that
/// has no layout (3, 5, or outside 1 to 6).
std::vector<QRect> FocusWindowRects(int count, QSize area);

/// The largest rectangle of the picture's aspect inside a window, centred in it below the title and beside the
/// button column.
QRect FocusPictureRect(const QRect& window, QSize image);

/// The column of a focus window's buttons, 20 pixels apart from the top right corner.
struct FocusButtonPlaces
{
    QPoint property, trash, effect, save, play, stop;
};
FocusButtonPlaces FocusButtonPositions(const QRect& window, bool effectShown);
/// The left edge of the button column, which ends the room for a message.
int FocusButtonColumnLeft(const QRect& window);

/// The strip of small pictures along the bottom of the back buffer.
struct NaviGeometry
{
    static constexpr int kCell = 48;
    int marginX = 0;
    int marginY = 0;
    int columns = 1;
    int rows = 1;
    QRect strip;

    /// The cell of the `index`-th picture.
    QRect cell(int index, QSize backBuffer) const;
};
NaviGeometry NaviLayout(QSize backBuffer, int count);

/// The size of a picture of `image` in a navigator cell: the cell's size less 6, in the picture's aspect.
QSize NaviPictureSize(QSize image);
/// That picture, centred in `cell`.
QRect NaviPictureRect(const QRect& cell, QSize image);

/// The navigator's zoom and thumbnail buttons at the strip's right end.
struct NaviButtonPlaces
{
    QPoint zoom, thumbnail;
    QRect separator;
};
NaviButtonPlaces NaviButtonPositions(const QRect& strip, QSize zoom, QSize thumbnail);

/// The property panel's place when it is first shown: the lower part of the room above the navigator.
QRect PanelDefaultRect(QSize backBuffer, int naviHeight);
/// The panel moved by `delta`, kept inside the back buffer at its size.
QRect PanelMoved(const QRect& panel, QPoint delta, QSize backBuffer);

} // namespace cubelume
