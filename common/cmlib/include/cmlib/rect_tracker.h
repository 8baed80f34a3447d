#pragma once

// The handles of a rectangle that the user moves by its middle and sizes by eight handles outside it: where they lie,
// which one a point hits, the cursor over each, and the rectangle that a drag asks for before the tracker corrects it.
// Any thread may call.

#include <platform/export.h>
#include <platform/rect.h>

#include <QPoint>
#include <Qt>

namespace recttracker {

/// Where a point lies on the rectangle: a handle, the middle, or nowhere.
enum Hit : int {
    kNoHit = -1,
    kTopLeft = 0,
    kTopRight = 1,
    kBottomRight = 2,
    kBottomLeft = 3,
    kTop = 4,
    kRight = 5,
    kBottom = 6,
    kLeft = 7,
    kMiddle = 8,
};

/// Handle `hit`, `size` pixels square, outside `r`: the corners at its corners, the top and bottom handles from
/// `edgeX` on, the left and right ones from `edgeY` on. Empty for any other hit.
PICTAVO_API Rect HandleRect(const Rect& r, int hit, int size, int edgeX, int edgeY);

/// The handle under `point`, each taken a pixel larger all round; else kMiddle inside `r`; else kNoHit, also for an
/// empty `r`.
PICTAVO_API int HitTest(const Rect& r, QPoint point, int size, int edgeX, int edgeY);

/// The sizing cursor over a hit; false outside the rectangle.
PICTAVO_API bool CursorShapeFor(int hit, Qt::CursorShape* shape);

/// `start` with the sides that the handle `hit` moves shifted by `delta`, or all of it for kMiddle.
PICTAVO_API Rect DraggedRect(Rect start, int hit, QPoint delta);

} // namespace recttracker
