#include "widgets/menu_button.h"

#include "widgets/widget_message.h"

#include <QMouseEvent>

namespace trevant {

CMenuButton::CMenuButton(QWidget* parent) : CHoverBitmapButton(parent, Style::CheckBox)
{
    if (!parent)
        return;
    m_panel = new QWidget(parent->window());
    m_panel->setObjectName(QStringLiteral("MenuBase"));
    m_panel->setAutoFillBackground(true);
    m_panel->hide();
}

CMenuButton::~CMenuButton()
{
    delete m_panel.data();
}

void CMenuButton::AddItem(QWidget* item, QObject* target, uint32_t message, int64_t wParam, int64_t lParam)
{
    m_items.push_back({item, target, {message, wParam, lParam}});
    SetLook(m_items.back(), kNormal);
}

int CMenuButton::ItemAt(QPoint global) const
{
    if (!IsOpen())
        return -1;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const QWidget* window = m_items[i].window;
        if (window && window->isVisible() && window->rect().contains(window->mapFromGlobal(global)))
            return static_cast<int>(i);
    }
    return -1;
}

void CMenuButton::SetLook(Item& item, Look look)
{
    if (!item.window || item.window->property("look").toInt() == look)
        return;
    item.window->setProperty("look", static_cast<int>(look));
    item.window->update();
}

void CMenuButton::OpenPanel(bool open)
{
    if (!m_panel)
        return;
    if (!open) {
        m_panel->hide();
        releaseMouse();
        return;
    }
    const QPoint corner = mapTo(m_panel->parentWidget(), QPoint(0, 0));
    const int top = m_openAbove ? corner.y() - m_panelSize.height() : corner.y() + height();
    m_panel->setGeometry(QRect(QPoint(corner.x(), top), m_panelSize));
    m_panel->show();
    m_panel->raise();
    m_panel->update();
    grabMouse();
}

void CMenuButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    if (const int item = ItemAt(event->globalPosition().toPoint()); item >= 0) {
        SetLook(m_items[item], kPressed);
        return;
    }
    Press();
    OpenPanel(IsChecked());
}

void CMenuButton::mouseMoveEvent(QMouseEvent* event)
{
    CHoverBitmapButton::mouseMoveEvent(event);
    const int under = ItemAt(event->globalPosition().toPoint());
    for (size_t i = 0; i < m_items.size(); ++i)
        SetLook(m_items[i], static_cast<int>(i) != under          ? kNormal
                            : (event->buttons() & Qt::LeftButton) ? kPressed
                                                                  : kHot);
}

void CMenuButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    for (Item& item : m_items)
        SetLook(item, kNormal);
    const int chosen = ItemAt(event->globalPosition().toPoint());
    if (chosen < 0) {
        Release(IsInside(event->position().toPoint()));
        return;
    }
    OpenPanel(false);
    Press();
    Release(false);
    const Item& item = m_items[chosen];
    PostWidgetMessage(item.target, item.message, this);
}

} // namespace trevant
