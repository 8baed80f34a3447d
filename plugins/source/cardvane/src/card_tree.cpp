// The memory-card tree: one item for each card, with its picture, video, voice and title folders in groups below it.
// The plug-in keeps nothing of its own between calls: the tree, the items' data and the settings hold it all.

#include "card_layout.h"
#include "texts.h"
#include "wait_window.h"

#include <cmlib/profile.h>
#include <cmlibex/cards.h>
#include <interfaces/source_plugin.h>
#include <platform/art.h>
#include <sourcecommon/drop_copy.h>

#include <QMenu>
#include <QMimeData>
#include <QThread>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

using namespace cardvane;

const QString kFolderSection = QStringLiteral("Cardvane\\FolderInfo");
const QString kOpenFolder = QStringLiteral("OpenFolder");
/// Dropping this many files or more shows the wait window while their list is made.
constexpr qsizetype kWaitWindowFiles = 100;
/// The band at the top and bottom of the tree in which a drag scrolls it.
constexpr int kScrollBand = 15;
constexpr unsigned long kScrollPauseMs = 200;

QIcon CardIcon()
{
    static const QIcon icon = platform::ArtIcon(QStringLiteral(":/Cardvane/memory-card.svg"));
    return icon;
}

HTREEITEM Insert(SourceTree* tree, HTREEITEM parent, const QString& text, const QString& path, int32_t kind)
{
    auto data = std::make_unique<TREEITEMDATA>();
    data->path = path;
    data->kind = kind;
    TreeItemInsert insert;
    insert.parent = parent;
    insert.text = text;
    insert.icon = CardIcon();
    insert.data = data.get();
    const HTREEITEM item = tree->InsertItem(insert);
    if (item)
        data.release();
    return item;
}

void SortByText(SourceTree* tree, HTREEITEM parent)
{
    tree->SortChildren(parent, [tree](HTREEITEM a, HTREEITEM b) {
        return tree->GetItemText(a).compare(tree->GetItemText(b), Qt::CaseInsensitive) < 0;
    });
}

/// One kind of folder of a card: where it lies, which names count, and the group that holds it.
struct FolderKind
{
    QStringList where; ///< the folders below the card's top, each in any case
    bool (*test)(QStringView name);
    const char* group; ///< null: the picture folders, whose parent the caller gives
};

bool IsTitleFolderName(QStringView name)
{
    return name.compare(u"TITLE", Qt::CaseInsensitive) == 0;
}

/// Inserts the folders of one kind below `parent`, or below a new group under `drive` on the first one found.
void InsertFolders(SourceTree* tree, HTREEITEM drive, HTREEITEM parent, const QString& card, const FolderKind& kind,
                   const QString& openFolder)
{
    QString folder = card;
    for (const QString& part : kind.where) {
        folder = FindChildFolder(folder, part);
        if (folder.isEmpty())
            return;
    }
    const std::optional<QList<CardEntry>> entries = ListCardFolder(folder);
    if (!entries)
        return;
    bool inserted = false;
    for (const CardEntry& entry : *entries) {
        if (!entry.folder || entry.name.startsWith(u'.') || !kind.test(entry.name))
            continue;
        const QString path = folder + u'/' + entry.name;
        // The picture folders pass the common library's card test, which also looks at where they lie.
        if (!kind.group && CMTLxIsCardFolder(path) != S_OK)
            continue;
        if (!parent) {
            parent = Insert(tree, drive, Cardvane::tr(kind.group), {}, kCardItem);
            if (!parent)
                return;
        }
        const HTREEITEM item = Insert(tree, parent, entry.name, path, kPlainFolderItem);
        inserted = true;
        if (item && path == openFolder) {
            tree->SelectAllItemsExcept(false, item);
            tree->SelectItem(item);
        }
    }
    if (inserted)
        SortByText(tree, parent);
}

