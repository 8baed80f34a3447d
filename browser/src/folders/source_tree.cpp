#include "source_tree.h"

#include "folder_texts.h"
#include "source_plugins.h"

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <tablink/tablink.h>

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

/// An item of a folder tree. Its id is never used again once the item is gone, so that a kept id can never reach
/// another item.
struct SourceTreeItem : QTreeWidgetItem
{
    uint64_t id = 0;
    TREEITEMDATA* data = nullptr;
    QIcon icon;
    QIcon openIcon;
    bool expandedOnce = false;
    bool cut = false;
};

namespace ovidra {
namespace {

/// The path with exactly one slash at its end.
QString WithOneSlash(QString path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return path + u'/';
}

QString WithoutSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

/// A plain folder's part of a folder text.
QString FolderEntry(const QString& path)
{
    return platform::EscapeField(WithOneSlash(path)) + QStringLiteral("||");
}

QString FileEntry(const QString& path, int group)
{
    return platform::EscapeField(path) + u'|' + QString::number(group) + QStringLiteral("||");
}

/// Style numbers run 1 to 6, then from 1 again.
int NextStyle(int style)
{
    return style % 6 + 1;
}

int Utf8Length(const QString& text)
{
    return int(text.toUtf8().size());
}

} // namespace

SourceTreeCtrl::SourceTreeCtrl(SourcePlugInList& list, SourcePlugIn& record, int number, bool multiSelect,
                               QWidget* parent)
    : QTreeWidget(parent), m_list(list), m_record(record), m_number(number), m_multiSelect(multiSelect)
{
    setObjectName(QStringLiteral("tree%1").arg(number));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setFrameShape(QFrame::NoFrame);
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
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    std::stable_sort(children.begin(), children.end(),
                     [&](QTreeWidgetItem* a, QTreeWidgetItem* b) { return less(HandleOf(a), HandleOf(b)); });
    parent->addChildren(children);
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
    if (m_sendNextSelection && !m_reporting) {
        m_sendNextSelection = false;
        ReportSelection(item);
    }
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

// Reporting

void SourceTreeCtrl::SendToPane(const QString& text)
{
    if (m_owner)
        m_owner->OnTreeText(*this, &text);
}

void SourceTreeCtrl::ReportSelection(HTREEITEM item)
{
    m_sendNextSelection = false;
    SendSelectionFolders(item);
}

QString SourceTreeCtrl::SelectionText(bool askWorker, bool* tellPlugIn)
{
    *tellPlugIn = false;
    if (GetSelectedCount() == 0)
        return QStringLiteral("|1|||");
    QString text = QStringLiteral("|");
    bool plain = true;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item)) {
        const TREEITEMDATA* data = item->data;
        if (!data)
            continue;
        if (data->kind == kClassificationItem || data->kind == kCardItem) {
            plain = false;
            text = GroupedText(item);
            continue;
        }
        plain = true;
        if (askWorker && m_list.IsDoThread(&m_record)) {
            // The plug-in's worker is still selecting: the folders that it chose stand in the settings.
            const QString chosen =
                CMGetProfileString(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("OpenFolder"));
            for (const QString& path : chosen.section(kFolderSeparator, 1).split(kFolderSeparator, Qt::SkipEmptyParts))
                text += FolderEntry(platform::UnescapeField(path));
            break;
        }
        text += FolderEntry(data->path);
    }
    if (text.size() > 1) {
        *tellPlugIn = true;
        return plain ? QStringLiteral("|1") + text : text;
    }
    return text + QStringLiteral("|1|||");
}

void SourceTreeCtrl::SendSelectionFolders(HTREEITEM item)
{
    if (m_reporting)
        return;
    m_reporting = true;
    bool tell = false;
    const QString text = SelectionText(true, &tell);
    SendToPane(text);
    if (tell)
        m_list.SelectTreeItem(&m_record, item);
    m_reporting = false;
}

