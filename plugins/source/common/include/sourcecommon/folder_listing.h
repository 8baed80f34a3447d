#pragma once

// Reading folders for the trees. A folder on a dead network mount must not hold up the user-interface thread, so the
// listings that it asks for run on a thread of their own and give up after a while.

#include <QList>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace sourcetree {

/// A folder inside another. Names that begin with "." or are not UTF-8 are never listed.
struct FolderEntry
{
    QString name;
    bool link = false; ///< a symbolic link to a folder
};

/// The folders directly inside `path`, links to folders included; nothing when the folder cannot be read within
/// `limitMs`. Any thread may call.
std::optional<QList<FolderEntry>> ListFolders(const QString& path, int limitMs = 3000);

/// Whether `path` holds at least one folder that a tree would show. Reads at most until the first one.
bool HasSubfolders(const QString& path);

/// Whether the folder is one that must keep its name and place: "/", a mount point, the home folder or one of the
/// user's XDG folders.
bool IsProtectedFolder(const QString& path);

/// Whether the folder that holds `path` lets this user add and remove names.
bool IsParentWritable(const QString& path);

/// Every folder from `path` down, `path` first, without following a link or leaving its volume. A link itself is
/// listed alone.
QStringList FolderAndSubfolders(const QString& path);

/// Answers "has this folder any subfolders?" on one thread for all items of a tree. Results come back through
/// `answered` on the thread that made the probe.
class SubfolderProbe : public QObject
{
    Q_OBJECT

public:
    SubfolderProbe();
    ~SubfolderProbe() override;

    void ask(uint64_t token, const QString& path);
    /// Drops the questions that are still waiting.
    void forget();

signals:
    void answered(quint64 token, bool hasSubfolders);

private:
    void run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<std::pair<uint64_t, QString>> m_questions;
    std::jthread m_thread;
};

} // namespace sourcetree
