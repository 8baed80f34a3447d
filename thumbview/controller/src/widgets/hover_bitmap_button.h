#pragma once

// A picture button of the view's bars. It shows its focus picture while the pointer is over it and its selected
// picture while it is pressed or checked. A click posts the button's message once; with auto-repeat, holding it posts
// the message every 500 ms while the pointer stays on it, but never lets more than one wait. As a radio button it
// unchecks the other radio buttons beside it; as a check box it toggles. It can draw its text over the picture.
// User-interface thread only.

#include "widgets/bitmap_button.h"

#include <QBasicTimer>

namespace trevant {

class CHoverBitmapButton : public CBitmapButton
{
public:
    static constexpr int kRepeatMs = 500;

    enum class Style { Push, Radio, CheckBox };

    explicit CHoverBitmapButton(QWidget* parent, Style style = Style::Push);

    /// Auto-repeat while the button is held; off stops a running repeat.
    void SetRepeat(bool repeat);
    bool IsRepeat() const { return m_repeat; }
    /// The check state of radio buttons and check boxes.
    bool IsChecked() const { return m_checked; }
    /// Checks or unchecks; a pressed button is not unchecked.
    void SetCheck(bool checked);

    /// Draws the button's text over the picture, centred, in a font as high as the text rectangle.
    void SetDrawText(bool draw) { m_drawText = draw; }
    /// Shows the focus picture while the button has the keyboard focus, and moves the text by the normal offset.
    void SetFocusLook(bool on) { m_focusLook = on; }
    /// Margins that the text rectangle keeps from the edges.
    void SetTextMargins(int horizontal, int vertical);
    /// How far the text moves in the normal and in the pressed look.
    void SetTextOffsets(QPoint normal, QPoint pressed);
    /// A fixed text rectangle in place of the margins.
    void SetTextRect(const QRect& rect) { m_textRect = rect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void OnHover() override;
    void OnLeave() override;

    /// The press of the button itself, after the check handling.
    void Press();
    /// The release of the button itself; `inside` posts the click.
    void Release(bool inside);
    bool IsSelectedLook() const;

private:
    void Repeat();

    Style m_style;
    QBasicTimer m_repeatTimer;
    QRect m_textRect;
    QPoint m_normalOffset;
    QPoint m_pressedOffset;
    int m_marginX = 0;
    int m_marginY = 0;
    bool m_repeat = false;
    bool m_checked = false;
    bool m_drawText = false;
    bool m_focusLook = false;
};

} // namespace trevant
