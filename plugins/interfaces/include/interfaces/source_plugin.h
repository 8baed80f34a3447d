#pragma once

// The entries of a source plug-in. A `.kxf` in the program folder, or in a sub-folder of `srplugins` below it, fills
// one tree of the browser's folder pane and answers the pane's questions and commands about that tree's items. Host
// and plug-ins include this one header, so that an entry with a wrong signature does not build.
//
// The host binds each entry by name when it first needs it (`PICTAVO_BIND(module, CreateTree)`). A plug-in defines only
// the entries that it serves; for a missing one the host's call yields `kEntryMissing`, or the default noted at the
// entry. `CreateTree` is the one entry that every plug-in has. Every entry is called on the user-interface thread.
//
// The tree belongs to the host. A plug-in inserts, changes and removes items only through `SourceTree`, and only on
// the user-interface thread; a worker of the plug-in hands its findings to that thread and never touches the tree.

#include <platform/export.h>
#include <platform/result.h>

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QLineEdit;
class QMenu;
class QMimeData;
class QWidget;

// Results

/// The plug-in's module-wide tree object is missing; also what the host yields for an entry that is not exported.
inline constexpr HRESULT kEntryMissing = MakeResult(0x80070032);
/// The host yields this when the plug-in's module is not loaded.
inline constexpr HRESULT kModuleNotLoaded = MakeResult(0x81000003);
// The others: S_OK (done; for the `Is...` entries: yes), E_FAIL (failed or refused; for the `Is...` entries: no; any
// non-zero value means no), E_INVALIDARG (a null tree, item or menu), E_ACCESSDENIED (`IsRenameTreeItem`: the item
// must not be renamed), E_ABORT (the user answered No; no entry returns it).

// Items

/// An item of the host's tree. Opaque: only the host makes and reads these.
struct SourceTreeItem;
using HTREEITEM = SourceTreeItem*;

/// As a parent: no parent, the top level. As `insertAfter`: see `TreeItemInsert`.
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(uintptr_t{0xFFFF0000});
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(uintptr_t{0xFFFF0001});
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(uintptr_t{0xFFFF0002});

/// How the host turns a selected item into a change-folder request.
enum TreeItemKind : int32_t {
    kPlainFolderItem = -1,   ///< the folder `path`; any value not listed here counts as this
    kClassificationItem = 1, ///< the files that the node's query selects; `path` holds the query
    kCardItem = 2,           ///< a memory-card drive or group: the folders below it
};

/// What the user may do with an item's folder elsewhere, in `TREEITEMDATA::attributes`.
enum TreeItemAttribute : uint32_t {
    kItemMayCopy = 0x1, ///< the folder may be copied
    kItemMayMove = 0x2, ///< the folder may be moved
};

/// What every item carries. The plug-in that inserted the item allocates and frees it; the host reads `path`, `kind`
/// and `attributes` of the selected items and never writes them.
struct TREEITEMDATA
{
    QString path;                    ///< the item's folder; empty for an item without a folder
    int32_t kind = kPlainFolderItem; ///< a TreeItemKind
    void* detail = nullptr;          ///< the plug-in's own record
    /// TreeItemAttribute bits, set when the item is inserted. The host starts no drag of the selection while a
    /// selected item has neither.
    uint32_t attributes = 0;
};

/// Item states, for `GetItemState` and `SetItemState`.
inline constexpr uint32_t TVIS_FOCUSED = 0x0001;
inline constexpr uint32_t TVIS_SELECTED = 0x0002;
inline constexpr uint32_t TVIS_CUT = 0x0004;         ///< drawn faded: cut to the clipboard
inline constexpr uint32_t TVIS_DROPHILITED = 0x0008; ///< drawn as the target of a drag
inline constexpr uint32_t TVIS_EXPANDED = 0x0020;
/// Set by the host just before it asks the plug-in to fill the item with `ExpandTree`. A plug-in may clear it, so that
/// the next opening asks again.
inline constexpr uint32_t TVIS_EXPANDEDONCE = 0x0040;

/// For `SourceTree::Expand`.
enum class TreeExpand {
    Expand, ///< opens the item; without TVIS_EXPANDEDONCE the host first sets it and calls `ExpandTree`
    Collapse,
    Toggle,
    CollapseReset, ///< closes the item, removes its children and clears TVIS_EXPANDEDONCE
};

/// One item to insert.
struct TreeItemInsert
{
    HTREEITEM parent = TVI_ROOT;
    /// The sibling after which the item goes, or TVI_FIRST, or TVI_LAST.
    HTREEITEM insertAfter = TVI_LAST;
    QString text;
    QIcon icon;               ///< shown while the item is not selected
    QIcon openIcon;           ///< shown while it is selected; null: `icon`
    bool hasChildren = false; ///< shows the expand button before the item has children
    TREEITEMDATA* data = nullptr;
};

