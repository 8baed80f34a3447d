// The favourites tree: one top-level item for each link in the favourites folder. Deleting a favourite removes the
// link alone, never the folder.

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <sourcecommon/drop_copy.h>
#include <sourcecommon/favourites.h>
#include <sourcecommon/folder_properties.h>
#include <sourcecommon/shell_folder_tree.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <unistd.h>

using sourcetree::CShellFolderTree;

namespace {

const QString kFavouriteSection = QStringLiteral("FavoPIN");
const QString kAddedSection = QStringLiteral("FavoPIN\\FolderName");
/// The most folders that `AddTree` keeps.
constexpr int kMaxAddedFolders = 5000;

enum Position : int32_t { kDeletePosition = 5, kPropertiesPosition = 7 };

QString Text(const char* text)
{
    return QCoreApplication::translate("Favvane", text);
}

CShellFolderTree& Engine()
{
    static CShellFolderTree engine;
    return engine;
}

QString WithoutTrailingSlash(const QString& path)
{
    return path.size() > 1 && path.endsWith(u'/') ? path.chopped(1) : path;
}

/// The targets of the links that lead to existing folders.
QStringList FavouriteFolders()
{
    QStringList folders;
    for (const sourcetree::Favourite& favourite : sourcetree::ReadFavourites()) {
        if (!favourite.target.isEmpty() && QFileInfo(favourite.target).isDir())
            folders.append(favourite.target);
    }
    return folders;
}

/// Sets the favourites up once: a picture folder of the suite, and a favourite for it.
void SetUpFirstStart()
{
    if (CMGetProfileInt(kFavouriteSection, QStringLiteral("CreatedFavorite"), 0) != 0)
        return;
    const QString pictures = platform::UserFolderPath(platform::UserFolder::Pictures);
    if (pictures.isEmpty())
        return;
    const QString own = pictures + u'/' + CMTLGetAppName();
    QDir().mkpath(own);
    const QString link = sourcetree::FavouritesFolder() + u'/' + CMTLGetAppName();
    if (!QFileInfo(link).isSymLink())
        symlink(QFile::encodeName(own).constData(), QFile::encodeName(link).constData());
    CMWriteProfileInt(kFavouriteSection, QStringLiteral("CreatedFavorite"), 1);
}

HTREEITEM InsertFavourite(SourceTree* tree, HTREEITEM parent, const QString& folder)
{
    const QString path = WithoutTrailingSlash(folder);
    const QString name = path == u"/" ? path : QFileInfo(path).fileName();
    const HTREEITEM item =
        Engine().InsertFolderItem(tree, parent, TVI_LAST, path, name, sourcetree::ShellRole::Folder, false);
    if (item) {
        tree->SetItemHasChildren(item, false);
        Engine().SortChildren(tree, parent);
    }
    return item;
}

HTREEITEM FindTopLevel(SourceTree* tree, const QString& path)
{
    for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item)) {
        if (CShellFolderTree::PathOf(tree, item) == path)
            return item;
    }
    return nullptr;
}

/// Brings the top-level items in line with the links.
void MatchLinks(SourceTree* tree)
{
    const QStringList folders = FavouriteFolders();
    for (const QString& folder : folders) {
        if (!FindTopLevel(tree, folder))
            InsertFavourite(tree, TVI_ROOT, folder);
    }
    for (HTREEITEM item = tree->GetRootItem(); item;) {
        const HTREEITEM next = tree->GetNextSiblingItem(item);
        if (!folders.contains(CShellFolderTree::PathOf(tree, item)))
            Engine().DeleteItem(tree, item);
        item = next;
    }
}

/// Selects `target` below `item` or its following siblings, opening the way there. True when found.
bool Search(SourceTree* tree, HTREEITEM item, const QString& target)
{
    for (; item; item = tree->GetNextSiblingItem(item)) {
        const QString path = WithoutTrailingSlash(CShellFolderTree::PathOf(tree, item));
        if (path.isEmpty() || !(target == path || target.startsWith(path == u"/" ? path : path + u'/')))
            continue;
        if (target == path) {
            tree->SelectAllItemsExcept(false, item);
            tree->SelectItem(item);
            return true;
        }
        tree->Expand(item, TreeExpand::Expand);
        if (Search(tree, tree->GetChildItem(item), target))
            return true;
        tree->Expand(item, TreeExpand::Collapse);
    }
    return false;
}

