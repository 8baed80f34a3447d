// New Folder, Rename, Delete, the icon colour, Add Favourites and Properties.

#include "diskvane.h"

#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <platform/files.h>
#include <platform/trash.h>
#include <sourcecommon/drop_copy.h>
#include <sourcecommon/favourites.h>
#include <sourcecommon/folder_properties.h>
#include <tablink/tablink.h>

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

using sourcetree::CShellFolderTree;
using sourcetree::ShellItem;
using sourcetree::ShellRole;

namespace diskvane {
namespace {

/// The most numbered names that New Folder tries.
constexpr int kMaxNewFolderNumber = 9999;

QString Caption()
{
    return CMTLGetAppName();
}

const ShellItem* RecordOf(SourceTree* tree, HTREEITEM item)
{
    return CShellFolderTree::Record(tree, item);
}

/// Whether the folder must keep its name and place: the top items, volumes, the user's own folders, and folders in
/// a folder that this user may not change.
bool IsFixed(SourceTree* tree, HTREEITEM item)
{
    const ShellItem* record = RecordOf(tree, item);
    if (!record || record->role != ShellRole::Folder || !tree->GetParentItem(item))
        return true;
    const QString path = CShellFolderTree::PathOf(tree, item);
    return sourcetree::IsProtectedFolder(path) || !sourcetree::IsParentWritable(path);
}

QList<HTREEITEM> SelectedItems(SourceTree* tree)
{
    QList<HTREEITEM> items;
    for (HTREEITEM item = tree->GetFirstSelectedItem(); item; item = tree->GetNextSelectedItem(item))
        items.append(item);
    if (items.isEmpty() && tree->GetCaretItem())
        items.append(tree->GetCaretItem());
    return items;
}

/// The selected items without those that lie below another selected item, which go with it.
QList<HTREEITEM> OutermostSelected(SourceTree* tree)
{
    const QList<HTREEITEM> selected = SelectedItems(tree);
    QList<HTREEITEM> outermost;
    for (const HTREEITEM item : selected) {
        bool inside = false;
        for (HTREEITEM above = tree->GetParentItem(item); above && !inside; above = tree->GetParentItem(above))
            inside = selected.contains(above);
        if (!inside)
            outermost.append(item);
    }
    return outermost;
}

void ShowError(SourceTree* tree, HRESULT result)
{
    QString text = SystemErrorText(result);
    if (text.isEmpty())
        text = SystemErrorText(E_FAIL);
    ShowMessage(tree->Window(), text, Caption(), {QMessageBox::Critical});
}

/// Tells the database that every file below `newFolder` was at the same place below `oldFolder`.
void MoveRows(const QString& oldFolder, const QString& newFolder)
{
    QStringList pending{QString()};
    struct stat top = {};
    if (stat(QFile::encodeName(newFolder).constData(), &top) != 0)
        return;
    while (!pending.isEmpty()) {
        const QString relative = pending.takeLast();
        const QString folder = newFolder + relative;
        DIR* listing = opendir(QFile::encodeName(folder).constData());
        if (!listing)
            continue;
        while (const dirent* entry = readdir(listing)) {
            if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
                continue;
            const QString name = QFile::decodeName(entry->d_name);
            struct stat facts = {};
            if (fstatat(dirfd(listing), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            if (S_ISDIR(facts.st_mode)) {
                if (facts.st_dev == top.st_dev)
                    pending.append(relative + u'/' + name);
            } else {
                OvDBWMoveFile(oldFolder + relative + u'/' + name, folder + u'/' + name);
            }
        }
        closedir(listing);
    }
}

/// Gives every item below `item` the new start of its path.
void RepathChildren(SourceTree* tree, HTREEITEM item, const QString& oldPath, const QString& newPath)
{
    for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child)) {
        if (TREEITEMDATA* data = tree->GetItemData(child); data && data->path.startsWith(oldPath + u'/'))
            data->path = newPath + data->path.mid(oldPath.size());
        RepathChildren(tree, child, oldPath, newPath);
    }
}

HRESULT ChangeIconColour(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    if (!caret || CShellFolderTree::PathOf(tree, caret).isEmpty())
        return E_FAIL;
    const std::optional<sourcetree::ColorChoice> choice = sourcetree::AskFolderColor(tree->Window());
    if (!choice)
        return S_OK;
    Engine().SetFolderColor(tree, caret,
                            choice->firstColour ? std::nullopt : std::optional<sourcetree::COLORREF>(choice->color));
    Engine().RetintTree(tree, tree->GetRootItem());
    return S_OK;
}

HRESULT AddFavourites(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    if (!IsCommandEnabled(tree, Command::AddFavourites))
        return E_FAIL;
    const QString path = CShellFolderTree::PathOf(tree, caret);
    const QString name = QFileInfo(path).fileName().isEmpty() ? tree->GetItemText(caret) : QFileInfo(path).fileName();
    return sourcetree::AddFavourite(tree->Window(), path, name);
}

HRESULT ShowProperties(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    const QString path = CShellFolderTree::PathOf(tree, caret);
    if (path.isEmpty())
        return E_FAIL;
    const ShellItem* record = RecordOf(tree, caret);
    sourcetree::ShowFolderProperties(
        tree->Window(), path, QCoreApplication::translate("Diskvane", "%1 Properties").arg(tree->GetItemText(caret)),
        record ? Engine().BaseIcons(*record).first : QIcon());
    return S_OK;
}

} // namespace

bool ClipboardHasFiles()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

bool IsCommandEnabled(SourceTree* tree, Command command)
{
    const HTREEITEM caret = tree->GetCaretItem();
    const QString path = CShellFolderTree::PathOf(tree, caret);
    const ShellItem* record = RecordOf(tree, caret);
    const int count = tree->GetSelectedCount();
    const QList<HTREEITEM> selected = SelectedItems(tree);
    switch (command) {
    case Command::NewFolder:
        return count <= 1 && !path.isEmpty();
    case Command::Rename:
        return count <= 1 && CanRename(tree, caret) == S_OK;
    case Command::Cut:
    case Command::Delete:
        return !selected.isEmpty() &&
               std::none_of(selected.begin(), selected.end(), [&](HTREEITEM item) { return IsFixed(tree, item); });
    case Command::Copy:
        return !selected.isEmpty() && std::all_of(selected.begin(), selected.end(), [&](HTREEITEM item) {
            const ShellItem* shell = RecordOf(tree, item);
            return shell && shell->role != ShellRole::Computer && shell->role != ShellRole::Volume;
        });
    case Command::Paste:
        if (count > 1 || path.isEmpty())
            return false;
        if (tree->GetEditControl())
            return QGuiApplication::clipboard()->mimeData() && QGuiApplication::clipboard()->mimeData()->hasText();
        return ClipboardHasFiles();
    case Command::IconColour:
    case Command::Properties:
        return !path.isEmpty();
    case Command::AddFavourites:
        return sourcetree::FavouritesReady() && record && record->role != ShellRole::Volume && !path.isEmpty() &&
               QFileInfo(path).isDir();
    }
    return false;
}

int32_t RunCommand(SourceTree* tree, Command command)
{
    switch (command) {
    case Command::NewFolder:
        return NewFolder(tree) == S_OK ? kRenewOtherTrees | kOpenCaretFolder | kEditCaretLabel : 0;
    case Command::Rename:
        return CanRename(tree, tree->GetCaretItem()) == S_OK ? kEditCaretLabel : 0;
    case Command::Cut:
        PutOnClipboard(tree, true);
        return 0;
    case Command::Copy:
        PutOnClipboard(tree, false);
        return 0;
    case Command::Delete:
        return DeleteFolders(tree) == S_OK ? kRenewOtherTrees | kOpenCaretFolder : 0;
    case Command::Paste:
        return Paste(tree) == S_OK ? kRenewOtherTrees | kReloadBrowser : 0;
    case Command::IconColour:
        ChangeIconColour(tree);
        return 0;
    case Command::AddFavourites:
        return AddFavourites(tree) == S_OK ? kRenewOtherTrees : 0;
    case Command::Properties:
        ShowProperties(tree);
        return 0;
    }
    return 0;
}

HRESULT NewFolder(SourceTree* tree)
{
    if (!tree)
        return E_INVALIDARG;
    const HTREEITEM caret = tree->GetCaretItem();
    const QString parent = CShellFolderTree::PathOf(tree, caret);
    if (parent.isEmpty())
        return E_FAIL;
    const QString base = QCoreApplication::translate("Diskvane", "New Folder");
    QString made;
    for (int number = 1; number <= kMaxNewFolderNumber && made.isEmpty(); ++number) {
        const QString name = number == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(number);
        const QString path = parent.endsWith(u'/') ? parent + name : parent + u'/' + name;
        if (mkdir(QFile::encodeName(path).constData(), 0777) == 0) {
            made = path;
            break;
        }
        if (errno == EEXIST)
            continue;
        const int error = errno;
        const char* text = error == EACCES || error == EPERM ? QT_TRANSLATE_NOOP("Diskvane", "Access rejected.")
                           : error == EROFS ? QT_TRANSLATE_NOOP("Diskvane", "This disc is write-protected. \nRemove "
                                                                            "the write protection and try again.")
                           : error == ENOSPC || error == EDQUOT
                               ? QT_TRANSLATE_NOOP("Diskvane", "Not enough area on disk.")
                               : QT_TRANSLATE_NOOP("Diskvane", "Writing into this folder is not possible.");
        ShowMessage(tree->Window(), Text(text), QCoreApplication::translate("Diskvane", "Folder making error"),
                    {QMessageBox::Warning});
        return E_FAIL;
    }
    if (made.isEmpty()) {
        ShowMessage(tree->Window(),
                    QCoreApplication::translate("Diskvane", "Writing into this folder is not possible."),
                    QCoreApplication::translate("Diskvane", "Folder making error"), {QMessageBox::Warning});
        return E_FAIL;
    }
    Engine().FindAndSelectPath(tree, caret, made, true);
    Engine().RenewItems(tree, tree->GetRootItem());
    sourcetree::ReplaceRecentFolders(made);
    return S_OK;
}

HRESULT CanRename(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    return item && !IsFixed(tree, item) ? S_OK : E_ACCESSDENIED;
}

HRESULT Rename(SourceTree* tree, HTREEITEM item, const QString& newName)
{
    if (!tree || !item)
        return E_INVALIDARG;
    if (CanRename(tree, item) != S_OK)
        return E_FAIL;
    const QString name = newName.trimmed();
    const QString oldPath = CShellFolderTree::PathOf(tree, item);
    if (name == QFileInfo(oldPath).fileName())
        return S_OK;
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0))) {
        ShowError(tree, platform::ResultFromErrno(EINVAL));
        return E_FAIL;
    }
    const QString newPath = QFileInfo(oldPath).path() + u'/' + name;
    if (const HRESULT result = platform::RenameWithoutReplacing(oldPath, newPath); FAILED(result)) {
        ShowError(tree, result);
        return E_FAIL;
    }
    tree->GetItemData(item)->path = newPath;
    tree->SetItemText(item, name);
    RepathChildren(tree, item, oldPath, newPath);
    MoveRows(oldPath, newPath);
    sourcetree::MoveFolderColors(oldPath, newPath);
    Engine().ApplyIcons(tree, item);
    Engine().SortChildren(tree, tree->GetParentItem(item));
    Engine().RenewItems(tree, tree->GetRootItem());
    sourcetree::ReplaceRecentFolders(newPath);
    return S_OK;
}