QString SourceTreeCtrl::GroupedText(HTREEITEM item)
{
    const TREEITEMDATA* data = item ? item->data : nullptr;
    if (!data)
        return {};
    QString labels = u',' + platform::EscapeListItem(item->text(0));
    QString entries;
    int group = 1;
    int style = 1;
    const auto addGroup = [&](const QString& name) {
        labels += u',' + platform::EscapeListItem(name) + u',' + QString::number(style);
    };
    const auto nextGroup = [&] {
        ++group;
        style = NextStyle(style);
    };

    if (data->kind == kClassificationItem) {
        const auto query = [](const TREEITEMDATA* node) {
            QStringList files;
            if (node)
                OvDBWQuery(node->path, &files);
            return files;
        };
        if (item->childCount() == 0) {
            for (const QString& file : query(data))
                entries += FileEntry(file, 1);
        } else {
            for (int child = 0; child < item->childCount(); ++child) {
                HTREEITEM node = HandleOf(item->child(child));
                addGroup(node->text(0));
                for (const QString& file : query(node->data))
                    entries += FileEntry(file, group);
                nextGroup();
            }
            // Below a place, the pictures that know no city form a group of their own.
            if (item->parent() && item->parent()->text(0) == FolderTexts::location()) {
                addGroup(FolderTexts::noCityName());
                for (const QString& file : query(data)) {
                    _tagMETATAG city{ovdb::kCity};
                    if (FAILED(OvDBWReadFilePartially(file, ovdb::kLocation, &city)))
                        entries += FileEntry(file, group);
                    FreeMetaTag(&city);
                }
            }
        }
        labels += u'|';
        return entries.isEmpty() ? QString() : labels + QStringLiteral("2|") + entries;
    }

    // A title folder: each child is a group of the files in its folders.
    const bool card = m_title == FolderTexts::memoryCard();
    for (int child = 0; child < item->childCount(); ++child) {
        HTREEITEM node = HandleOf(item->child(child));
        addGroup(node->text(0));
        QList<HTREEITEM> folders{node};
        if (node->childCount() > 0) {
            QTreeWidgetItem* deepest = node;
            while (deepest->childCount() > 0)
                deepest = deepest->child(0);
            folders.clear();
            QTreeWidgetItem* parent = deepest->parent();
            for (int sibling = parent->indexOfChild(deepest); sibling < parent->childCount(); ++sibling)
                folders << HandleOf(parent->child(sibling));
        }
        for (HTREEITEM folder : folders) {
            if (!folder->data)
                continue;
            QDir directory(folder->data->path);
            const QDir::Filters filter = card ? QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot : QDir::Files;
            for (const QFileInfo& entry : directory.entryInfoList(filter, QDir::Name)) {
                if (entry.fileName().compare(QLatin1String("title.txt"), Qt::CaseInsensitive) == 0)
                    continue;
                entries += FileEntry(entry.filePath(), group);
            }
        }
        nextGroup();
    }
    labels += u'|';
    if (entries.isEmpty())
        entries = QStringLiteral("|1||");
    return item->childCount() > 0 ? labels + QStringLiteral("2|") + entries : QString();
}

// Commands

bool SourceTreeCtrl::IsFolderCommandGrayed(uint32_t id)
{
    QMenu menu;
    if (m_list.GetFolderMenu(&m_record, &menu) != S_OK)
        return true;
    const QList<QAction*> actions = menu.actions();
    const int position = int(id) - 29201;
    return position >= 0 && position < actions.size() && !actions[position]->isEnabled();
}

bool SourceTreeCtrl::IsValidFolderName(const QString& name)
{
    for (const QChar character : name)
        if (QStringLiteral("\\/:*?\"<>|").contains(character))
            return false;
    return true;
}

void SourceTreeCtrl::ApplyFolderCommandResult(HTREEITEM item, int32_t actions)
{
    Q_UNUSED(item);
    if (actions & kRenewOtherTrees)
        m_list.RenewAllTrees(false, &m_record);
    if ((actions & kReloadBrowser) && m_owner)
        m_owner->ReloadView(*this);
    if (actions & kOpenCaretFolder)
        SendSelectionFolders(GetCaretItem());
    if (actions & kEditCaretLabel)
        StartEdit(GetCaretItem());
}

// Checks

bool SourceTreeCtrl::FolderCheck(HTREEITEM item)
{
    const TREEITEMDATA* data = item ? item->data : nullptr;
    if (!data || data->kind == kClassificationItem || data->kind == kCardItem)
        return true;
    const QString path = WithoutSlash(data->path);
    if (path.isEmpty() || QFileInfo::exists(path))
        return true;
    ShowMessage(window(),
                tr("%1 cannot be found. \nThe selected folder may have been moved to another location, "
                   "deleted, or renamed.")
                    .arg(data->path),
                {}, {QMessageBox::Critical});
    return false;
}

