// The entries through which the browser drives the hard-disk tree.

#include "diskvane.h"

#include <cmlib/profile.h>
#include <platform/field_escape.h>

#include <QMenu>

using sourcetree::CShellFolderTree;

namespace diskvane {
namespace {

const QString kFolderSection = QStringLiteral("HddPIN\\FolderInfo");
const QString kOpenFolder = QStringLiteral("OpenFolder");

struct MenuItem
{
    Command command;
    const char* text;
    const char* shortcut;
};

// The folder menu, by position; the host runs position N with `FolderMenu(tree, N)`.
constexpr MenuItem kFolderMenu[] = {
    {Command::NewFolder, QT_TRANSLATE_NOOP("Diskvane", "&New Folder"), "Ctrl+N"},
    {Command::Rename, QT_TRANSLATE_NOOP("Diskvane", "Rena&me"), "F2"},
    {Command::Properties, nullptr, nullptr}, // the separator
    {Command::Cut, QT_TRANSLATE_NOOP("Diskvane", "Cu&t"), "Ctrl+X"},
    {Command::Copy, QT_TRANSLATE_NOOP("Diskvane", "&Copy"), "Ctrl+C"},
    {Command::Delete, QT_TRANSLATE_NOOP("Diskvane", "&Delete"), "Del"},
    {Command::Paste, QT_TRANSLATE_NOOP("Diskvane", "&Paste"), "Ctrl+V"},
    {Command::Properties, QT_TRANSLATE_NOOP("Diskvane", "P&roperties"), nullptr},
};

constexpr MenuItem kContextMenu[] = {
    {Command::NewFolder, QT_TRANSLATE_NOOP("Diskvane", "&New Folder"), nullptr},
    {Command::Rename, QT_TRANSLATE_NOOP("Diskvane", "Rena&me"), nullptr},
    {Command::Properties, nullptr, nullptr},
    {Command::Cut, QT_TRANSLATE_NOOP("Diskvane", "Cu&t"), nullptr},
    {Command::Copy, QT_TRANSLATE_NOOP("Diskvane", "&Copy"), nullptr},
    {Command::Delete, QT_TRANSLATE_NOOP("Diskvane", "&Delete"), nullptr},
    {Command::Paste, QT_TRANSLATE_NOOP("Diskvane", "&Paste"), nullptr},
    {Command::Properties, nullptr, nullptr},
    {Command::IconColour, QT_TRANSLATE_NOOP("Diskvane", "Change folder &icon colour..."), nullptr},
    {Command::Properties, nullptr, nullptr},
    {Command::AddFavourites, QT_TRANSLATE_NOOP("Diskvane", "Add &Favourites"), nullptr},
    {Command::Properties, nullptr, nullptr},
    {Command::Properties, QT_TRANSLATE_NOOP("Diskvane", "P&roperties"), nullptr},
};

/// Fills `menu` and gives each action the index of its item.
void FillMenu(SourceTree* tree, QMenu* menu, std::span<const MenuItem> items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Text(items[i].text));
        if (items[i].shortcut)
            action->setShortcut(QKeySequence(QLatin1String(items[i].shortcut)));
        action->setEnabled(IsCommandEnabled(tree, items[i].command));
        action->setData(static_cast<int>(i));
    }
}

} // namespace

QString Text(const char* text)
{
    return QCoreApplication::translate("Diskvane", text);
}

CShellFolderTree& Engine()
{
    static CShellFolderTree engine;
    return engine;
}

} // namespace diskvane

using namespace diskvane;

HRESULT GetPriority(int32_t* priority)
{
    if (priority)
        *priority = 1;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    // The same word in every language.
    if (title)
        *title = QStringLiteral("Explorer");
    if (icon)
        *icon = QIcon();
    return S_OK;
}

HRESULT GetToolTips(int32_t, QString* text)
{
    if (text)
        *text = QCoreApplication::translate("Diskvane", "Folder structure is displayed.");
    return S_OK;
}

HRESULT CreateTree(SourceTree* tree, HTREEITEM parent)
{
    if (!tree)
        return E_INVALIDARG;
    Engine().InsertDesktop(tree, parent ? parent : TVI_ROOT);
    const QString open = CMGetProfileString(kFolderSection, kOpenFolder);
    if (!open.isEmpty())
        SelectFolder(tree, open);
    Engine().treeBuilt = true;
    return S_OK;
}

