#pragma once

// The hard-disk tree's parts, which its entries in entries.cpp put together. Only the user-interface thread calls
// them, but for the folder-selection worker's own thread.

#include <interfaces/source_plugin.h>
#include <sourcecommon/shell_folder_tree.h>

#include <platform/urgent_call.h>

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace diskvane {

QString Text(const char* text);

/// The one engine of this plug-in.
sourcetree::CShellFolderTree& Engine();

/// The commands of the folder and context menus, on the caret item or the selection.
enum class Command { NewFolder, Rename, Cut, Copy, Delete, Paste, IconColour, AddFavourites, Properties };

/// Whether the command applies to the tree's caret item and selection now.
bool IsCommandEnabled(SourceTree* tree, Command command);
/// Runs the command; its TreeAction bits on success, else 0.
int32_t RunCommand(SourceTree* tree, Command command);

HRESULT NewFolder(SourceTree* tree);
HRESULT CanRename(SourceTree* tree, HTREEITEM item);
HRESULT Rename(SourceTree* tree, HTREEITEM item, const QString& newName);
HRESULT DeleteFolders(SourceTree* tree);
HRESULT PutOnClipboard(SourceTree* tree, bool cut);
HRESULT Paste(SourceTree* tree);
HRESULT DropFiles(SourceTree* tree, const QStringList& files, int32_t effect, QPoint point);
HRESULT DragOverTree(SourceTree* tree, const QMimeData* data, uint32_t keyState, QPoint point, int32_t* effect);
/// Whether the clipboard holds files that Paste would copy.
bool ClipboardHasFiles();

/// Selects the folders of a `SelectFolder` text. A worker checks which of them exist, the user-interface thread then
/// opens the tree down to each and selects it, and posts `OVM_TREE_SELECT_DONE` to the tree in any case.
class FolderSelection
{
public:
    ~FolderSelection();
    /// False when the worker cannot be started.
    bool start(SourceTree* tree, const QString& text);
    /// Asks the worker to stop and waits for it, handling events meanwhile, at most `limitMs`. True when it ended.
    bool stop(int limitMs = 30000);
    bool isRunning() const { return m_running; }

private:
    /// On the user-interface thread: selects what the worker found.
    void selectFound();

    /// The worker's hand-over. The selection comes as soon as the user-interface thread is done with the event at
    /// hand: as a posted event it waited behind every layout and paint of the start that was due meanwhile, and the
    /// tree then opened down to the folder only after the folder's first sheet was on the screen.
    std::unique_ptr<platform::UrgentCall> m_select;
    std::mutex m_foundLock;
    SourceTree* m_tree = nullptr;
    QStringList m_found;
    std::jthread m_thread;
    std::atomic<bool> m_running = false;
    std::atomic<bool> m_stop = false;
};

FolderSelection& Selection();

/// The text that stands for the tree's top item in `OpenFolder`.
inline const QString kDesktopText = QString::fromLatin1(kDesktopFolderName);

} // namespace diskvane
