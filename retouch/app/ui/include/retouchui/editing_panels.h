#pragma once

// The editing panels along the bottom of the main window: a tab control over six pages, of which layout mode offers
// Layout and Photo and edit mode Photo, Text, Text Attributes, Drawing and Effect. The pages live as long as the
// bar; a mode switch only hides and shows them. For the user-interface thread.

#include <QWidget>

#include <array>
#include <vector>

class CDesignTabCtrl;

namespace retouch {

class CDlgBarEditing : public QWidget
{
    Q_OBJECT

public:
    enum Page { kLayout, kPhoto, kText, kTextAttributes, kDrawing, kEffect, kPageCount };
    /// The tab that edit mode opens on.
    static constexpr int kEffectTab = 4;

    explicit CDlgBarEditing(QWidget* parent = nullptr);

    /// 0 layout mode, any other value edit mode; the same mode again changes nothing, not even the tab.
    void SetMode(int mode);
    int Mode() const { return m_mode; }
    /// Shows the page of tab `index` of the current mode; other indexes are ignored.
    void SelectPage(int index);
    /// The page of tab `index`, or null.
    QWidget* CurrentPage(int index) const;
    /// A page, whichever mode shows it; the panes fill it.
    QWidget* PageWidget(Page page) const { return m_pages[size_t(page)]; }
    CDesignTabCtrl* Tabs() const { return m_tabs; }

private:
    CDesignTabCtrl* m_tabs = nullptr;
    std::array<QWidget*, kPageCount> m_pages{};
    std::vector<Page> m_current;
    int m_mode = -1;
};

} // namespace retouch
