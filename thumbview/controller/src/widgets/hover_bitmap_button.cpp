#include "widgets/hover_bitmap_button.h"

#include "widgets/widget_message.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace trevant {

CHoverBitmapButton::CHoverBitmapButton(QWidget* parent, Style style) : CBitmapButton(parent), m_style(style)
{
    setFocusPolicy(Qt::NoFocus);
}

void CHoverBitmapButton::SetRepeat(bool repeat)
{
    m_repeat = repeat;
    if (!repeat)
        m_repeatTimer.stop();
}

void CHoverBitmapButton::SetCheck(bool checked)
{
    if (checked == m_checked || (!checked && IsPressed()))
        return;
    m_checked = checked;
    update();
}

void CHoverBitmapButton::SetTextMargins(int horizontal, int vertical)
{
    m_marginX = horizontal;
    m_marginY = vertical;
}

void CHoverBitmapButton::SetTextOffsets(QPoint normal, QPoint pressed)
{
    m_normalOffset = normal;
    m_pressedOffset = pressed;
}

bool CHoverBitmapButton::IsSelectedLook() const
{
    return (IsPressed() || m_checked) && isEnabled();
}

void CHoverBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool selected = IsSelectedLook();
    const bool focused = isEnabled() && (IsHovering() || (m_focusLook && hasFocus()));
    const Face face = !isEnabled() ? Face::Disabled : selected ? Face::Selected : focused ? Face::Focus : Face::Normal;
    painter.drawImage(rect(), Picture(face));
    if (!m_drawText || text().isEmpty())
        return;
    QRect box = m_textRect.isValid() ? m_textRect : rect().adjusted(m_marginX, m_marginY, -m_marginX, -m_marginY);
    if (selected)
        box.translate(m_pressedOffset);
    else if (m_focusLook)
        box.translate(m_normalOffset);
    QFont font = this->font();
    font.setPixelSize(std::max(1, box.height()));
    painter.setFont(font);
    painter.setPen(palette().buttonText().color());
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}

void CHoverBitmapButton::OnHover()
{
    CBitmapButton::OnHover();
    // Coming back over the button with the left button still down presses it again.
    if ((QGuiApplication::mouseButtons() & Qt::LeftButton) && !IsPressed())
        SetPressed(true);
}

void CHoverBitmapButton::OnLeave()
{
    ShowPressedCursor(false);
    m_repeatTimer.stop();
    SetPressed(false);
    CBitmapButton::OnLeave();
}

void CHoverBitmapButton::Press()
{
    SetPressed(true);
    ShowPressedCursor(true);
    switch (m_style) {
    case Style::Radio:
        m_checked = true;
        if (parentWidget())
            for (CHoverBitmapButton* other :
                 parentWidget()->findChildren<CHoverBitmapButton*>(Qt::FindDirectChildrenOnly))
                if (other != this && other->m_style == Style::Radio)
                    PostWidgetMessage(other, {wm::kSetCheck, 0, 0}, this);
        break;
    case Style::CheckBox:
        m_checked = !m_checked;
        break;
    case Style::Push:
        if (m_repeat)
            m_repeatTimer.start(kRepeatMs, Qt::PreciseTimer, this);
        break;
    }
    update();
}

void CHoverBitmapButton::Release(bool inside)
{
    m_repeatTimer.stop();
    ShowPressedCursor(false);
    SetPressed(false);
    if (inside)
        PostNotify();
}

void CHoverBitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        Press();
}

void CHoverBitmapButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CHoverBitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Release(IsInside(event->position().toPoint()));
}

void CHoverBitmapButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        PostNotify();
    else
        CBitmapButton::keyPressEvent(event);
}

void CHoverBitmapButton::Repeat()
{
    if (!HasNotify() || !IsCursorInside())
        return;
    // The receiver is behind: the messages that wait are enough, and one of them is kept.
    std::vector<platform::Message> waiting = TakeWaitingMessages(NotifyTarget(), Notify().id);
    if (!waiting.empty()) {
        PostWidgetMessage(NotifyTarget(), waiting.front(), this);
        return;
    }
    PostNotify();
}

void CHoverBitmapButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_repeatTimer.timerId())
        Repeat();
    else
        CBitmapButton::timerEvent(event);
}

void CHoverBitmapButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        m_repeatTimer.stop();
        ShowPressedCursor(false);
        SetPressed(false);
    }
    CBitmapButton::changeEvent(event);
}

bool CHoverBitmapButton::event(QEvent* event)
{
    if (event->type() == WidgetMessage::Kind()) {
        if (const WidgetMessage* message = WidgetMessage::From(event); message && message->message.id == wm::kSetCheck)
            SetCheck(message->message.wParam != 0);
        return true;
    }
    return CBitmapButton::event(event);
}

} // namespace trevant
