#pragma once

#include <interfaces/source_plugin.h>
#include <platform/module.h>

#include <QRect>
#include <QString>

#include <list>
#include <memory>

class QMenu;
class QMimeData;
class QWidget;

namespace ovidra {

class SourceTreeCtrl;

/// One loaded source plug-in and its tree.
struct SourcePlugIn
{
    /// `flags`: the tree is open in the pane, and is built at the start.
    static constexpr int kOpen = 0x1;
    /// `flags`: set for every plug-in at load.
    static constexpr int kLoaded = 0x2;
    /// `flags`: the button and the tree are shown.
    static constexpr int kShown = 0x4;

    platform::Module module;
    QString path;
    std::unique_ptr<SourceTreeCtrl> tree;
    bool created = false; ///< `CreateTree` has run with S_OK or E_FAIL
    QRect placement;
    int flags = kLoaded;
    int32_t priority = 0;
};

/// The source plug-ins of the program folder, in ascending priority, each with its tree, and a call of each entry by
/// record that answers for a missing entry itself. User-interface thread only.
class SourcePlugInList
{
public:
    /// The plug-in's priority when it has none.
    static constexpr int32_t kDefaultPriority = 11;

    using Record = SourcePlugIn*;

    /// Loads the plug-ins of `folder` and of the sub-folders of its "srplugins", then orders them.
    explicit SourcePlugInList(const QString& folder);
    ~SourcePlugInList();
    Q_DISABLE_COPY_MOVE(SourcePlugInList)

    std::list<std::unique_ptr<SourcePlugIn>>& records() { return m_records; }
    int count() const { return int(m_records.size()); }

    /// Makes the tree of every plug-in as a child of `parent`; a plug-in that is not ready is unloaded.
    void CreateTreeWindows(QWidget* parent);
    /// Builds the tree of each open plug-in (or of `record` alone), drops a plug-in whose tree fails, and hides the
    /// trees that are not shown. Returns whether `record` is still listed.
    bool RebuildTree(Record record);
    void RenewAllTrees(bool showWait, Record except = nullptr);
    /// The trees that exist and are enabled, and how many of those are open.
    void CountTrees(int* enabled, int* open) const;
    /// From now on every tree reports its folders when it gets the focus.
    void MarkAllTrees();
    /// 1-based position of the record in the list; 0 when it is not listed.
    int PositionOf(const SourcePlugIn* record) const;

    /// The last folder that was opened through the list, and what the pane keeps of its last text.
    QString currentFolder;
    QString secondText;

    // The entries. Each gives `kModuleNotLoaded` without a record and `kEntryMissing` for a missing entry.

    HRESULT GetPriority(Record record, int32_t* priority);
    HRESULT CreateTree(Record record);
    HRESULT DeleteTree(Record record, HTREEITEM item);
    HRESULT ExpandTree(Record record, HTREEITEM item);
    HRESULT SelectTreeItem(Record record, HTREEITEM item);
    HRESULT SelectFolder(Record record, const QString& path);
    bool IsDoThread(Record record);
    HRESULT IsRenameTreeItem(Record record, HTREEITEM item);
    HRESULT RenameTreeItem(Record record, HTREEITEM item, const QString& newName);
    QString GetToolTips(Record record, int32_t kind, HRESULT* result = nullptr);
    bool IsMultiSelectTreeItem(Record record);
    HRESULT GetNumOfType(Record record, int32_t* count);
    HRESULT OpenWindow(Record record, int32_t kind, QWidget* parent);
    bool HasOpenSettingPanel(Record record);
    HRESULT OpenSettingPanel(Record record, int32_t kind, QWidget* parent);
    bool HasGetFolderMenu(Record record);
    HRESULT GetFolderMenu(Record record, QMenu* menu);
    int32_t FolderMenu(Record record, int32_t position);
    HRESULT ContextMenu(Record record, QPoint point, int32_t* actions);
    HRESULT RenewalTree(Record record, HTREEITEM item);
    bool IsDragAndDrop(Record record);
    HRESULT Drop(Record record, const QStringList& files, int32_t effect, QPoint point);
    HRESULT DragOver(Record record, const QMimeData* data, uint32_t keyState, QPoint point, int32_t* effect,
                     bool imageShown);
    QString GetTitle(Record record, int32_t kind, QIcon* icon = nullptr, HRESULT* result = nullptr);
    bool HasOpenWindow(Record record);
    /// The kind that the pane passes for the plug-in's title and tool tip.
    int32_t KindOf(Record record);

private:
    void LoadFolder(const QString& folder);
    void SortByPriority();
    void DropWithoutCreateTree();

    std::list<std::unique_ptr<SourcePlugIn>> m_records;
};

} // namespace ovidra
