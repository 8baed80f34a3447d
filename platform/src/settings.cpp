#include <platform/settings.h>

#include "private_folder.h"
#include "settings_defaults.h"

#include <platform/file_descriptor.h>
#include <platform/files.h>
#include <platform/folders.h>
#include <platform/sqlite.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform::settings {
namespace {

using sqlite::Database;
using sqlite::Statement;
using sqlite::Transaction;

constexpr char kSchema[] = "CREATE TABLE IF NOT EXISTS settings ("
                           "key TEXT NOT NULL COLLATE NOCASE, "
                           "name TEXT NOT NULL COLLATE NOCASE, "
                           "value, "
                           "PRIMARY KEY (key, name)) WITHOUT ROWID";

/// The change counter that every process of the store shares. A writer makes it odd while it holds the write lock
/// and even again after its commit, so a reader that finds it unchanged and even may trust what it read before. A
/// writer that dies in between leaves it odd, and readers then ask the database every time until the next write.
class ChangeCounter
{
public:
    explicit ChangeCounter(const QString& path)
    {
        m_file = FileDescriptor(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
        if (!m_file)
            return;
        struct stat facts
        {
        };
        if (::fstat(m_file.get(), &facts) != 0 || (facts.st_size < kSize && ::ftruncate(m_file.get(), kSize) != 0))
            return;
        void* memory = ::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, m_file.get(), 0);
        if (memory != MAP_FAILED)
            m_value = static_cast<uint64_t*>(memory);
    }
    ~ChangeCounter()
    {
        if (m_value)
            ::munmap(m_value, kSize);
    }
    Q_DISABLE_COPY_MOVE(ChangeCounter)

    /// An odd value where nothing may be cached.
    uint64_t load() const { return m_value ? std::atomic_ref(*m_value).load(std::memory_order_acquire) : 1; }

    /// Called with the write lock held; gives the value to hand to `endWrite`.
    uint64_t beginWrite()
    {
        if (!m_value)
            return 1;
        const uint64_t now = load();
        const uint64_t mine = now + ((now & 1) ? 2 : 1);
        std::atomic_ref(*m_value).store(mine, std::memory_order_release);
        return mine;
    }

    /// Gives the counter's new value, or nothing where another writer has moved it on meanwhile.
    std::optional<uint64_t> endWrite(uint64_t mine)
    {
        if (m_value && std::atomic_ref(*m_value).compare_exchange_strong(mine, mine + 1, std::memory_order_acq_rel))
            return mine + 1;
        return std::nullopt;
    }

