#pragma once

// What the view's picture buttons share: four pictures from the resource module (normal, selected, focused,
// disabled), the mouse hovering over the button, a cursor while it is pressed, and the message that a click posts.
// User-interface thread only.

#include <platform/message_port.h>

#include <QAbstractButton>
#include <QCursor>
#include <QImage>
#include <QPointer>

#include <array>
#include <optional>

namespace trevant {

class CBitmapButton : public QAbstractButton
{
public:
    explicit CBitmapButton(QWidget* parent);

    /// Loads the pictures of the resource module with these ids; 0 leaves a state without a picture of its own.
    /// False when the normal picture is missing.
    bool LoadBitmaps(uint32_t normal, uint32_t selected = 0, uint32_t focus = 0, uint32_t disabled = 0);
    /// Makes the button as large as its normal picture.
    void SizeToContent();

    /// The message that a click posts to `target`; a null target or all zeros post nothing.
    void SetNotify(QObject* target, uint32_t message, int64_t wParam = 0, int64_t lParam = 0);
    /// The text of the tool tip; empty takes the button's text.
    void SetToolTipText(const QString& text);
    /// The cursor while the button is pressed.
    void SetPressedCursor(const QCursor& cursor) { m_pressedCursor = cursor; }

    bool IsPressed() const { return m_pressed; }
    bool IsHovering() const { return m_hovering; }
    QSize sizeHint() const override;

protected:
    enum class Face { Normal, Selected, Focus, Disabled };

    /// The picture of a face; the normal one where that face has none.
    const QImage& Picture(Face face) const;
    bool HasPicture(Face face) const { return !m_pictures[static_cast<int>(face)].isNull(); }
    bool HasNotify() const { return m_target && m_notify.id != 0; }
    /// Posts the click's message.
    void PostNotify();
    QObject* NotifyTarget() const { return m_target; }
    const platform::Message& Notify() const { return m_notify; }

    void SetPressed(bool pressed);
    /// Shows the pressed cursor, or takes it away again.
    void ShowPressedCursor(bool show);
    bool IsInside(QPoint point) const { return rect().contains(point); }
    bool IsCursorInside() const;

    /// The pointer came over the button, or left it.
    virtual void OnHover();
    virtual void OnLeave();

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Reload();

    std::array<QImage, 4> m_pictures;
    std::array<uint32_t, 4> m_ids{};
    QPointer<QObject> m_target;
    platform::Message m_notify;
    std::optional<QCursor> m_pressedCursor;
    QString m_toolTip;
    bool m_cursorShown = false;
    bool m_pressed = false;
    bool m_hovering = false;
};

} // namespace trevant