void InsertCard(SourceTree* tree, HTREEITEM parent, const QString& card, uint32_t treeType, const QString& openFolder)
{
    const HTREEITEM drive = Insert(tree, parent, Cardvane::tr("Memory Card (%1)").arg(card), {}, kCardItem);
    if (!drive)
        return;
    HTREEITEM pictures = drive;
    if (treeType != 0) {
        pictures = Insert(tree, drive, Cardvane::tr("Image Folder"), {}, kCardItem);
        if (!pictures)
            return;
    }
    InsertFolders(tree, drive, pictures, card, {{QStringLiteral("DCIM")}, IsDcfFolderName, nullptr}, openFolder);
    if (treeType & kShowRootImageFolders)
        InsertFolders(tree, drive, pictures, card, {{}, IsRootImageFolderName, nullptr}, openFolder);
    static const FolderKind kGroups[] = {
        {{QStringLiteral("SD_VIDEO")}, IsProgramFolderName, QT_TRANSLATE_NOOP("Cardvane", "Video Folder")},
        {{QStringLiteral("SD_VOICE")}, IsVoiceFolderName, QT_TRANSLATE_NOOP("Cardvane", "Audio Folder")},
        {{QStringLiteral("PRIVATE"), QStringLiteral("VTF")},
         IsTitleFolderName,
         QT_TRANSLATE_NOOP("Cardvane", "Title Folder")},
    };
    const uint32_t bits[] = {kShowVideoFolders, kShowVoiceFolders, kShowTitleFolders};
    for (size_t i = 0; i < std::size(kGroups); ++i) {
        if (treeType & bits[i])
            InsertFolders(tree, drive, nullptr, card, kGroups[i], openFolder);
    }
}

void FreeItem(SourceTree* tree, HTREEITEM item)
{
    while (const HTREEITEM child = tree->GetChildItem(item))
        FreeItem(tree, child);
    delete tree->GetItemData(item);
    tree->SetItemData(item, nullptr);
    tree->DeleteItem(item);
}

/// An item's text and state, and those of its children, kept across a rebuild.
struct CTreeStateSnapshot
{
    QString text;
    uint32_t state = 0;
    std::vector<CTreeStateSnapshot> children;
};

CTreeStateSnapshot Snapshot(const SourceTree* tree, HTREEITEM item)
{
    CTreeStateSnapshot snapshot;
    HTREEITEM child = tree->GetRootItem();
    if (item) {
        snapshot.text = tree->GetItemText(item);
        snapshot.state = tree->GetItemState(item, 0xFFFF);
        child = tree->GetChildItem(item);
    }
    for (; child; child = tree->GetNextSiblingItem(child))
        snapshot.children.push_back(Snapshot(tree, child));
    return snapshot;
}

void Restore(SourceTree* tree, HTREEITEM item, const CTreeStateSnapshot& snapshot)
{
    HTREEITEM child = tree->GetRootItem();
    if (item) {
        if (tree->GetItemText(item) != snapshot.text)
            return;
        if (snapshot.state & (TVIS_EXPANDED | TVIS_EXPANDEDONCE))
            tree->Expand(item, TreeExpand::Expand);
        if (!(snapshot.state & TVIS_EXPANDED))
            tree->Expand(item, TreeExpand::Collapse);
        if (snapshot.state & TVIS_SELECTED)
            tree->SelectItem(item);
        child = tree->GetChildItem(item);
    }
    for (; child; child = tree->GetNextSiblingItem(child)) {
        const QString text = tree->GetItemText(child);
        for (const CTreeStateSnapshot& kept : snapshot.children) {
            if (kept.text == text) {
                Restore(tree, child, kept);
                break;
            }
        }
    }
}

bool WriteOpenFolder(const QString& path)
{
    return CMWriteProfileString(kFolderSection, kOpenFolder, path);
}

QString PathAt(const SourceTree* tree, HTREEITEM item)
{
    const TREEITEMDATA* data = item ? tree->GetItemData(item) : nullptr;
    return data ? data->path : QString();
}

} // namespace

HRESULT GetPriority(int32_t* priority)
{
    if (priority)
        *priority = 3;
    return S_OK;
}

HRESULT GetTitle(int32_t kind, QString* title, QIcon* icon)
{
    if (title && kind == 0)
        *title = Cardvane::tr("From Memory Card");
    else if (title && kind == 1)
        *title = Cardvane::tr("Memory Card");
    // The tree's button has no icon of its own.
    if (icon)
        *icon = QIcon();
    return S_OK;
}

HRESULT GetToolTips(int32_t kind, QString* text)
{
    if (text && kind == 0)
        *text = Cardvane::tr("Acquire from a Memory Card.");
    else if (text && kind == 1)
        *text = Cardvane::tr("Displays a Memory Card.");
    return S_OK;
}

HRESULT CreateTree(SourceTree* tree, HTREEITEM parent)
{
    if (!tree || !parent)
        return E_INVALIDARG;
    const QString openFolder = CMGetProfileString(kFolderSection, kOpenFolder, {});
    const uint32_t treeType = TreeType();
    for (const CardVolume& card : CardVolumes())
        InsertCard(tree, parent, card.mountPoint, treeType, openFolder);
    return S_OK;
}

HRESULT DeleteTree(SourceTree* tree, HTREEITEM item)
{
    if (!tree)
        return E_INVALIDARG;
    if (item && item != TVI_ROOT) {
        FreeItem(tree, item);
        return S_OK;
    }
    while (const HTREEITEM root = tree->GetRootItem())
        FreeItem(tree, root);
    return S_OK;
}

