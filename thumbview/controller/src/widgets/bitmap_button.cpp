#include "widgets/bitmap_button.h"

#include "support/resources.h"
#include "widgets/widget_message.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace trevant {

CBitmapButton::CBitmapButton(QWidget* parent) : QAbstractButton(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

bool CBitmapButton::LoadBitmaps(uint32_t normal, uint32_t selected, uint32_t focus, uint32_t disabled)
{
    m_ids = {normal, selected, focus, disabled};
    Reload();
    return !m_pictures[0].isNull();
}

void CBitmapButton::Reload()
{
    const qreal scale = devicePixelRatioF();
    for (size_t i = 0; i < m_ids.size(); ++i)
        m_pictures[i] = m_ids[i] ? trevantres::Bitmap(m_ids[i], scale) : QImage();
    update();
}

QSize CBitmapButton::sizeHint() const
{
    return m_pictures[0].isNull() ? QSize(16, 16) : m_pictures[0].deviceIndependentSize().toSize();
}

void CBitmapButton::SizeToContent()
{
    resize(sizeHint());
}

const QImage& CBitmapButton::Picture(Face face) const
{
    const QImage& own = m_pictures[static_cast<int>(face)];
    return own.isNull() ? m_pictures[0] : own;
}

void CBitmapButton::SetNotify(QObject* target, uint32_t message, int64_t wParam, int64_t lParam)
{
    m_target = target;
    m_notify = {message, wParam, lParam};
}

void CBitmapButton::SetToolTipText(const QString& text)
{
    m_toolTip = text;
    setToolTip(text.isEmpty() ? this->text() : text);
}

void CBitmapButton::PostNotify()
{
    if (HasNotify())
        PostWidgetMessage(m_target, m_notify, this);
}

void CBitmapButton::SetPressed(bool pressed)
{
    if (m_pressed == pressed)
        return;
    m_pressed = pressed;
    update();
}

void CBitmapButton::ShowPressedCursor(bool show)
{
    if (show && m_pressedCursor) {
        setCursor(*m_pressedCursor);
        m_cursorShown = true;
    } else if (!show && m_cursorShown) {
        unsetCursor();
        m_cursorShown = false;
    }
}

bool CBitmapButton::IsCursorInside() const
{
    return isVisible() && IsInside(mapFromGlobal(QCursor::pos()));
}

void CBitmapButton::OnHover()
{
    m_hovering = true;
    update();
}

void CBitmapButton::OnLeave()
{
    m_hovering = false;
    QToolTip::hideText();
    update();
}

void CBitmapButton::enterEvent(QEnterEvent* event)
{
    if (!m_hovering && IsInside(event->position().toPoint()))
        OnHover();
}

void CBitmapButton::leaveEvent(QEvent*)
{
    if (m_hovering)
        OnLeave();
}

void CBitmapButton::mouseMoveEvent(QMouseEvent* event)
{
    // While the button holds the mouse, the pointer may leave it and come back without enter and leave events.
    const bool inside = IsInside(event->position().toPoint());
    if (inside && !m_hovering)
        OnHover();
    else if (!inside && m_hovering)
        OnLeave();
}

void CBitmapButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace trevant