    /// The lock that one process takes to examine and perhaps set aside a damaged store.
    int descriptor() const { return m_file.get(); }

private:
    static constexpr off_t kSize = sizeof(uint64_t);
    FileDescriptor m_file;
    uint64_t* m_value = nullptr;
};

bool Flock(int descriptor, int operation)
{
    int status = 0;
    do
        status = ::flock(descriptor, operation);
    while (status != 0 && errno == EINTR);
    return status == 0;
}

/// What `Fold` makes of the key and the name, joined by a line break. Built in one pass into one string: every
/// read of a setting makes one, and a thumbnail reads several.
QString CacheKey(const QString& key, const QString& name)
{
    QString joined(key.size() + 1 + name.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(joined.data());
    const auto fold = [&out](const QString& text) {
        for (const QChar character : text) {
            const char16_t unit = character.unicode();
            *out++ = unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
        }
    };
    fold(key);
    *out++ = u'\n';
    fold(name);
    return joined;
}

/// A LIKE pattern for everything below `key`.
QString BelowPattern(const QString& key)
{
    QString escaped;
    for (const QChar character : key) {
        if (character == u'%' || character == u'_' || character == u'!')
            escaped += u'!';
        escaped += character;
    }
    return escaped + QStringLiteral("\\%");
}

Stored FromColumn(const Statement& row, int column)
{
    const sqlite::Value value = row.value(column);
    if (const auto* number = std::get_if<int64_t>(&value))
        return static_cast<uint32_t>(*number);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return *bytes;
    return {};
}

/// The store's path, in a folder that only the user may enter, with files that only the user may read: settings hold
/// account names and server addresses.
QString PrivateStorePath()
{
    const QString folder = ConfigFolder();
    MakePrivateFolder(folder);
    const QString path = folder + QStringLiteral("/settings.db");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QByteArray file = QFile::encodeName(path + QLatin1String(suffix));
        const FileDescriptor opened(
            ::open(file.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | (*suffix ? 0 : O_CREAT), 0600));
        struct stat facts
        {
        };
        if (opened && ::fstat(opened.get(), &facts) == 0 && S_ISREG(facts.st_mode) && (facts.st_mode & 0077) != 0)
            ::fchmod(opened.get(), facts.st_mode & 0700);
    }
    return path;
}

/// The store's locks belong to the files that SQLite opened, not to the process. A process's own lock goes with
/// the close of any descriptor of the same file in that process, whoever opened it: a file dialog or a folder view
/// that reads the start of each file in the store's folder to tell its type would leave the process's connections
/// unguarded, and the next program to close the store would believe itself the last one, take the log into the
/// file and remove it while this process goes on writing into the log it still has open. A lock of an open file
/// goes only when that file is closed, and SQLite keeps a database's file open as long as any connection of the
/// process holds a lock on it; the log index has one open file for all connections of a process.
///
/// Several connections of one process share a lock that one of their files holds. A connection that closes first
/// leaves it in place until the last one closes, so that at worst a closing connection is refused the sole use it
/// asks for, and leaves the log for the next one, as when another process has the store open.
namespace open_file_locks {

using OpenCall = int (*)(const char*, int, int);
using CloseCall = int (*)(int);
using FcntlCall = int (*)(int, int, ...);

std::atomic<OpenCall> systemOpen = nullptr;
std::atomic<CloseCall> systemClose = nullptr;
std::atomic<FcntlCall> systemFcntl = nullptr;
/// The descriptors that SQLite holds open on the store and its index, the only ones whose locks are changed. They
/// outlive every static object, as connections may close while the process ends.
struct StoreFiles
{
    /// Set once, before the hooks are in place.
    QByteArray databasePath;
    QByteArray indexPath;
    std::shared_mutex lock;
    std::vector<int> descriptors;
};

StoreFiles& Opened()
{
    static auto* const opened = new StoreFiles;
    return *opened;
}

bool IsFile(int descriptor, const QByteArray& path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(descriptor, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool EndsWithName(std::string_view path, const QByteArray& of)
{
    const std::string_view name(of.constData() + of.lastIndexOf('/'));
    return path.ends_with(name);
}

int LockingOpen(const char* path, int flags, int mode)
{
    const int descriptor = systemOpen.load()(path, flags, mode);
    // SQLite names the file by its full path, perhaps through other folders than ours; the file itself decides.
    const StoreFiles& store = Opened();
    if (descriptor >= 0 && ((EndsWithName(path, store.databasePath) && IsFile(descriptor, store.databasePath)) ||
                            (EndsWithName(path, store.indexPath) && IsFile(descriptor, store.indexPath)))) {
        const std::unique_lock guard(Opened().lock);
        Opened().descriptors.push_back(descriptor);
    }
    return descriptor;
}

int LockingClose(int descriptor)
{
    {
        const std::unique_lock guard(Opened().lock);
        std::erase(Opened().descriptors, descriptor);
    }
    return systemClose.load()(descriptor);
}

bool IsStoreFile(int descriptor)
{
    const std::shared_lock guard(Opened().lock);
    return std::ranges::find(Opened().descriptors, descriptor) != Opened().descriptors.end();
}

int LockingFcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if ((command == F_SETLK || command == F_SETLKW || command == F_GETLK) && IsStoreFile(descriptor)) {
        // A lock of an open file names no process.
        static_cast<struct flock*>(argument)->l_pid = 0;
        command = command == F_SETLK ? F_OFD_SETLK : command == F_SETLKW ? F_OFD_SETLKW : F_OFD_GETLK;
    }
    return systemFcntl.load()(descriptor, command, argument);
}

/// Puts the hooks in place, before the process opens the store.
void Install(const QString& path)
{
    static std::once_flag once;
    std::call_once(once, [&] {
        sqlite3_vfs* files = sqlite3_vfs_find("unix");
        if (!files || files->iVersion < 3 || !files->xGetSystemCall || !files->xSetSystemCall)
            return;
        const auto open = reinterpret_cast<OpenCall>(files->xGetSystemCall(files, "open"));
        const auto close = reinterpret_cast<CloseCall>(files->xGetSystemCall(files, "close"));
        const auto fcntl = reinterpret_cast<FcntlCall>(files->xGetSystemCall(files, "fcntl"));
        if (!open || !close || !fcntl)
            return;
        Opened().databasePath = QFile::encodeName(path);
        Opened().indexPath = QFile::encodeName(path + QStringLiteral("-shm"));
        systemOpen = open;
        systemClose = close;
        systemFcntl = fcntl;
        files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&LockingOpen));
        files->xSetSystemCall(files, "close", reinterpret_cast<sqlite3_syscall_ptr>(&LockingClose));
        files->xSetSystemCall(files, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&LockingFcntl));
    });
}

} // namespace open_file_locks

