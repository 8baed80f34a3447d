#pragma once

// A rectangle that the user moves and resizes with the mouse, keeping its width to its height and staying inside a
// bound: the region of a picture in the region dialog. The arithmetic is here; the dialog feeds it the mouse and lets
// it draw itself. Rectangles are in the dialog's pixels. For the user-interface thread.

#include <platform/rect.h>

#include <QPoint>
#include <Qt>

class QPainter;

namespace slidora {

class CAspectRectTracker
{
public:
    /// The handles, as hit codes.
    enum Hit : int {
        kNone = -1,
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

    CAspectRectTracker();

    const Rect& rect() const { return m_rect; }
    const Rect& bound() const { return m_bound; }
    double ratio() const { return m_ratio; }
    void setMinimumSize(QPoint size) { m_minimum = size; }
    QPoint minimumSize() const { return m_minimum; }
    int handleSize() const { return m_handleSize; }
    void setAllowInvert(bool allow) { m_allowInvert = allow; }

    /// ratio = |width / height| of the rectangle, 1 when either is 0.
    void UpdateAspectRatio();
    /// Takes `r` (an empty one is ignored), within the bound, and its ratio.
    void SetTrackRect(const Rect& r);
    /// Takes `r` less the handles as the bound (an empty one is ignored) and moves the rectangle into it.
    void SetBoundRect(const Rect& r);
    /// The cursor shape for a hit code; false for none.
    static bool SetHitCursor(int hit, Qt::CursorShape* shape);

    /// The handle or part under `point`; kNone outside.
    int HitTest(QPoint point) const;
    /// Corrects the rectangle that a drag of `hit` proposes: the ratio kept, the minimum size and the bound obeyed.
    void AdjustRect(int hit, Rect& r);
    /// The rectangle after a step of the drag; with the button up it becomes the remembered one too.
    void OnChangedRect(const Rect& r, bool buttonDown);

    /// A drag: begins at `point` on `hit`, follows the mouse, and ends.
    void beginTrack(int hit, QPoint point);
    bool isTracking() const { return m_tracking != kNone; }
    void trackTo(QPoint point);
    void endTrack();

    /// Solid line, hatched border and the eight handles outside the rectangle.
    void Draw(QPainter& painter) const;

private:
    Rect handleRect(int hit) const;

    Rect m_rect;
    Rect m_bound;
    Rect m_remembered;
    QPoint m_minimum{0, 0};
    int m_handleSize = 7;
    bool m_allowInvert = false;
    double m_ratio = 1.0;
    double m_inverseRatio = 1.0;

    int m_tracking = kNone;
    QPoint m_start;
    Rect m_startRect;
};

} // namespace slidora
