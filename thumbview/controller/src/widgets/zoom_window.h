#pragma once

// The zoom window: one picture alone on the whole screen of the view's pane, at
// a zoom between its fit and 400 %, with a bar of buttons that fades in while
// the mouse moves and out when it rests. It knows the view only through
// `ZoomOwner`, which answers what lies before and after the picture and moves
// to it. It paints only the part of the picture that is on the screen, in
// device pixels. For the user-interface thread.

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <future>

class QAbstractButton;

namespace trevant {

/// The moves between pictures.
enum class ZoomStep { PreviousPage, PreviousPicture, NextPicture, NextPage };

/// What the zoom window asks of the view.
class ZoomOwner
{
public:
    virtual ~ZoomOwner() = default;
    virtual bool IsShownSelected() = 0;
    /// Selects or unselects the shown picture; false when the view refused.
    virtual bool SetShownSelected(bool selected) = 0;
    /// Whether a picture lies in that direction, counting only what the filter
    /// shows.
    virtual bool HasPicture(ZoomStep step) = 0;
    /// Moves there; the view then calls `SetPicture`.
    virtual void GoTo(ZoomStep step) = 0;
    /// The file that `step` would show, for decoding it ahead; empty when there
    /// is none.
    virtual QString PathAt(ZoomStep step) = 0;
    /// The window has closed.
    virtual void ZoomClosed() = 0;
};

class CBlendBitmapButton;

class COvZoomWnd : public QWidget
{
    Q_OBJECT

public:
    /// The button bar's level: 0 fully shown, 255 hidden.
    static constexpr int kBarShown = 0;
    static constexpr int kBarHidden = 255;

    COvZoomWnd(QWidget* pane, ZoomOwner& owner);
    ~COvZoomWnd() override;

    /// Covers the screen of the pane and shows `path`. `isPicture` false shows
    /// the no-picture image.
    void Open(const QString& path, bool isPicture);
    /// Shows another picture at its fit zoom.
    bool SetPicture(const QString& path, bool isPicture);

    int Zoom() const { return m_zoom; }
    int FitZoom() const;
    /// Where the picture lies, in device pixels of the screen.
    QRect DisplayRect() const { return m_display; }
    QSize ScreenPixels() const;
    int BarLevel() const { return m_barLevel; }
    bool HasPicture() const { return !m_source.isNull(); }
    /// Whether the opening has run, after which keys, mouse and buttons act.
    bool IsOpened() const { return m_opened; }

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    void Fit();
    void ToggleSelect();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetZoom(int zoom);
    void Step(ZoomStep step);
    void LoadPicture();
    void DecodeAhead();
    void PlaceButtons();
    void UpdateButtons();
    void SetBarLevel(int level);
    void RestartBarTimers();
    void UpdateCursor(bool buttonDown);
    QPoint ToDevice(QPointF logical) const;

    ZoomOwner& m_owner;
    QPointer<QWidget> m_pane;
    QString m_path;
    bool m_isPicture = false;
    QImage m_source;
    QRect m_display;
    int m_zoom = 0;
    /// The resource cursor shown over the picture; 0 for the arrow.
    uint32_t m_cursorPicture = 0;
    bool m_opened = false;
    int m_openingStep = 0;
    bool m_selected = false;
    bool m_panning = false;
    /// The button under a press that reached the window itself, while the bar let the mouse through; -1 for none.
    int m_pressedButton = -1;
    QPoint m_panPoint;
    int m_barLevel = kBarShown;
    QTimer m_opening;
    QTimer m_fadeIn;
    QTimer m_rest;
    QTimer m_fadeOut;
    std::array<CBlendBitmapButton*, 10> m_buttons{};
    QString m_aheadPath;
    std::shared_future<QImage> m_ahead;
    bool m_closed = false;
};

} // namespace trevant
