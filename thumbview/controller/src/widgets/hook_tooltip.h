#pragma once

// The view's own tool tip. It follows the pointer over its parent and everything inside it: 500 ms after the pointer
// comes to rest it asks the parent for a text (`wm::kNotify` with `wm::kNeedText`, answered in the message's text),
// shows it below the pointer, kept on the screen, and hides it after 5 s, on any key or button, and when the pointer
// leaves the parent. All tool tips of the program share one application-wide event filter, which is installed with the
// first tool tip and removed with the last. User-interface thread only.

#include <QBasicTimer>
#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace trevant {

class CHookToolTip : public QWidget
{
public:
    static constexpr int kShowDelayMs = 500;
    static constexpr int kHideAfterMs = 5000;

    /// A tool tip for `parent`, which must not be null; it starts disabled.
    explicit CHookToolTip(QWidget* parent);
    ~CHookToolTip() override;

    /// Hides the tip and forgets where the pointer was; a disabled tool tip shows nothing.
    void Enable(bool enable);
    bool IsEnabled() const { return m_enabled; }
    /// Takes the tip off the screen and drops what the filter has reported meanwhile.
    void Hide();
    QString Text() const { return m_text; }

    /// Whether the shared event filter is installed.
    static bool IsFilterInstalled();

    /// What the filter reports; the kind of event in lParam.
    enum class Seen : int64_t { PointerMove, Button, Key, Hover, Other };

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class ToolTipRegistry;

    void OnSeen(Seen seen);
    /// Hides the tip and stops its timers; what the filter reported meanwhile still counts.
    void HideTip();
    void ShowTip();
    /// Whether `widget` is the parent or lies inside it.
    bool IsOverParent(QPoint global) const;

    QPointer<QWidget> m_owner;
    QBasicTimer m_showTimer;
    QBasicTimer m_hideTimer;
    QString m_text;
    QPoint m_lastCursor{-1, -1};
    bool m_enabled = false;
};

} // namespace trevant
