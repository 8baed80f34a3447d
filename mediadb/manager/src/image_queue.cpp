#include "image_queue.h"

#include "connection.h"

#include <arcalog/database.h>
#include <arcalog/update_time.h>

#include <QHash>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace arcalog::queue {

namespace {

/// How long the writer waits for more thumbnails before it stores what it has, unless someone waits for them.
constexpr auto kGathering = std::chrono::milliseconds(20);
/// The most thumbnails of one transaction: a process killed meanwhile makes at most these again at its next visit.
constexpr size_t kLargestBatch = 64;

/// Whether the calling thread is the writer, which never waits for itself.
thread_local bool t_isWriter = false;

/// Whether this process is a copy, made by `fork`, of a process whose writer had started: the copy has no writer, and
/// what it would find of the queue, its lock included, is a picture of the moment of the copy. Its queue stays unused.
std::atomic<bool> g_orphaned = false;
/// Whether the writer of this process has started.
std::atomic<bool> g_started = false;

struct Entry
{
    uint64_t number = 0;
    QString path;
    _tagIMAGEDATA image;
    std::function<void(HRESULT)> stored;
    /// For the note of a sweep, in place of a thumbnail: its generation.
    int32_t sweep = 0;
};

/// The last thumbnail queued for a path, as the database will give it.
struct Latest
{
    uint64_t number = 0;
    _tagIMAGEDATA image;
};

/// Stores one thumbnail as a caller would: enrolled with the file, or in place of the thumbnail of a file that has its
/// row already.
HRESULT StoreOne(HAVDB db, const Entry& entry)
{
    if (entry.sweep > 0) {
        return Guard("Failed To OvAVDBDropStaleThumbnails", [&] {
            Transaction transaction(db->sql());
            auto version = db->sql().query("PRAGMA user_version");
            if (version.step() && version.integer(0) >= entry.sweep)
                return S_FALSE;
            db->sql().execute(("PRAGMA user_version = " + std::to_string(entry.sweep)).c_str());
            transaction.commit();
            return S_OK;
        });
    }
    const HRESULT enrolled = OvAVDBRegisterFile(db, entry.path, nullptr, &entry.image);
    if (SUCCEEDED(enrolled) || enrolled == E_DISK_FULL)
        return enrolled;
    return OvAVDBReplaceImage(db, entry.path, &entry.image);
}

class Writer
{
public:
    void attach(const QString& path)
    {
        if (g_orphaned)
            return;
        const std::lock_guard lock(m_mutex);
        m_path = path;
        m_attached = true;
    }

    /// Also at the end of the process. The writer stores what is queued and ends: no thread of it outlives the
    /// database.
    void detach()
    {
        if (g_orphaned)
            return;
        std::thread ending;
        {
            const std::lock_guard lock(m_mutex);
            m_attached = false;
            m_stopping = true;
            ending = std::move(m_thread);
        }
        m_changed.notify_all();
        if (ending.joinable())
            ending.join();
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = false;
        }
        g_started = false;
        Close();
    }

    bool push(const QString& path, const _tagIMAGEDATA& image, std::function<void(HRESULT)> stored)
    {
        if (!image.hasThumbnail() || image.nWidth == 0 || image.nHeight == 0 || !SplitFilePath(path))
            return false;
        Latest latest{0, image};
        // The update time as its text in the row gives it back.
        STRtoSYSTEMTIME(&latest.image.stUpdateTM, SYSTEMTIMEtoSTR(image.stUpdateTM));
        Entry entry{0, path, image, std::move(stored)};
        return queue(std::move(entry), &latest);
    }

    bool pushSweep(int32_t generation)
    {
        Entry entry;
        entry.sweep = generation;
        return generation > 0 && queue(std::move(entry), nullptr);
    }

    /// Queues the entry and, for a thumbnail, what a look-up finds of it meanwhile.
    bool queue(Entry&& entry, Latest* latest)
    {
        if (g_orphaned)
            return false;
        {
            const std::lock_guard lock(m_mutex);
            if (!m_attached)
                return false;
            if (!m_thread.joinable()) {
                // A copy of the process made by `fork` would otherwise wait for a writer that it does not have.
                static const bool forkNoted =
                    pthread_atfork(nullptr, nullptr, [] { g_orphaned = g_started.load(); }) == 0;
                if (!forkNoted)
                    return false;
                g_started = true;
                try {
                    m_thread = std::thread([this] { run(); });
                } catch (const std::system_error&) {
                    return false;
                }
            }
            entry.number = ++m_queued;
            if (latest) {
                latest->number = entry.number;
                m_latest.insert(entry.path, std::move(*latest));
                m_latestCount = size_t(m_latest.size());
            }
            m_waiting.push_back(std::move(entry));
        }
        m_changed.notify_all();
        return true;
    }

    bool find(const QString& path, _tagIMAGEDATA* image)
    {
        if (m_latestCount.load() == 0 || g_orphaned)
            return false;
        const std::lock_guard lock(m_mutex);
        const auto found = m_latest.constFind(path);
        if (found == m_latest.constEnd())
            return false;
        *image = found->image;
        return true;
    }