/// The host's tree control as the plug-ins see it: the browser's `CSourceTreeCtrl`, a tree with multiple selection.
/// Every operation runs on the user-interface thread, except `PostMessage`. Items are only ever those of this tree.
/// The selection operations work on the visible items alone (those whose ancestors are all expanded).
class SourceTree
{
public:
    // Items and their fields

    /// Null when the item cannot be inserted.
    virtual HTREEITEM InsertItem(const TreeItemInsert& item) = 0;
    /// Removes the item and everything below it. The item data stays the plug-in's to free, before or after.
    virtual void DeleteItem(HTREEITEM item) = 0;
    virtual QString GetItemText(HTREEITEM item) const = 0;
    virtual void SetItemText(HTREEITEM item, const QString& text) = 0;
    virtual TREEITEMDATA* GetItemData(HTREEITEM item) const = 0;
    virtual void SetItemData(HTREEITEM item, TREEITEMDATA* data) = 0;
    virtual void SetItemIcons(HTREEITEM item, const QIcon& icon, const QIcon& openIcon) = 0;
    /// Whether the item shows an expand button, by its children or its `hasChildren` flag.
    virtual bool ItemHasChildren(HTREEITEM item) const = 0;
    virtual void SetItemHasChildren(HTREEITEM item, bool hasChildren) = 0;
    /// The states of `mask` (TVIS_...) that the item has.
    virtual uint32_t GetItemState(HTREEITEM item, uint32_t mask) const = 0;
    virtual void SetItemState(HTREEITEM item, uint32_t state, uint32_t mask) = 0;

    // Walking the tree. Each answers null when there is no such item.

    /// The first top-level item.
    virtual HTREEITEM GetRootItem() const = 0;
    virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetPrevSiblingItem(HTREEITEM item) const = 0;
    /// Null for a top-level item.
    virtual HTREEITEM GetParentItem(HTREEITEM item) const = 0;
    /// The topmost item in the view.
    virtual HTREEITEM GetFirstVisibleItem() const = 0;
    /// The visible items in display order, whether scrolled into view or not.
    virtual HTREEITEM GetNextVisibleItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetPrevVisibleItem(HTREEITEM item) const = 0;
    /// The last item that lies wholly inside the view.
    virtual HTREEITEM GetLastFullyVisibleItem() const = 0;
    /// The caret item: the one that has the focus and that the commands act on.
    virtual HTREEITEM GetCaretItem() const = 0;
    virtual HTREEITEM GetDropHilightItem() const = 0;
    /// The item at a point of the client area, or null.
    virtual HTREEITEM HitTest(QPoint point) const = 0;

    // Changing the view

    /// Opening an item for the first time calls the plug-in's `ExpandTree` before the call returns.
    virtual void Expand(HTREEITEM item, TreeExpand how) = 0;
    /// Sorts the children of `item` (TVI_ROOT: the top level); `less` says whether a goes before b.
    virtual void SortChildren(HTREEITEM item, const std::function<bool(HTREEITEM a, HTREEITEM b)>& less) = 0;
    /// Makes the item the caret and selects it; the item that was the caret is no longer selected, the other
    /// selected items stay. Null removes the caret. The host reacts as to a user's click, but asks `SelectTreeItem`
    /// only for a click.
    virtual void SelectItem(HTREEITEM item) = 0;
    /// Marks the item as a drop target (TVIS_DROPHILITED); null clears the mark.
    virtual void SelectDropTarget(HTREEITEM item) = 0;
    virtual void EnsureVisible(HTREEITEM item) = 0;
    /// Scrolls so that the item is the topmost one in the view.
    virtual void SetFirstVisibleItem(HTREEITEM item) = 0;
    /// Scrolls one step to the left (negative) or to the right (positive).
    virtual void ScrollHorizontally(int steps) = 0;
    /// The client area, in which `HitTest` and the drag entries give their points.
    virtual QRect ClientRect() const = 0;

    // Label editing

    /// Starts editing the item's text in place. The host limits it to 255 characters and hands a changed text to
    /// the plug-in's `RenameTreeItem`.
    virtual void EditLabel(HTREEITEM item) = 0;
    /// The editor of the label being edited, or null: the Cut, Copy, Paste and Delete commands act on its text then.
    virtual QLineEdit* GetEditControl() const = 0;

    // The multiple selection

