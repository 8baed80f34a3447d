#pragma once

// The flat drop-down list of the tool bar, drawn in the suite's colours with its own drop button. Its look follows
// the mouse: normal, over the button, dropped, disabled. For the user-interface thread.

#include <QComboBox>
#include <QTimer>

namespace ovidra {

class CFlatComboBox : public QComboBox
{
    Q_OBJECT

public:
    enum class State { Normal = 0, Hot = 1, Pressed = 2, Disabled = 3 };

    explicit CFlatComboBox(QWidget* parent = nullptr);

    State state() const { return m_state; }
    /// Set while the user moves through the open list or turns the wheel over it: a change of the current item
    /// then comes from the user. Cleared when an item is drawn plainly again.
    bool HasFocusFlag() const { return m_focusFlag; }
    void SetFocusFlag(bool on) { m_focusFlag = on; }

    /// The square of the drop button, at the right end.
    QRect buttonRect() const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setState(State state);
    bool cursorOverButton() const;

    State m_state = State::Normal;
    bool m_focusFlag = false;
    QTimer m_watch;

    friend class FlatItemDelegate;
};

} // namespace ovidra