/// Each thread's connection to the store, closed when the thread ends, and the exiting thread's when the process
/// ends. They are kept under a thread-specific key rather than in a thread-local object: the first such object of a
/// thread registers its destructor under the dynamic loader's lock, so a thread's first setting would wait for a
/// plug-in that another thread is loading.
class ThreadConnections
{
public:
    ThreadConnections()
    {
        m_keyed = pthread_key_create(&m_key, [](void* database) { delete static_cast<Database*>(database); }) == 0;
    }

    ~ThreadConnections()
    {
        // The key stays: threads that end later still close their own.
        if (m_keyed) {
            delete static_cast<Database*>(pthread_getspecific(m_key));
            pthread_setspecific(m_key, nullptr);
        }
    }

    Q_DISABLE_COPY_MOVE(ThreadConnections)

    /// Makes `database` the calling thread's connection, unless it has one.
    void adopt(std::unique_ptr<Database> database)
    {
        get([&] { return std::move(database); });
    }

    /// The calling thread's connection; `open` makes it the first time.
    template <class Open>
    Database& get(Open open)
    {
        if (!m_keyed) {
            thread_local std::unique_ptr<Database> database;
            if (!database)
                database = open();
            return *database;
        }
        if (auto* database = static_cast<Database*>(pthread_getspecific(m_key)))
            return *database;
        std::unique_ptr<Database> database = open();
        if (pthread_setspecific(m_key, database.get()) != 0)
            throw sqlite::Error(SQLITE_NOMEM, "no room for the thread's connection");
        return *database.release();
    }

private:
    pthread_key_t m_key{};
    bool m_keyed = false;
};

class Store
{
public:
    static Store& Instance()
    {
        static Store store;
        return store;
    }

    Stored read(const QString& key, const QString& name)
    {
        const QString cacheKey = CacheKey(key, name);
        const uint64_t version = m_counter.load();
        const bool cacheable = (version & 1) == 0;
        const auto cached = [&]() -> std::optional<Stored> {
            const std::lock_guard guard(m_cacheLock);
            if (m_cacheVersion == version && m_cacheDefaults == ProgramFolderGeneration()) {
                if (const auto found = m_cache.find(cacheKey); found != m_cache.end())
                    return found->second;
            } else {
                m_cache.clear();
                m_cacheVersion = version;
                m_cacheDefaults = ProgramFolderGeneration();
            }
            return std::nullopt;
        };
        // Threads that miss the cache together read the store one at a time, so that a value that one of them has
        // just read is not read again, and threads that only wanted a cached value open no connection of their own.
        std::unique_lock<std::mutex> filling;
        if (cacheable) {
            if (std::optional<Stored> value = cached())
                return *std::move(value);
            filling = std::unique_lock(m_fillLock);
            if (std::optional<Stored> value = cached())
                return *std::move(value);
        }
        Stored value;
        try {
            Statement row = connection().query("SELECT value FROM settings WHERE key = ? AND name = ?", key, name);
            if (row.step())
                value = FromColumn(row, 0);
            else
                value = defaults()->value(key, name);
        } catch (const sqlite::Error&) {
            return defaults()->value(key, name);
        }
        if (cacheable) {
            const std::lock_guard guard(m_cacheLock);
            if (m_cacheVersion == version)
                m_cache[cacheKey] = value;
        }
        return value;
    }

