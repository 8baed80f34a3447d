#pragma once

// The editing tools of the photo view: selecting, moving and sizing drawn objects, picking a frame in layout mode,
// zooming, and placing the region on which the red-eye effect works. Each tool is one program-wide object that lives
// from start-up to the end; the view offers every mouse message to the tools that `GetViewTools` names, in order,
// until one handles it. While a tool drags, its feedback is an overlay that the view paints over the page. For the
// user-interface thread.

#include <platform/rect.h>

#include <QCursor>
#include <QPoint>

class QPainter;

namespace retouch {

class CObjComm;
class CPhotoView;

/// What the user is doing, as the arrow keys and the panes need to know.
enum ActiveToolNumber : int { kActiveTextEditing = 0, kActiveSelect = 1, kActiveFramePick = 2, kActiveRedEye = 5 };

/// The program's one active tool number.
inline int ActiveTool = kActiveFramePick;

/// What a tool reports to its target.
struct TOOLNOTIFY
{
    /// The kind of report: the region rectangle of the red-eye region tool.
    static constexpr int kRegion = 2;

    int kind = kRegion;
    const Rect* rect = nullptr; ///< page coordinates, normalised; valid during the call only
};

/// Who takes the reports of a tool.
class ToolTarget
{
public:
    virtual ~ToolTarget() = default;
    virtual void OnToolNotify(const TOOLNOTIFY& notify) = 0;
};

class CTool
{
public:
    enum Id : int { kToolSelect = 1, kToolFrame = 2, kToolZoom = 3, kToolRedEye = 5 };

    /// Registers the tool at the end of the program's tool list, where it stays.
    explicit CTool(int id);
    virtual ~CTool() = default;
    CTool(const CTool&) = delete;
    CTool& operator=(const CTool&) = delete;

    int GetId() const { return m_id; }

    // Each gets the view, the keyboard modifiers and the point in client coordinates; true when it handled it.
    virtual bool OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    virtual bool OnLButtonDblClk(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    virtual bool OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    virtual bool OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    virtual bool OnRButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    virtual bool OnRButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client);
    /// Paints what the tool shows over the page of `view`.
    virtual void Draw(CPhotoView* view, QPainter* painter);
    /// The window that takes the tool's reports (null for none) and, when given, the tool's region.
    virtual void SetTarget(ToolTarget* target, const Rect* region);

    /// The first registered tool with `id`, or null.
    static CTool* FindTool(int id);
    /// Writes the tools that get the view's mouse messages, in order, into `tools` (room for two) and gives their
    /// number.
    static int GetViewTools(const CPhotoView* view, CTool** tools, int capacity);

protected:
    /// Where a drag began and the last point it reached, in page coordinates. One drag runs at a time, since the
    /// view holds the mouse from button down to button up, so the tools share them.
    static QPoint s_ptAnchor;
    static QPoint s_ptLast;

private:
    int m_id;
};

/// Clicks select objects, a drag on empty page space draws a rubber band, a drag on a selected object moves the
/// selection and a drag on a handle sizes the object.
class CToolSelect : public CTool
{
public:
    enum State : int { kIdle = 0, kRubberBand = 1, kMoving = 2, kSizing = 3 };

    CToolSelect() : CTool(kToolSelect) {}

    bool OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    void Draw(CPhotoView* view, QPainter* painter) override;

    int GetState() const { return m_state; }

private:
    /// The client rectangle that the feedback covers when the drag has reached `page`.
    Rect FeedbackRect(const CPhotoView* view, QPoint page) const;
    void SetDragState(CPhotoView* view, bool dragging);
    static void DrawMoveOutlines(const CPhotoView* view, QPainter* painter, int dx, int dy);
    /// Scrolls when the point touches an edge of the window.
    static void AutoScrollAtEdge(CPhotoView* view, QPoint client);

    int m_state = kIdle;
    int m_handle = 0;
    CObjComm* m_object = nullptr;
    bool m_dragStarted = false;
    const CPhotoView* m_dragView = nullptr;
};

/// In layout mode a click highlights the frame under it and a double click opens the highlighted frame.
class CToolFrame : public CTool
{
public:
    CToolFrame() : CTool(kToolFrame) {}

    bool OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnLButtonDblClk(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
};

/// With zoom mode on, the left button zooms in and the right one out, round the point clicked.
class CToolZoom : public CTool
{
public:
    CToolZoom() : CTool(kToolZoom) {}

    bool OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnRButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnRButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;

    /// The magnifying glass, hot spot (16, 15).
    static QCursor Cursor();
};

/// The region, an ellipse in a rectangle, on which the red-eye effect works: its body moves it and its corners size
/// it. Each change is reported to the target.
class CToolRedEye : public CTool
{
public:
    enum State : int { kIdle = 0, kMovingRegion = 1, kDraggingCorner = 2 };
    /// No handle, the body of the region, and its corners 1 (top left) to 4 (bottom left) clockwise.
    static constexpr int kNoHandle = -1;
    static constexpr int kBody = 0;

    CToolRedEye() : CTool(kToolRedEye) {}

    bool OnLButtonDown(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnLButtonUp(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    bool OnMouseMove(CPhotoView* view, Qt::KeyboardModifiers keys, QPoint client) override;
    void Draw(CPhotoView* view, QPainter* painter) override;
    void SetTarget(ToolTarget* target, const Rect* region) override;

    const Rect& Region() const { return m_region; }
    int GetState() const { return m_state; }
    /// The handle under a client point: a corner, the body, or `kNoHandle`.
    int HitTest(const CPhotoView* view, QPoint client) const;
    /// A corner's handle, in client coordinates; empty without a region.
    Rect GetHandleRect(const CPhotoView* view, int corner) const;

    /// The corner numbered 1 to 4 of the normalised rectangle; the top left for any other number.
    static QPoint GetRectCorner(const Rect& rect, int corner);
    /// The normalised rectangle with the numbered corner moved to `point`; as it was for any other number.
    static Rect SetRectCorner(const Rect& rect, int corner, QPoint point);

private:
    /// The region as the drag has it at `page`.
    Rect DraggedRegion(QPoint page) const;
    void InvalidateRegion(CPhotoView* view, const Rect& region) const;

    Rect m_region;
    int m_handle = kNoHandle;
    ToolTarget* m_target = nullptr;
    int m_state = kIdle;
};

} // namespace retouch
