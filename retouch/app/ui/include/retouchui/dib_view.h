#pragma once

// The picture control of the adjustment and crop dialogs: one 24-bit picture centred at its natural size and, once
// its owner enables it, a selection rectangle with eight handles that the user moves and sizes inside a limit. The
// picture belongs to the owner, which may change the pointer at any time and calls update(). For the
// user-interface thread.

#include <platform/rect.h>

#include <QPoint>
#include <QWidget>

namespace basisel {
class CDib24;
}

namespace retouch {

class CWndDibImg : public QWidget
{
    Q_OBJECT

public:
    /// What the control tells its parent.
    enum Notification {
        kNotifyResized = 0,     ///< each mouse move while a handle is dragged
        kNotifyMoved = 1,       ///< the button was released after moving the selection
        kNotifyOnSelection = 2, ///< the button went down on a handle or inside the selection
        kNotifyElsewhere = 3    ///< the button went down anywhere else
    };
    enum DragMode { kDragNone = 0, kDragMove = 1, kDragResize = 2 };
    static constexpr int kMinimumSize = 16;
    static constexpr QRgb kBackground = 0xFFC0C0C0;

    explicit CWndDibImg(QWidget* parent = nullptr);

    /// Stores the selection (client coordinates) and enables it for good; the owner repaints.
    void SetSelection(int left, int top, int right, int bottom);
    /// Stores the selection and repaints the control.
    void DrawSelection(int left, int top, int right, int bottom);

    /// The handle (1 to 8, clockwise from the top left) under a client point; 0 when none.
    int HitHandle(QPoint point) const;
    bool HitInside(QPoint point) const;
    Rect HandleRect(int handle) const;

    const basisel::CDib24* m_image = nullptr; ///< not owned
    bool m_hasSelection = false;
    Rect m_selectionRect;
    int m_dragMode = kDragNone;
    int m_handle = 0;
    QPoint m_lastPoint;
    Rect m_limit; ///< where the selection may go, set by the owner

signals:
    void Notify(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPoint HandlePoint(int handle) const;
    void Resize(QPoint point);
};

} // namespace retouch
