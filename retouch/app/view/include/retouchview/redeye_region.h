#pragma once

// The red-eye region tool of the view: a circle on the page that marks the eyes for red-eye removal, with four
// corner handles. The user moves it by its body and sizes it by a corner; each change is reported to whoever the
// tool is attached to. The circle is painted over the page by a transparent layer of the view's window, and drags
// show their outline there as well. Clicks beside the circle reach the view as usual. For the user-interface
// thread.

#include <platform/rect.h>

#include <QPoint>
#include <QWidget>

#include <functional>

class CPhotoView;

class CRedEyeRegion : public QObject
{
    Q_OBJECT

public:
    /// What a drag does: nothing, move the region, or drag one corner.
    enum State { Idle = 0, Moving = 1, Corner = 2 };
    /// The half size of a corner handle, in window pixels.
    static constexpr int kHandleHalf = 3;

    explicit CRedEyeRegion(CPhotoView* view);
    ~CRedEyeRegion() override;

    /// A region (page coordinates) and whom to tell of its changes; a null report detaches the tool and clears the
    /// region.
    void SetTarget(std::function<void(const Rect&)> report, const Rect* region);
    bool IsAttached() const { return bool(m_report); }
    const Rect& Region() const { return m_region; }
    /// The handle under a client point: 1 to 4 a corner (clockwise from the top left), 0 the body, −1 none.
    int HitTest(QPoint client) const;
    Rect HandleRect(int corner) const;

    /// The corner `corner` of `r` (normalised first); the top left for any other number.
    static QPoint GetRectCorner(const Rect& r, int corner);
    /// `r` (normalised first) with the corner `corner` moved to `point`; unchanged for any other number.
    static Rect SetRectCorner(const Rect& r, int corner, QPoint point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Layer;

    bool OnPress(QPoint client);
    bool OnMove(QPoint client, bool held);
    bool OnRelease(QPoint client);
    void Repaint(const Rect& page);

    CPhotoView* m_view;
    Layer* m_layer = nullptr;
    std::function<void(const Rect&)> m_report;
    Rect m_region;
    int m_handle = -1;
    int m_state = Idle;
    QPoint m_anchor;
    QPoint m_previous;
    /// The outline of a drag in progress, page coordinates.
    Rect m_feedback;
    bool m_dragging = false;
};
