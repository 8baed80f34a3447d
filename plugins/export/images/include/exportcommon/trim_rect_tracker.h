#pragma once

// The trimming frame over a preview picture: a rectangle of one fixed shape that the user moves by its middle and
// sizes by eight handles of four pixels outside it, and that never leaves its bound. The dialog hands it its mouse
// events and draws it in its paint. For the user-interface thread.

#include <platform/rect.h>

#include <QCursor>
#include <QPoint>

class QPainter;

class CTrimRectTracker
{
public:
    /// Where a point lies on the frame: a handle, the middle, or nowhere.
    enum Hit : int {
        kNothing = -1,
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
    static constexpr int kHandleSize = 4;

    const Rect& rect() const { return m_rect; }
    const Rect& bound() const { return m_bound; }
    double ratio() const { return m_ratio; }

    /// Takes `frame`, fitted into the bound with its shape kept when it does not lie inside.
    void SetFrame(const Rect& frame);
    /// The frame must stay inside `bound` shrunk by the handle size; a frame outside becomes the whole bound.
    void SetBound(const Rect& bound);

    Hit HitTest(QPoint point) const;
    /// The sizing cursor of a hit; none outside the frame.
    static bool CursorForHit(Hit hit, QCursor* cursor);

    /// The mouse tracking: a press that hits the frame starts it, and each move adjusts the frame.
    bool BeginTrack(QPoint point);
    void Track(QPoint point);
    void EndTrack();
    bool tracking() const { return m_hit != kNothing; }

    /// Makes `proposed`, the frame that a drag with `handle` asks for, keep the shape and stay inside the bound.
    void AdjustRect(int handle, Rect* proposed);

    void Draw(QPainter& painter) const;

private:
    void updateRatio();
    Rect handleRect(int handle) const;

    Rect m_rect;
    Rect m_bound;
    Rect m_lastRect;
    double m_ratio = 1.0;
    double m_inverse = 1.0;
    Hit m_hit = kNothing;
    QPoint m_start;
    Rect m_startRect;
};
