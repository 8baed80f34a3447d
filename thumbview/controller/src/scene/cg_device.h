#pragma once

#include "model/view_settings.h"
#include "support/last_error.h"

#include <cubelume/gfx_manager.h>
#include <platform/rect.h>

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace trevant {

/// The render engine of one pane: its lifetime, its drawing and the division of the pane. The pane from top to
/// bottom: a band as high as the offset, the caption strip, the 3D area; a band as wide as the offset lies at the
/// left. `Update` draws at once and must not run inside a paint event; `Invalidate` asks for that drawing from the
/// event loop; the pane's paint event shows the last drawn image and the caption. User-interface thread only.
class CgDevice
{
public:
    static constexpr int kSubTitleHeight = 26;
    static constexpr int kSubTitleMargin = 3;

    /// What the caption strip shows: the centre group's name, as a folder or as a category.
    struct Caption
    {
        QString text;
        bool isFolder = false;
        bool shown = false;
    };

    CgDevice(const ViewSettings& settings, COvException& lastError);
    ~CgDevice();
    CgDevice(const CgDevice&) = delete;
    CgDevice& operator=(const CgDevice&) = delete;

    void Bind(QWidget* pane, QPoint offset, QPixmap background);
    QWidget* Pane() const { return m_pane; }

    /// Called when a failure asks for the engine to be made again.
    std::function<void()> onRecreate;
    /// Gives what the caption strip shows.
    std::function<Caption()> caption;

    CGFXManager* Engine() const { return m_engine.get(); }
    /// Makes the engine on the pane, on the software device when asked or when the other fails.
    HRESULT Create(bool software);
    void Destroy();

    /// The 3D area in the pane's coordinates.
    Rect ClientRect() const;
    /// Leaves a band of this height at the bottom of the pane to the folder-navigation bar.
    void SetBottomBand(int height) { m_bottomBand = std::max(0, height); }
    int BottomBand() const { return m_bottomBand; }
    /// Keeps this width at the right of the caption strip free for the thumbnail-size slider.
    void SetCaptionReserve(int width) { m_captionReserve = std::max(0, width); }
    /// Where a point of the pane lies in the 3D area.
    QPoint ToCg(QPoint pane) const;

    void Paint();
    void Update();
    /// With `onlyIfPainted`, nothing happens while a drawing that was asked for has not run yet.
    void Invalidate(bool onlyIfPainted = false);
    /// While `hold` is on, drawings are put off, and the last one that was asked for runs once it is off again: while
    /// a folder change waits, what the pane would draw is about to go.
    void Hold(bool hold);
    /// Puts drawings off as `Hold` does, until `EndWait` or for `ms` at most: a sheet whose pictures are about to come
    /// in is drawn once, full, and not empty first.
    void WaitBriefly(int ms);
    void EndWait();
    bool IsWaiting() const { return m_waitTimer.isActive(); }
    /// Whether a drawing that was asked for has not run yet.
    bool IsDrawingDue() const { return m_paintTimer.isActive() || m_heldPaint; }
    /// What the pane's paint event draws.
    void PaintEvent(QPainter& painter);
    /// Calls `shown` once, at the end of the first paint event that shows a drawing made from now on.
    void WhenShown(std::function<void()> shown) { m_whenDrawn.push_back(std::move(shown)); }

    void SetHasFocus(bool focus) { m_hasFocus = focus; }
    bool HasFocus() const { return m_hasFocus; }
    void SetFlipOnly(bool flip) { m_flipOnly = flip; }
    bool FlipOnly() const { return m_flipOnly; }
    void SetAnimEnable(bool enable) { m_animEnable = enable && !m_animBlocked; }
    bool AnimEnable() const { return m_animEnable; }
    /// Records a failure; one of video memory switches animations off for good.
    void SaveException(HRESULT code);
    bool IsGivenUp() const { return m_lastError.code == kGivenUp; }

private:
    void DrawSubTitle(QPainter& painter);

    const ViewSettings& m_settings;
    COvException& m_lastError;
    QPointer<QWidget> m_pane;
    QPoint m_offset;
    int m_bottomBand = 0;
    int m_captionReserve = 0;
    QPixmap m_background;
    std::unique_ptr<CGFXManager> m_engine;
    QTimer m_paintTimer;
    QTimer m_waitTimer;
    /// Waits for the next drawing, then for the paint event that shows it.
    std::vector<std::function<void()>> m_whenDrawn;
    std::vector<std::function<void()>> m_whenShown;
    bool m_painted = true;
    bool m_held = false;
    bool m_heldPaint = false;
    bool m_hasFocus = false;
    bool m_flipOnly = false;
    bool m_animEnable = true;
    bool m_animBlocked = false;
};

} // namespace trevant
