// The category tree: the classifications that the media database holds, by date, person or scene, location,
// keyword, person and camera model. Each item owns its node, whose query the host runs when the item is picked.

#include <arcalog/names.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <platform/art.h>
#include <sourcecommon/drop_copy.h>
#include <tablink/tablink.h>
#include <tablinkex/classify_tree.h>

#include <QCoreApplication>
#include <QMenu>

#include <functional>

namespace {

const QString kFolderSection = QStringLiteral("ClassifyPIN\\FolderInfo");
const QString kOpenFolder = QStringLiteral("OpenFolder");
/// The position of Delete in the folder menu.
constexpr int32_t kDeletePosition = 5;
/// Where a node keeps an item's state across a renewal.
constexpr size_t kStateSlot = 0;
/// The fixed starts of the queries of keyword and person nodes.
constexpr char kKeywordQuery[] = "SELECT * FROM KeywordsInfo WHERE InStr(1,Keywords,";
constexpr char kPersonQuery[] = "SELECT * FROM KeywordsInfo WHERE InStr(1,Person,";

QString Text(const char* text)
{
    return QCoreApplication::translate("Classvane", text);
}

/// The titles of the top-level categories, as the database names them, and the icon of each; any other category
/// (the camera models) gets the last icon.
struct Category
{
    const char* title;
    const char* disambiguation;
    const char* icon;
};
constexpr Category kCategories[] = {
    {"Date", nullptr, "date"},
    {"Person or Scene", nullptr, "person-or-scene"},
    {"Location", nullptr, "location"},
    {"Keyword", nullptr, "keyword"},
    {"Person", "the category of files by the names of the persons on them", "person"},
};
constexpr char kOtherCategoryIcon[] = "camera-model";

QIcon CategoryIcon(const QString& topTitle)
{
    const char* name = kOtherCategoryIcon;
    for (const Category& category : kCategories) {
        if (QCoreApplication::translate("ClassifyTree", category.title, category.disambiguation) == topTitle) {
            name = category.icon;
            break;
        }
    }
    return platform::ArtIcon(QStringLiteral(":/Classvane/%1.svg").arg(QLatin1String(name)));
}

CClassifyTag* NodeOf(SourceTree* tree, HTREEITEM item)
{
    const TREEITEMDATA* data = item ? tree->GetItemData(item) : nullptr;
    return data ? static_cast<CClassifyTag*>(data->detail) : nullptr;
}

HTREEITEM TopLevelOf(SourceTree* tree, HTREEITEM item)
{
    while (const HTREEITEM parent = tree->GetParentItem(item))
        item = parent;
    return item;
}

/// Inserts `node`, which the item then owns, with its children.
void InsertNode(SourceTree* tree, HTREEITEM parent, std::unique_ptr<CClassifyTag> node, const QString& openFolder)
{
    CClassifyTag* kept = node.get();
    auto data = std::make_unique<TREEITEMDATA>();
    data->path = kept->m_strSQL;
    data->kind = kClassificationItem;
    data->detail = kept;
    TreeItemInsert insert;
    insert.parent = parent;
    insert.text = kept->m_strTitle;
    insert.hasChildren = !kept->m_listChild.empty();
    insert.data = data.get();
    const HTREEITEM item = tree->InsertItem(insert);
    if (!item)
        return;
    data.release();
    node.release();
    const QIcon icon = CategoryIcon(tree->GetItemText(TopLevelOf(tree, item)));
    tree->SetItemIcons(item, icon, icon);
    std::vector<std::unique_ptr<CClassifyTag>> children = std::move(kept->m_listChild);
    kept->m_listChild.clear();
    for (auto& child : children)
        InsertNode(tree, item, std::move(child), openFolder);
    if (!openFolder.isEmpty() && kept->m_strSQL == openFolder) {
        tree->SelectAllItemsExcept(false, item);
        tree->SelectItem(item);
    }
}

void BuildTree(SourceTree* tree, std::unique_ptr<CClassifyTag> root, const QString& openFolder)
{
    for (auto& child : root->m_listChild)
        InsertNode(tree, TVI_ROOT, std::move(child), openFolder);
}

std::unique_ptr<CClassifyTag> ReadCategories()
{
    auto root = std::make_unique<CClassifyTag>();
    root->m_strTitle = QStringLiteral("top");
    OvDBWxCreateClassifyTree(root.get());
    return root;
}

/// Removes the item and everything below it, with their nodes.
void DeleteSubtree(SourceTree* tree, HTREEITEM item)
{
    while (const HTREEITEM child = tree->GetChildItem(item))
        DeleteSubtree(tree, child);
    TREEITEMDATA* data = tree->GetItemData(item);
    tree->SetItemData(item, nullptr);
    if (data)
        delete static_cast<CClassifyTag*>(data->detail);
    delete data;
    tree->DeleteItem(item);
}

void ForEachItem(SourceTree* tree, HTREEITEM item, const std::function<void(HTREEITEM)>& visit)
{
    for (; item; item = tree->GetNextSiblingItem(item)) {
        ForEachItem(tree, tree->GetChildItem(item), visit);
        visit(item);
    }
}

CClassifyTag* FindNode(CClassifyTag* node, const QString& title, const QString& query)
{
    for (const auto& child : node->m_listChild) {
        if (child->m_strTitle == title && child->m_strSQL == query)
            return child.get();
        if (CClassifyTag* found = FindNode(child.get(), title, query))
            return found;
    }
    return nullptr;
}

/// Takes `name` out of the `column` texts of the files that `query` selects: "|a||b||c|" without b is "|a||c|".
HRESULT RemoveName(const QString& query, const QString& name, const QString& column)
{
    QStringList paths;
    const HRESULT found = OvDBWQuery(query, &paths);
    if (found == OVDB_E_NOT_FOUND)
        return S_OK;
    if (FAILED(found))
        return found;
    const QString pattern = u'|' + name + u'|';
    HRESULT outcome = S_OK;
    for (const QString& path : paths) {
        _tagMETATAG tag{column};
        if (FAILED(OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag)))
            continue;
        QString text = tag.text();
        const qsizetype at = text.indexOf(pattern);
        if (at < 0)
            continue;
        text.remove(at, pattern.size());
        const _tagMETATAG changed{column, text};
        if (const HRESULT result = OvDBWUpdateFilePartially(path, ovdb::kKeywordsInfo, &changed); FAILED(result))
            outcome = result;
    }
    return outcome;
}

