#pragma once

#include <interfaces/source_plugin.h>

#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <cstdint>
#include <map>
#include <memory>

class QRubberBand;

namespace ovidra {

class SourcePlugInList;
struct SourcePlugIn;
class SourceTreeCtrl;

/// What a folder tree says to the pane that holds it; the calls wait for the pane's answer.
class FolderTreeOwner
{
public:
    virtual ~FolderTreeOwner() = default;
    /// A folder text of `OVCD_CHANGE_FOLDER` from the tree; null for none.
    virtual void OnTreeText(SourceTreeCtrl& tree, const QString* text) = 0;
    /// The tree got (true) or lost the focus; `other` is the window on the other side of the change.
    virtual void OnTreeFocus(bool gained, QWidget* other) = 0;
    /// The plug-in selected folders in the tree by itself.
    virtual void OnFoldersSelected(SourceTreeCtrl& tree) = 0;
    /// The thumbnail view should read its files again.
    virtual void ReloadView(SourceTreeCtrl& tree) = 0;
    /// Runs a folder command of the menus as the pane runs it.
    virtual void RunFolderCommand(uint32_t id) = 0;
};

/// The tree that the folder pane gives to one source plug-in. The plug-in fills it through `SourceTree`; the tree turns
/// the user's selection of folders, up to 128 of them, into the folder text that the pane passes on, asks the
/// plug-in before renaming, opening or dropping, and carries out the plug-in's folder commands from keys and the
/// context menu. User-interface thread only, but for `PostMessage`.
class SourceTreeCtrl : public QTreeWidget, public SourceTree
{
    Q_OBJECT

public:
    /// The most folders that may be selected at once.
    static constexpr int kMaxSelected = 128;
    /// The longest folder name, in bytes.
    static constexpr int kMaxNameBytes = 255;

    SourceTreeCtrl(SourcePlugInList& list, SourcePlugIn& record, int number, bool multiSelect, QWidget* parent);
    ~SourceTreeCtrl() override;

    SourcePlugIn& record() { return m_record; }
    const QString& title() const { return m_title; }
    /// The width that the names of the unfolded items take, with their indentation and icons.
    int NamesWidth() const { return sizeHintForColumn(0); }
    int number() const { return m_number; }
    void setOwner(FolderTreeOwner* owner) { m_owner = owner; }
    /// From now on every focus gain reports the selection.
    void setSendOnFocus(bool send) { m_sendOnFocus = send; }
    /// The next selection change that the program makes is reported once.
    void setSendNextSelection(bool send) { m_sendNextSelection = send; }

    /// Sends the folder text of the selection to the pane and, for a selection with folders, tells the plug-in.
    void SendSelectionFolders(HTREEITEM item);
    /// The folder text of the selection, as `SendSelectionFolders` sends it; `tellPlugIn` says whether it had folders.
    QString SelectionText(bool askWorker, bool* tellPlugIn);
    /// Carries out the follow-up bits of a folder command.
    void ApplyFolderCommandResult(HTREEITEM item, int32_t actions);
    /// Whether the command `id` of the plug-in's folder menu is disabled.
    bool IsFolderCommandGrayed(uint32_t id);
    static bool IsValidFolderName(const QString& name);

    /// The id of an item, which is never used again once the item is gone; 0 for none.
    uint64_t IdOf(HTREEITEM item) const;
    /// The living item of an id, or null.
    HTREEITEM ItemOfId(uint64_t id) const;
    /// The classification or title-folder text of a grouped item.
    QString GroupedText(HTREEITEM item);
    /// What a drag of the selected folders carries: their paths as files and as the suite's folder list. Null when
    /// they may not be dragged: none has a folder, or one may be neither copied nor moved.
    std::unique_ptr<QMimeData> DragData() const;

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
    void SortChildren(HTREEITEM item, const std::function<bool(HTREEITEM a, HTREEITEM b)>& less) override;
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
    QWidget* Window() const override { return const_cast<SourceTreeCtrl*>(this); }
    void PostMessage(uint32_t message, int64_t wParam, int64_t lParam) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static HTREEITEM HandleOf(QTreeWidgetItem* item);
    bool IsSelected(HTREEITEM item) const;
    /// Where the item's label is drawn, from the end of its icon to the end of its text.
    QRect LabelRect(HTREEITEM item) const;
    void SetSelected(HTREEITEM item, bool selected);
    bool FolderCheck(HTREEITEM item);
    /// Tells the user that no more than 128 folders may be selected.
    void TellSelectionLimit();
    /// Makes `item` the caret after the folder check; false when it was refused.
    bool ClickItem(HTREEITEM item, Qt::KeyboardModifiers modifiers, bool onLabel);
    void SelectRange(HTREEITEM from, HTREEITEM to);
    void BandTo(QPoint point);
    void ReportSelection(HTREEITEM item);
    void StartDrag(HTREEITEM item);
    void RunDeferredDrop();
    void ShowContextMenu(HTREEITEM item, QPoint global);
    void StartEdit(HTREEITEM item);
    void EndEdit(bool accepted);
    void Rename(HTREEITEM item, const QString& name);
    void RefreshIcon(HTREEITEM item);
    void OnExpanded(QTreeWidgetItem* item);
    void SendToPane(const QString& text);
    void ForgetItem(QTreeWidgetItem* item);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    SourcePlugInList& m_list;
    SourcePlugIn& m_record;
    const int m_number;
    const bool m_multiSelect;
    QString m_title;
    FolderTreeOwner* m_owner = nullptr;
    bool m_sendNextSelection = false;
    bool m_sendOnFocus = false;
    bool m_reporting = false;
    std::map<uint64_t, HTREEITEM> m_items;
    uint64_t m_nextId = 1;
    HTREEITEM m_dropHighlight = nullptr;

    // The mouse
    QPoint m_pressPoint;
    HTREEITEM m_pressItem = nullptr;
    Qt::KeyboardModifiers m_pressModifiers;
    bool m_pressOnLabel = false;
    bool m_band = false;
    bool m_bandFull = false;
    bool m_pressWasFocused = false;
    QRubberBand* m_rubberBand = nullptr;
    QList<HTREEITEM> m_bandKept;

    // A drop that waits for the end of the drag
    QStringList m_dropFiles;
    int32_t m_dropEffect = DROPEFFECT_NONE;
    QPoint m_dropPoint;
    QList<HTREEITEM> m_selectedOnEnter;
    bool m_dragging = false;
    HTREEITEM m_editing = nullptr;
    /// The item whose label a second click asked to rename, once no double click follows.
    HTREEITEM m_pendingEdit = nullptr;
    QTimer m_editDelay;
    QPointer<QLineEdit> m_editor;
    bool m_expanding = false;
};

} // namespace ovidra
