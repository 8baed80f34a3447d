#include <testhost/test_tree.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

namespace testhost {
namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kStateRole = Qt::UserRole + 1; ///< TVIS_EXPANDEDONCE, TVIS_CUT

QTreeWidgetItem* Parent(QTreeWidget* tree, HTREEITEM parent)
{
    return parent == TVI_ROOT || !parent ? tree->invisibleRootItem() : TestTree::Item(parent);
}

} // namespace

TestTree::TestTree(const QString& plugin) : m_module(plugin + QStringLiteral(".kxf"))
{
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemExpanded, this, &TestTree::Expanding);
    resize(320, 480);
}

TestTree::~TestTree()
{
    DeleteAll();
}

void TestTree::DeleteAll()
{
    auto* const deleteTree = PICTAVO_BIND(m_module, DeleteTree);
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem* first = topLevelItem(0);
        if (deleteTree)
            deleteTree(this, Handle(first));
        if (topLevelItemCount() > 0 && topLevelItem(0) == first)
            delete first;
    }
}

QTreeWidgetItem* TestTree::Item(HTREEITEM item)
{
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

void TestTree::Expanding(QTreeWidgetItem* item)
{
    if (m_expanding || (item->data(0, kStateRole).toUInt() & TVIS_EXPANDEDONCE))
        return;
    m_expanding = true;
    item->setData(0, kStateRole, item->data(0, kStateRole).toUInt() | TVIS_EXPANDEDONCE);
    if (auto* const expandTree = PICTAVO_BIND(m_module, ExpandTree))
        expandTree(this, Handle(item));
    m_expanding = false;
}

HTREEITEM TestTree::Find(const QStringList& texts) const
{
    QTreeWidgetItem* here = invisibleRootItem();
    for (const QString& text : texts) {
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; i < here->childCount() && !found; ++i) {
            if (here->child(i)->text(0) == text)
                found = here->child(i);
        }
        if (!found)
            return nullptr;
        here = found;
    }
    return Handle(here);
}

HTREEITEM TestTree::FindByPath(const QString& path) const
{
    for (QTreeWidgetItemIterator it(const_cast<TestTree*>(this)); *it; ++it) {
        if (const TREEITEMDATA* data = GetItemData(Handle(*it)); data && data->path == path)
            return Handle(*it);
    }
    return nullptr;
}

QStringList TestTree::ChildTexts(HTREEITEM item) const
{
    QStringList texts;
    const QTreeWidgetItem* parent = item ? Item(item) : invisibleRootItem();
    for (int i = 0; i < parent->childCount(); ++i)
        texts.append(parent->child(i)->text(0));
    return texts;
}

HTREEITEM TestTree::InsertItem(const TreeItemInsert& insert)
{
    QTreeWidgetItem* parent = Parent(this, insert.parent);
    auto* item = new QTreeWidgetItem;
    item->setText(0, insert.text);
    item->setIcon(0, insert.icon);
    item->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(insert.data)));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setChildIndicatorPolicy(insert.hasChildren ? QTreeWidgetItem::ShowIndicator
                                                     : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (insert.insertAfter == TVI_FIRST)
        parent->insertChild(0, item);
    else if (insert.insertAfter == TVI_LAST || !insert.insertAfter)
        parent->addChild(item);
    else
        parent->insertChild(parent->indexOfChild(Item(insert.insertAfter)) + 1, item);
    return Handle(item);
}

void TestTree::DeleteItem(HTREEITEM item)
{
    if (Item(item) == m_dropTarget)
        m_dropTarget = nullptr;
    delete Item(item);
}

QString TestTree::GetItemText(HTREEITEM item) const
{
    return Item(item)->text(0);
}

void TestTree::SetItemText(HTREEITEM item, const QString& text)
{
    Item(item)->setText(0, text);
}

TREEITEMDATA* TestTree::GetItemData(HTREEITEM item) const
{
    return reinterpret_cast<TREEITEMDATA*>(Item(item)->data(0, kDataRole).value<quintptr>());
}

