#pragma once

// A check box or radio button drawn from four pictures, with a caption to its right. The export plug-ins' dialogs and
// the homepage creator use it in place of the style's own. It belongs to its parent and to the user-interface thread.

#include <QAbstractButton>
#include <QImage>

#include <array>

/// The picture shown carries the whole state: checked or not, enabled or not. A click or the space bar toggles it and
/// emits `command` with the control's id; a radio button (`keepChecked`) that is on stays on, and its group's handler
/// turns the others off. The caption breaks into lines where it must; with automatic sizing the control takes the
/// width of its caption and grows in height around its centre.
class CBitmapCheckBox : public QAbstractButton
{
    Q_OBJECT

public:
    /// The four pictures, in the order of `SetBitmaps`.
    enum Picture : int { kChecked, kCheckedDisabled, kUnchecked, kUncheckedDisabled, kPictureCount };
    /// The answers of `GetCheck` and `QueryCheck`.
    enum Check : int { kOff = 0, kOn = 1, kOther = 2 };
    /// The look and pictures of the suite's check boxes (13 x 13) and radio buttons (12 x 12).
    enum class Style { CheckBox, Radio };

    explicit CBitmapCheckBox(QWidget* parent = nullptr);

    /// Places the control at `rect` of `parent`, hidden until the dialog shows it. `id` goes with every `command`.
    bool Create(const QRect& rect, QWidget* parent, int id, bool keepChecked, bool autoSize);
    /// Creates the control in `style` with the suite's pictures: radio buttons keep their check.
    bool Create(const QRect& rect, QWidget* parent, int id, Style style, bool autoSize);
    /// Takes the four pictures at `size` logical pixels and shows the unchecked one.
    void SetBitmaps(const std::array<QImage, kPictureCount>& pictures, QSize size);
    /// The suite's drawings for `style`; the disabled pictures are derived from them.
    void SetStyleBitmaps(Style style);

    /// 1 checks, 0 clears; the enabled state stays as it is.
    void SetCheck(int check);
    /// 1 checked, 0 unchecked, whether enabled or not.
    int GetCheck() const;
    /// As the check query of a system check box answers: 1 checked, 0 unchecked, 2 while disabled.
    int QueryCheck() const;
    void SetCaption(const QString& caption);
    void SetFont(const QFont& font);
    void Disable() { setEnabled(false); }
    void Enable() { setEnabled(true); }

    /// The homepage creator's look: the caption on one line, centred vertically; sizing changes the width alone; and
    /// every release of the left button over the control toggles it, also without a press on it.
    void setSingleLine(bool singleLine);

    int id() const { return m_id; }
    Picture picture() const { return m_current; }
    QSize sizeHint() const override;

signals:
    /// The user changed the check.
    void command(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    void toggle();
    void fitToCaption();
    QRect textRect() const;
    int textFlags() const;

    std::array<QImage, kPictureCount> m_pictures;
    QSize m_pictureSize;
    Picture m_current = kUnchecked;
    int m_id = 0;
    bool m_keepChecked = false;
    bool m_autoSize = false;
    bool m_singleLine = false;
    bool m_pressed = false;
    bool m_fitting = false;
};
