// The folder tree control that one source plug-in fills: its items, walking them, the view and the selection. What
// the tree tells the other panes and its folder commands are in source_tree_folders.cpp; the mouse, the keys,
// renaming and drag and drop in source_tree_input.cpp.

#include "source_tree.h"

#include "source_plugins.h"
#include "source_tree_item.h"

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace ovidra {
namespace {

/// The tree's one column is as wide as its widest row, and the header measures every row again after any row
/// changes: its selection, its icon, its text. A row's size is the same for the same text, font, decoration and
/// style, so each is measured once.
class MeasuredRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        // Wrapped text and check boxes depend on more than the key holds.
        if (row.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator))
            return QStyledItemDelegate::sizeHint(option, index);
        const QStyle* style = row.widget ? row.widget->style() : nullptr;
        const Key key{row.text,           row.font,
                      row.decorationSize, int(row.decorationPosition),
                      int(row.features),  reinterpret_cast<quintptr>(style)};
        if (const auto found = m_sizes.constFind(key); found != m_sizes.cend())
            return *found;
        if (m_sizes.size() >= kMostSizes)
            m_sizes.clear();
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        m_sizes.insert(key, size);
        return size;
    }

private:
    struct Key
    {
        QString text;
        QFont font;
        QSize decoration;
        int decorationPosition;
        int features;
        quintptr style;

        bool operator==(const Key&) const = default;
    };

    friend size_t qHash(const Key& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.font, key.decoration.width(), key.decoration.height(),
                          key.decorationPosition, key.features, key.style);
    }

    static constexpr qsizetype kMostSizes = 4096;
    mutable QHash<Key, QSize> m_sizes;
};

} // namespace

SourceTreeCtrl::SourceTreeCtrl(SourcePlugInList& list, SourcePlugIn& record, int number, bool multiSelect,
                               QWidget* parent)
    : QTreeWidget(parent), m_list(list), m_record(record), m_number(number), m_multiSelect(multiSelect)
{
    setObjectName(QStringLiteral("tree%1").arg(number));
    m_editDelay.setSingleShot(true);
    connect(&m_editDelay, &QTimer::timeout, this, [this] {
        if (HTREEITEM item = std::exchange(m_pendingEdit, nullptr); item && IsSelected(item))
            EditLabel(item);
    });
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setFrameShape(QFrame::NoFrame);
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(icon, icon));
    setItemDelegate(new MeasuredRowDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_title = m_list.GetTitle(&record, m_list.KindOf(&record));
    connect(this, &QTreeWidget::itemExpanded, this, &SourceTreeCtrl::OnExpanded);
}

SourceTreeCtrl::~SourceTreeCtrl()
{
    m_items.clear();
}

HTREEITEM SourceTreeCtrl::HandleOf(QTreeWidgetItem* item)
{
    return static_cast<HTREEITEM>(item);
}

uint64_t SourceTreeCtrl::IdOf(HTREEITEM item) const
{
    return item ? item->id : 0;
}

HTREEITEM SourceTreeCtrl::ItemOfId(uint64_t id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

// Items

HTREEITEM SourceTreeCtrl::InsertItem(const TreeItemInsert& insert)
{
    auto* item = new SourceTreeItem;
    item->id = m_nextId++;
    item->data = insert.data;
    item->icon = insert.icon;
    item->openIcon = insert.openIcon;
    item->setText(0, insert.text);
    item->setIcon(0, insert.icon);
    item->setChildIndicatorPolicy(insert.hasChildren ? QTreeWidgetItem::ShowIndicator
                                                     : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    QTreeWidgetItem* parent = insert.parent == TVI_ROOT || !insert.parent ? invisibleRootItem() : insert.parent;
    int index = parent->childCount();
    if (insert.insertAfter == TVI_FIRST)
        index = 0;
    else if (insert.insertAfter && insert.insertAfter != TVI_LAST)
        index = parent->indexOfChild(insert.insertAfter) + 1;
    parent->insertChild(std::max(index, 0), item);
    m_items[item->id] = item;
    return item;
}

void SourceTreeCtrl::ForgetItem(QTreeWidgetItem* item)
{
    m_items.erase(HandleOf(item)->id);
    if (m_dropHighlight == item)
        m_dropHighlight = nullptr;
    if (m_pressItem == item)
        m_pressItem = nullptr;
    if (m_pendingEdit == item)
        m_pendingEdit = nullptr;
    if (m_editing == item)
        EndEdit(false);
    m_bandKept.removeAll(HandleOf(item));
    m_selectedOnEnter.removeAll(HandleOf(item));
    for (int child = 0; child < item->childCount(); ++child)
        ForgetItem(item->child(child));
}

void SourceTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!item)
        return;
    ForgetItem(item);
    delete static_cast<QTreeWidgetItem*>(item);
}

QString SourceTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item ? item->text(0) : QString();
}

void SourceTreeCtrl::SetItemText(HTREEITEM item, const QString& text)
{
    if (item)
        item->setText(0, text);
}

TREEITEMDATA* SourceTreeCtrl::GetItemData(HTREEITEM item) const
{
    return item ? item->data : nullptr;
}