HRESULT DeleteFolders(SourceTree* tree)
{
    if (!tree)
        return E_INVALIDARG;
    if (QLineEdit* edit = tree->GetEditControl()) {
        edit->del();
        return S_OK;
    }
    sourcetree::WaitWhileBrowserBusy(60000);
    const QList<HTREEITEM> items = OutermostSelected(tree);
    if (items.isEmpty() || std::any_of(items.begin(), items.end(), [&](HTREEITEM item) { return IsFixed(tree, item); }))
        return E_FAIL;
    const QString question =
        items.size() == 1
            ? QCoreApplication::translate("Diskvane", "Do you want to move \"%1\" to the trash?")
                  .arg(CShellFolderTree::PathOf(tree, items.first()))
            : QCoreApplication::translate("Diskvane", "Do you want to move these %1 folders to the trash?")
                  .arg(items.size());
    if (ShowMessage(tree->Window(), question, Caption(), {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) !=
        QMessageBox::Yes)
        return E_ABORT;

    HRESULT outcome = S_OK;
    for (const HTREEITEM item : items) {
        const QString path = CShellFolderTree::PathOf(tree, item);
        const ShellItem* record = RecordOf(tree, item);
        // What goes: the folder and all below it, or a link alone, never what it leads to.
        const QStringList folders = record && record->link ? QStringList{path} : sourcetree::FolderAndSubfolders(path);
        HRESULT result = platform::MoveToTrash(path);
        if (result == E_NOT_SUPPORTED) {
            const QString final =
                QCoreApplication::translate(
                    "Diskvane", "\"%1\" cannot be moved to the trash, since its volume has none.\nDo you want "
                                "to delete it for good? It cannot be restored.")
                    .arg(path);
            if (ShowMessage(tree->Window(), final, Caption(),
                            {QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
                QMessageBox::Yes) {
                outcome = E_ABORT;
                break;
            }
            result = platform::RemoveTree(path);
        }
        if (FAILED(result)) {
            ShowError(tree, result);
            outcome = E_FAIL;
            break;
        }
        for (const QString& folder : folders)
            OvDBWDeleteFolder(folder);
        sourcetree::RemoveFolderColors(path);
        Engine().DeleteItem(tree, item);
    }
    const HTREEITEM caret = tree->GetCaretItem();
    tree->SelectAllItemsExcept(false, caret);
    Engine().RenewItems(tree, tree->GetRootItem());
    if (caret)
        sourcetree::ReplaceRecentFolders(CShellFolderTree::PathOf(tree, caret));
    return outcome;
}

} // namespace diskvane