    void flush()
    {
        if (t_isWriter || g_orphaned)
            return;
        std::unique_lock lock(m_mutex);
        const uint64_t until = m_queued;
        if (m_done >= until)
            return;
        ++m_urgent;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_done >= until; });
        --m_urgent;
    }

    uint64_t commits() const { return m_commits.load(); }

private:
    void run()
    {
        t_isWriter = true;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [&] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            m_changed.wait_for(lock, kGathering,
                               [&] { return m_stopping || m_urgent > 0 || m_waiting.size() >= kLargestBatch; });
            std::vector<Entry> batch;
            while (!m_waiting.empty() && batch.size() < kLargestBatch) {
                batch.push_back(std::move(m_waiting.front()));
                m_waiting.pop_front();
            }
            const QString path = m_path;
            lock.unlock();
            std::vector<HRESULT> results = store(path, batch);
            lock.lock();
            // Once the queue is empty the writer's cached pages are given back, until the next batch.
            if (m_waiting.empty() && m_db)
                m_db->sql().releaseMemory();
            // A read transaction that began before this commit does not see the rows that now leave the queue.
            ++m_commits;
            for (const Entry& entry : batch) {
                if (entry.sweep > 0)
                    continue;
                const auto latest = m_latest.find(entry.path);
                if (latest != m_latest.end() && latest->number == entry.number)
                    m_latest.erase(latest);
            }
            m_latestCount = size_t(m_latest.size());
            lock.unlock();
            for (size_t i = 0; i < batch.size(); ++i) {
                if (batch[i].stored)
                    batch[i].stored(results[i]);
            }
            lock.lock();
            m_done = batch.back().number;
            m_changed.notify_all();
        }
    }

    /// Stores the batch in one transaction; should that fail as a whole, each thumbnail gets its own chance, as it
    /// would alone. Each thumbnail's result.
    std::vector<HRESULT> store(const QString& path, const std::vector<Entry>& batch)
    {
        std::vector<HRESULT> results(batch.size(), E_FAIL);
        if (const HRESULT opened = open(path); FAILED(opened)) {
            std::fill(results.begin(), results.end(), opened);
            return results;
        }
        const HRESULT whole = Guard("Failed to store thumbnails", [&]() -> HRESULT {
            Transaction transaction(m_db->sql());
            for (size_t i = 0; i < batch.size(); ++i) {
                results[i] = StoreOne(m_db, batch[i]);
                // A failure of the disk or of memory can end the whole transaction.
                if (!m_db->sql().inTransaction())
                    return FAILED(results[i]) ? results[i] : E_FAIL;
            }
            transaction.commit();
            return S_OK;
        });
        if (FAILED(whole)) {
            for (size_t i = 0; i < batch.size(); ++i)
                results[i] = StoreOne(m_db, batch[i]);
        }
        return results;
    }

    /// Opens the writer's connection to `path`, unless it is open already.
    HRESULT open(const QString& path)
    {
        if (m_db && m_dbPath == path)
            return S_OK;
        Close();
        HAVDB db = nullptr;
        if (const HRESULT opened = OvAVDBOpen(path, &db); FAILED(opened))
            return opened;
        m_db = db;
        m_dbPath = path;
        // The writer reads only a few pages of the indexes: it needs neither the file mapped nor a large cache.
        return Guard("Failed to connect database.", [&] {
            m_db->sql().execute("PRAGMA mmap_size=0");
            m_db->sql().execute("PRAGMA cache_size=-2048");
            return S_OK;
        });
    }

    void Close()
    {
        if (m_db)
            OvAVDBClose(m_db);
        m_db = nullptr;
        m_dbPath.clear();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QString m_path;
    bool m_attached = false;
    bool m_stopping = false;
    int m_urgent = 0;
    std::deque<Entry> m_waiting;
    QHash<QString, Latest> m_latest;
    std::atomic<size_t> m_latestCount = 0;
    uint64_t m_queued = 0;
    uint64_t m_done = 0;
    std::atomic<uint64_t> m_commits = 0;
    std::thread m_thread;
    HAVDB m_db = nullptr;
    QString m_dbPath;
};

/// Ends the writer at the end of the process, after it has stored what is queued.
struct Stopper
{
    Writer* writer;
    ~Stopper() { writer->detach(); }
};

Writer& TheWriter()
{
    // Never destroyed: a copy of the process made by `fork` may end with the copied lock and condition in any state.
    static Writer* const writer = new Writer;
    static const Stopper stopper{writer};
    return *writer;
}

} // namespace

void Attach(const QString& path)
{
    TheWriter().attach(path);
}

void Detach()
{
    TheWriter().detach();
}

bool Push(const QString& path, const _tagIMAGEDATA& image, std::function<void(HRESULT)> stored)
{
    return TheWriter().push(path, image, std::move(stored));
}

bool PushSweep(int32_t generation)
{
    return TheWriter().pushSweep(generation);
}

bool Find(const QString& path, _tagIMAGEDATA* image)
{
    return TheWriter().find(path, image);
}

void Flush()
{
    TheWriter().flush();
}

uint64_t Commits()
{
    return TheWriter().commits();
}

} // namespace arcalog::queue
