// A source plug-in for the folder pane's tests: a tree of the folders below the folder that "SampleSource"/"Root"
// names, titled by the plug-in's own file name, so that copies of it under other names make further trees. A renewal
// builds the whole tree anew, with new items. Its folders may be dragged. Built as `sample_acquire` it also has an
// acquire window, which names the folder of "SampleSource"/"Acquired", and a setting panel, which counts its
// openings in "SampleSource"/"Panels".

#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <platform/module.h>

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

namespace {

QString Title()
{
    static int anchor = 0;
    return QFileInfo(platform::ModulePathOf(&anchor)).completeBaseName();
}

QString Root()
{
    return CMGetProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"));
}

QIcon FolderIcon()
{
    QPixmap picture(16, 16);
    picture.fill(QColor(0x2C, 0x57, 0x67));
    return QIcon(picture);
}

void AddFolders(SourceTree* tree, HTREEITEM parent, const QString& folder)
{
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        TreeItemInsert insert;
        insert.parent = parent;
        insert.text = entry.fileName();
        insert.icon = FolderIcon();
        insert.data = new TREEITEMDATA{entry.filePath(), kPlainFolderItem};
        // A folder's name says what a drag may do with it: "fixed..." nothing, "copy..." copy it, any other both.
        if (!entry.fileName().startsWith(u"fixed"))
            insert.data->attributes =
                entry.fileName().startsWith(u"copy") ? uint32_t{kItemMayCopy} : kItemMayCopy | kItemMayMove;
        insert.hasChildren = !QDir(entry.filePath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
        tree->InsertItem(insert);
    }
}

void FreeItems(SourceTree* tree, HTREEITEM item)
{
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        FreeItems(tree, child);
    delete tree->GetItemData(item);
    tree->SetItemData(item, nullptr);
}

HTREEITEM FindFolder(SourceTree* tree, HTREEITEM first, const QString& path)
{
    for (HTREEITEM item = first; item; item = tree->GetNextSiblingItem(item)) {
        const TREEITEMDATA* data = tree->GetItemData(item);
        if (data && (data->path == path || data->path + u'/' == path))
            return item;
        if (data && path.startsWith(data->path + u'/')) {
            tree->Expand(item, TreeExpand::Expand);
            return FindFolder(tree, tree->GetChildItem(item), path);
        }
    }
    return nullptr;
}

} // namespace

PICTAVO_ENTRY HRESULT GetPriority(int32_t* priority)
{
    *priority = int32_t(CMGetProfileInt(QStringLiteral("SampleSource"), Title(), 0));
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetTitle(int32_t, QString* title, QIcon*)
{
    *title = Title();
    return S_OK;
}

PICTAVO_ENTRY HRESULT GetToolTips(int32_t, QString* text)
{
    *text = QStringLiteral("The folders of ") + Root();
    return S_OK;
}

PICTAVO_ENTRY HRESULT CreateTree(SourceTree* tree, HTREEITEM parent)
{
    if (!tree)
        return E_INVALIDARG;
    AddFolders(tree, parent, Root());
    // The folder that the pane is to open at the start.
    const QString open = CMGetProfileString(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("OpenFolder"));
    if (open.section(u'|', 0, 0) == Title())
        if (HTREEITEM item = FindFolder(tree, tree->GetRootItem(), open.section(u'|', 1, 1)))
            tree->SelectItem(item);
    return S_OK;
}

PICTAVO_ENTRY HRESULT ExpandTree(SourceTree* tree, HTREEITEM item)
{
    if (const TREEITEMDATA* data = tree->GetItemData(item); data && !tree->GetChildItem(item))
        AddFolders(tree, item, data->path);
    return S_OK;
}

PICTAVO_ENTRY HRESULT DeleteTree(SourceTree* tree, HTREEITEM item)
{
    FreeItems(tree, item);
    tree->DeleteItem(item);
    return S_OK;
}

PICTAVO_ENTRY HRESULT RenewalTree(SourceTree* tree, HTREEITEM)
{
    const QString counter = Title() + QStringLiteral("Renewals");
    CMWriteProfileInt(QStringLiteral("SampleSource"), counter,
                      int(CMGetProfileInt(QStringLiteral("SampleSource"), counter, 0)) + 1);
    QString selected;
    if (HTREEITEM caret = tree->GetCaretItem(); caret && tree->GetItemData(caret))
        selected = tree->GetItemData(caret)->path;
    while (HTREEITEM root = tree->GetRootItem())
        DeleteTree(tree, root);
    AddFolders(tree, TVI_ROOT, Root());
    if (HTREEITEM item = FindFolder(tree, tree->GetRootItem(), selected))
        tree->SelectItem(item);
    return S_OK;
}

PICTAVO_ENTRY HRESULT SelectTreeItem(SourceTree*, HTREEITEM)
{
    return S_OK;
}

PICTAVO_ENTRY HRESULT SelectFolder(SourceTree* tree, QString path)
{
    HTREEITEM item = FindFolder(tree, tree->GetRootItem(), path);
    if (!item)
        return E_FAIL;
    tree->SelectItem(item);
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsDragAndDrop()
{
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsMultiSelectTreeItem()
{
    return S_OK;
}

PICTAVO_ENTRY HRESULT IsRenameTreeItem(SourceTree* tree, HTREEITEM item)
{
    return tree && item && tree->GetItemData(item) ? S_OK : E_ACCESSDENIED;
}

PICTAVO_ENTRY HRESULT RenameTreeItem(SourceTree* tree, HTREEITEM item, const QString& newName)
{
    TREEITEMDATA* data = tree->GetItemData(item);
    const QString renamed = QFileInfo(data->path).path() + u'/' + newName;
    if (!QDir().rename(data->path, renamed))
        return E_FAIL;
    data->path = renamed;
    tree->SetItemText(item, newName);
    return S_OK;
}

#ifdef SAMPLE_ACQUIRE
PICTAVO_ENTRY HRESULT OpenWindow(int32_t, QWidget*, QString* path)
{
    *path = CMGetProfileString(QStringLiteral("SampleSource"), QStringLiteral("Acquired"));
    return S_OK;
}

PICTAVO_ENTRY HRESULT OpenSettingPanel(int32_t kind, int32_t reserved, QWidget* parent)
{
    if (kind != 0 || reserved != 0 || !parent)
        return E_INVALIDARG;
    CMWriteProfileInt(QStringLiteral("SampleSource"), QStringLiteral("Panels"),
                      int(CMGetProfileInt(QStringLiteral("SampleSource"), QStringLiteral("Panels"), 0)) + 1);
    return S_OK;
}
#endif
