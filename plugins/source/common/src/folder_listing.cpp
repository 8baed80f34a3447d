#include <platform/folders.h>
#include <platform/volumes.h>
#include <sourcecommon/folder_listing.h>

#include <QDir>
#include <QMetaObject>
#include <QStringDecoder>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace sourcetree {
namespace {

/// The entry's name, or nothing when the tree would not show it.
std::optional<QString> ShownName(const char* bytes)
{
    if (bytes[0] == '.')
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder(QByteArrayView(bytes));
    if (decoder.hasError())
        return std::nullopt;
    return name;
}

/// Whether the entry of `folder` is a folder, or a link to one.
std::optional<bool> IsFolderEntry(int folder, const dirent& entry)
{
    if (entry.d_type == DT_DIR)
        return false;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return std::nullopt;
    struct stat facts = {};
    if (fstatat(folder, entry.d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    if (S_ISDIR(facts.st_mode))
        return false;
    if (!S_ISLNK(facts.st_mode) || fstatat(folder, entry.d_name, &facts, 0) != 0 || !S_ISDIR(facts.st_mode))
        return std::nullopt;
    return true;
}

/// Calls `found` for each folder shown inside `path` until it answers false. False when the folder cannot be read.
bool WalkFolders(const QString& path, const std::function<bool(FolderEntry)>& found)
{
    DIR* folder = opendir(QFile::encodeName(path).constData());
    if (!folder)
        return false;
    while (const dirent* entry = readdir(folder)) {
        const std::optional<QString> name = ShownName(entry->d_name);
        if (!name)
            continue;
        const std::optional<bool> link = IsFolderEntry(dirfd(folder), *entry);
        if (link && !found({*name, *link}))
            break;
    }
    closedir(folder);
    return true;
}

} // namespace

std::optional<QList<FolderEntry>> ListFolders(const QString& path, int limitMs)
{
    struct Listing
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        std::optional<QList<FolderEntry>> entries;
    };
    auto listing = std::make_shared<Listing>();
    // The thread keeps the listing alive, so that it may end long after a caller that gave up on it.
    std::thread([listing, path] {
        QList<FolderEntry> entries;
        const bool read = WalkFolders(path, [&](FolderEntry entry) {
            entries.append(std::move(entry));
            return true;
        });
        const std::lock_guard lock(listing->mutex);
        if (read)
            listing->entries = std::move(entries);
        listing->finished = true;
        listing->done.notify_all();
    }).detach();
    std::unique_lock lock(listing->mutex);
    if (!listing->done.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return listing->finished; }))
        return std::nullopt;
    return std::move(listing->entries);
}

bool HasSubfolders(const QString& path)
{
    bool any = false;
    WalkFolders(path, [&](const FolderEntry&) {
        any = true;
        return false;
    });
    return any;
}

bool IsProtectedFolder(const QString& path)
{
    if (path.isEmpty() || path == u"/")
        return true;
    const QString clean = QDir::cleanPath(path);
    using platform::UserFolder;
    for (const UserFolder folder : {UserFolder::Home, UserFolder::Desktop, UserFolder::Documents, UserFolder::Downloads,
                                    UserFolder::Music, UserFolder::Pictures, UserFolder::Videos}) {
        if (QDir::cleanPath(platform::UserFolderPath(folder)) == clean)
            return true;
    }
    for (const platform::Volume& volume : platform::MountedVolumes()) {
        if (QDir::cleanPath(volume.mountPoint) == clean)
            return true;
    }
    return false;
}

bool IsParentWritable(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const qsizetype slash = clean.lastIndexOf(u'/');
    if (slash < 0)
        return false;
    const QString parent = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    return access(QFile::encodeName(parent).constData(), W_OK | X_OK) == 0;
}

QStringList FolderAndSubfolders(const QString& path)
{
    QStringList folders{path};
    struct stat top = {};
    if (lstat(QFile::encodeName(path).constData(), &top) != 0 || !S_ISDIR(top.st_mode))
        return folders;
    for (qsizetype next = 0; next < folders.size(); ++next) {
        const QString folder = folders[next];
        DIR* listing = opendir(QFile::encodeName(folder).constData());
        if (!listing)
            continue;
        while (const dirent* entry = readdir(listing)) {
            if (qstrcmp(entry->d_name, ".") == 0 || qstrcmp(entry->d_name, "..") == 0)
                continue;
            struct stat facts = {};
            if (fstatat(dirfd(listing), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(facts.st_mode) ||
                facts.st_dev != top.st_dev)
                continue;
            folders.append(folder + u'/' + QFile::decodeName(entry->d_name));
        }
        closedir(listing);
    }
    return folders;
}

SubfolderProbe::SubfolderProbe() : m_thread([this](std::stop_token stop) { run(stop); }) {}

SubfolderProbe::~SubfolderProbe()
{
    m_thread.request_stop();
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SubfolderProbe::ask(uint64_t token, const QString& path)
{
    {
        const std::lock_guard lock(m_mutex);
        m_questions.emplace_back(token, path);
    }
    m_wake.notify_one();
}

void SubfolderProbe::forget()
{
    const std::lock_guard lock(m_mutex);
    m_questions.clear();
}

void SubfolderProbe::run(std::stop_token stop)
{
    while (!stop.stop_requested()) {
        std::pair<uint64_t, QString> question;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [&] { return !m_questions.empty(); }))
                return;
            question = std::move(m_questions.front());
            m_questions.pop_front();
        }
        const bool any = HasSubfolders(question.second);
        QMetaObject::invokeMethod(
            this, [this, token = question.first, any] { emit answered(token, any); }, Qt::QueuedConnection);
    }
}

} // namespace sourcetree
