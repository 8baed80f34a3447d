#include "connection.h"
#include "image_queue.h"
#include "thumbnail_rows.h"

#include <arcalog/facade.h>

#include <platform/files.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include <time.h>

namespace arcalog {

namespace {

std::recursive_mutex& FacadeMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

HAVDB g_handle = nullptr;

/// The generation of the thumbnail sweep that the open database is known to have had, 0 while that is unknown; set
/// under the facade's lock, read without it. Every thumbnail asks for the sweep, and after the first one there is
/// nothing left to ask the file.
std::atomic<int32_t> g_sweptGeneration = 0;
/// Whether `g_handle` is set, for a look without the lock.
std::atomic<bool> g_open = false;

/// Makes `handle` the facade's database; nothing is known of its sweep yet. The caller holds the facade's lock.
void Adopt(HAVDB handle)
{
    g_handle = handle;
    g_open = handle != nullptr;
    g_sweptGeneration = 0;
}

/// Where this process set a damaged database aside; guarded by the facade's lock.
std::optional<QString> g_damagedPath;
/// The databases that this process has examined; guarded by the facade's lock.
std::set<QString>& Examined()
{
    static std::set<QString> examined;
    return examined;
}

/// Whether the file can be read but does not begin as a SQLite database.
bool IsNoDatabase(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) != QByteArray("SQLite format 3\0", 16);
}

/// Whether SQLite finds the database of this connection damaged. The check reads every page: mapped, they come
/// without a call to the system each.
bool FailsCheck(platform::sqlite::Database& database)
{
    try {
        auto check = database.query("PRAGMA quick_check");
        return !check.step() || check.text(0) != QLatin1String("ok");
    } catch (const platform::sqlite::Error& error) {
        return error.isDamage();
    }
}

/// Whether the file is no sound SQLite database: it does not begin as one, or SQLite finds it damaged.
bool IsDamaged(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.read(16) != QByteArray("SQLite format 3\0", 16))
        return true;
    file.close();
    try {
        platform::sqlite::Database database(path, platform::sqlite::Database::Missing::Fail);
        database.execute("PRAGMA mmap_size=17179869184");
        return FailsCheck(database);
    } catch (const platform::sqlite::Error& error) {
        return error.isDamage();
    }
}

/// Renames a damaged database and its journal to `PATH.damaged-DATE`, never over another file.
std::optional<QString> SetAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString aside = path + QStringLiteral(".damaged-") + stamp;
        if (attempt > 0)
            aside += QStringLiteral("-%1").arg(attempt);
        const HRESULT renamed = platform::RenameWithoutReplacing(path, aside);
        if (renamed == E_ALREADY_EXISTS)
            continue;
        if (FAILED(renamed))
            return std::nullopt;
        for (const char* suffix : {"-wal", "-shm"})
            platform::RenameWithoutReplacing(path + QLatin1String(suffix), aside + QLatin1String(suffix));
        return aside;
    }
    return std::nullopt;
}

/// Opens the database at `path`, and first creates it when the file is missing.
HRESULT OpenOrCreate(const QString& path, HAVDB* handle)
{
    if (!QFileInfo::exists(path)) {
        // Another process may make it at the same moment; then its file is opened.
        const HRESULT created = OvAVDBCreate(path);
        if (FAILED(created) && !QFileInfo::exists(path))
            return created;
    }
    return OvAVDBOpen(path, handle);
}

/// Sets a damaged file aside and remembers where; whether it went. The caller holds the facade's lock.
bool SetAsideDamaged(const QString& path)
{
    const std::optional<QString> aside = SetAside(path);
    if (aside)
        g_damagedPath = aside;
    return aside.has_value();
}

/// Sets the file aside if it is damaged; whether it was. The caller holds the facade's lock.
bool SetAsideIfDamaged(const QString& path)
{
    return IsDamaged(path) && SetAsideDamaged(path);
}

/// The file of the open database, and whether it is known sound: made new, examined when this process first opened
/// it, or found as a clean close left it. Guarded by the facade's lock.
QString g_openPath;
bool g_knownSound = false;

/// Where the facts of a database file are noted as its last clean close left them.
QString ClosedNotePath(const QString& path)
{
    return path + QStringLiteral("-closed");
}

QByteArray FactsNote(const platform::FileFacts& facts)
{
    return QByteArray::number(facts.identity.device) + ' ' + QByteArray::number(facts.identity.inode) + ' ' +
           QByteArray::number(facts.size) + ' ' + QByteArray::number(facts.modifiedNs) + '\n';
}

