#pragma once

// The picture button of the retouch program's tool bar: the focus picture shows while the mouse is over it, the
// pressed one while it is held or checked, and it may draw its caption over the picture. In radio mode a press checks
// it and clears the other buttons of its group; in toggle mode a press flips its check. For the user-interface
// thread.

#include <uictrl/buttons.h>

namespace retouch {

class CHoverBitmapButton : public CBitmapButtonEx2
{
    Q_OBJECT

public:
    explicit CHoverBitmapButton(QWidget* parent = nullptr);

    /// Draws the caption into `textRect` (the whole button when empty), in a font as high as it, moved by `pressed`
    /// while pressed or checked and by `hover` while the mouse is over the button.
    void SetTextStyle(bool showText, const QRect& textRect, QPoint pressed, QPoint hover);
    /// Each press flips the check; the check is cleared.
    void SetToggleMode(bool on);
    /// A press checks the button and clears the others of `group`; the check is cleared.
    void SetRadioMode(bool on, int group = 0);
    bool IsToggleMode() const { return m_toggle; }
    bool IsRadioMode() const { return m_radio; }

    /// Checks (1) or clears (0) the button; a clear while it is held changes nothing. Any other value is ignored.
    void SetCheck(int state) override;
    int GetCheck() const override { return m_checked ? 1 : 0; }

    ButtonFace face() const override;

protected:
    void DrawItem(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
    bool m_checked = false;
    bool m_radio = false;
    bool m_toggle = false;
    int m_group = 0;
    bool m_showText = false;
    QRect m_textRect;
    QPoint m_pressedOffset{1, 1};
    QPoint m_hoverOffset{0, 0};
};

} // namespace retouch
