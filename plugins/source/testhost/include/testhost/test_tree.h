#pragma once

// A host for the tests of the folder-tree plug-ins: a tree widget that does what the browser's tree does for them,
// and the plug-in's entries bound from its file.

#include <interfaces/source_plugin.h>
#include <platform/module.h>

#include <QTreeWidget>

#include <vector>

namespace testhost {

class TestTree : public QTreeWidget, public SourceTree
{
public:
    /// Loads `Name.kxf` from the program folder.
    explicit TestTree(const QString& plugin);
    ~TestTree() override;

    const platform::Module& module() const { return m_module; }
    template <class Function>
    Function* entry(const char* name) const
    {
        return m_module.entry<Function>(name);
    }

    static HTREEITEM Handle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
    static QTreeWidgetItem* Item(HTREEITEM item);
    /// The item whose text path leads there ("Desktop/Home/a"), or null.
    HTREEITEM Find(const QStringList& texts) const;
    /// The item whose data path is `path`, among the items that exist.
    HTREEITEM FindByPath(const QString& path) const;
    /// The texts of the children of `item` (null: the top level).
    QStringList ChildTexts(HTREEITEM item) const;
    /// The messages posted to the tree so far, by number.
    const std::vector<uint32_t>& posted() const { return m_posted; }
    /// Calls `DeleteTree` for every top-level item, as the browser does before it destroys a tree.
    void DeleteAll();

    // SourceTree
    HTREEITEM InsertItem(const TreeItemInsert& item) override;
    void DeleteItem(HTREEITEM item) override;
    QString GetItemText(HTREEITEM item) const override;
    void SetItemText(HTREEITEM item, const QString& text) override;
    TREEITEMDATA* GetItemData(HTREEITEM item) const override;
    void SetItemData(HTREEITEM item, TREEITEMDATA* data) override;
    void SetItemIcons(HTREEITEM item, const QIcon& icon, const QIcon& openIcon) override;
    bool ItemHasChildren(HTREEITEM item) const override;
    void SetItemHasChildren(HTREEITEM item, bool hasChildren) override;
    uint32_t GetItemState(HTREEITEM item, uint32_t mask) const override;
    void SetItemState(HTREEITEM item, uint32_t state, uint32_t mask) override;
    HTREEITEM GetRootItem() const override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetParentItem(HTREEITEM item) const override;
    HTREEITEM GetFirstVisibleItem() const override;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const override;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const override;
    HTREEITEM GetLastFullyVisibleItem() const override;
    HTREEITEM GetCaretItem() const override;
    HTREEITEM GetDropHilightItem() const override;
    HTREEITEM HitTest(QPoint point) const override;
    void Expand(HTREEITEM item, TreeExpand how) override;
    void SortChildren(HTREEITEM item, const std::function<bool(HTREEITEM, HTREEITEM)>& less) override;
    void SelectItem(HTREEITEM item) override;
    void SelectDropTarget(HTREEITEM item) override;
    void EnsureVisible(HTREEITEM item) override;
    void SetFirstVisibleItem(HTREEITEM item) override;
    void ScrollHorizontally(int steps) override;
    QRect ClientRect() const override;
    void EditLabel(HTREEITEM item) override;
    QLineEdit* GetEditControl() const override;
    int GetSelectedCount() const override;
    HTREEITEM GetFirstSelectedItem() const override;
    HTREEITEM GetNextSelectedItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSelectedItem(HTREEITEM item) const override;
    void SelectAllItemsExcept(bool select, HTREEITEM except) override;
    void ClearItemFocus() override;
    void SelectSingleItem(HTREEITEM item) override;
    QWidget* Window() const override;
    void PostMessage(uint32_t message, int64_t wParam, int64_t lParam) override;

private:
    QList<QTreeWidgetItem*> VisibleItems() const;
    void Expanding(QTreeWidgetItem* item);

    platform::Module m_module;
    std::vector<uint32_t> m_posted;
    QTreeWidgetItem* m_dropTarget = nullptr;
    bool m_expanding = false;
};

} // namespace testhost