/// Whether the file is just as the last clean close of a known sound database left it, with no log beside it: no
/// process has written it since, nor was one killed with it open, so the examination that it had still holds.
/// SQLite's own checks of every page that is read remain.
bool LeftAsClosed(const QString& path)
{
    if (platform::IsNameTaken(path + QStringLiteral("-wal")))
        return false;
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    QByteArray noted;
    return facts && facts->kind == platform::FileKind::Regular &&
           SUCCEEDED(platform::ReadWholeFile(ClosedNotePath(path), noted)) && noted == FactsNote(*facts);
}

int64_t CoarseClockNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

/// Notes the facts of a database file that this process has just closed, when it is known sound and no other process
/// has it open; otherwise forgets what was noted, so that its next first open examines it whole.
void NoteClose(const QString& path, bool knownSound)
{
    const QString note = ClosedNotePath(path);
    std::optional<platform::FileFacts> facts;
    if (knownSound && !platform::IsNameTaken(path + QStringLiteral("-wal")))
        facts = platform::Examine(path);
    // A write within the same tick of the clock as the last one would leave the file's time as it is: the facts are
    // noted once the clock has passed that time, so that any later write changes them.
    for (int waited = 0; facts && CoarseClockNs() <= facts->modifiedNs && waited < 50; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (facts && facts->kind == platform::FileKind::Regular && CoarseClockNs() > facts->modifiedNs) {
        // A note that is cut short or mixed with another's matches no file, which then is only examined whole: it
        // needs no flush to the disk, and a note that already says the same is left as it is.
        const QByteArray text = FactsNote(*facts);
        QByteArray noted;
        if (SUCCEEDED(platform::ReadWholeFile(note, noted)) && noted == text)
            return;
        QFile file(note);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() && file.flush())
            return;
    }
    QFile::remove(note);
}

/// What follows a failed open: the file is set aside if it is damaged and a new one opened. S_OK with the new
/// database, else what to answer for the failed open. The caller holds the facade's lock.
HRESULT AfterFailedOpen(const QString& path, HRESULT opened, HAVDB* handle)
{
    if (opened == E_DISK_FULL || !SetAsideIfDamaged(path) || FAILED(OpenOrCreate(path, handle)))
        return opened != E_FAIL && opened != E_INVALID_DATA ? opened : E_FAIL;
    return S_OK;
}

/// The first examination of the open database, when its opening left it to come: the database is examined before
/// any other use, by the first caller of `FacadeLock`, or sooner by `OvDBSVExamineDatabase`. Guarded by the facade's
/// lock.
struct Examination
{
    bool pending = false;
    QString path;
} g_examination;

/// Runs the examination left to come, if there is one, and sets the file aside if SQLite finds it damaged, as the
/// opening did before: a new database takes its place. The caller holds the facade's lock.
void SettleExamination()
{
    if (!g_examination.pending)
        return;
    g_examination.pending = false;
    if (!g_handle || !FailsCheck(g_handle->sql()))
        return;
    queue::Detach();
    OvAVDBClose(g_handle);
    Adopt(nullptr);
    const QString& path = g_examination.path;
    // A file that cannot be set aside opens again as it is: it is not known sound.
    g_knownSound = SetAsideDamaged(path);
    HAVDB handle = nullptr;
    if (const HRESULT opened = OpenOrCreate(path, &handle);
        SUCCEEDED(opened) || SUCCEEDED(AfterFailedOpen(path, opened, &handle))) {
        Adopt(handle);
        queue::Attach(path);
    }
}

/// Runs `work` on the open database under the lock; `E_INVALIDARG` while none is open or a check fails.
template <class Work>
HRESULT Forward(bool argumentsHold, Work work)
{
    FacadeLock lock;
    if (!lock.handle() || !argumentsHold)
        return E_INVALIDARG;
    return work(lock.handle());
}

} // namespace

namespace {

/// Tells the processor that this thread is waiting in a loop.
inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

/// The facade's lock, once it is free. A call mostly holds it for some tens of microseconds, less than a sleeping
/// thread takes to wake, so a thread that finds it taken first waits a little without sleeping.
std::recursive_mutex& Acquired(std::recursive_mutex& mutex)
{
    constexpr auto kSpinning = std::chrono::microseconds(200);
    if (mutex.try_lock())
        return mutex;
    const auto until = std::chrono::steady_clock::now() + kSpinning;
    do {
        for (int i = 0; i < 16; ++i)
            CpuRelax();
        if (mutex.try_lock())
            return mutex;
    } while (std::chrono::steady_clock::now() < until);
    mutex.lock();
    return mutex;
}

} // namespace