HRESULT DeleteFavourite(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    if (!caret || tree->GetParentItem(caret))
        return E_FAIL;
    sourcetree::WaitWhileBrowserBusy(60000);
    const QString question =
        QCoreApplication::translate("Favvane",
                                    "Deleting the favourites [%1].\n(Only the link file will be deleted and the actual "
                                    "folder will not be deleted.)")
            .arg(tree->GetItemText(caret));
    if (ShowMessage(tree->Window(), question, CMTLGetAppName(),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return E_ABORT;
    const QString path = CShellFolderTree::PathOf(tree, caret);
    for (const sourcetree::Favourite& favourite : sourcetree::ReadFavourites()) {
        if (favourite.target.isEmpty() || favourite.target != path)
            continue;
        if (unlink(QFile::encodeName(favourite.link).constData()) == 0)
            Engine().DeleteItem(tree, caret);
        break;
    }
    return S_OK;
}

HRESULT ShowProperties(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    const QString path = CShellFolderTree::PathOf(tree, caret);
    if (path.isEmpty())
        return E_FAIL;
    const sourcetree::ShellItem* record = CShellFolderTree::Record(tree, caret);
    sourcetree::ShowFolderProperties(
        tree->Window(), path, QCoreApplication::translate("Favvane", "%1 properties").arg(QFileInfo(path).fileName()),
        record ? Engine().BaseIcons(*record).first : QIcon());
    return S_OK;
}

/// Sets the favourites up when the library is loaded.
const bool kSetUp = [] {
    SetUpFirstStart();
    return true;
}();

} // namespace

HRESULT GetPriority(int32_t* priority)
{
    if (priority)
        *priority = 4;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    if (title)
        *title = QCoreApplication::translate("Favvane", "Favourite");
    if (icon)
        *icon = QIcon();
    return S_OK;
}

HRESULT GetToolTips(int32_t, QString* text)
{
    if (text)
        *text = QCoreApplication::translate("Favvane", "Displays the favourites folder.");
    return S_OK;
}

HRESULT CreateTree(SourceTree* tree, HTREEITEM parent)
{
    if (!tree)
        return E_INVALIDARG;
    SetUpFirstStart();
    for (const QString& folder : FavouriteFolders())
        InsertFavourite(tree, parent ? parent : TVI_ROOT, folder);
    Engine().treeBuilt = true;
    return S_OK;
}

HRESULT DeleteTree(SourceTree* tree, HTREEITEM item)
{
    return Engine().DeleteItem(tree, item);
}

HRESULT ExpandTree(SourceTree* tree, HTREEITEM item)
{
    return Engine().ExpandItem(tree, item);
}

HRESULT RenewalTree(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    if (item)
        return Engine().RenewItems(tree, item);
    MatchLinks(tree);
    return S_OK;
}

HRESULT SelectFolder(SourceTree* tree, QString path)
{
    if (!tree || !tree->GetRootItem())
        return E_INVALIDARG;
    return Search(tree, tree->GetRootItem(), WithoutTrailingSlash(QDir::cleanPath(path))) ? S_OK : E_FAIL;
}

HRESULT AddTree(SourceTree* tree, HTREEITEM parent, QString path)
{
    if (!tree)
        return E_INVALIDARG;
    const QString folder = WithoutTrailingSlash(QDir::cleanPath(path));
    if (!QFileInfo(folder).isDir())
        return E_FAIL;
    const HTREEITEM under = parent ? parent : TVI_ROOT;
    if (!Engine().FindChild(tree, under, folder))
        Engine().FindAndSelectPath(tree, under, folder, false);
    for (int number = 1; number <= kMaxAddedFolders; ++number) {
        const QString entry = QStringLiteral("Path%1").arg(number);
        if (!CMGetProfileString(kAddedSection, entry).isEmpty())
            continue;
        CMWriteProfileString(kAddedSection, entry, folder);
        CMWriteProfileInt(kAddedSection, QStringLiteral("NumOfFavorite"),
                          static_cast<int32_t>(CMGetProfileInt(kAddedSection, QStringLiteral("NumOfFavorite"), 0)) + 1);
        break;
    }
    return S_OK;
}

HRESULT GetFolderMenu(SourceTree* tree, QMenu* menu)
{
    if (!tree || !menu)
        return E_INVALIDARG;
    menu->setTitle(QCoreApplication::translate("Favvane", "&Folder"));
    const bool caret = tree->GetCaretItem() != nullptr;
    const std::pair<const char*, bool> items[] = {
        {QT_TRANSLATE_NOOP("Favvane", "&New Folder"), false},
        {QT_TRANSLATE_NOOP("Favvane", "Rena&me"), false},
        {nullptr, false},
        {QT_TRANSLATE_NOOP("Favvane", "Cu&t"), false},
        {QT_TRANSLATE_NOOP("Favvane", "&Copy"), false},
        {QT_TRANSLATE_NOOP("Favvane", "&Delete"), caret},
        {QT_TRANSLATE_NOOP("Favvane", "&Paste"), false},
    };
    for (const auto& [text, enabled] : items) {
        if (!text) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(Text(text))->setEnabled(enabled);
    }
    if (caret)
        menu->addAction(QCoreApplication::translate("Favvane", "P&roperties"));
    return S_OK;
}

int32_t FolderMenu(SourceTree* tree, int32_t position)
{
    if (!tree)
        return 0;
    if (position == kDeletePosition)
        return DeleteFavourite(tree) == S_OK ? kRenewOtherTrees | kReloadBrowser : 0;
    if (position == kPropertiesPosition)
        ShowProperties(tree);
    return 0;
}

HRESULT ContextMenu(SourceTree* tree, int32_t x, int32_t y, int32_t* actions)
{
    if (actions)
        *actions = 0;
    if (!tree)
        return E_INVALIDARG;
    const HTREEITEM caret = tree->GetCaretItem();
    QMenu menu(tree->Window());
    QAction* remove = menu.addAction(QCoreApplication::translate("Favvane", "&Delete from Favourites"));
    remove->setEnabled(caret && !tree->GetParentItem(caret));
    menu.addSeparator();
    QAction* properties = menu.addAction(QCoreApplication::translate("Favvane", "P&roperties"));
    properties->setEnabled(caret != nullptr);
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (chosen == remove)
        DeleteFavourite(tree);
    else if (chosen == properties)
        ShowProperties(tree);
    return S_OK;
}
