#pragma once

// The flat controls of the retouch program's panes and pages: a push button, a drop-down list and a horizontal
// slider, drawn with two-tone 3D frames on light blue-grey faces. Each keeps the behaviour of the Qt control it
// derives from, except as said. For the user-interface thread.

#include <QBasicTimer>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

namespace retouch {

/// The colours of the scheme.
namespace flat {
inline const QColor kFace(209, 233, 241);
inline const QColor kInnerLight(222, 246, 250);
inline const QColor kShadow(126, 173, 189);
inline const QColor kThumb(197, 236, 246);
} // namespace flat

class CFlatButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CFlatComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CFlatComboBox(QWidget* parent = nullptr);

    /// The square drop button at the right end.
    QRect DropButton() const;
    bool IsDropped() const { return m_dropped; }

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_dropped = false;
};

/// A slider whose press in the channel steps toward the point, again every half second while held, and whose wheel
/// notch up lowers the value by one.
class CFlatSlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kThumbWidth = 7;
    static constexpr int kThumbHeight = 12;
    static constexpr int kChannelMargin = 4;

    explicit CFlatSlider(QWidget* parent = nullptr);

    /// Where `value` lies on the channel, in pixels from its start; −1 outside the range.
    double PosToX(int value) const;
    QRect ThumbRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Moves toward `point` as a held press does.
    void StepToward(QPoint point);

    QPoint m_anchor;
    QBasicTimer m_repeat;
};

} // namespace retouch