namespace {

/// The threads that wait for the lock to read.
std::atomic<int> g_waitingReaders = 0;
/// The look-ups under way that read soon, and those of this thread.
std::atomic<int> g_readsAhead = 0;
thread_local int t_readsAhead = 0;
/// Whether the read run is open, for a look without the lock.
std::atomic<bool> g_readRunOpen = false;

/// Whether another thread waits to read or is on its way to a read.
bool OthersReadSoon()
{
    return g_waitingReaders.load() > 0 || g_readsAhead.load() > t_readsAhead;
}

/// The read transaction that reads leave open for one another; guarded by the facade's lock.
struct ReadRun
{
    bool open = false;
    std::chrono::steady_clock::time_point begun;
    /// The thumbnail writer's commits before it began.
    uint64_t commits = 0;
} g_readRun;

constexpr auto kLongestReadRun = std::chrono::milliseconds(1);

std::recursive_mutex& AcquiredToRead()
{
    ++g_waitingReaders;
    std::recursive_mutex& mutex = Acquired(FacadeMutex());
    --g_waitingReaders;
    return mutex;
}

/// Ends the open read run, if there is one. It only read: its end cannot fail in a way that loses anything.
void EndReadRun()
{
    if (!g_readRun.open)
        return;
    g_readRun.open = false;
    g_readRunOpen = false;
    if (!g_handle)
        return;
    platform::sqlite::Database& sql = g_handle->sql();
    if (!sql.inTransaction())
        return;
    try {
        sql.run("COMMIT");
    } catch (const platform::sqlite::Error&) {
    } catch (const std::bad_alloc&) {
    }
    if (!sql.inTransaction())
        return;
    try {
        sql.execute("ROLLBACK");
    } catch (const platform::sqlite::Error&) {
    } catch (const std::bad_alloc&) {
    }
}

/// How many facade locks the calling thread holds.
thread_local int t_locks = 0;

/// The facade's lock for a use other than a thumbnail's read: that first waits for the thumbnails queued so far to be
/// stored, so that it finds the database as though each had been written when it was queued.
std::recursive_mutex& AcquiredAfterQueue()
{
    if (t_locks == 0)
        queue::Flush();
    return Acquired(FacadeMutex());
}

} // namespace

FacadeLock::FacadeLock() : m_guard(AcquiredAfterQueue(), std::adopt_lock)
{
    ++t_locks;
    SettleExamination();
    EndReadRun();
}

FacadeLock::FacadeLock(ForRead) : m_guard(AcquiredToRead(), std::adopt_lock)
{
    ++t_locks;
    SettleExamination();
}

FacadeLock::~FacadeLock()
{
    --t_locks;
}

HRESULT FacadeLock::read(const std::function<HRESULT(HAVDB)>& work)
{
    SettleExamination();
    if (!g_handle)
        return E_INVALIDARG;
    platform::sqlite::Database& sql = g_handle->sql();
    const auto now = std::chrono::steady_clock::now();
    if (g_readRun.open &&
        (!sql.inTransaction() || now - g_readRun.begun >= kLongestReadRun || g_readRun.commits != queue::Commits()))
        EndReadRun();
    // A transaction that another call of this thread has open is left to that call.
    if (!g_readRun.open && !sql.inTransaction() && OthersReadSoon()) {
        try {
            const uint64_t commits = queue::Commits();
            sql.run("BEGIN DEFERRED");
            g_readRun = {true, now, commits};
            g_readRunOpen = true;
        } catch (const platform::sqlite::Error&) {
        } catch (const std::bad_alloc&) {
        }
    }
    const HRESULT result = work(g_handle);
    if (g_readRun.open && (!OthersReadSoon() || std::chrono::steady_clock::now() - g_readRun.begun >= kLongestReadRun))
        EndReadRun();
    return result;
}

ReadsAhead::ReadsAhead()
{
    ++t_readsAhead;
    ++g_readsAhead;
}

ReadsAhead::~ReadsAhead()
{
    --t_readsAhead;
    // The last one ends the read run that was left open for it. It only reads: it does not wait for the queue.
    if (--g_readsAhead == 0 && g_readRunOpen.load()) {
        const std::lock_guard lock(Acquired(FacadeMutex()), std::adopt_lock);
        SettleExamination();
        EndReadRun();
    }
}