    /// Runs `change` in a write transaction and tells every process. `touched` is the cache key of the one value
    /// that `change` may alter, or nothing where it may alter any.
    template <class Change>
    bool write(Change&& change, const std::optional<QString>& touched)
    {
        try {
            Database& database = connection();
            Transaction transaction(database);
            // With the write lock held, no other writer can be between its change and its announcement.
            const uint64_t before = m_counter.load();
            struct Announcement
            {
                ChangeCounter& counter;
                uint64_t mine;
                bool ended = false;
                std::optional<uint64_t> end()
                {
                    ended = true;
                    return counter.endWrite(mine);
                }
                ~Announcement()
                {
                    if (!ended)
                        counter.endWrite(mine);
                }
            } announcement{m_counter, m_counter.beginWrite()};
            change(database);
            transaction.commit();
            const std::optional<uint64_t> after = announcement.end();
            if (touched && after)
                keepCache(before, *after, *touched);
            return true;
        } catch (const sqlite::Error&) {
            return false;
        }
    }

    QStringList names(const QString& key)
    {
        QStringList names = defaults()->names(key);
        try {
            Statement rows = connection().query("SELECT name FROM settings WHERE key = ?", key);
            while (rows.step())
                names += rows.text(0);
        } catch (const sqlite::Error&) {
        }
        return Sorted(std::move(names));
    }

    QStringList subKeys(const QString& key)
    {
        QStringList keys = defaults()->subKeys(key);
        try {
            Statement rows =
                connection().query("SELECT DISTINCT key FROM settings WHERE key LIKE ? ESCAPE '!'", BelowPattern(key));
            while (rows.step()) {
                const QString below = rows.text(0).mid(key.size() + 1);
                keys += below.left(below.indexOf(u'\\'));
            }
        } catch (const sqlite::Error&) {
        }
        // A key that ends in a backslash names no key below it.
        keys.removeAll(QString());
        return Sorted(std::move(keys));
    }

    const std::optional<QString>& damagedPath() const { return m_damagedPath; }

    Database& connection()
    {
        return m_connections.get([&] {
            auto opened = std::make_unique<Database>(m_path);
            opened->execute(kSchema);
            return opened;
        });
    }

private:
    Store() : m_path(PrivateStorePath()), m_counter(m_path + QStringLiteral("-changes"))
    {
        open_file_locks::Install(m_path);
        examine();
    }

