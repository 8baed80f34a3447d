#include "diskvane.h"

#include <platform/field_escape.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <system_error>
#include <utility>

namespace diskvane {
namespace {

/// Selects the folders that exist, the first alone and the others beside it.
void SelectFolders(SourceTree* tree, const QStringList& folders)
{
    bool first = true;
    for (const QString& folder : folders) {
        const HTREEITEM item = folder == kDesktopText ? tree->GetRootItem() : Engine().ItemForPath(tree, folder);
        if (!item)
            continue;
        if (first) {
            tree->SelectAllItemsExcept(false, item);
            tree->SelectItem(item);
        } else {
            tree->SelectSingleItem(item);
        }
        tree->EnsureVisible(item);
        first = false;
    }
}

} // namespace

FolderSelection& Selection()
{
    static FolderSelection selection;
    return selection;
}

FolderSelection::~FolderSelection()
{
    m_stop = true;
}

bool FolderSelection::start(SourceTree* tree, const QString& text)
{
    stop();
    if (m_thread.joinable())
        return false;
    QStringList folders;
    for (const QString& field : text.split(kFolderSeparator, Qt::SkipEmptyParts))
        folders.append(platform::UnescapeField(field));
    if (!m_select)
        m_select = std::make_unique<platform::UrgentCall>([this] { selectFound(); });
    m_stop = false;
    m_running = true;
    try {
        m_thread = std::jthread([this, tree, folders] {
            // Only this thread waits for the disks: a folder on a dead mount holds up nothing else.
            QStringList existing;
            for (const QString& folder : folders) {
                if (m_stop)
                    break;
                if (folder == kDesktopText)
                    existing.append(folder);
                else if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir())
                    existing.append(QDir::cleanPath(folder));
            }
            {
                std::lock_guard lock(m_foundLock);
                m_tree = tree;
                m_found = existing;
            }
            m_select->Ask();
        });
    } catch (const std::system_error&) {
        m_running = false;
        return false;
    }
    return true;
}

void FolderSelection::selectFound()
{
    SourceTree* tree = nullptr;
    QStringList found;
    {
        std::lock_guard lock(m_foundLock);
        tree = std::exchange(m_tree, nullptr);
        found = std::exchange(m_found, {});
    }
    if (!tree)
        return;
    if (!m_stop)
        SelectFolders(tree, found);
    tree->PostMessage(OVM_TREE_SELECT_DONE, 0, 0);
    m_running = false;
}

bool FolderSelection::stop(int limitMs)
{
    if (m_running) {
        m_stop = true;
        QElapsedTimer clock;
        clock.start();
        // The worker ends on this thread, which must keep handling events until then.
        while (m_running && clock.elapsed() < limitMs) {
            QEventLoop loop;
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (m_running)
            return false;
    }
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

} // namespace diskvane