HAVDB FacadeLock::handle() const
{
    // A caller that opened the database under this lock (as Tablink does for a call outside a use) finds it examined
    // before it uses it.
    SettleExamination();
    return g_handle;
}

} // namespace arcalog

using arcalog::FacadeLock;
using arcalog::Forward;

HRESULT OvDBSVInitDatabase(const QString& path)
{
    if (path.isEmpty())
        return E_INVALIDARG;
    FacadeLock lock;
    if (arcalog::g_handle)
        return S_OK;
    // A damaged file is set aside, once examined when this process first opens it or whenever it fails to open,
    // and a new database takes its place.
    // The first examination of a file of moderate size runs on the connection that then serves, so that the pages
    // that it reads stay mapped for the reads that follow instead of being mapped twice. A larger file is examined on
    // a connection of its own, so that the process does not keep all of it mapped.
    // A larger file just as a clean close left it is not examined again: the examination that it had still holds,
    // and reading every page of a large collection would hold up every start. A smaller one is examined all the same,
    // since its examination beside the caller's work costs little and maps the pages that the first reads need.
    constexpr qint64 kExaminedWhereItServes = qint64(64) << 20;
    const bool exists = QFileInfo::exists(path);
    const bool large = exists && QFileInfo(path).size() > kExaminedWhereItServes;
    const bool asClosed = large && arcalog::LeftAsClosed(path);
    bool examine = exists && arcalog::Examined().insert(path).second && !asClosed;
    bool knownSound = !exists || asClosed || examine;
    if (examine && (large || arcalog::IsNoDatabase(path))) {
        knownSound = !arcalog::IsDamaged(path) || arcalog::SetAsideDamaged(path);
        examine = false;
    }
    HAVDB handle = nullptr;
    const HRESULT opened = arcalog::OpenOrCreate(path, &handle);
    if (FAILED(opened)) {
        if (const HRESULT reopened = arcalog::AfterFailedOpen(path, opened, &handle); FAILED(reopened))
            return reopened;
        // A new database took the place of the one that failed.
        knownSound = true;
    } else if (examine) {
        // The examination reads every page, which takes a while: it is left to the first use of the database, or to
        // a caller that has a thread to spare for it meanwhile.
        arcalog::g_examination = {true, path};
    }
    arcalog::Adopt(handle);
    arcalog::g_openPath = path;
    arcalog::g_knownSound = knownSound;
    arcalog::queue::Attach(path);
    return S_OK;
}

HRESULT OvDBSVExamineDatabase()
{
    // Taking the lock runs the examination that is left to come.
    const FacadeLock lock;
    return S_OK;
}

std::optional<QString> OvDBSVDamagedDatabasePath()
{
    FacadeLock lock;
    return arcalog::g_damagedPath;
}

HRESULT OvDBSVExitDatabase()
{
    FacadeLock lock;
    if (!arcalog::g_handle)
        return S_OK;
    // What is queued is stored, and the writer's connection closed, before the last connection closes the file.
    arcalog::queue::Detach();
    const HRESULT result = OvAVDBClose(arcalog::g_handle);
    arcalog::Adopt(nullptr);
    arcalog::NoteClose(arcalog::g_openPath, SUCCEEDED(result) && arcalog::g_knownSound);
    return result;
}

bool OvDBSVIsOpen()
{
    return arcalog::g_open.load();
}

HRESULT OvDBSVQueueImage(const QString& path, const _tagIMAGEDATA& image, std::function<void(HRESULT)> stored)
{
    return arcalog::queue::Push(path, image, std::move(stored)) ? S_OK : E_INVALIDARG;
}

bool OvDBSVFindQueuedImage(const QString& path, _tagIMAGEDATA* image)
{
    return image && arcalog::queue::Find(path, image);
}

HRESULT OvDBSVDropStaleThumbnails(int32_t generation, const std::function<bool(const QString& path)>& isStale)
{
    if (!isStale)
        return E_INVALIDARG;
    if (generation <= arcalog::g_sweptGeneration.load())
        return S_FALSE;
    FacadeLock lock;
    if (!lock.handle())
        return E_INVALIDARG;
    // Where nothing is stale, the note of the sweep goes to the writer with the thumbnails, so that the first look-up
    // of a visit does not make the others wait for a commit of its own.
    const HRESULT result = arcalog::DropStaleThumbnails(lock.handle(), generation, isStale, arcalog::queue::PushSweep);
    // Either way the database has now had this generation's sweep.
    if (result == S_OK || result == S_FALSE)
        arcalog::g_sweptGeneration = std::max(arcalog::g_sweptGeneration.load(), generation);
    return result;
}

