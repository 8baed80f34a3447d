#include <cmlib/rect_tracker.h>

namespace recttracker {

Rect HandleRect(const Rect& r, int hit, int size, int edgeX, int edgeY)
{
    const int s = size;
    switch (hit) {
    case kTopLeft:
        return {r.left - s, r.top - s, r.left, r.top};
    case kTopRight:
        return {r.right, r.top - s, r.right + s, r.top};
    case kBottomRight:
        return {r.right, r.bottom, r.right + s, r.bottom + s};
    case kBottomLeft:
        return {r.left - s, r.bottom, r.left, r.bottom + s};
    case kTop:
        return {edgeX, r.top - s, edgeX + s, r.top};
    case kRight:
        return {r.right, edgeY, r.right + s, edgeY + s};
    case kBottom:
        return {edgeX, r.bottom, edgeX + s, r.bottom + s};
    case kLeft:
        return {r.left - s, edgeY, r.left, edgeY + s};
    default:
        return {};
    }
}

int HitTest(const Rect& r, QPoint point, int size, int edgeX, int edgeY)
{
    if (r.isEmpty())
        return kNoHit;
    // The handles are small: a pixel around each still takes it.
    for (int hit = kTopLeft; hit <= kLeft; ++hit)
        if (HandleRect(r, hit, size, edgeX, edgeY).inflated(1, 1).contains(point))
            return hit;
    return r.contains(point) ? kMiddle : kNoHit;
}

bool CursorShapeFor(int hit, Qt::CursorShape* shape)
{
    Qt::CursorShape cursor = Qt::ArrowCursor;
    switch (hit) {
    case kTopLeft:
    case kBottomRight:
        cursor = Qt::SizeFDiagCursor;
        break;
    case kTopRight:
    case kBottomLeft:
        cursor = Qt::SizeBDiagCursor;
        break;
    case kTop:
    case kBottom:
        cursor = Qt::SizeVerCursor;
        break;
    case kLeft:
    case kRight:
        cursor = Qt::SizeHorCursor;
        break;
    case kMiddle:
        cursor = Qt::SizeAllCursor;
        break;
    default:
        return false;
    }
    if (shape)
        *shape = cursor;
    return true;
}

Rect DraggedRect(Rect r, int hit, QPoint delta)
{
    const int dx = delta.x(), dy = delta.y();
    switch (hit) {
    case kMiddle:
        return r.translated(dx, dy);
    case kTopLeft:
        r.left += dx;
        r.top += dy;
        break;
    case kTopRight:
        r.right += dx;
        r.top += dy;
        break;
    case kBottomRight:
        r.right += dx;
        r.bottom += dy;
        break;
    case kBottomLeft:
        r.left += dx;
        r.bottom += dy;
        break;
    case kTop:
        r.top += dy;
        break;
    case kRight:
        r.right += dx;
        break;
    case kBottom:
        r.bottom += dy;
        break;
    case kLeft:
        r.left += dx;
        break;
    default:
        break;
    }
    return r;
}

} // namespace recttracker