void SourceTreeCtrl::TellSelectionLimit()
{
    ShowMessage(window(),
                tr("The maximum number of folders displayable at the same time is 128. \nThe maximum number of folders "
                   "has been exceeded and the operation has been aborted."),
                {}, {QMessageBox::Critical});
}

bool SourceTreeCtrl::ClickItem(HTREEITEM item, Qt::KeyboardModifiers modifiers, bool onLabel)
{
    const bool control = m_multiSelect && (modifiers & Qt::ControlModifier);
    const bool shift = m_multiSelect && (modifiers & Qt::ShiftModifier);
    setFocus();
    if (control && IsSelected(item)) {
        if (GetSelectedCount() < 2) {
            ShowMessage(window(), tr("There will be no more selectable folders."), {}, {QMessageBox::Critical});
            return false;
        }
        HTREEITEM caret = GetPrevSelectedItem(item);
        if (!caret)
            caret = GetNextSelectedItem(item);
        if (!FolderCheck(caret))
            return false;
        SetSelected(item, false);
        setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
        ReportSelection(caret);
        return true;
    }
    if (control) {
        if (GetSelectedCount() >= kMaxSelected) {
            TellSelectionLimit();
            return false;
        }
        if (!FolderCheck(item))
            return false;
        SetSelected(item, true);
        setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        ReportSelection(item);
        return true;
    }
    if (shift && GetCaretItem()) {
        SelectRange(GetCaretItem(), item);
        return true;
    }
    if (!FolderCheck(item))
        return false;
    if (IsSelected(item) && onLabel && GetSelectedCount() == 1 && m_pressWasFocused) {
        EditLabel(item);
        return true;
    }
    SelectAllItemsExcept(false, item);
    SetSelected(item, true);
    setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    ReportSelection(item);
    return true;
}

void SourceTreeCtrl::SelectRange(HTREEITEM from, HTREEITEM to)
{
    QList<HTREEITEM> range;
    bool inside = false;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const bool edge = item == from || item == to;
        if (edge || inside)
            range << item;
        if (edge && (inside || from == to))
            break;
        if (edge)
            inside = true;
    }
    if (range.size() > kMaxSelected) {
        TellSelectionLimit();
        return;
    }
    for (HTREEITEM item : range)
        if (!FolderCheck(item))
            return;
    SelectAllItemsExcept(false, from);
    for (HTREEITEM item : range)
        SetSelected(item, true);
    setCurrentItem(to, 0, QItemSelectionModel::NoUpdate);
    ReportSelection(to);
}

// The mouse

void SourceTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->position().toPoint();
    m_pressModifiers = event->modifiers();
    m_pressWasFocused = hasFocus();
    m_pressItem = nullptr;
    m_band = false;
    if (event->button() != Qt::LeftButton) {
        QTreeWidget::mousePressEvent(event);
        return;
    }
    HTREEITEM item = HitTest(m_pressPoint);
    const QRect row = item ? visualItemRect(item) : QRect();
    if (item && m_pressPoint.x() < row.left()) {
        // The expand button: the tree's own handling, which never changes the selection.
        QTreeWidget::mousePressEvent(event);
        return;
    }
    const int labelRight =
        item ? row.left() + iconSize().width() + 8 + fontMetrics().horizontalAdvance(item->text(0)) : 0;
    if (item && m_pressPoint.x() <= labelRight) {
        m_pressItem = item;
        m_pressOnLabel = m_pressPoint.x() > row.left() + iconSize().width();
        return;
    }
    if (!m_multiSelect)
        return;
    // Beside the items: a band.
    m_band = true;
    m_bandKept.clear();
    if (m_pressModifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        for (HTREEITEM selected = GetFirstSelectedItem(); selected; selected = GetNextSelectedItem(selected))
            m_bandKept << selected;
    setFocus();
}

void SourceTreeCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool far = (point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance();
    if (m_pressItem && (event->buttons() & Qt::LeftButton) && far) {
        HTREEITEM item = std::exchange(m_pressItem, nullptr);
        StartDrag(item);
        return;
    }
    if (m_band && (event->buttons() & Qt::LeftButton) && (far || m_rubberBand)) {
        BandTo(point);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void SourceTreeCtrl::BandTo(QPoint point)
{
    if (!m_rubberBand) {
        if (!(m_pressModifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
            SelectAllItemsExcept(false, nullptr);
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    }
    if (point.y() < 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    else if (point.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
    const QRect band = QRect(m_pressPoint, point).normalized();
    m_rubberBand->setGeometry(band);
    m_rubberBand->show();
    int selected = 0;
    bool full = false;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const bool kept = m_bandKept.contains(item);
        bool select = kept;
        if (visualItemRect(item).intersects(band)) {
            select = !(kept && (m_pressModifiers & Qt::ControlModifier));
            if (kept && (m_pressModifiers & Qt::ShiftModifier))
                m_bandKept.removeAll(item);
        }
        if (select && selected >= kMaxSelected) {
            select = false;
            full = true;
        }
        SetSelected(item, select);
        selected += select;
    }
    m_bandFull = full;
}

void SourceTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_band) {
        m_band = false;
        if (m_rubberBand) {
            delete std::exchange(m_rubberBand, nullptr);
            if (m_bandFull)
                TellSelectionLimit();
            // The band's result is reported like a click's.
            HTREEITEM caret = GetCaretItem();
            if (!IsSelected(caret))
                caret = GetFirstSelectedItem();
            if (caret)
                setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
            ReportSelection(caret);
        }
        return;
    }
    if (HTREEITEM item = std::exchange(m_pressItem, nullptr); item && event->button() == Qt::LeftButton) {
        ClickItem(item, m_pressModifiers, m_pressOnLabel);
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void SourceTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    HTREEITEM item = HitTest(event->position().toPoint());
    if (item && event->position().x() >= visualItemRect(item).left())
        Expand(item, TreeExpand::Toggle);
    else
        QTreeWidget::mouseDoubleClickEvent(event);
}

// Keys

bool SourceTreeCtrl::event(QEvent* event)
{
    // The tree's own keys go before the menu bar's shortcuts, so that they act on this tree.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Delete) || key->matches(QKeySequence::Copy) ||
            key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->key() == Qt::Key_F2 ||
            (key->key() == Qt::Key_N && key->modifiers() == Qt::ControlModifier)) {
            event->accept();
            return true;
        }
    }
    return QTreeWidget::event(event);
}

void SourceTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    uint32_t command = 0;
    if (event->matches(QKeySequence::Delete))
        command = 29206;
    else if (event->matches(QKeySequence::Copy))
        command = 29205;
    else if (event->matches(QKeySequence::Paste))
        command = 29207;
    else if (event->matches(QKeySequence::Cut))
        command = 29204;
    else if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)
        command = 29202;
    else if (event->key() == Qt::Key_N && event->modifiers() == Qt::ControlModifier)
        command = 29201;
    if (command) {
        if (m_owner && !IsFolderCommandGrayed(command))
            m_owner->RunFolderCommand(command);
        return;
    }
    if (m_band && event->key() == Qt::Key_Escape) {
        SelectAllItemsExcept(false, nullptr);
        return;
    }
    HTREEITEM caret = GetCaretItem();
    HTREEITEM next = nullptr;
    if (event->key() == Qt::Key_Up && caret)
        next = GetPrevVisibleItem(caret);
    else if (event->key() == Qt::Key_Down)
        next = caret ? GetNextVisibleItem(caret) : GetRootItem();
    else if (event->key() == Qt::Key_Home)
        next = GetRootItem();
    if (next) {
        ClickItem(next, Qt::NoModifier, false);
        scrollToItem(next);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void SourceTreeCtrl::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    if (!m_sendOnFocus)
        return;
    if (m_owner)
        m_owner->OnTreeFocus(true, nullptr);
    viewport()->update();
    SendSelectionFolders(GetCaretItem());
}

void SourceTreeCtrl::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    m_band = false;
    if (m_rubberBand)
        delete std::exchange(m_rubberBand, nullptr);
    if (m_owner && event->reason() != Qt::PopupFocusReason)
        m_owner->OnTreeFocus(false, QApplication::focusWidget());
    viewport()->update();
}

// The context menu

void SourceTreeCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    HTREEITEM item = HitTest(event->pos());
    if (!item)
        return;
    if (!FolderCheck(item))
        return;
    setFocus();
    SelectAllItemsExcept(false, item);
    m_sendNextSelection = true;
    SelectItem(item);
    ShowContextMenu(item, event->globalPos());
}