HRESULT OvDBSVReleaseMemory()
{
    FacadeLock lock;
    if (arcalog::g_handle)
        arcalog::g_handle->sql().releaseMemory();
    return S_OK;
}

HRESULT OvDBSVGetDataTableNum(int32_t* count)
{
    return count ? OvAVDBGetDataTotalNum(count) : E_INVALIDARG;
}

HRESULT OvDBSVGetDataTable(int32_t number, QString* table, QString* column, MetaType* type, int32_t* size)
{
    if (number < 1 || !table || !column || !type || !size)
        return E_INVALIDARG;
    return OvAVDBGetData(number, table, column, type, size);
}

HRESULT OvDBSVEnrollFolder(const QString& folder)
{
    return Forward(!folder.isEmpty(), [&](HAVDB db) { return OvAVDBRegisterFolder(db, folder); });
}

HRESULT OvDBSVEnrollFile(const QString& path, const MetaDataList* records)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBRegisterFile(db, path, records, nullptr); });
}

HRESULT OvDBSVEnrollImage(const QString& path, const _tagIMAGEDATA* image)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBRegisterFile(db, path, nullptr, image); });
}

HRESULT OvDBSVDeleteFolder(const QString& folder)
{
    return Forward(!folder.isEmpty(), [&](HAVDB db) { return OvAVDBDeleteFolder(db, folder); });
}

HRESULT OvDBSVDeleteFile(const QString& path)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBDeleteFile(db, path); });
}

HRESULT OvDBSVMoveFile(const QString& oldPath, const QString& newPath)
{
    return Forward(!oldPath.isEmpty() && !newPath.isEmpty(),
                   [&](HAVDB db) { return OvAVDBMoveFile(db, oldPath, newPath); });
}

HRESULT OvDBSVCopyFile(const QString& source, const QString& destination)
{
    return Forward(!source.isEmpty() && !destination.isEmpty(),
                   [&](HAVDB db) { return OvAVDBCopyFile(db, source, destination); });
}

HRESULT OvDBSVSetFolderInfo(const QString& folder, const QString& text)
{
    return Forward(!folder.isEmpty(), [&](HAVDB db) { return OvAVDBWriteFolderInfo(db, folder, text); });
}

HRESULT OvDBSVGetFolderInfo(const QString& folder, QString* text)
{
    return Forward(!folder.isEmpty() && text, [&](HAVDB db) { return OvAVDBReadFolderInfo(db, folder, text); });
}

HRESULT OvDBSVReadImage(const QString& path, _tagIMAGEDATA* image)
{
    return Forward(!path.isEmpty() && image, [&](HAVDB db) { return OvAVDBReadImage(db, path, image); });
}

HRESULT OvDBSVReadImage2(const QString& path, const void* options, _tagIMAGEDATA* image)
{
    return Forward(!path.isEmpty() && image, [&](HAVDB db) { return OvAVDBReadImageEx(db, path, options, image); });
}

HRESULT OvDBSVUpdateImage(const QString& path, const _tagIMAGEDATA* image)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBWriteImage(db, path, image); });
}

HRESULT OvDBSVReadImages(intptr_t value, const QStringList* paths, const IMAGEITEMPROC& proc)
{
    if (!paths || !proc)
        return E_INVALIDARG;
    for (qsizetype i = 0; i < paths->size(); ++i) {
        _tagIMAGEITEM item{paths->at(i), int32_t(i + 1), {}};
        HRESULT found = E_INVALIDARG;
        {
            FacadeLock lock;
            if (lock.handle())
                found = arcalog::ReadImageItem(lock.handle(), &item);
        }
        if (FAILED(found))
            return found;
        if (proc(found == S_OK ? ImageItemKind::Found : ImageItemKind::NotFound, value, &item) != 0)
            break;
    }
    return S_OK;
}

HRESULT OvDBSVReadImageBatch(const QStringList* paths, ImageDataList* images)
{
    FacadeLock lock;
    return OvAVDBReadImageBatch(lock.handle(), paths, images);
}

HRESULT OvDBSVUpdateFile(const QString& path, const MetaDataList* records)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBWriteData(db, path, records); });
}

HRESULT OvDBSVReadFile(const QString& path, MetaDataList* records)
{
    return Forward(!path.isEmpty() && records, [&](HAVDB db) { return OvAVDBReadData(db, path, records); });
}