    virtual int GetSelectedCount() const = 0;
    /// In display order.
    virtual HTREEITEM GetFirstSelectedItem() const = 0;
    virtual HTREEITEM GetNextSelectedItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetPrevSelectedItem(HTREEITEM item) const = 0;
    /// With `select` false: clears the selected and focused states of every visible item but `except`; with `select`
    /// true: selects every visible item but `except`.
    virtual void SelectAllItemsExcept(bool select, HTREEITEM except) = 0;
    /// Clears the focused state of every visible item.
    virtual void ClearItemFocus() = 0;
    /// Moves the caret to the item while the previous caret stays selected, so that the item joins the selection.
    virtual void SelectSingleItem(HTREEITEM item) = 0;

    // The window

    /// The tree's widget: the owner of the plug-in's message boxes and dialogs.
    virtual QWidget* Window() const = 0;
    /// Queues a message for the tree window, which handles `OVM_TREE_SELECT_DONE` by passing it to the folder pane.
    /// Any thread may call.
    virtual void PostMessage(uint32_t message, int64_t wParam, int64_t lParam) = 0;

protected:
    ~SourceTree() = default;
};

/// Posted to the tree window when `Diskvane`'s folder-selection worker has ended; wParam and lParam are 0.
inline constexpr uint32_t OVM_TREE_SELECT_DONE = 1835;

/// The bits of follow-up work that `FolderMenu` returns and `ContextMenu` stores.
enum TreeAction : int32_t {
    kRenewOtherTrees = 1, ///< call `RenewalTree(tree, 0)` of every other plug-in whose tree exists
    kReloadBrowser = 2,   ///< post `OVM_BROWSER_RELOAD` to the main window, so that the thumbnail view reloads
    kOpenCaretFolder = 4, ///< send the change-folder request for the caret item, as if the user had picked it
    kEditCaretLabel = 8,  ///< start editing the caret item's label
};

/// Drop effects, for the drag entries.
inline constexpr int32_t DROPEFFECT_NONE = 0;
inline constexpr int32_t DROPEFFECT_COPY = 1;
inline constexpr int32_t DROPEFFECT_MOVE = 2;

/// Keys and buttons held during a drag, for `DragOver`.
inline constexpr uint32_t MK_LBUTTON = 0x0001;
inline constexpr uint32_t MK_RBUTTON = 0x0002;
inline constexpr uint32_t MK_SHIFT = 0x0004;
inline constexpr uint32_t MK_CONTROL = 0x0008;
inline constexpr uint32_t MK_MBUTTON = 0x0010;
inline constexpr uint32_t MK_ALT = 0x0020;

/// The drag format in which the thumbnail view names the folders of the dragged files: UTF-8 paths, each followed by
/// a NUL byte, and one more NUL byte. Its presence tells a drag from the suite from one from a file manager.
inline constexpr char kBrowserFolderPathFormat[] = "application/x-pictavo-browser-folderpath";

/// Paths joined by this character name several folders in one text (`SelectFolder`, `OpenFolder`). A `|` inside a
/// path is written with the suite's field escape.
inline constexpr QChar kFolderSeparator = u'|';
/// The desktop item in such texts.
inline constexpr char kDesktopFolderName[] = "**Desktop**";

// The entries, in the host's order of use.