void SourceTreeCtrl::ShowContextMenu(HTREEITEM item, QPoint global)
{
    int32_t actions = 0;
    m_list.ContextMenu(&m_record, global, &actions);
    setFocus();
    ApplyFolderCommandResult(item, actions);
}

// Renaming

void SourceTreeCtrl::EditLabel(HTREEITEM item)
{
    if (!item)
        return;
    const HRESULT allowed = m_list.IsRenameTreeItem(&m_record, item);
    if (allowed == E_ACCESSDENIED) {
        ShowMessage(this,
                    tr("This folder is a system folder or a drive root folder. \nFolder renaming is not allowed."), {},
                    {QMessageBox::Warning});
        return;
    }
    if (allowed == S_OK)
        StartEdit(item);
}

void SourceTreeCtrl::StartEdit(HTREEITEM item)
{
    if (!item)
        return;
    EndEdit(false);
    scrollToItem(item);
    m_editing = item;
    m_editor = new QLineEdit(item->text(0), viewport());
    m_editor->setMaxLength(kMaxNameBytes);
    QRect row = visualItemRect(item);
    row.setLeft(row.left() + iconSize().width() + 4);
    row.setWidth(std::max(row.width(), 160));
    m_editor->setGeometry(row);
    m_editor->selectAll();
    m_editor->show();
    m_editor->setFocus();
    connect(m_editor, &QLineEdit::returnPressed, this, [this] { EndEdit(true); });
    connect(m_editor, &QLineEdit::editingFinished, this, [this] {
        if (m_editor && !m_editor->hasFocus())
            EndEdit(true);
    });
    m_editor->installEventFilter(this);
}

QLineEdit* SourceTreeCtrl::GetEditControl() const
{
    return m_editor;
}

void SourceTreeCtrl::EndEdit(bool accepted)
{
    if (!m_editor)
        return;
    QPointer<QLineEdit> editor = m_editor;
    m_editor = nullptr;
    HTREEITEM item = std::exchange(m_editing, nullptr);
    const QString text = editor->text();
    editor->hide();
    editor->deleteLater();
    // The rename may show a message; the editor's own key handling must end first.
    const uint64_t id = IdOf(item);
    if (accepted && item && text != item->text(0))
        QTimer::singleShot(0, this, [this, id, text] {
            if (HTREEITEM renamed = ItemOfId(id))
                Rename(renamed, text);
        });
}

void SourceTreeCtrl::Rename(HTREEITEM item, const QString& name)
{
    const auto refuse = [this, item](const QString& text) {
        ShowMessage(window(), text, {}, {QMessageBox::Critical});
        StartEdit(item);
    };
    if (name.trimmed().isEmpty()) {
        refuse(tr("Enter the folder name."));
        return;
    }
    if (!IsValidFolderName(name)) {
        refuse(tr("A folder name cannot contain any of the following characters:\n\\ / : * ? \" < > |"));
        return;
    }
    if (Utf8Length(name) > kMaxNameBytes) {
        refuse(tr("The specified folder name is invalid or too long. \nSpecify another name."));
        return;
    }
    if (m_list.RenameTreeItem(&m_record, item, name) != S_OK) {
        StartEdit(item);
        return;
    }
    m_list.RenewAllTrees(false, &m_record);
    if (ItemOfId(item->id) && item->data)
        SendToPane(QStringLiteral("|1|") + FolderEntry(item->data->path));
}

// Dragging and dropping

