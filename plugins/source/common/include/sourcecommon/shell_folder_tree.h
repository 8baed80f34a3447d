#pragma once

// The engine of the hard-disk and favourites trees: one item per folder, filled when it is first opened and brought
// up to date on demand. The top item is the desktop; below it lie the home folder, the computer with "/" and each
// mounted volume, and the desktop's own folders. Each plug-in holds one engine for the whole process, and only the
// user-interface thread calls it.

#include <interfaces/source_plugin.h>
#include <platform/volumes.h>
#include <sourcecommon/folder_colors.h>
#include <sourcecommon/folder_listing.h>

#include <QCollator>
#include <QHash>
#include <QIcon>
#include <QObject>

#include <cstdint>
#include <optional>

namespace sourcetree {

/// What an item stands for.
enum class ShellRole { Desktop, Home, Computer, Volume, Folder };

/// The plug-in's own record of an item (`TREEITEMDATA::detail`).
struct ShellItem
{
    ShellRole role = ShellRole::Folder;
    platform::VolumeKind volumeKind = platform::VolumeKind::Fixed; ///< of a volume, or of the volume it lies on
    bool link = false;                                             ///< a symbolic link to a folder
    bool mark = false;                                             ///< seen on disk during a refresh
    bool filled = false;                                           ///< its children have been read
    uint64_t token = 0;                                            ///< names the item to the subfolder probe
};

class CShellFolderTree : public QObject
{
public:
    CShellFolderTree();
    ~CShellFolderTree() override;

    /// Set at the end of `CreateTree`; before that, expanding shows no error.
    bool treeBuilt = false;

    static ShellItem* Record(const SourceTree* tree, HTREEITEM item);
    /// The item's folder; empty for the computer.
    static QString PathOf(const SourceTree* tree, HTREEITEM item);

    /// Inserts the desktop item under `parent` and opens it.
    HTREEITEM InsertDesktop(SourceTree* tree, HTREEITEM parent);
    /// Inserts one folder. Its button stays until the probe finds no subfolder.
    HTREEITEM InsertFolderItem(SourceTree* tree, HTREEITEM parent, HTREEITEM insertAfter, const QString& path,
                               const QString& text, ShellRole role, bool link);
    /// Fills the item's children the first time it is opened.
    HRESULT ExpandItem(SourceTree* tree, HTREEITEM item);
    /// Renews `item` and its following siblings, and every filled item below them.
    HRESULT RenewItems(SourceTree* tree, HTREEITEM item);
    /// Brings the children of a filled item in line with its folder on disk.
    void RefreshChildren(SourceTree* tree, HTREEITEM item);
    /// Removes the item and everything below it, and frees their records. A parent left empty loses its button.
    HRESULT DeleteItem(SourceTree* tree, HTREEITEM item);
    /// Makes `path`, a folder directly inside the folder of `start`, an item below `start`, and with `select` the
    /// only selected one.
    HRESULT FindAndSelectPath(SourceTree* tree, HTREEITEM start, const QString& path, bool select);
    /// The child of `parent` (TVI_ROOT: the top level) whose folder is `path`, or null.
    HTREEITEM FindChild(const SourceTree* tree, HTREEITEM parent, const QString& path) const;
    /// Opens the items down to `path` and returns its item, or null where the way ends.
    HTREEITEM ItemForPath(SourceTree* tree, const QString& path);
    void SortChildren(SourceTree* tree, HTREEITEM item);

    /// The item's icons, in its stored colour.
    void ApplyIcons(SourceTree* tree, HTREEITEM item);
    /// Gives the item's folder `color`, or with nothing its own icons back, and stores that.
    void SetFolderColor(SourceTree* tree, HTREEITEM item, std::optional<COLORREF> color);
    /// Draws every item of the subtree in its stored colour.
    void RetintTree(SourceTree* tree, HTREEITEM item);
    /// The icons that an item shows without a colour.
    std::pair<QIcon, QIcon> BaseIcons(const ShellItem& record) const;

private:
    void FillDesktop(SourceTree* tree, HTREEITEM item);
    void FillComputer(SourceTree* tree, HTREEITEM item);
    bool FillFolder(SourceTree* tree, HTREEITEM item);
    HTREEITEM InsertVolume(SourceTree* tree, HTREEITEM parent, const platform::Volume& volume);
    void RenewComputer(SourceTree* tree, HTREEITEM item);
    /// False when a volume's folder cannot be read: then it is closed and emptied.
    bool CheckMedia(SourceTree* tree, HTREEITEM item);
    void FreeSubtree(SourceTree* tree, HTREEITEM item);
    void EmptyItem(SourceTree* tree, HTREEITEM item);
    void Probed(quint64 token, bool hasSubfolders);

    SubfolderProbe m_probe;
    SourceTree* m_tree = nullptr;
    QHash<uint64_t, HTREEITEM> m_tokens;
    uint64_t m_nextToken = 1;
    QCollator m_collator;
    QHash<COLORREF, std::pair<QIcon, QIcon>> m_tinted;
};

/// The text of a volume's item: "label (mount point)".
QString VolumeText(const platform::Volume& volume);

} // namespace sourcetree