HRESULT DeleteTree(SourceTree* tree, HTREEITEM item)
{
    if (!tree || !item)
        return E_INVALIDARG;
    if (!Selection().stop())
        return E_FAIL;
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
    if (!tree->GetRootItem())
        return CreateTree(tree, TVI_ROOT);
    if (item)
        return Engine().RenewItems(tree, item);
    // Each top-level item renews its following siblings too, so the first one renews them all.
    return Engine().RenewItems(tree, tree->GetRootItem());
}

HRESULT SelectTreeItem(SourceTree* tree, HTREEITEM)
{
    if (!tree)
        return E_INVALIDARG;
    QStringList folders;
    for (HTREEITEM item = tree->GetFirstSelectedItem(); item; item = tree->GetNextSelectedItem(item)) {
        const sourcetree::ShellItem* record = CShellFolderTree::Record(tree, item);
        if (record && record->role == sourcetree::ShellRole::Desktop)
            folders.append(kDesktopText);
        else if (const QString path = CShellFolderTree::PathOf(tree, item); !path.isEmpty())
            folders.append(platform::EscapeField(path));
    }
    CMWriteProfileString(kFolderSection, kOpenFolder, folders.join(kFolderSeparator));
    return S_OK;
}

HRESULT SelectFolder(SourceTree* tree, QString path)
{
    if (!tree)
        return E_INVALIDARG;
    if (!Selection().start(tree, path))
        return E_FAIL;
    CMWriteProfileString(kFolderSection, kOpenFolder, path);
    const QString shown =
        path == kDesktopText ? platform::EscapeField(CShellFolderTree::PathOf(tree, tree->GetRootItem())) : path;
    CMWriteProfileString(QStringLiteral("OvFolder\\FolderInfo"), kOpenFolder,
                         QStringLiteral("Explorer") + kFolderSeparator + shown);
    return S_OK;
}

HRESULT IsDoThread()
{
    return Selection().isRunning() ? S_OK : E_FAIL;
}

HRESULT StopFolderThread()
{
    return Selection().stop() ? S_OK : E_FAIL;
}

HRESULT IsDragAndDrop()
{
    return S_OK;
}

HRESULT IsMultiSelectTreeItem()
{
    return S_OK;
}

HRESULT IsRenameTreeItem(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    return CanRename(tree, item);
}

HRESULT RenameTreeItem(SourceTree* tree, HTREEITEM item, const QString& newName)
{
    if (!tree)
        return E_INVALIDARG;
    return Rename(tree, item, newName);
}

HRESULT GetFolderMenu(SourceTree* tree, QMenu* menu)
{
    if (!tree || !menu)
        return E_INVALIDARG;
    menu->setTitle(QCoreApplication::translate("Diskvane", "&Folder"));
    FillMenu(tree, menu, kFolderMenu);
    return S_OK;
}

int32_t FolderMenu(SourceTree* tree, int32_t position)
{
    if (!tree || position < 0 || position >= static_cast<int32_t>(std::size(kFolderMenu)) ||
        !kFolderMenu[position].text)
        return 0;
    return RunCommand(tree, kFolderMenu[position].command);
}

HRESULT ContextMenu(SourceTree* tree, int32_t x, int32_t y, int32_t* actions)
{
    if (actions)
        *actions = 0;
    if (!tree)
        return E_INVALIDARG;
    QMenu menu(tree->Window());
    FillMenu(tree, &menu, kContextMenu);
    const QAction* chosen = menu.exec(QPoint(x, y));
    if (!chosen)
        return S_OK;
    const int32_t bits = RunCommand(tree, kContextMenu[chosen->data().toInt()].command);
    if (actions)
        *actions = bits;
    return S_OK;
}

HRESULT Drop(SourceTree* tree, const QStringList& files, int32_t effect, int32_t x, int32_t y)
{
    if (tree)
        DropFiles(tree, files, effect, QPoint(x, y));
    return S_OK;
}

HRESULT DragOver(SourceTree* tree, const QMimeData* data, uint32_t keyState, int32_t x, int32_t y, int32_t* effect,
                 bool)
{
    if (effect)
        *effect = DROPEFFECT_NONE;
    if (!tree)
        return E_INVALIDARG;
    return DragOverTree(tree, data, keyState, QPoint(x, y), effect);
}