void SourceTreeCtrl::StartDrag(HTREEITEM item)
{
    if (!m_list.IsDragAndDrop(&m_record))
        return;
    const HTREEITEM caret = GetCaretItem();
    if (!IsSelected(item))
        ClickItem(item, Qt::NoModifier, false);
    QList<QUrl> urls;
    for (HTREEITEM selected = GetFirstSelectedItem(); selected; selected = GetNextSelectedItem(selected))
        if (selected->data && !selected->data->path.isEmpty())
            urls << QUrl::fromLocalFile(WithoutSlash(selected->data->path));
    if (urls.isEmpty()) {
        if (caret)
            setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
        return;
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The picture of the drag: the icons and names of the selected folders in view, where they stand.
    QRect area;
    for (HTREEITEM selected = GetFirstSelectedItem(); selected; selected = GetNextSelectedItem(selected))
        if (const QRect row = visualItemRect(selected); viewport()->rect().intersects(row))
            area = area.united(row);
    QPixmap picture(area.size().expandedTo(QSize(1, 1)));
    picture.fill(QColor(245, 135, 135));
    QPainter painter(&picture);
    painter.setFont(font());
    for (HTREEITEM selected = GetFirstSelectedItem(); selected; selected = GetNextSelectedItem(selected)) {
        const QRect row = visualItemRect(selected).translated(-area.topLeft());
        if (!row.intersects(picture.rect()))
            continue;
        const QRect icon(row.left(), row.top() + (row.height() - iconSize().height()) / 2, iconSize().width(),
                         iconSize().height());
        selected->icon.paint(&painter, icon);
        painter.drawText(row.adjusted(iconSize().width() + 4, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                         selected->text(0));
    }
    painter.end();
    drag->setPixmap(picture);
    drag->setHotSpot(m_pressPoint - area.topLeft());
    m_dragging = true;
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction);
    m_dragging = false;
    // A folder moved away by another program leaves stale items behind.
    if (done == Qt::MoveAction || done == Qt::IgnoreAction)
        for (const QUrl& url : urls)
            if (!QFileInfo::exists(url.toLocalFile())) {
                m_list.RenewAllTrees(true);
                break;
            }
    SelectDropTarget(nullptr);
}

void SourceTreeCtrl::dragEnterEvent(QDragEnterEvent* event)
{
    m_selectedOnEnter.clear();
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        m_selectedOnEnter << item;
    event->acceptProposedAction();
    dragMoveEvent(event);
}

void SourceTreeCtrl::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    for (HTREEITEM item : m_selectedOnEnter)
        SetSelected(item, false);
    uint32_t keys = 0;
    if (event->buttons() & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    if (event->modifiers() & Qt::AltModifier)
        keys |= MK_ALT;
    int32_t effect = DROPEFFECT_NONE;
    if (m_list.DragOver(&m_record, event->mimeData(), keys, event->position().toPoint(), &effect, m_dragging) != S_OK)
        effect = DROPEFFECT_NONE;
    if (effect == DROPEFFECT_NONE) {
        event->ignore();
        return;
    }
    event->setDropAction(effect == DROPEFFECT_MOVE ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void SourceTreeCtrl::dragLeaveEvent(QDragLeaveEvent* event)
{
    SelectDropTarget(nullptr);
    for (HTREEITEM item : m_selectedOnEnter)
        SetSelected(item, true);
    m_selectedOnEnter.clear();
    QTreeWidget::dragLeaveEvent(event);
}

void SourceTreeCtrl::dropEvent(QDropEvent* event)
{
    m_dropFiles.clear();
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            m_dropFiles << url.toLocalFile();
    m_dropEffect = event->dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
    m_dropPoint = event->position().toPoint();
    SelectDropTarget(nullptr);
    event->acceptProposedAction();
    // The plug-in copies or moves once the drag has ended, outside the drag's own loop.
    QTimer::singleShot(0, this, &SourceTreeCtrl::RunDeferredDrop);
}

void SourceTreeCtrl::RunDeferredDrop()
{
    if (m_dropFiles.isEmpty())
        return;
    const QStringList files = std::exchange(m_dropFiles, {});
    if (m_list.Drop(&m_record, files, m_dropEffect, m_dropPoint) != S_OK)
        return;
    m_list.RenewAllTrees(true);
    HTREEITEM caret = GetCaretItem();
    if (caret && caret->data)
        SendToPane(QStringLiteral("|1|") + FolderEntry(caret->data->path));
    m_list.SelectTreeItem(&m_record, caret);
    if (m_owner)
        m_owner->ReloadView(*this);
}

// Messages from the plug-in's threads

void SourceTreeCtrl::PostMessage(uint32_t message, int64_t wParam, int64_t lParam)
{
    QMetaObject::invokeMethod(
        this,
        [this, message, lParam] {
            if (message == OVM_TREE_SELECT_DONE && m_owner)
                m_owner->OnFoldersSelected(*this);
            else if (message == OVM_RENEW_TREES && lParam == 0)
                SendSelectionFolders(GetCaretItem());
        },
        Qt::QueuedConnection);
    Q_UNUSED(wParam);
}

} // namespace ovidra

namespace ovidra {

bool SourceTreeCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        EndEdit(false);
        setFocus();
        return true;
    }
    return QTreeWidget::eventFilter(watched, event);
}

} // namespace ovidra