/// Takes the category out of the database and removes its item. A node without a query only groups others: nothing
/// is run for it.
HRESULT RemoveCategory(SourceTree* tree, HTREEITEM item)
{
    const CClassifyTag* node = NodeOf(tree, item);
    HRESULT result = S_OK;
    if (node && !node->m_strSQL.isEmpty()) {
        const QString& query = node->m_strSQL;
        if (query.startsWith(QLatin1String(kKeywordQuery)))
            result = RemoveName(query, node->m_strTitle, ovdb::kKeywords);
        else if (query.startsWith(QLatin1String(kPersonQuery)))
            result = RemoveName(query, node->m_strTitle, ovdb::kPerson);
        else if (result = OvDBWDeleteInfo(query); result == OVDB_E_NOT_FOUND)
            result = S_OK;
    }
    if (SUCCEEDED(result))
        DeleteSubtree(tree, item);
    return result;
}

/// Whether an ancestor left behind holds nothing any more.
bool IsEmptyCategory(SourceTree* tree, HTREEITEM item)
{
    const CClassifyTag* node = NodeOf(tree, item);
    if (!node || node->m_strSQL.isEmpty())
        return !tree->GetChildItem(item);
    QStringList paths;
    const HRESULT found = OvDBWQuery(node->m_strSQL, &paths);
    if (found == OVDB_E_NOT_FOUND || (SUCCEEDED(found) && paths.isEmpty()))
        return true;
    return FAILED(found) && !tree->GetChildItem(item);
}

HRESULT DeleteCategory(SourceTree* tree)
{
    if (!tree)
        return E_INVALIDARG;
    if (!sourcetree::WaitWhileBrowserBusy(60000))
        return E_FAIL;
    const HTREEITEM caret = tree->GetCaretItem();
    if (!caret || !tree->GetParentItem(caret))
        return E_FAIL;
    const QString question =
        QCoreApplication::translate(
            "Classvane", "Deletes Category [%1]. \n(The actual files will not be deleted.) \nConfirm the deletion.")
            .arg(tree->GetItemText(caret));
    if (ShowMessage(tree->Window(), question, CMTLGetAppName(),
                    {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}) != QMessageBox::Yes)
        return E_ABORT;
    HTREEITEM above = tree->GetParentItem(caret);
    HRESULT result = RemoveCategory(tree, caret);
    while (SUCCEEDED(result) && above && IsEmptyCategory(tree, above)) {
        const HTREEITEM next = tree->GetParentItem(above);
        result = RemoveCategory(tree, above);
        above = next;
    }
    if (FAILED(result)) {
        ShowMessage(tree->Window(),
                    QCoreApplication::translate("Classvane", "The category could not be deleted from the media "
                                                             "database.\n%1")
                        .arg(SystemErrorText(result)),
                    CMTLGetAppName(), {QMessageBox::Critical});
        RenewalTree(tree, nullptr);
        return result;
    }
    if (!tree->GetCaretItem() && tree->GetFirstVisibleItem())
        tree->SelectItem(tree->GetFirstVisibleItem());
    return S_OK;
}

bool CanDelete(SourceTree* tree)
{
    const HTREEITEM caret = tree->GetCaretItem();
    return caret && tree->GetParentItem(caret);
}

} // namespace

HRESULT GetPriority(int32_t* priority)
{
    if (priority)
        *priority = 2;
    return S_OK;
}