HRESULT RenewalTree(SourceTree* tree, HTREEITEM)
{
    if (!tree)
        return E_INVALIDARG;
    if (!tree->GetRootItem())
        return CreateTree(tree, TVI_ROOT);
    // Cards come and go as a whole, so the whole tree is built again whichever item is named.
    const CTreeStateSnapshot snapshot = Snapshot(tree, nullptr);
    DeleteTree(tree, nullptr);
    const HRESULT result = CreateTree(tree, TVI_ROOT);
    Restore(tree, nullptr, snapshot);
    return result;
}

HRESULT SelectTreeItem(SourceTree* tree, HTREEITEM item)
{
    if (!tree || !item)
        return E_INVALIDARG;
    return WriteOpenFolder(PathAt(tree, item)) ? S_OK : E_FAIL;
}

HRESULT SelectFolder(SourceTree* tree, QString path)
{
    if (!tree)
        return E_INVALIDARG;
    return WriteOpenFolder(path) ? S_OK : E_FAIL;
}

HRESULT GetFolderMenu(SourceTree* tree, QMenu* menu)
{
    if (!tree || !menu)
        return E_INVALIDARG;
    menu->setTitle(Cardvane::tr("&Folder"));
    const char* const commands[] = {
        QT_TRANSLATE_NOOP("Cardvane", "&New Folder"),
        QT_TRANSLATE_NOOP("Cardvane", "Rena&me"),
        nullptr,
        QT_TRANSLATE_NOOP("Cardvane", "Cu&t"),
        QT_TRANSLATE_NOOP("Cardvane", "&Copy"),
        QT_TRANSLATE_NOOP("Cardvane", "&Delete"),
        QT_TRANSLATE_NOOP("Cardvane", "&Paste"),
    };
    for (const char* command : commands) {
        if (!command) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(Cardvane::tr(command))->setEnabled(false);
    }
    return S_OK;
}

int32_t FolderMenu(SourceTree*, int32_t)
{
    return 0;
}

HRESULT DragOver(SourceTree* tree, const QMimeData* data, uint32_t, int32_t x, int32_t y, int32_t* effect, bool)
{
    if (!tree)
        return E_INVALIDARG;
    if (effect)
        *effect = DROPEFFECT_NONE;
    const QRect client = tree->ClientRect();
    const QPoint point(x, y);
    if (const HTREEITEM first = tree->GetFirstVisibleItem()) {
        if (y < client.top() + kScrollBand) {
            if (const HTREEITEM previous = tree->GetPrevVisibleItem(first)) {
                tree->EnsureVisible(previous);
                QThread::msleep(kScrollPauseMs);
            }
        } else if (y >= client.bottom() - kScrollBand) {
            const HTREEITEM last = tree->GetLastFullyVisibleItem();
            if (last && tree->GetNextVisibleItem(last)) {
                if (const HTREEITEM second = tree->GetNextVisibleItem(first))
                    tree->SetFirstVisibleItem(second);
                QThread::msleep(kScrollPauseMs);
            }
        }
    }
    const HTREEITEM item = tree->HitTest(point);
    if (item && !PathAt(tree, item).isEmpty()) {
        tree->SelectDropTarget(item);
        if (effect && data && data->hasUrls())
            *effect = DROPEFFECT_COPY;
    } else {
        tree->SelectDropTarget(nullptr);
    }
    return S_OK;
}

HRESULT Drop(SourceTree* tree, const QStringList& files, int32_t effect, int32_t x, int32_t y)
{
    if (!tree)
        return E_INVALIDARG;
    const HTREEITEM item = tree->HitTest(QPoint(x, y));
    const QString folder = PathAt(tree, item);
    tree->SelectDropTarget(nullptr);
    if (!item || folder.isEmpty() || files.isEmpty())
        return S_OK;
    tree->ClearItemFocus();
    tree->SelectItem(nullptr);
    tree->SelectItem(item);
    QStringList sources;
    {
        std::unique_ptr<cardvane::WaitWindow> wait;
        if (files.size() >= kWaitWindowFiles)
            wait = std::make_unique<cardvane::WaitWindow>(tree->Window());
        for (const QString& file : files) {
            if (!file.isEmpty())
                sources.append(file);
        }
    }
    const HRESULT result = sourcetree::CopyDroppedFiles(tree->Window(), sources, folder, effect);
    if (QWidget* window = tree->Window())
        window->update();
    return result == S_OK ? S_OK : E_FAIL;
}