HRESULT OvDBSVReadFilePartially(const QString& path, const QString& table, const QString& column, MetaType type,
                                int32_t* size, MetaValue* value)
{
    return Forward(!path.isEmpty() && !table.isEmpty() && !column.isEmpty() && int(type) >= 0 && size,
                   [&](HAVDB db) { return OvAVDBReadFilePartially(db, path, table, column, type, size, value); });
}

HRESULT OvDBSVReadComment(const QString& path, QString* comment)
{
    return Forward(!path.isEmpty() && comment, [&](HAVDB db) { return OvAVDBReadComment(db, path, comment); });
}

HRESULT OvDBSVUpdateComment(const QString& path, const QString& comment)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBWriteComment(db, path, comment); });
}

HRESULT OvDBSVWriteUpdateData(const QString& path, const QString& text)
{
    return Forward(!path.isEmpty() && !text.isEmpty(), [&](HAVDB db) { return OvAVDBWriteUpdateData(db, path, text); });
}

HRESULT OvDBSVReadUpdateData(const QString& path, QString* text)
{
    return Forward(!path.isEmpty() && text, [&](HAVDB db) { return OvAVDBReadUpdateData(db, path, text); });
}

HRESULT OvDBSVSetCheck(const QString& path, int32_t mark)
{
    return Forward(!path.isEmpty(), [&](HAVDB db) { return OvAVDBSetCheck(db, path, mark); });
}

HRESULT OvDBSVGetCheck(const QString& path, int32_t* mark)
{
    return Forward(!path.isEmpty() && mark, [&](HAVDB db) { return OvAVDBGetCheck(db, path, mark); });
}

HRESULT OvDBSVRefreshFolder(const QString& folder, RefreshMode mode)
{
    return Forward(!folder.isEmpty() && int(mode) > 0, [&](HAVDB db) { return OvAVDBRefreshFolder(db, folder, mode); });
}

HRESULT OvDBSVRefreshFiles(const QStringList* paths, RefreshMode mode)
{
    const bool known = mode == RefreshMode::DeleteRow || mode == RefreshMode::DropThumbnail;
    return Forward(known, [&](HAVDB db) { return OvAVDBRefreshFiles(db, paths, mode); });
}

HRESULT OvDBSVRefreshAll(RefreshMode mode)
{
    const bool known = mode == RefreshMode::DeleteRow || mode == RefreshMode::DropThumbnail;
    return Forward(known, [&](HAVDB db) { return OvAVDBRefreshAll(db, mode); });
}

HRESULT OvDBSVQuery(const QString& query, QStringList* paths)
{
    FacadeLock lock;
    if (!lock.handle() || query.isEmpty() || !paths) {
        qCWarning(lcArcalog).noquote() << QStringLiteral("OvDBSVQuery cannot run: database %1, query \"%2\", %3 paths")
                                              .arg(lock.handle() ? QStringLiteral("open") : QStringLiteral("closed"),
                                                   query, QString::number(paths ? paths->size() : 0));
        return E_INVALIDARG;
    }
    return OvAVDBQuery(lock.handle(), query, paths);
}

HRESULT OvDBSVGetReadTableDataCount(const QString& table, int32_t* count)
{
    return Forward(!table.isEmpty() && count, [&](HAVDB db) { return OvAVDBGetReadTableDataCount(db, table, count); });
}

HRESULT OvDBSVGetReadTableData(int32_t row, const QString& table, MetaTagList* tags)
{
    return Forward(row > 0 && !table.isEmpty() && tags,
                   [&](HAVDB db) { return OvAVDBGetReadTableData(db, row, table, tags); });
}

HRESULT OvDBSVGetReadTableDataEx(int32_t first, int32_t last, const QString& table, MetaIdxDataList* rows)
{
    return Forward(first > 0 && last >= first && !table.isEmpty() && rows,
                   [&](HAVDB db) { return OvAVDBGetReadTableDataEx(db, first, last, table, rows); });
}

HRESULT OvDBSVDeleteInfo(const QString& query)
{
    return Forward(!query.isEmpty(), [&](HAVDB db) { return OvAVDBDeleteInfo(db, query); });
}

HRESULT OvDBSVUpdateTableData(const QString& table, const QString& column, const QString& search,
                              const QString& replacement)
{
    return Forward(!table.isEmpty() && !column.isEmpty() && !search.isEmpty() && !replacement.isEmpty(),
                   [&](HAVDB db) { return OvAVDBUpdateTableData(db, table, column, search, replacement); });
}
