#include <retouchui/hover_bitmap_button.h>

#include <QMouseEvent>
#include <QPainter>

namespace retouch {

CHoverBitmapButton::CHoverBitmapButton(QWidget* parent) : CBitmapButtonEx2(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CHoverBitmapButton::SetTextStyle(bool showText, const QRect& textRect, QPoint pressed, QPoint hover)
{
    m_showText = showText;
    m_textRect = textRect;
    m_pressedOffset = pressed;
    m_hoverOffset = hover;
    update();
}

void CHoverBitmapButton::SetToggleMode(bool on)
{
    m_toggle = on;
    m_radio = false;
    m_checked = false;
    update();
}

void CHoverBitmapButton::SetRadioMode(bool on, int group)
{
    m_radio = on;
    m_group = group;
    if (on)
        m_toggle = true;
    m_checked = false;
    update();
}

void CHoverBitmapButton::SetCheck(int state)
{
    if (state == 1 && !m_checked) {
        m_checked = true;
        update();
    } else if (state == 0 && m_checked && !m_pressed) {
        m_checked = false;
        update();
    }
}

ButtonFace CHoverBitmapButton::face() const
{
    if (!isEnabled())
        return ButtonFace::Disabled;
    if (m_checked || isDown())
        return ButtonFace::Pressed;
    if (HitTest())
        return ButtonFace::Focus;
    return ButtonFace::Normal;
}

void CHoverBitmapButton::DrawItem(QPainter& painter)
{
    const ButtonFace shown = face();
    drawPicture(painter, shown, rect());
    if (!m_showText || text().isEmpty())
        return;
    QRect area = m_textRect.isEmpty() ? rect() : m_textRect;
    if (shown == ButtonFace::Pressed)
        area.translate(m_pressedOffset);
    else if (HitTest())
        area.translate(m_hoverOffset);
    QFont font = this->font();
    font.setPixelSize(std::max(area.height(), 1));
    // A long caption in another language shrinks until it fits the button.
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text()) > width() - 2)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    QRect line = area;
    line.setLeft(0);
    line.setRight(width() - 1);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

void CHoverBitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        m_pressed = true;
        if (m_radio) {
            m_checked = true;
            if (parentWidget()) {
                for (CHoverBitmapButton* other : parentWidget()->findChildren<CHoverBitmapButton*>()) {
                    if (other != this && other->m_radio && other->m_group == m_group)
                        QMetaObject::invokeMethod(
                            other, [other] { other->SetCheck(0); }, Qt::QueuedConnection);
                }
            }
        } else if (m_toggle) {
            m_checked = !m_checked;
        }
        update();
    }
    CBitmapButtonEx2::mousePressEvent(event);
}

void CHoverBitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    CBitmapButtonEx2::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
}

} // namespace retouch
