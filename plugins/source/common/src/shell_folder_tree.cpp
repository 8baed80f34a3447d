#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/art.h>
#include <platform/folders.h>
#include <sourcecommon/shell_folder_tree.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace sourcetree {
namespace {

QIcon ThemedIcon(const char* themeName, const char* art)
{
    return QIcon::fromTheme(QLatin1String(themeName),
                            platform::ArtIcon(QStringLiteral(":/SourceCommon/%1.svg").arg(QLatin1String(art))));
}

QString ChildPath(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool NetworkHidden()
{
    return CMGetProfileInt(QStringLiteral("HddPIN\\FolderInfo"), QStringLiteral("Network Disable"), 0) == 1;
}

QList<platform::Volume> ShownVolumes()
{
    QList<platform::Volume> volumes = platform::MountedVolumes();
    if (NetworkHidden())
        volumes.removeIf([](const platform::Volume& volume) { return volume.kind == platform::VolumeKind::Remote; });
    return volumes;
}

QString DesktopPath()
{
    const QString desktop = platform::UserFolderPath(platform::UserFolder::Desktop);
    return QFileInfo(desktop).isDir() ? desktop : platform::UserFolderPath(platform::UserFolder::Home);
}

int RoleOrder(ShellRole role)
{
    return role == ShellRole::Home ? 0 : role == ShellRole::Computer ? 1 : 2;
}

/// Whether `path` lies inside `folder` or is it.
bool IsWithin(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

/// What a drag may do with the item's folder. The desktop and the home folder may be copied but stay where they are;
/// the computer and whole volumes go nowhere. A folder on a network volume is not asked about, since asking may hang.
uint32_t DragAttributes(ShellRole role, platform::VolumeKind volumeKind, const QString& path)
{
    switch (role) {
    case ShellRole::Computer:
    case ShellRole::Volume:
        return 0;
    case ShellRole::Desktop:
    case ShellRole::Home:
        return kItemMayCopy;
    case ShellRole::Folder:
        break;
    }
    const bool movable = volumeKind == platform::VolumeKind::Remote || IsParentWritable(path);
    return movable ? kItemMayCopy | kItemMayMove : uint32_t{kItemMayCopy};
}

class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

} // namespace

QString VolumeText(const platform::Volume& volume)
{
    QString name = volume.label;
    if (name.isEmpty())
        name = volume.mountPoint == u"/" ? QCoreApplication::translate("ShellFolderTree", "File System")
                                         : QFileInfo(volume.mountPoint).fileName();
    return QStringLiteral("%1 (%2)").arg(name, volume.mountPoint);
}

CShellFolderTree::CShellFolderTree()
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    connect(&m_probe, &SubfolderProbe::answered, this, &CShellFolderTree::Probed);
}

CShellFolderTree::~CShellFolderTree() = default;

ShellItem* CShellFolderTree::Record(const SourceTree* tree, HTREEITEM item)
{
    const TREEITEMDATA* data = tree && item ? tree->GetItemData(item) : nullptr;
    return data ? static_cast<ShellItem*>(data->detail) : nullptr;
}

QString CShellFolderTree::PathOf(const SourceTree* tree, HTREEITEM item)
{
    const TREEITEMDATA* data = tree && item ? tree->GetItemData(item) : nullptr;
    return data ? data->path : QString();
}

std::pair<QIcon, QIcon> CShellFolderTree::BaseIcons(const ShellItem& record) const
{
    switch (record.role) {
    case ShellRole::Desktop: {
        const QIcon icon = ThemedIcon("user-desktop", "desktop");
        return {icon, icon};
    }
    case ShellRole::Home: {
        const QIcon icon = ThemedIcon("user-home", "home");
        return {icon, icon};
    }
    case ShellRole::Computer: {
        const QIcon icon = ThemedIcon("computer", "computer");
        return {icon, icon};
    }
    case ShellRole::Volume: {
        const QIcon icon = record.volumeKind == platform::VolumeKind::Removable
                               ? ThemedIcon("drive-removable-media", "drive-removable")
                           : record.volumeKind == platform::VolumeKind::Optical
                               ? ThemedIcon("drive-optical", "drive-optical")
                               : ThemedIcon("drive-harddisk", "drive-fixed");
        return {icon, icon};
    }
    case ShellRole::Folder:
        break;
    }
    static const QIcon closed = ThemedIcon("folder", "folder");
    static const QIcon open = ThemedIcon("folder-open", "folder-open");
    return {closed, open};
}

void CShellFolderTree::ApplyIcons(SourceTree* tree, HTREEITEM item)
{
    const ShellItem* record = Record(tree, item);
    if (!record)
        return;
    const auto base = BaseIcons(*record);
    const std::optional<COLORREF> color =
        record->role == ShellRole::Computer ? std::nullopt : ReadFolderColor(PathOf(tree, item));
    if (!color) {
        tree->SetItemIcons(item, base.first, base.second);
        return;
    }
    auto tinted = m_tinted.find(*color);
    if (tinted == m_tinted.end() || record->role != ShellRole::Folder) {
        const std::pair<QIcon, QIcon> icons{TintIcon(base.first, *color), TintIcon(base.second, *color)};
        if (record->role != ShellRole::Folder)
            return tree->SetItemIcons(item, icons.first, icons.second);
        tinted = m_tinted.insert(*color, icons);
    }
    tree->SetItemIcons(item, tinted->first, tinted->second);
}

void CShellFolderTree::SetFolderColor(SourceTree* tree, HTREEITEM item, std::optional<COLORREF> color)
{
    const QString path = PathOf(tree, item);
    if (path.isEmpty())
        return;
    if (color)
        WriteFolderColor(path, *color);
    else
        RemoveFolderColor(path);
    ApplyIcons(tree, item);
}

void CShellFolderTree::RetintTree(SourceTree* tree, HTREEITEM item)
{
    for (; item; item = tree->GetNextSiblingItem(item)) {
        if (const HTREEITEM child = tree->GetChildItem(item))
            RetintTree(tree, child);
        ApplyIcons(tree, item);
    }
}

HTREEITEM CShellFolderTree::InsertFolderItem(SourceTree* tree, HTREEITEM parent, HTREEITEM insertAfter,
                                             const QString& path, const QString& text, ShellRole role, bool link)
{
    m_tree = tree;
    auto record = std::make_unique<ShellItem>();
    record->role = role;
    record->link = link;
    if (const ShellItem* above = parent != TVI_ROOT ? Record(tree, parent) : nullptr)
        record->volumeKind = above->volumeKind;
    record->token = m_nextToken++;
    auto data = std::make_unique<TREEITEMDATA>();
    data->path = path;
    data->kind = kPlainFolderItem;
    data->detail = record.get();
    data->attributes = DragAttributes(role, record->volumeKind, path);

    TreeItemInsert insert;
    insert.parent = parent;
    insert.insertAfter = insertAfter;
    insert.text = text;
    insert.hasChildren = true;
    insert.data = data.get();
    const auto icons = BaseIcons(*record);
    insert.icon = icons.first;
    insert.openIcon = icons.second;
    const HTREEITEM item = tree->InsertItem(insert);
    if (!item)
        return nullptr;
    data.release();
    ShellItem* kept = record.release();
    if (role != ShellRole::Computer && ReadFolderColor(path))
        ApplyIcons(tree, item);
    m_tokens.insert(kept->token, item);
    // A network volume may hang; its folders keep their buttons rather than tie up the probe.
    if (role == ShellRole::Folder && kept->volumeKind != platform::VolumeKind::Remote)
        m_probe.ask(kept->token, path);
    return item;
}

void CShellFolderTree::Probed(quint64 token, bool hasSubfolders)
{
    const HTREEITEM item = m_tokens.value(token);
    const ShellItem* record = Record(m_tree, item);
    if (!item || !record || record->filled || m_tree->GetChildItem(item))
        return;
    m_tree->SetItemHasChildren(item, hasSubfolders);
}

HTREEITEM CShellFolderTree::InsertDesktop(SourceTree* tree, HTREEITEM parent)
{
    const HTREEITEM item =
        InsertFolderItem(tree, parent, TVI_LAST, DesktopPath(),
                         QCoreApplication::translate("ShellFolderTree", "Desktop"), ShellRole::Desktop, false);
    if (item) {
        tree->Expand(item, TreeExpand::Expand);
        tree->SelectItem(item);
    }
    return item;
}

HTREEITEM CShellFolderTree::InsertVolume(SourceTree* tree, HTREEITEM parent, const platform::Volume& volume)
{
    const HTREEITEM item =
        InsertFolderItem(tree, parent, TVI_LAST, volume.mountPoint, VolumeText(volume), ShellRole::Volume, false);
    if (ShellItem* record = Record(tree, item)) {
        record->volumeKind = volume.kind;
        ApplyIcons(tree, item);
    }
    return item;
}

void CShellFolderTree::FillDesktop(SourceTree* tree, HTREEITEM item)
{
    const QString home = platform::UserFolderPath(platform::UserFolder::Home);
    InsertFolderItem(tree, item, TVI_LAST, home, QCoreApplication::translate("ShellFolderTree", "Home"),
                     ShellRole::Home, false);
    InsertFolderItem(tree, item, TVI_LAST, QString(), QCoreApplication::translate("ShellFolderTree", "Computer"),
                     ShellRole::Computer, false);
    FillFolder(tree, item);
}

void CShellFolderTree::FillComputer(SourceTree* tree, HTREEITEM item)
{
    for (const platform::Volume& volume : ShownVolumes())
        InsertVolume(tree, item, volume);
    tree->SetItemHasChildren(item, tree->GetChildItem(item) != nullptr);
}

bool CShellFolderTree::FillFolder(SourceTree* tree, HTREEITEM item)
{
    const QString path = PathOf(tree, item);
    const std::optional<QList<FolderEntry>> entries = ListFolders(path);
    if (!entries)
        return false;
    WaitCursor wait;
    for (const FolderEntry& entry : *entries)
        InsertFolderItem(tree, item, TVI_LAST, ChildPath(path, entry.name), entry.name, ShellRole::Folder, entry.link);
    if (!tree->GetChildItem(item))
        tree->SetItemHasChildren(item, false);
    else
        SortChildren(tree, item);
    return true;
}

HRESULT CShellFolderTree::ExpandItem(SourceTree* tree, HTREEITEM item)
{
    if (!tree || !item)
        return E_INVALIDARG;
    m_tree = tree;
    ShellItem* record = Record(tree, item);
    if (!record || record->filled || tree->GetChildItem(item))
        return S_OK;
    switch (record->role) {
    case ShellRole::Desktop:
        FillDesktop(tree, item);
        break;
    case ShellRole::Computer:
        FillComputer(tree, item);
        break;
    case ShellRole::Volume:
        if (!FillFolder(tree, item)) {
            // The next opening tries again.
            tree->SetItemState(item, 0, TVIS_EXPANDEDONCE);
            if (treeBuilt)
                ShowMessage(
                    tree->Window(),
                    QCoreApplication::translate("ShellFolderTree", "Cannot access %1. \n\nThe device is not ready.")
                        .arg(PathOf(tree, item)),
                    CMTLGetAppName(), {QMessageBox::Critical});
            return E_FAIL;
        }
        break;
    case ShellRole::Home:
    case ShellRole::Folder:
        if (!FillFolder(tree, item))
            return S_OK;
        break;
    }
    record->filled = true;
    return S_OK;
}

void CShellFolderTree::SortChildren(SourceTree* tree, HTREEITEM item)
{
    tree->SortChildren(item, [&](HTREEITEM a, HTREEITEM b) {
        const ShellItem* first = Record(tree, a);
        const ShellItem* second = Record(tree, b);
        const int firstOrder = first ? RoleOrder(first->role) : 2;
        const int secondOrder = second ? RoleOrder(second->role) : 2;
        if (firstOrder != secondOrder)
            return firstOrder < secondOrder;
        const QString firstText = tree->GetItemText(a);
        const QString secondText = tree->GetItemText(b);
        if (const int order = m_collator.compare(firstText, secondText); order != 0)
            return order < 0;
        return firstText < secondText;
    });
}

HTREEITEM CShellFolderTree::FindChild(const SourceTree* tree, HTREEITEM parent, const QString& path) const
{
    HTREEITEM child = parent == TVI_ROOT ? tree->GetRootItem() : tree->GetChildItem(parent);
    for (; child; child = tree->GetNextSiblingItem(child)) {
        if (PathOf(tree, child) == path && Record(tree, child) && Record(tree, child)->role != ShellRole::Computer)
            return child;
    }
    return nullptr;
}

void CShellFolderTree::FreeSubtree(SourceTree* tree, HTREEITEM item)
{
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        FreeSubtree(tree, child);
    TREEITEMDATA* data = tree->GetItemData(item);
    if (!data)
        return;
    auto* record = static_cast<ShellItem*>(data->detail);
    if (record)
        m_tokens.remove(record->token);
    tree->SetItemData(item, nullptr);
    delete record;
    delete data;
}

HRESULT CShellFolderTree::DeleteItem(SourceTree* tree, HTREEITEM item)
{
    if (!tree || !item)
        return E_INVALIDARG;
    const HTREEITEM parent = tree->GetParentItem(item);
    FreeSubtree(tree, item);
    tree->DeleteItem(item);
    if (parent && !tree->GetChildItem(parent)) {
        if (ShellItem* above = Record(tree, parent))
            above->filled = false;
        tree->SetItemHasChildren(parent, false);
        tree->SetItemState(parent, 0, TVIS_EXPANDED | TVIS_EXPANDEDONCE);
    }
    return S_OK;
}

void CShellFolderTree::EmptyItem(SourceTree* tree, HTREEITEM item)
{
    tree->Expand(item, TreeExpand::Collapse);
    while (const HTREEITEM child = tree->GetChildItem(item)) {
        FreeSubtree(tree, child);
        tree->DeleteItem(child);
    }
    tree->SetItemState(item, 0, TVIS_EXPANDED | TVIS_EXPANDEDONCE);
    if (ShellItem* record = Record(tree, item))
        record->filled = false;
    tree->SetItemHasChildren(item, true);
}

HRESULT CShellFolderTree::FindAndSelectPath(SourceTree* tree, HTREEITEM start, const QString& path, bool select)
{
    if (!tree)
        return E_INVALIDARG;
    m_tree = tree;
    if (!QFileInfo(path).isDir())
        return S_OK;
    tree->Expand(start, TreeExpand::Expand);
    HTREEITEM item = FindChild(tree, start, path);
    if (!item) {
        struct stat facts = {};
        const bool link = lstat(QFile::encodeName(path).constData(), &facts) == 0 && S_ISLNK(facts.st_mode);
        item = InsertFolderItem(tree, start, TVI_LAST, path, QFileInfo(path).fileName(), ShellRole::Folder, link);
        if (!item)
            return S_OK;
        if (start != TVI_ROOT) {
            tree->SetItemHasChildren(start, true);
            tree->SetItemState(start, TVIS_EXPANDEDONCE, TVIS_EXPANDEDONCE);
            tree->Expand(start, TreeExpand::Expand);
        }
        SortChildren(tree, start);
    }
    if (select) {
        tree->SelectAllItemsExcept(false, item);
        tree->SelectItem(item);
        tree->EnsureVisible(item);
    }
    return S_OK;
}

HTREEITEM CShellFolderTree::ItemForPath(SourceTree* tree, const QString& path)
{
    const HTREEITEM desktop = tree->GetRootItem();
    if (!desktop || path.isEmpty())
        return nullptr;
    m_tree = tree;
    const QString target = path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
    if (target == PathOf(tree, desktop))
        return desktop;
    // Of the items that stand for whole folders (the desktop, home, each volume), the one that holds most of the
    // path leads there.
    tree->Expand(desktop, TreeExpand::Expand);
    HTREEITEM best = nullptr;
    qsizetype bestLength = -1;
    const auto consider = [&](HTREEITEM item) {
        const QString root = PathOf(tree, item);
        if (!root.isEmpty() && IsWithin(target, root) && root.size() > bestLength) {
            best = item;
            bestLength = root.size();
        }
    };
    for (HTREEITEM child = tree->GetChildItem(desktop); child; child = tree->GetNextSiblingItem(child)) {
        const ShellItem* record = Record(tree, child);
        if (record && record->role == ShellRole::Computer) {
            tree->Expand(child, TreeExpand::Expand);
            for (HTREEITEM volume = tree->GetChildItem(child); volume; volume = tree->GetNextSiblingItem(volume))
                consider(volume);
        } else if (record && record->role == ShellRole::Home) {
            consider(child);
        }
    }
    // The desktop wins a tie: its folders are its own children.
    const QString desktopPath = PathOf(tree, desktop);
    if (IsWithin(target, desktopPath) && desktopPath.size() >= bestLength)
        best = desktop;
    HTREEITEM item = best;
    while (item && PathOf(tree, item) != target) {
        const QString here = PathOf(tree, item);
        const QString rest = target.mid(here.endsWith(u'/') ? here.size() : here.size() + 1);
        const QString next = ChildPath(here, rest.section(u'/', 0, 0));
        tree->Expand(item, TreeExpand::Expand);
        HTREEITEM child = FindChild(tree, item, next);
        // A folder made since the item was filled is found all the same.
        if (!child && !rest.startsWith(u'.') && QFileInfo(next).isDir()) {
            FindAndSelectPath(tree, item, next, false);
            child = FindChild(tree, item, next);
        }
        item = child;
    }
    return item;
}

bool CShellFolderTree::CheckMedia(SourceTree* tree, HTREEITEM item)
{
    if (!tree->GetItemState(item, TVIS_EXPANDED) && !tree->GetChildItem(item))
        return false;
    if (ListFolders(PathOf(tree, item)))
        return true;
    EmptyItem(tree, item);
    return false;
}

void CShellFolderTree::RenewComputer(SourceTree* tree, HTREEITEM item)
{
    const ShellItem* record = Record(tree, item);
    if ((!record || !record->filled) && !tree->GetChildItem(item))
        return;
    const QList<platform::Volume> volumes = ShownVolumes();
    bool added = false;
    for (const platform::Volume& volume : volumes) {
        if (!FindChild(tree, item, volume.mountPoint)) {
            InsertVolume(tree, item, volume);
            added = true;
        }
    }
    for (HTREEITEM child = tree->GetChildItem(item); child;) {
        const HTREEITEM next = tree->GetNextSiblingItem(child);
        const QString mountPoint = PathOf(tree, child);
        const auto volume = std::find_if(volumes.begin(), volumes.end(),
                                         [&](const platform::Volume& shown) { return shown.mountPoint == mountPoint; });
        if (volume == volumes.end()) {
            DeleteItem(tree, child);
        } else if (const QString text = VolumeText(*volume); text != tree->GetItemText(child)) {
            // Another medium under the same mount point: what was shown of the old one goes.
            EmptyItem(tree, child);
            tree->SetItemText(child, text);
        }
        child = next;
    }
    if (added)
        tree->SetItemHasChildren(item, true);
}

HRESULT CShellFolderTree::RenewItems(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    m_tree = tree;
    WaitCursor wait;
    while (item) {
        const HTREEITEM next = tree->GetNextSiblingItem(item);
        const ShellItem* record = Record(tree, item);
        const ShellRole role = record ? record->role : ShellRole::Folder;
        if (role == ShellRole::Computer) {
            RenewComputer(tree, item);
            if (const HTREEITEM child = tree->GetChildItem(item))
                RenewItems(tree, child);
        } else if (role == ShellRole::Folder && !tree->GetChildItem(item) && record && !record->filled) {
            // A folder that was never filled only needs its button, which the probe finds out.
            if (record && record->volumeKind != platform::VolumeKind::Remote)
                m_probe.ask(record->token, PathOf(tree, item));
        } else if (role != ShellRole::Volume || CheckMedia(tree, item)) {
            if (const HTREEITEM child = tree->GetChildItem(item))
                RenewItems(tree, child);
            RefreshChildren(tree, item);
        }
        item = next;
    }
    return S_OK;
}

void CShellFolderTree::RefreshChildren(SourceTree* tree, HTREEITEM item)
{
    const QString path = PathOf(tree, item);
    if (path.isEmpty())
        return;
    const std::optional<QList<FolderEntry>> entries = ListFolders(path);
    if (!entries)
        return;
    const ShellItem* record = Record(tree, item);
    const bool filled = (record && record->filled) || tree->GetChildItem(item);
    if (filled) {
        QHash<QString, HTREEITEM> children;
        for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child)) {
            const ShellItem* childRecord = Record(tree, child);
            if (childRecord && childRecord->role != ShellRole::Computer)
                children.insert(PathOf(tree, child), child);
        }
        bool inserted = false;
        for (const FolderEntry& entry : *entries) {
            const QString childPath = ChildPath(path, entry.name);
            HTREEITEM child = children.value(childPath);
            if (!child) {
                child = InsertFolderItem(tree, item, TVI_LAST, childPath, entry.name, ShellRole::Folder, entry.link);
                inserted = true;
            }
            if (ShellItem* childRecord = Record(tree, child))
                childRecord->mark = true;
        }
        for (HTREEITEM child = tree->GetChildItem(item); child;) {
            const HTREEITEM next = tree->GetNextSiblingItem(child);
            ShellItem* childRecord = Record(tree, child);
            if (childRecord && childRecord->role == ShellRole::Folder && !childRecord->mark) {
                DeleteItem(tree, child);
            } else if (childRecord) {
                childRecord->mark = false;
                ApplyIcons(tree, child);
            }
            child = next;
        }
        if (inserted)
            SortChildren(tree, item);
    }
    const bool keeps = record && (record->role == ShellRole::Desktop);
    tree->SetItemHasChildren(item, keeps || !entries->isEmpty());
}

} // namespace sourcetree