void TestTree::SetItemData(HTREEITEM item, TREEITEMDATA* data)
{
    Item(item)->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

void TestTree::SetItemIcons(HTREEITEM item, const QIcon& icon, const QIcon&)
{
    Item(item)->setIcon(0, icon);
}

bool TestTree::ItemHasChildren(HTREEITEM item) const
{
    return Item(item)->childCount() > 0 || Item(item)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TestTree::SetItemHasChildren(HTREEITEM item, bool hasChildren)
{
    Item(item)->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                                    : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

uint32_t TestTree::GetItemState(HTREEITEM item, uint32_t mask) const
{
    QTreeWidgetItem* it = Item(item);
    uint32_t state = it->data(0, kStateRole).toUInt();
    if (it->isSelected())
        state |= TVIS_SELECTED;
    if (it->isExpanded())
        state |= TVIS_EXPANDED;
    if (it == currentItem())
        state |= TVIS_FOCUSED;
    if (it == m_dropTarget)
        state |= TVIS_DROPHILITED;
    return state & mask;
}

void TestTree::SetItemState(HTREEITEM item, uint32_t state, uint32_t mask)
{
    QTreeWidgetItem* it = Item(item);
    const uint32_t kept = TVIS_EXPANDEDONCE | TVIS_CUT;
    const uint32_t old = it->data(0, kStateRole).toUInt();
    it->setData(0, kStateRole, (old & ~(mask & kept)) | (state & mask & kept));
    if (mask & TVIS_SELECTED)
        it->setSelected(state & TVIS_SELECTED);
    if (mask & TVIS_EXPANDED)
        it->setExpanded(state & TVIS_EXPANDED);
    if (mask & TVIS_CUT)
        it->setForeground(0, state & TVIS_CUT ? palette().color(QPalette::Disabled, QPalette::Text)
                                              : palette().color(QPalette::Text));
}

HTREEITEM TestTree::GetRootItem() const
{
    return topLevelItemCount() ? Handle(topLevelItem(0)) : nullptr;
}

HTREEITEM TestTree::GetChildItem(HTREEITEM item) const
{
    QTreeWidgetItem* parent = item == TVI_ROOT || !item ? invisibleRootItem() : Item(item);
    return parent->childCount() ? Handle(parent->child(0)) : nullptr;
}

HTREEITEM TestTree::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* it = Item(item);
    QTreeWidgetItem* parent = it->parent() ? it->parent() : invisibleRootItem();
    const int index = parent->indexOfChild(it) + 1;
    return index < parent->childCount() ? Handle(parent->child(index)) : nullptr;
}

HTREEITEM TestTree::GetPrevSiblingItem(HTREEITEM item) const
{
    QTreeWidgetItem* it = Item(item);
    QTreeWidgetItem* parent = it->parent() ? it->parent() : invisibleRootItem();
    const int index = parent->indexOfChild(it) - 1;
    return index >= 0 ? Handle(parent->child(index)) : nullptr;
}

HTREEITEM TestTree::GetParentItem(HTREEITEM item) const
{
    return Handle(Item(item)->parent());
}

QList<QTreeWidgetItem*> TestTree::VisibleItems() const
{
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItem* item = topLevelItemCount() ? topLevelItem(0) : nullptr; item; item = itemBelow(item))
        items.append(item);
    return items;
}

HTREEITEM TestTree::GetFirstVisibleItem() const
{
    QTreeWidgetItem* item = itemAt(QPoint(1, 1));
    return Handle(item ? item : (topLevelItemCount() ? topLevelItem(0) : nullptr));
}

HTREEITEM TestTree::GetNextVisibleItem(HTREEITEM item) const
{
    return Handle(itemBelow(Item(item)));
}

HTREEITEM TestTree::GetPrevVisibleItem(HTREEITEM item) const
{
    return Handle(itemAbove(Item(item)));
}

HTREEITEM TestTree::GetLastFullyVisibleItem() const
{
    QTreeWidgetItem* last = nullptr;
    for (QTreeWidgetItem* item = Item(GetFirstVisibleItem()); item; item = itemBelow(item)) {
        if (visualItemRect(item).bottom() >= viewport()->height())
            break;
        last = item;
    }
    return Handle(last);
}

HTREEITEM TestTree::GetCaretItem() const
{
    return Handle(currentItem());
}

HTREEITEM TestTree::GetDropHilightItem() const
{
    return Handle(m_dropTarget);
}

HTREEITEM TestTree::HitTest(QPoint point) const
{
    return Handle(itemAt(point));
}

void TestTree::Expand(HTREEITEM item, TreeExpand how)
{
    QTreeWidgetItem* it = Item(item);
    if (!it)
        return;
    switch (how) {
    case TreeExpand::Expand:
        Expanding(it);
        it->setExpanded(true);
        break;
    case TreeExpand::Collapse:
        it->setExpanded(false);
        break;
    case TreeExpand::Toggle:
        Expand(item, it->isExpanded() ? TreeExpand::Collapse : TreeExpand::Expand);
        break;
    case TreeExpand::CollapseReset:
        it->setExpanded(false);
        qDeleteAll(it->takeChildren());
        it->setData(0, kStateRole, it->data(0, kStateRole).toUInt() & ~TVIS_EXPANDEDONCE);
        break;
    }
}

void TestTree::SortChildren(HTREEITEM item, const std::function<bool(HTREEITEM, HTREEITEM)>& less)
{
    QTreeWidgetItem* parent = Parent(this, item);
    // Taking items out of the view forgets which of them were open and selected.
    QList<QTreeWidgetItem*> open, selected;
    QList<QTreeWidgetItem*> pending;
    for (int i = 0; i < parent->childCount(); ++i)
        pending.append(parent->child(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* next = pending.takeLast();
        if (next->isExpanded())
            open.append(next);
        if (next->isSelected())
            selected.append(next);
        for (int i = 0; i < next->childCount(); ++i)
            pending.append(next->child(i));
    }
    QTreeWidgetItem* current = currentItem();
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    std::stable_sort(children.begin(), children.end(),
                     [&](QTreeWidgetItem* a, QTreeWidgetItem* b) { return less(Handle(a), Handle(b)); });
    parent->addChildren(children);
    for (QTreeWidgetItem* it : open)
        it->setExpanded(true);
    for (QTreeWidgetItem* it : selected)
        it->setSelected(true);
    if (current && current != currentItem())
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
}

void TestTree::SelectItem(HTREEITEM item)
{
    if (QTreeWidgetItem* old = currentItem(); old && old != Item(item))
        old->setSelected(false);
    if (!item) {
        setCurrentItem(nullptr);
        return;
    }
    setCurrentItem(Item(item), 0, QItemSelectionModel::NoUpdate);
    Item(item)->setSelected(true);
}

void TestTree::SelectDropTarget(HTREEITEM item)
{
    if (m_dropTarget)
        m_dropTarget->setBackground(0, QBrush());
    m_dropTarget = Item(item);
    if (m_dropTarget)
        m_dropTarget->setBackground(0, palette().color(QPalette::Highlight).lighter(160));
}

void TestTree::EnsureVisible(HTREEITEM item)
{
    scrollToItem(Item(item));
}

void TestTree::SetFirstVisibleItem(HTREEITEM item)
{
    scrollToItem(Item(item), QAbstractItemView::PositionAtTop);
}

void TestTree::ScrollHorizontally(int steps)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + steps * horizontalScrollBar()->singleStep());
}

