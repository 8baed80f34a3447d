#include "hover_bitmap_button.h"

#include "files/resource_files.h"

#include <QPainter>

namespace slidora {

HoverBitmapButton::HoverBitmapButton(int id, const QString& label, QWidget* parent) : QAbstractButton(parent), m_id(id)
{
    setText(label);
    setObjectName(QString::number(id));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

bool HoverBitmapButton::loadBitmaps(resource::BitmapId normal, resource::BitmapId pressed, resource::BitmapId focus,
                                    resource::BitmapId disabled)
{
    const resource::BitmapId ids[] = {normal, pressed, focus, disabled};
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        m_pictures[i] = ResourceFiles::Bitmap(ids[i], devicePixelRatioF());
        all = all && !m_pictures[i].isNull();
    }
    update();
    return all && !m_pictures[0].isNull();
}

void HoverBitmapButton::setTextColours(const QColor& enabled, const QColor& disabled)
{
    m_text = enabled;
    m_disabledText = disabled;
    update();
}

QSize HoverBitmapButton::sizeHint() const
{
    return m_pictures[0].isNull() ? QSize(60, 24) : m_pictures[0].deviceIndependentSize().toSize();
}

void HoverBitmapButton::paintEvent(QPaintEvent*)
{
    const int state = !isEnabled() ? 3 : isDown() ? 1 : m_hovered ? 2 : 0;
    const QImage& picture = m_pictures[state].isNull() ? m_pictures[0] : m_pictures[state];
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture.isNull())
        painter.drawImage(rect(), picture);
    painter.setPen(isEnabled() ? m_text : m_disabledText);
    painter.drawText(rect().translated(0, isDown() ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

void HoverBitmapButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverBitmapButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace slidora
