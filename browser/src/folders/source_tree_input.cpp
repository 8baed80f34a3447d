// How a folder tree answers the mouse and the keyboard: clicks and the rubber band, the context menu, renaming,
// dragging and dropping, and the messages that the plug-in's threads post to it.

#include "folder_entries.h"
#include "source_plugins.h"
#include "source_tree.h"
#include "source_tree_item.h"

#include <cmlib/messages.h>
#include <cmlib/window_messages.h>

#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QTimer>
#include <QUrl>

namespace ovidra {
namespace {

int Utf8Length(const QString& text)
{
    return int(text.toUtf8().size());
}

} // namespace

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
    if (const QRect label = item ? LabelRect(item) : QRect(); item && m_pressPoint.x() <= label.right()) {
        m_pressItem = item;
        m_pressOnLabel = m_pressPoint.x() >= label.left();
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
    m_editDelay.stop();
    m_pendingEdit = nullptr;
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
    row.setLeft(LabelRect(item).left());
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

std::unique_ptr<QMimeData> SourceTreeCtrl::DragData() const
{
    QList<QUrl> urls;
    QByteArray folders;
    for (HTREEITEM selected = GetFirstSelectedItem(); selected; selected = GetNextSelectedItem(selected)) {
        if (!selected->data)
            continue;
        if (!(selected->data->attributes & (kItemMayCopy | kItemMayMove)))
            return nullptr;
        if (selected->data->path.isEmpty())
            continue;
        const QString path = WithoutSlash(selected->data->path);
        urls << QUrl::fromLocalFile(path);
        folders += path.toUtf8() + '\0';
    }
    if (urls.isEmpty())
        return nullptr;
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    data->setData(QLatin1String(kBrowserFolderPathFormat), folders + '\0');
    return data;
}

void SourceTreeCtrl::StartDrag(HTREEITEM item)
{
    if (!m_list.IsDragAndDrop(&m_record))
        return;
    const HTREEITEM caret = GetCaretItem();
    if (!IsSelected(item))
        ClickItem(item, Qt::NoModifier, false);
    std::unique_ptr<QMimeData> data = DragData();
    if (!data) {
        if (caret)
            setCurrentItem(caret, 0, QItemSelectionModel::NoUpdate);
        return;
    }
    const QList<QUrl> urls = data->urls();
    auto* drag = new QDrag(this);
    drag->setMimeData(data.release());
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
    if (!event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    m_selectedOnEnter.clear();
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        m_selectedOnEnter << item;
    // Taken wherever it comes in, so that its leaving gives the selection back; the move that always follows asks
    // the plug-in whether it may be dropped there.
    event->acceptProposedAction();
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