    static QStringList Sorted(QStringList names)
    {
        std::ranges::sort(names,
                          [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        const auto same = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
        names.erase(std::unique(names.begin(), names.end(), same), names.end());
        return names;
    }

    /// The defaults of the present program folder, which a test may change.
    std::shared_ptr<const Defaults> defaults()
    {
        const uint64_t generation = ProgramFolderGeneration();
        const std::lock_guard guard(m_defaultsLock);
        if (!m_defaults || m_defaultsGeneration != generation) {
            auto loaded = std::make_shared<Defaults>();
            loaded->load(ProgramFolder() + QStringLiteral("/defaults"));
            m_defaults = std::move(loaded);
            m_defaultsGeneration = generation;
        }
        return m_defaults;
    }

    /// After this process's own write of one value, the cache keeps the others where it held the store just as the
    /// write found it: no other write came between, so they are still what the store holds.
    void keepCache(uint64_t before, uint64_t after, const QString& touched)
    {
        if (before & 1)
            return;
        const std::lock_guard guard(m_cacheLock);
        if (m_cacheVersion != before || m_cacheDefaults != ProgramFolderGeneration())
            return;
        m_cache.erase(touched);
        m_cacheVersion = after;
    }

    /// Finds out, once for all processes that start together, whether the file is a sound database, and sets it
    /// aside if not, but only while no other process has it open: their connections would go on in the file set
    /// aside, and what they write would be lost.
    void examine()
    {
        const int lock = m_counter.descriptor();
        if (lock >= 0)
            Flock(lock, LOCK_EX);
        // Each process holds the folder's lock shared while it has the store open, so one that gets it alone
        // knows that no other process has.
        m_users = FileDescriptor(
            ::open(QFile::encodeName(QFileInfo(m_path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const bool alone = !m_users || Flock(m_users.get(), LOCK_EX | LOCK_NB);
        bool damaged = false;
        std::unique_ptr<Database> examined;
        try {
            examined = std::make_unique<Database>(m_path);
            Statement check = examined->query("PRAGMA quick_check");
            damaged = !check.step() || check.text(0) != QLatin1String("ok");
        } catch (const sqlite::Error& error) {
            damaged = error.isDamage();
            examined.reset();
        }
        if (damaged) {
            examined.reset();
            if (alone)
                setAside();
        }
        if (m_users)
            Flock(m_users.get(), LOCK_SH);
        if (lock >= 0)
            Flock(lock, LOCK_UN);
        // A sound store's connection stays open as this thread's own, which would otherwise open the file again for
        // its first setting.
        if (examined) {
            try {
                examined->execute(kSchema);
                m_connections.adopt(std::move(examined));
            } catch (const sqlite::Error&) {
            }
        }
    }

    void setAside()
    {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        for (int attempt = 0; attempt < 100; ++attempt) {
            QString aside = m_path + QStringLiteral(".damaged-") + stamp;
            if (attempt > 0)
                aside += QStringLiteral("-%1").arg(attempt);
            if (RenameWithoutReplacing(m_path, aside) == E_ALREADY_EXISTS)
                continue;
            // The journal belongs to the damaged file, so it goes with it.
            for (const char* suffix : {"-wal", "-shm"})
                RenameWithoutReplacing(m_path + QLatin1String(suffix), aside + QLatin1String(suffix));
            m_damagedPath = aside;
            // The new store is as private as the old one was.
            PrivateStorePath();
            return;
        }
    }

    QString m_path;
    ChangeCounter m_counter;
    /// The store's folder, locked shared for as long as this process may have the store open.
    FileDescriptor m_users;
    std::optional<QString> m_damagedPath;

    std::mutex m_defaultsLock;
    uint64_t m_defaultsGeneration = 0;
    std::shared_ptr<const Defaults> m_defaults;

    std::mutex m_cacheLock;
    /// Held while a value missing from the cache is read from the store.
    std::mutex m_fillLock;
    uint64_t m_cacheVersion = 1;
    uint64_t m_cacheDefaults = 0;
    std::unordered_map<QString, Stored> m_cache;

    ThreadConnections m_connections;
};

template <class Type>
std::optional<Type> ReadAs(const QString& key, const QString& name)
{
    Stored value = Store::Instance().read(key, name);
    if (auto* typed = std::get_if<Type>(&value))
        return std::move(*typed);
    return std::nullopt;
}

bool WriteValue(const QString& key, const QString& name, const sqlite::Value& value)
{
    return Store::Instance().write(
        [&](Database& database) {
            database.run("INSERT INTO settings (key, name, value) VALUES (?, ?, ?) "
                         "ON CONFLICT (key, name) DO UPDATE SET value = excluded.value",
                         key, name, value);
        },
        CacheKey(key, name));
}

} // namespace

std::optional<uint32_t> ReadNumber(const QString& key, const QString& name)
{
    return ReadAs<uint32_t>(key, name);
}

std::optional<QString> ReadText(const QString& key, const QString& name)
{
    return ReadAs<QString>(key, name);
}

std::optional<QByteArray> ReadBytes(const QString& key, const QString& name)
{
    return ReadAs<QByteArray>(key, name);
}

bool WriteNumber(const QString& key, const QString& name, uint32_t value)
{
    return WriteValue(key, name, static_cast<int64_t>(value));
}

bool WriteText(const QString& key, const QString& name, const QString& value)
{
    // A null text would be stored as NULL, which reads as missing.
    return WriteValue(key, name, value.isNull() ? QStringLiteral("") : value);
}

bool WriteBytes(const QString& key, const QString& name, const QByteArray& value)
{
    return WriteValue(key, name, value);
}

bool RemoveValue(const QString& key, const QString& name)
{
    return Store::Instance().write(
        [&](Database& database) { database.run("DELETE FROM settings WHERE key = ? AND name = ?", key, name); },
        CacheKey(key, name));
}

bool RemoveKey(const QString& key)
{
    return Store::Instance().write(
        [&](Database& database) {
            database.run("DELETE FROM settings WHERE key = ? OR key LIKE ? ESCAPE '!'", key, BelowPattern(key));
        },
        std::nullopt);
}

QStringList ValueNames(const QString& key)
{
    return Store::Instance().names(key);
}

QStringList SubKeys(const QString& key)
{
    return Store::Instance().subKeys(key);
}

std::optional<QString> DamagedStorePath()
{
    return Store::Instance().damagedPath();
}

} // namespace platform::settings
