#include "widgets/blend_bitmap_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace trevant {

CBlendBitmapButton::CBlendBitmapButton(QWidget* parent) : CBitmapButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CBlendBitmapButton::CaptureBackground()
{
    if (!m_source || !parentWidget())
        return;
    const QRect behind(m_source->mapFrom(parentWidget()->window(), mapTo(parentWidget()->window(), QPoint())), size());
    setVisible(false);
    m_background = m_source->grab(behind);
    setVisible(true);
}

void CBlendBitmapButton::SetBlend(int level)
{
    m_level = std::clamp(level, kOpaque, kTransparent);
    setAttribute(Qt::WA_TransparentForMouseEvents, m_level >= kTransparent);
    update();
}

void CBlendBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_source && !m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    if (m_level >= kTransparent)
        return;
    Face face = IsPressed() ? Face::Selected : IsHovering() ? Face::Focus : Face::Normal;
    if (!isEnabled()) {
        // A disabled button without a picture of its own leaves only the background.
        if (!HasPicture(Face::Disabled))
            return;
        face = Face::Disabled;
    }
    painter.setOpacity((kTransparent - m_level) / qreal(kTransparent));
    painter.drawImage(rect(), Picture(face));
}

void CBlendBitmapButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SetPressed(true);
    QToolTip::hideText();
    if (m_level < kTransparent)
        ShowPressedCursor(true);
}

void CBlendBitmapButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QToolTip::hideText();
    ShowPressedCursor(false);
    if (m_level < kTransparent && IsPressed() && IsInside(event->position().toPoint()))
        PostNotify();
    SetPressed(false);
}

void CBlendBitmapButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        PostNotify();
    else
        CBitmapButton::keyPressEvent(event);
}

} // namespace trevant
