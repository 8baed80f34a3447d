// Cut, Copy and Paste of folders through the desktop's clipboard, and files dragged onto the tree.

#include "diskvane.h"

#include <platform/volumes.h>
#include <sourcecommon/drop_copy.h>

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

using sourcetree::CShellFolderTree;

namespace diskvane {
namespace {

/// What the desktop's file managers put beside the list to tell a cut from a copy.
constexpr char kGnomeFilesFormat[] = "x-special/gnome-copied-files";
constexpr char kKdeCutFormat[] = "application/x-kde-cutselection";
/// The width of the bands along the edges in which a drag scrolls the tree.
constexpr int kScrollBand = 15;
/// A drag scrolls at most one line in this time.
constexpr int kScrollIntervalMs = 200;

void ClearCutLook(SourceTree* tree)
{
    for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextVisibleItem(item))
        tree->SetItemState(item, 0, TVIS_CUT);
}

QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    if (data) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile())
                files.append(url.toLocalFile());
        }
    }
    return files;
}

bool IsCut(const QMimeData* data)
{
    if (data->hasFormat(QLatin1String(kGnomeFilesFormat)))
        return data->data(QLatin1String(kGnomeFilesFormat)).startsWith("cut");
    return data->data(QLatin1String(kKdeCutFormat)).startsWith('1');
}

/// The folders of the dragged files, as the thumbnail view names them.
QStringList DraggedFolders(const QMimeData* data)
{
    QStringList folders;
    for (const QByteArray& path : data->data(QLatin1String(kBrowserFolderPathFormat)).split('\0')) {
        if (!path.isEmpty())
            folders.append(QString::fromUtf8(path));
    }
    return folders;
}

void AutoScroll(SourceTree* tree, QPoint point)
{
    static QElapsedTimer last;
    if (last.isValid() && last.elapsed() < kScrollIntervalMs)
        return;
    const QRect client = tree->ClientRect();
    bool scrolled = false;
    if (point.y() < client.top() + kScrollBand) {
        if (const HTREEITEM first = tree->GetFirstVisibleItem()) {
            if (const HTREEITEM above = tree->GetPrevVisibleItem(first)) {
                tree->EnsureVisible(above);
                scrolled = true;
            }
        }
    } else if (point.y() > client.bottom() - kScrollBand) {
        const HTREEITEM lastShown = tree->GetLastFullyVisibleItem();
        const HTREEITEM first = tree->GetFirstVisibleItem();
        if (lastShown && first && tree->GetNextVisibleItem(lastShown)) {
            if (const HTREEITEM second = tree->GetNextVisibleItem(first)) {
                tree->SetFirstVisibleItem(second);
                scrolled = true;
            }
        }
    }
    if (point.x() < client.left() + kScrollBand) {
        tree->ScrollHorizontally(-1);
        scrolled = true;
    } else if (point.x() > client.right() - kScrollBand) {
        tree->ScrollHorizontally(1);
        scrolled = true;
    }
    if (scrolled)
        last.start();
}

} // namespace

HRESULT PutOnClipboard(SourceTree* tree, bool cut)
{
    if (!tree)
        return E_INVALIDARG;
    if (QLineEdit* edit = tree->GetEditControl()) {
        cut ? edit->cut() : edit->copy();
        return S_OK;
    }
    QList<QUrl> urls;
    QList<HTREEITEM> items;
    for (HTREEITEM item = tree->GetFirstSelectedItem(); item; item = tree->GetNextSelectedItem(item)) {
        if (const QString path = CShellFolderTree::PathOf(tree, item); !path.isEmpty()) {
            urls.append(QUrl::fromLocalFile(path));
            items.append(item);
        }
    }
    if (urls.isEmpty())
        return S_OK;
    auto* data = new QMimeData;
    data->setUrls(urls);
    QByteArray gnome = cut ? "cut" : "copy";
    for (const QUrl& url : urls)
        gnome += '\n' + url.toEncoded();
    data->setData(QLatin1String(kGnomeFilesFormat), gnome);
    data->setData(QLatin1String(kKdeCutFormat), cut ? "1" : "0");
    QGuiApplication::clipboard()->setMimeData(data);
    ClearCutLook(tree);
    if (cut) {
        for (const HTREEITEM item : items)
            tree->SetItemState(item, TVIS_CUT, TVIS_CUT);
    }
    return S_OK;
}

HRESULT Paste(SourceTree* tree)
{
    if (!tree)
        return E_INVALIDARG;
    sourcetree::WaitWhileBrowserBusy(60000);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (QLineEdit* edit = tree->GetEditControl()) {
        if (data && data->hasText())
            edit->paste();
        return S_OK;
    }
    const QStringList files = LocalFiles(data);
    const QString target = CShellFolderTree::PathOf(tree, tree->GetCaretItem());
    if (files.isEmpty() || target.isEmpty())
        return S_OK;
    const bool move = IsCut(data);
    sourcetree::CopyDroppedFiles(tree->Window(), files, target, move ? DROPEFFECT_MOVE : DROPEFFECT_COPY);
    ClearCutLook(tree);
    Engine().RenewItems(tree, tree->GetRootItem());
    sourcetree::ReplaceRecentFolders(target);
    return S_OK;
}

HRESULT DropFiles(SourceTree* tree, const QStringList& files, int32_t effect, QPoint point)
{
    const HTREEITEM item = tree->HitTest(point);
    const QString target = CShellFolderTree::PathOf(tree, item);
    tree->SelectDropTarget(nullptr);
    if (!item || target.isEmpty() || files.isEmpty())
        return S_OK;
    tree->ClearItemFocus();
    tree->SelectAllItemsExcept(false, item);
    tree->SelectItem(item);
    if (sourcetree::CopyDroppedFiles(tree->Window(), files, target, effect) == S_OK)
        Engine().RefreshChildren(tree, item);
    return S_OK;
}

HRESULT DragOverTree(SourceTree* tree, const QMimeData* data, uint32_t keyState, QPoint point, int32_t* effect)
{
    AutoScroll(tree, point);
    const HTREEITEM item = tree->HitTest(point);
    if (item != tree->GetDropHilightItem())
        tree->SelectDropTarget(item);
    const QString target = CShellFolderTree::PathOf(tree, item);
    if (!item || !effect || !data || !data->hasUrls() || target.isEmpty())
        return S_OK;
    int32_t answer = DROPEFFECT_NONE;
    const QStringList folders = DraggedFolders(data);
    if (!folders.isEmpty()) {
        const QString targetVolume = platform::VolumeOf(target).mountPoint;
        const bool otherVolume = std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
            return platform::VolumeOf(folder).mountPoint != targetVolume;
        });
        if (otherVolume)
            answer = DROPEFFECT_COPY;
        else if (folders.size() == 1 && QDir::cleanPath(folders.first()) == QDir::cleanPath(target))
            answer = DROPEFFECT_NONE;
        else
            answer = DROPEFFECT_MOVE;
    }
    if (keyState & MK_CONTROL)
        answer = DROPEFFECT_COPY;
    if (keyState & MK_SHIFT)
        answer = DROPEFFECT_MOVE;
    *effect = answer;
    return S_OK;
}

} // namespace diskvane
