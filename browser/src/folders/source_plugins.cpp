#include "source_plugins.h"

#include "../busy_dialog.h"
#include "source_tree.h"

#include <QDir>
#include <QMenu>

namespace ovidra {
namespace {

/// The entry `name` of a plug-in, typed by its declaration in the interface header.
#define SOURCE_ENTRY(module, name) (module).entry<decltype(::name)>(#name)

/// Calls the entry `name` of the record's module, or gives the host's answer for a missing module or entry.
#define CALL_ENTRY(record, name, ...)                                                                                  \
    do {                                                                                                               \
        if (!(record) || !(record)->module)                                                                            \
            return kModuleNotLoaded;                                                                                   \
        auto* entry = SOURCE_ENTRY((record)->module, name);                                                            \
        if (!entry)                                                                                                    \
            return kEntryMissing;                                                                                      \
        return entry(__VA_ARGS__);                                                                                     \
    } while (false)

SourceTree* TreeOf(const SourcePlugIn* record)
{
    return record ? record->tree.get() : nullptr;
}

} // namespace

SourcePlugInList::SourcePlugInList(const QString& folder)
{
    LoadFolder(folder);
    const QDir subfolders(folder + QStringLiteral("/srplugins"));
    for (const QString& name : subfolders.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        LoadFolder(subfolders.filePath(name));
    SortByPriority();
    DropWithoutCreateTree();
}

SourcePlugInList::~SourcePlugInList()
{
    // The trees go before the libraries whose items they show.
    for (auto& record : m_records)
        record->tree.reset();
}

void SourcePlugInList::LoadFolder(const QString& folder)
{
    for (const QString& path : platform::FindModules(folder, QStringLiteral("kxf"))) {
        auto record = std::make_unique<SourcePlugIn>();
        record->module = platform::Module(path);
        if (!record->module) {
            qWarning("Skipping the source plug-in %s: %s", qPrintable(path), qPrintable(record->module.errorText()));
            continue;
        }
        record->path = path;
        GetPriority(record.get(), &record->priority);
        m_records.push_back(std::move(record));
    }
}

void SourcePlugInList::SortByPriority()
{
    // An exchange sort, so that plug-ins of equal priority come in the order that it gives them.
    for (auto first = m_records.begin(); first != m_records.end(); ++first)
        for (auto later = std::next(first); later != m_records.end(); ++later)
            if ((*first)->priority > (*later)->priority)
                std::swap(*first, *later);
}

void SourcePlugInList::DropWithoutCreateTree()
{
    m_records.remove_if([](const std::unique_ptr<SourcePlugIn>& record) {
        return SOURCE_ENTRY(record->module, OpenWindow) && !SOURCE_ENTRY(record->module, CreateTree);
    });
}

void SourcePlugInList::CreateTreeWindows(QWidget* parent)
{
    int number = 0;
    for (auto it = m_records.begin(); it != m_records.end();) {
        SourcePlugIn& record = **it;
        auto* create = SOURCE_ENTRY(record.module, CreateTree);
        bool kept = create != nullptr;
        if (kept) {
            record.tree =
                std::make_unique<SourceTreeCtrl>(*this, record, number, IsMultiSelectTreeItem(&record), parent);
            // A plug-in that is not ready answers the probe so; its tree is never shown.
            if (create(nullptr, nullptr) == kEntryMissing) {
                record.tree.reset();
                kept = false;
            }
        }
        if (kept) {
            ++number;
            ++it;
        } else {
            it = m_records.erase(it);
        }
    }
}

bool SourcePlugInList::RebuildTree(Record target)
{
    bool listed = false;
    for (auto it = m_records.begin(); it != m_records.end();) {
        SourcePlugIn* record = it->get();
        if (target && record != target) {
            ++it;
            continue;
        }
        if ((record->flags & SourcePlugIn::kOpen) && !record->created && CreateTree(record) != S_OK) {
            it = m_records.erase(it);
            continue;
        }
        if (record->tree && !(record->flags & SourcePlugIn::kShown)) {
            record->tree->setEnabled(false);
            record->tree->hide();
        }
        listed = listed || record == target;
        ++it;
    }
    return listed;
}

void SourcePlugInList::RenewAllTrees(bool showWait, Record except)
{
    std::unique_ptr<WaitDialog> wait;
    if (showWait) {
        wait = std::make_unique<WaitDialog>(SourceTreeCtrl::tr("Refreshing folder display. \nPlease wait."));
        wait->ShowCentred();
    }
    for (auto& record : m_records)
        if (record.get() != except && record->created)
            RenewalTree(record.get(), nullptr);
}

void SourcePlugInList::CountTrees(int* enabled, int* open) const
{
    *enabled = 0;
    *open = 0;
    for (const auto& record : m_records)
        if (record->tree && record->tree->isEnabled()) {
            ++*enabled;
            *open += (record->flags & SourcePlugIn::kOpen) != 0;
        }
}

void SourcePlugInList::MarkAllTrees()
{
    for (auto& record : m_records)
        if (record->tree)
            record->tree->setSendOnFocus(true);
}

int SourcePlugInList::PositionOf(const SourcePlugIn* record) const
{
    int position = 0;
    for (const auto& listed : m_records) {
        ++position;
        if (listed.get() == record)
            return position;
    }
    return 0;
}

HRESULT SourcePlugInList::GetPriority(Record record, int32_t* priority)
{
    *priority = 0;
    HRESULT result = kEntryMissing;
    if (record && record->module)
        if (auto* entry = SOURCE_ENTRY(record->module, GetPriority))
            result = entry(priority);
    if (*priority == 0)
        *priority = kDefaultPriority;
    return result;
}

HRESULT SourcePlugInList::CreateTree(Record record)
{
    if (!record || !record->module)
        return kModuleNotLoaded;
    auto* entry = SOURCE_ENTRY(record->module, CreateTree);
    if (!entry)
        return kEntryMissing;
    const HRESULT result = entry(TreeOf(record), TVI_ROOT);
    if (result == S_OK || result == E_FAIL) {
        record->created = true;
        return S_OK;
    }
    record->tree.reset();
    return result;
}

HRESULT SourcePlugInList::DeleteTree(Record record, HTREEITEM item)
{
    if (item)
        CALL_ENTRY(record, DeleteTree, TreeOf(record), item);
    SourceTree* tree = TreeOf(record);
    HRESULT result = S_OK;
    for (HTREEITEM root = tree ? tree->GetRootItem() : nullptr; root;) {
        const HTREEITEM next = tree->GetNextSiblingItem(root);
        result = DeleteTree(record, root);
        if (result == kEntryMissing || result == kModuleNotLoaded)
            return result;
        root = next;
    }
    return result;
}

HRESULT SourcePlugInList::ExpandTree(Record record, HTREEITEM item)
{
    CALL_ENTRY(record, ExpandTree, TreeOf(record), item);
}

HRESULT SourcePlugInList::SelectTreeItem(Record record, HTREEITEM item)
{
    CALL_ENTRY(record, SelectTreeItem, TreeOf(record), item);
}

HRESULT SourcePlugInList::SelectFolder(Record record, const QString& path)
{
    if (record && record->created) {
        const HRESULT result = [&]() -> HRESULT { CALL_ENTRY(record, SelectFolder, TreeOf(record), path); }();
        if (result != S_OK)
            return result;
    }
    currentFolder = path;
    return S_OK;
}

bool SourcePlugInList::IsDoThread(Record record)
{
    return [&]() -> HRESULT { CALL_ENTRY(record, IsDoThread); }() == S_OK;
}

HRESULT SourcePlugInList::IsRenameTreeItem(Record record, HTREEITEM item)
{
    CALL_ENTRY(record, IsRenameTreeItem, TreeOf(record), item);
}

HRESULT SourcePlugInList::RenameTreeItem(Record record, HTREEITEM item, const QString& newName)
{
    CALL_ENTRY(record, RenameTreeItem, TreeOf(record), item, newName);
}

QString SourcePlugInList::GetToolTips(Record record, int32_t kind, HRESULT* result)
{
    QString text;
    const HRESULT called = [&]() -> HRESULT { CALL_ENTRY(record, GetToolTips, kind, &text); }();
    if (result)
        *result = called;
    return called == S_OK ? text : QString();
}

bool SourcePlugInList::IsMultiSelectTreeItem(Record record)
{
    return [&]() -> HRESULT { CALL_ENTRY(record, IsMultiSelectTreeItem); }() == S_OK;
}

HRESULT SourcePlugInList::GetNumOfType(Record record, int32_t* count)
{
    *count = 0;
    if (!record || !record->module)
        return kModuleNotLoaded;
    auto* entry = SOURCE_ENTRY(record->module, GetNumOfType);
    if (!entry) {
        *count = 1;
        return kEntryMissing;
    }
    return entry(count);
}

HRESULT SourcePlugInList::OpenWindow(Record record, int32_t kind, QWidget* parent)
{
    QString folder = currentFolder;
    const HRESULT result = [&]() -> HRESULT { CALL_ENTRY(record, OpenWindow, kind, parent, &folder); }();
    if (result == S_OK)
        currentFolder = folder;
    return result;
}

bool SourcePlugInList::HasOpenSettingPanel(Record record)
{
    return record && record->module && SOURCE_ENTRY(record->module, OpenSettingPanel);
}

HRESULT SourcePlugInList::OpenSettingPanel(Record record, int32_t kind, QWidget* parent)
{
    CALL_ENTRY(record, OpenSettingPanel, kind, 0, parent);
}

bool SourcePlugInList::HasGetFolderMenu(Record record)
{
    return record && record->module && SOURCE_ENTRY(record->module, GetFolderMenu);
}

HRESULT SourcePlugInList::GetFolderMenu(Record record, QMenu* menu)
{
    CALL_ENTRY(record, GetFolderMenu, TreeOf(record), menu);
}

int32_t SourcePlugInList::FolderMenu(Record record, int32_t position)
{
    CALL_ENTRY(record, FolderMenu, TreeOf(record), position);
}

HRESULT SourcePlugInList::ContextMenu(Record record, QPoint point, int32_t* actions)
{
    *actions = 0;
    CALL_ENTRY(record, ContextMenu, TreeOf(record), point.x(), point.y(), actions);
}

HRESULT SourcePlugInList::RenewalTree(Record record, HTREEITEM item)
{
    if (!record || !record->created)
        return S_OK;
    CALL_ENTRY(record, RenewalTree, TreeOf(record), item);
}

bool SourcePlugInList::IsDragAndDrop(Record record)
{
    return [&]() -> HRESULT { CALL_ENTRY(record, IsDragAndDrop); }() == S_OK;
}

HRESULT SourcePlugInList::Drop(Record record, const QStringList& files, int32_t effect, QPoint point)
{
    CALL_ENTRY(record, Drop, TreeOf(record), files, effect, point.x(), point.y());
}

HRESULT SourcePlugInList::DragOver(Record record, const QMimeData* data, uint32_t keyState, QPoint point,
                                   int32_t* effect, bool imageShown)
{
    CALL_ENTRY(record, DragOver, TreeOf(record), data, keyState, point.x(), point.y(), effect, imageShown);
}

QString SourcePlugInList::GetTitle(Record record, int32_t kind, QIcon* icon, HRESULT* result)
{
    QString title;
    QIcon picture;
    const HRESULT called = [&]() -> HRESULT { CALL_ENTRY(record, GetTitle, kind, &title, &picture); }();
    if (result)
        *result = called;
    if (icon)
        *icon = picture;
    return called == S_OK ? title : QString();
}

bool SourcePlugInList::HasOpenWindow(Record record)
{
    return record && record->module && SOURCE_ENTRY(record->module, OpenWindow);
}

int32_t SourcePlugInList::KindOf(Record record)
{
    if (!HasOpenWindow(record))
        return 0;
    int32_t count = 1;
    GetNumOfType(record, &count);
    return count;
}

} // namespace ovidra