QRect TestTree::ClientRect() const
{
    return viewport()->rect();
}

void TestTree::EditLabel(HTREEITEM item)
{
    editItem(Item(item));
}

QLineEdit* TestTree::GetEditControl() const
{
    for (QLineEdit* edit : viewport()->findChildren<QLineEdit*>()) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

int TestTree::GetSelectedCount() const
{
    const QList<QTreeWidgetItem*> items = VisibleItems();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](auto* item) { return item->isSelected(); }));
}

HTREEITEM TestTree::GetFirstSelectedItem() const
{
    for (QTreeWidgetItem* item : VisibleItems()) {
        if (item->isSelected())
            return Handle(item);
    }
    return nullptr;
}

HTREEITEM TestTree::GetNextSelectedItem(HTREEITEM after) const
{
    for (QTreeWidgetItem* item = itemBelow(Item(after)); item; item = itemBelow(item)) {
        if (item->isSelected())
            return Handle(item);
    }
    return nullptr;
}

HTREEITEM TestTree::GetPrevSelectedItem(HTREEITEM before) const
{
    for (QTreeWidgetItem* item = itemAbove(Item(before)); item; item = itemAbove(item)) {
        if (item->isSelected())
            return Handle(item);
    }
    return nullptr;
}

void TestTree::SelectAllItemsExcept(bool select, HTREEITEM except)
{
    for (QTreeWidgetItem* item : VisibleItems()) {
        if (item != Item(except))
            item->setSelected(select);
    }
    if (!select && currentItem() && currentItem() != Item(except))
        setCurrentItem(Item(except), 0, QItemSelectionModel::NoUpdate);
}

void TestTree::ClearItemFocus()
{
    setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
}

void TestTree::SelectSingleItem(HTREEITEM item)
{
    setCurrentItem(Item(item), 0, QItemSelectionModel::NoUpdate);
    Item(item)->setSelected(true);
}

QWidget* TestTree::Window() const
{
    return const_cast<TestTree*>(this);
}

void TestTree::PostMessage(uint32_t message, int64_t, int64_t)
{
    QMetaObject::invokeMethod(
        this, [this, message] { m_posted.push_back(message); }, Qt::QueuedConnection);
}

} // namespace testhost
