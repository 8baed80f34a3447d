#pragma once

// A picture button that opens a small panel of item windows above or below itself. Pressing it opens the panel and
// holds the mouse; releasing over an item closes the panel, unchecks the button and posts the item's message once;
// pressing the button again closes the panel. Items light up under the pointer (look 2) and while pressed (look 3);
// an item window reads its look from the property "look". User-interface thread only.

#include "widgets/hover_bitmap_button.h"

#include <vector>

namespace trevant {

class CMenuButton : public CHoverBitmapButton
{
public:
    enum Look { kNormal = 1, kHot = 2, kPressed = 3 };

    /// A button in `parent`; its panel stands in the top-level window around it.
    explicit CMenuButton(QWidget* parent);
    ~CMenuButton() override;

    void SetPanelSize(QSize size) { m_panelSize = size; }
    /// Opens the panel with its bottom on the button's top, or else with its top on the button's bottom.
    void SetOpenAbove(bool above) { m_openAbove = above; }
    /// Adds an item window, placed by the caller inside `Panel()`, and the message that choosing it posts.
    void AddItem(QWidget* item, QObject* target, uint32_t message, int64_t wParam = 0, int64_t lParam = 0);
    QWidget* Panel() const { return m_panel; }
    bool IsOpen() const { return m_panel && m_panel->isVisible(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Item
    {
        QPointer<QWidget> window;
        QPointer<QObject> target;
        platform::Message message;
    };

    /// The item under a point of the screen; -1 for none.
    int ItemAt(QPoint global) const;
    void SetLook(Item& item, Look look);
    void OpenPanel(bool open);

    QPointer<QWidget> m_panel;
    std::vector<Item> m_items;
    QSize m_panelSize{120, 80};
    bool m_openAbove = true;
};

} // namespace trevant