/// Stores the tree's place in the pane: the host orders plug-ins by ascending priority. Missing, or 0: 11.
PICTAVO_ENTRY HRESULT GetPriority(int32_t* priority);
/// The title of the tree and the icon of its button (null: none). `kind` is 0 for a plug-in without `OpenWindow`;
/// for one with it the number of types that `GetNumOfType` reports, 1 without that entry.
PICTAVO_ENTRY HRESULT GetTitle(int32_t kind, QString* title, QIcon* icon);
/// How many kinds of title a plug-in with `OpenWindow` offers.
PICTAVO_ENTRY HRESULT GetNumOfType(int32_t* count);
/// The tool tip of the tree's button; `kind` as for `GetTitle`.
PICTAVO_ENTRY HRESULT GetToolTips(int32_t kind, QString* text);
/// Fills the empty tree below `parent` (TVI_ROOT) and restores the folders picked when the program last ran. The
/// host keeps the tree when the result is 0 or E_FAIL; on any other result it drops the tree and passes the result on.
PICTAVO_ENTRY HRESULT CreateTree(SourceTree* tree, HTREEITEM parent);
/// Removes `item` with everything below it and frees their item data. The host calls it for each top-level item in
/// turn before it destroys the tree.
PICTAVO_ENTRY HRESULT DeleteTree(SourceTree* tree, HTREEITEM item);
/// Fills the children of `item` when it is opened for the first time; 0 also when it was filled before.
PICTAVO_ENTRY HRESULT ExpandTree(SourceTree* tree, HTREEITEM item);
/// Brings `item` and its following siblings (null: every top-level item) up to date with the disk or the database,
/// keeping expansion and selection where items remain. An empty tree is built as by `CreateTree`.
PICTAVO_ENTRY HRESULT RenewalTree(SourceTree* tree, HTREEITEM item);
/// The user picked `item`: the plug-in remembers the selected folders for the next start. The host ignores the result.
PICTAVO_ENTRY HRESULT SelectTreeItem(SourceTree* tree, HTREEITEM item);
/// Shows and selects the folder or folders of `path` (joined by `kFolderSeparator`). 0: the host keeps `path` as the
/// pane's current folder. E_FAIL: cannot be done; E_INVALIDARG: a null or empty tree.
PICTAVO_ENTRY HRESULT SelectFolder(SourceTree* tree, QString path);
/// 0 while the plug-in's folder-selection worker runs, E_FAIL when it does not. While it runs, the host builds its
/// change-folder request from `OvFolder\FolderInfo`/`OpenFolder` instead of from the selection.
PICTAVO_ENTRY HRESULT IsDoThread();
/// Asks the worker to stop and waits for it: 0 when it has ended, E_FAIL when it still runs.
PICTAVO_ENTRY HRESULT StopFolderThread();
/// 0 when `item` may be renamed, E_ACCESSDENIED when not. The host asks before it starts a label edit.
PICTAVO_ENTRY HRESULT IsRenameTreeItem(SourceTree* tree, HTREEITEM item);
/// Renames the item's folder on disk and in the tree, after a label edit that changed the text: 0 or E_FAIL.
PICTAVO_ENTRY HRESULT RenameTreeItem(SourceTree* tree, HTREEITEM item, const QString& newName);
/// Fills the host's empty `menu` with the tree's "Folder" commands for the caret item, with its title, and disables
/// those that do not apply. The host shows it in its menu bar, asks again for a fresh state, and runs the action at
/// position N (separators count) with `FolderMenu(tree, N)`; it may bind the actions' shortcuts to the tree.
PICTAVO_ENTRY HRESULT GetFolderMenu(SourceTree* tree, QMenu* menu);
/// Runs the command at `position` of the "Folder" menu on the caret item; returns TreeAction bits. The host then
/// gives the focus back to where it was and carries out the bits.
PICTAVO_ENTRY int32_t FolderMenu(SourceTree* tree, int32_t position);
/// Shows the tree's context menu at the global point (x, y), runs the chosen command and stores its TreeAction bits
/// in `*actions`, 0 when none was chosen. The host then gives the tree the focus and carries out the bits.
PICTAVO_ENTRY HRESULT ContextMenu(SourceTree* tree, int32_t x, int32_t y, int32_t* actions);
/// Files dropped at the client point (x, y) with `effect` (DROPEFFECT_COPY or DROPEFFECT_MOVE). The host calls it
/// after the drag has ended; after 0 it renews every tree, opens the caret item's folder, calls `SelectTreeItem`
/// for it and reloads the thumbnail view.
PICTAVO_ENTRY HRESULT Drop(SourceTree* tree, const QStringList& files, int32_t effect, int32_t x, int32_t y);
/// Something is dragged over the client point (x, y) with the MK_ bits `keyState`: stores in `*effect` what a drop
/// there would do (DROPEFFECT_NONE: no drop). The host uses `*effect` only after 0. `imageShown`: the host shows a
/// drag image.
PICTAVO_ENTRY HRESULT DragOver(SourceTree* tree, const QMimeData* data, uint32_t keyState, int32_t x, int32_t y,
                               int32_t* effect, bool imageShown);
/// 0 when the tree accepts dragging and dropping.
PICTAVO_ENTRY HRESULT IsDragAndDrop();
/// 0 when the tree lets several items be selected.
PICTAVO_ENTRY HRESULT IsMultiSelectTreeItem();
/// Adds the favourite folder `path` below `parent`.
PICTAVO_ENTRY HRESULT AddTree(SourceTree* tree, HTREEITEM parent, QString path);
/// Runs the plug-in's own dialog over `parent`; `path` receives the folder chosen in it.
PICTAVO_ENTRY HRESULT OpenWindow(int32_t ignored, QWidget* parent, QString* path);
/// Shows the plug-in's settings over `parent`, the folder pane. `kind` and `reserved` are 0.
PICTAVO_ENTRY HRESULT OpenSettingPanel(int32_t kind, int32_t reserved, QWidget* parent);