HRESULT GetTitle(int32_t, QString* title, QIcon* icon)
{
    if (title)
        *title = QCoreApplication::translate("Classvane", "Category");
    if (icon)
        *icon = platform::ArtIcon(QStringLiteral(":/Classvane/categories.svg"));
    return S_OK;
}

HRESULT GetToolTips(int32_t, QString* text)
{
    if (text)
        *text = QCoreApplication::translate("Classvane", "Displays the sorted category.");
    return S_OK;
}

HRESULT CreateTree(SourceTree* tree, HTREEITEM)
{
    if (!tree)
        return E_INVALIDARG;
    BuildTree(tree, ReadCategories(), CMGetProfileString(kFolderSection, kOpenFolder));
    return S_OK;
}

HRESULT DeleteTree(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    if (item && item != TVI_ROOT)
        DeleteSubtree(tree, item);
    return S_OK;
}

HRESULT RenewalTree(SourceTree* tree, HTREEITEM)
{
    if (!tree)
        return E_INVALIDARG;
    if (!tree->GetRootItem())
        return CreateTree(tree, TVI_ROOT);
    std::unique_ptr<CClassifyTag> root = ReadCategories();
    // Each new node that matches an item by title and query takes over its state.
    ForEachItem(tree, tree->GetRootItem(), [&](HTREEITEM item) {
        if (const CClassifyTag* old = NodeOf(tree, item)) {
            if (CClassifyTag* same = FindNode(root.get(), old->m_strTitle, old->m_strSQL))
                same->m_nData[kStateSlot] = static_cast<int32_t>(tree->GetItemState(item, 0xFFFF));
        }
    });
    while (const HTREEITEM top = tree->GetRootItem())
        DeleteSubtree(tree, top);
    BuildTree(tree, std::move(root), QString());
    HTREEITEM caret = nullptr;
    ForEachItem(tree, tree->GetRootItem(), [&](HTREEITEM item) {
        const uint32_t state = static_cast<uint32_t>(NodeOf(tree, item)->m_nData[kStateSlot]);
        if (state & TVIS_EXPANDEDONCE)
            tree->Expand(item, TreeExpand::Expand);
        if (!(state & TVIS_EXPANDED))
            tree->Expand(item, TreeExpand::Collapse);
        if ((state & TVIS_SELECTED) && !caret)
            caret = item;
    });
    if (caret) {
        tree->SelectAllItemsExcept(false, caret);
        tree->SelectItem(caret);
    }
    return S_OK;
}

HRESULT SelectTreeItem(SourceTree* tree, HTREEITEM item)
{
    if (!tree || !item)
        return E_INVALIDARG;
    const CClassifyTag* node = NodeOf(tree, item);
    return CMWriteProfileString(kFolderSection, kOpenFolder, node ? node->m_strSQL : QString()) ? S_OK : E_FAIL;
}

HRESULT SelectFolder(SourceTree* tree, QString path)
{
    if (!tree)
        return E_INVALIDARG;
    return CMWriteProfileString(kFolderSection, kOpenFolder, path) ? S_OK : E_FAIL;
}

HRESULT GetFolderMenu(SourceTree* tree, QMenu* menu)
{
    if (!tree || !menu)
        return E_INVALIDARG;
    menu->setTitle(QCoreApplication::translate("Classvane", "&Folder"));
    const std::pair<const char*, bool> items[] = {
        {QT_TRANSLATE_NOOP("Classvane", "&New Folder"), false},
        {QT_TRANSLATE_NOOP("Classvane", "Rena&me"), false},
        {nullptr, false},
        {QT_TRANSLATE_NOOP("Classvane", "Cu&t"), false},
        {QT_TRANSLATE_NOOP("Classvane", "&Copy"), false},
        {QT_TRANSLATE_NOOP("Classvane", "&Delete"), CanDelete(tree)},
        {QT_TRANSLATE_NOOP("Classvane", "&Paste"), false},
    };
    for (const auto& [text, enabled] : items) {
        if (!text) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(Text(text))->setEnabled(enabled);
    }
    return S_OK;
}

int32_t FolderMenu(SourceTree* tree, int32_t position)
{
    if (!tree || position != kDeletePosition)
        return 0;
    DeleteCategory(tree);
    return kRenewOtherTrees | kReloadBrowser | kOpenCaretFolder;
}

HRESULT ContextMenu(SourceTree* tree, int32_t x, int32_t y, int32_t* actions)
{
    if (actions)
        *actions = 0;
    if (!tree)
        return E_INVALIDARG;
    QMenu menu(tree->Window());
    QAction* remove = menu.addAction(QCoreApplication::translate("Classvane", "&Delete Category"));
    remove->setEnabled(CanDelete(tree));
    if (menu.exec(QPoint(x, y)) == remove && DeleteCategory(tree) == S_OK && actions)
        *actions = kOpenCaretFolder;
    return S_OK;
}