void SourceTreeCtrl::SetItemData(HTREEITEM item, TREEITEMDATA* data)
{
    if (item)
        item->data = data;
}

void SourceTreeCtrl::SetItemIcons(HTREEITEM item, const QIcon& icon, const QIcon& openIcon)
{
    if (!item)
        return;
    item->icon = icon;
    item->openIcon = openIcon;
    RefreshIcon(item);
}

void SourceTreeCtrl::RefreshIcon(HTREEITEM item)
{
    item->setIcon(0, IsSelected(item) && !item->openIcon.isNull() ? item->openIcon : item->icon);
}

bool SourceTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return item && (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
}

void SourceTreeCtrl::SetItemHasChildren(HTREEITEM item, bool hasChildren)
{
    if (item)
        item->setChildIndicatorPolicy(hasChildren ? QTreeWidgetItem::ShowIndicator
                                                  : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

uint32_t SourceTreeCtrl::GetItemState(HTREEITEM item, uint32_t mask) const
{
    if (!item)
        return 0;
    uint32_t state = 0;
    if (item == currentItem() && hasFocus())
        state |= TVIS_FOCUSED;
    if (IsSelected(item))
        state |= TVIS_SELECTED;
    if (item->cut)
        state |= TVIS_CUT;
    if (item == m_dropHighlight)
        state |= TVIS_DROPHILITED;
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    if (item->expandedOnce)
        state |= TVIS_EXPANDEDONCE;
    return state & mask;
}

void SourceTreeCtrl::SetItemState(HTREEITEM item, uint32_t state, uint32_t mask)
{
    if (!item)
        return;
    if (mask & TVIS_SELECTED)
        SetSelected(item, state & TVIS_SELECTED);
    if (mask & TVIS_CUT) {
        item->cut = state & TVIS_CUT;
        item->setForeground(0, item->cut ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush());
    }
    if (mask & TVIS_DROPHILITED)
        SelectDropTarget(state & TVIS_DROPHILITED ? item : (m_dropHighlight == item ? nullptr : m_dropHighlight));
    if (mask & TVIS_EXPANDED)
        item->setExpanded(state & TVIS_EXPANDED);
    if (mask & TVIS_EXPANDEDONCE)
        item->expandedOnce = state & TVIS_EXPANDEDONCE;
}

// Walking

HTREEITEM SourceTreeCtrl::GetRootItem() const
{
    return HandleOf(topLevelItem(0));
}

HTREEITEM SourceTreeCtrl::GetChildItem(HTREEITEM item) const
{
    QTreeWidgetItem* parent = item && item != TVI_ROOT ? item : invisibleRootItem();
    return HandleOf(parent->child(0));
}

HTREEITEM SourceTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    return HandleOf(parent->child(parent->indexOfChild(item) + 1));
}

HTREEITEM SourceTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent() ? item->parent() : invisibleRootItem();
    const int index = parent->indexOfChild(item);
    return index > 0 ? HandleOf(parent->child(index - 1)) : nullptr;
}

HTREEITEM SourceTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item ? HandleOf(item->parent()) : nullptr;
}

HTREEITEM SourceTreeCtrl::GetFirstVisibleItem() const
{
    return HandleOf(itemAt(QPoint(1, 1)));
}

HTREEITEM SourceTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    return item ? HandleOf(itemBelow(item)) : nullptr;
}

HTREEITEM SourceTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const
{
    return item ? HandleOf(itemAbove(item)) : nullptr;
}

HTREEITEM SourceTreeCtrl::GetLastFullyVisibleItem() const
{
    HTREEITEM last = nullptr;
    for (HTREEITEM item = GetFirstVisibleItem(); item; item = GetNextVisibleItem(item)) {
        if (!viewport()->rect().contains(visualItemRect(item)))
            break;
        last = item;
    }
    return last;
}

HTREEITEM SourceTreeCtrl::GetCaretItem() const
{
    return HandleOf(currentItem());
}

HTREEITEM SourceTreeCtrl::GetDropHilightItem() const
{
    return m_dropHighlight;
}

QRect SourceTreeCtrl::LabelRect(HTREEITEM item) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item);
    option.text = item->text(0);
    option.features |= QStyleOptionViewItem::HasDisplay;
    if (const QIcon shown = item->QTreeWidgetItem::icon(0); !shown.isNull()) {
        option.icon = shown;
        option.features |= QStyleOptionViewItem::HasDecoration;
    }
    QRect label = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    label.setWidth(std::min(label.width(), fontMetrics().horizontalAdvance(option.text) + 2 * margin));
    return label;
}

HTREEITEM SourceTreeCtrl::HitTest(QPoint point) const
{
    return HandleOf(itemAt(point));
}

// The view

void SourceTreeCtrl::OnExpanded(QTreeWidgetItem* widgetItem)
{
    HTREEITEM item = HandleOf(widgetItem);
    if (m_expanding || item->expandedOnce)
        return;
    item->expandedOnce = true;
    m_sendNextSelection = true;
    m_list.ExpandTree(&m_record, item);
}

void SourceTreeCtrl::Expand(HTREEITEM item, TreeExpand how)
{
    if (!item)
        return;
    const bool open = how == TreeExpand::Expand || (how == TreeExpand::Toggle && !item->isExpanded());
    if (open) {
        if (!item->expandedOnce) {
            item->expandedOnce = true;
            m_list.ExpandTree(&m_record, item);
        }
        m_expanding = true;
        item->setExpanded(true);
        m_expanding = false;
        return;
    }
    item->setExpanded(false);
    if (how == TreeExpand::CollapseReset) {
        while (item->childCount() > 0)
            DeleteItem(HandleOf(item->child(0)));
        item->expandedOnce = false;
    }
}

void SourceTreeCtrl::SortChildren(HTREEITEM item, const std::function<bool(HTREEITEM a, HTREEITEM b)>& less)
{
    QTreeWidgetItem* parent = item && item != TVI_ROOT ? item : invisibleRootItem();
    // Taking the children out forgets which of them are open and selected and where the caret is; all come back.
    QList<QTreeWidgetItem*> open;
    QList<QTreeWidgetItem*> selected;
    QList<QTreeWidgetItem*> walk;
    for (int index = 0; index < parent->childCount(); ++index)
        walk << parent->child(index);
    while (!walk.isEmpty()) {
        QTreeWidgetItem* next = walk.takeLast();
        if (next->isExpanded())
            open << next;
        if (next->isSelected())
            selected << next;
        for (int index = 0; index < next->childCount(); ++index)
            walk << next->child(index);
    }
    QTreeWidgetItem* caret = currentItem();
    const int scrolled = verticalScrollBar()->value();
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    std::stable_sort(children.begin(), children.end(),
                     [&](QTreeWidgetItem* a, QTreeWidgetItem* b) { return less(HandleOf(a), HandleOf(b)); });
    parent->addChildren(children);
    m_expanding = true;
    for (QTreeWidgetItem* opened : open)
        opened->setExpanded(true);
    m_expanding = false;
    for (QTreeWidgetItem* chosen : selected)
        chosen->setSelected(true);
    if (caret && currentItem() != caret)
        setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
    verticalScrollBar()->setValue(scrolled);
}

void SourceTreeCtrl::SelectItem(HTREEITEM item)
{
    HTREEITEM previous = GetCaretItem();
    if (previous && previous != item)
        SetSelected(previous, false);
    if (!item) {
        setCurrentItem(nullptr);
        return;
    }
    SetSelected(item, true);
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    // Only the tree that has the focus shows its selection: one that a plug-in fills or opens on its own, as the
    // category tree does at start-up, must not take the view from the tree that the user chose.
    if (std::exchange(m_sendNextSelection, false) && !m_reporting && window()->focusWidget() == this)
        ReportSelection(item);
}

void SourceTreeCtrl::SelectDropTarget(HTREEITEM item)
{
    if (m_dropHighlight)
        m_dropHighlight->setBackground(0, QBrush());
    m_dropHighlight = item;
    if (item)
        item->setBackground(0, palette().brush(QPalette::Highlight).color().lighter(160));
}

void SourceTreeCtrl::EnsureVisible(HTREEITEM item)
{
    if (item)
        scrollToItem(item);
}

void SourceTreeCtrl::SetFirstVisibleItem(HTREEITEM item)
{
    if (item)
        scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void SourceTreeCtrl::ScrollHorizontally(int steps)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + steps * horizontalScrollBar()->singleStep());
}

QRect SourceTreeCtrl::ClientRect() const
{
    return viewport()->rect();
}

// The selection

bool SourceTreeCtrl::IsSelected(HTREEITEM item) const
{
    return item && item->isSelected();
}

void SourceTreeCtrl::SetSelected(HTREEITEM item, bool selected)
{
    if (!item || item->isSelected() == selected)
        return;
    item->setSelected(selected);
    RefreshIcon(item);
}

int SourceTreeCtrl::GetSelectedCount() const
{
    int count = 0;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        ++count;
    return count;
}

HTREEITEM SourceTreeCtrl::GetFirstSelectedItem() const
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (IsSelected(item))
            return item;
    return nullptr;
}

HTREEITEM SourceTreeCtrl::GetNextSelectedItem(HTREEITEM item) const
{
    for (item = GetNextVisibleItem(item); item; item = GetNextVisibleItem(item))
        if (IsSelected(item))
            return item;
    return nullptr;
}

HTREEITEM SourceTreeCtrl::GetPrevSelectedItem(HTREEITEM item) const
{
    for (item = GetPrevVisibleItem(item); item; item = GetPrevVisibleItem(item))
        if (IsSelected(item))
            return item;
    return nullptr;
}

void SourceTreeCtrl::SelectAllItemsExcept(bool select, HTREEITEM except)
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (item != except)
            SetSelected(item, select);
}

void SourceTreeCtrl::ClearItemFocus()
{
    setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
}

void SourceTreeCtrl::SelectSingleItem(HTREEITEM item)
{
    if (!item)
        return;
    SetSelected(item, true);
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
}

} // namespace ovidra
