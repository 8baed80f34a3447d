#include "operation_run.h"

#include "transfer.h"
#include "volume_writeback.h"

#include <cmlib/files.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <platform/replacing_file.h>
#include <platform/volumes.h>
#include <tablink/database_use.h>
#include <tablink/tablink.h>

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace fileops {
namespace {

using platform::FileKind;
using platform::Links;
using platform::NativePath;

constexpr uint32_t kLastCopyNumber = 4'294'967'293u;
/// The most copies that wait for the database together, and for how long the first of them may wait. One batch is
/// written while the next one fills, so that at most twice as many wait.
constexpr qsizetype kDatabaseBatchFiles = 32;
constexpr qint64 kDatabaseBatchMs = 100;

QString Display(const NativePath& path)
{
    return path.toString();
}

/// The last component of the folder that holds `path`, after a slash; empty for the root.
QString FolderLabel(const NativePath& path)
{
    const NativePath folder = path.parent();
    if (folder.bytes() == "/" || folder.bytes() == ".")
        return {};
    return u'/' + QString::fromUtf8(folder.name());
}

/// An entry of a folder and what the folder says it is: a `DT_` value, `DT_UNKNOWN` where the volume does not say.
struct Entry
{
    QByteArray name;
    unsigned char type = DT_UNKNOWN;

    /// Whether it may be a folder, which only a closer look tells for sure.
    bool mayBeFolder() const { return type == DT_DIR || type == DT_UNKNOWN; }
};

/// The entries of a folder, "." and ".." left out, in the order that the file system gives.
std::optional<QList<Entry>> ListEntries(const NativePath& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    DIR* listing = ::fdopendir(descriptor);
    if (!listing) {
        ::close(descriptor);
        return std::nullopt;
    }
    QList<Entry> names;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append({QByteArray(entry->d_name), entry->d_type});
    }
    const int error = errno;
    ::closedir(listing);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return names;
}

int64_t CountBelow(const NativePath& folder)
{
    int64_t count = 0;
    for (const Entry& entry : ListEntries(folder).value_or(QList<Entry>())) {
        if (!entry.mayBeFolder()) {
            ++count;
            continue;
        }
        const NativePath child = folder.child(entry.name);
        const std::optional<platform::FileFacts> facts = platform::Examine(child, Links::DoNotFollow);
        if (facts)
            count += facts->kind == FileKind::Folder ? CountBelow(child) : 1;
    }
    return count;
}

/// A moved folder must lose its entries even when it is read-only; it gets its own mode back if it stays.
class OpenedForMove
{
public:
    OpenedForMove(const NativePath& folder, const platform::FileFacts& facts) : m_folder(folder)
    {
        if (::access(folder.c_str(), W_OK | X_OK | R_OK) != 0 &&
            ::chmod(folder.c_str(), (facts.permissions | S_IRWXU) & 07777) == 0)
            m_mode = facts.permissions;
    }
    ~OpenedForMove()
    {
        if (m_mode)
            ::chmod(m_folder.c_str(), *m_mode);
    }
    void gone() { m_mode.reset(); }
    Q_DISABLE_COPY_MOVE(OpenedForMove)

private:
    NativePath m_folder;
    std::optional<uint32_t> m_mode;
};

/// The path as text, or nothing where it does not round-trip through text: the media database could not know it.
std::optional<QString> TextPath(const NativePath& path)
{
    const QByteArray& bytes = path.bytes();
    QString text = path.toString();
    const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    if (!plain && text.toUtf8() != bytes)
        return std::nullopt;
    return text;
}

/// Whether a copy that went straight ahead failed for a reason that a look at both sides first would have met in
/// its own way: the source was no longer a regular file or there, or its name was taken meanwhile.
bool CalledForACloserLook(const TransferResult& result)
{
    if (result.outcome != Outcome::Failed)
        return false;
    switch (ErrorFromResult(result.code)) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_NOT_SUPPORTED:
    case ERROR_ACCESS_DENIED:
        return true;
    default:
        return false;
    }
}

/// Whether a new file in the folder has just the permissions that it is made with: no access list of the folder gives
/// it others. A volume without such lists has none.
bool GivesNewFilesTheirOwnMode(const NativePath& folder)
{
    return ::getxattr(folder.c_str(), "system.posix_acl_default", nullptr, 0) < 0 &&
           (errno == ENODATA || errno == EOPNOTSUPP);
}

} // namespace

/// Gives the media database the copies of a run on a thread of its own, so that the copying need not wait for it. It
/// holds one batch at a time: the next one is taken once that is written.
class RecordWriter
{
public:
    RecordWriter() : m_thread([this] { work(); }) {}
    /// Writes what it holds first.
    ~RecordWriter()
    {
        {
            const std::lock_guard lock(m_lock);
            m_ending = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(RecordWriter)

    void write(QStringList sources, QStringList destinations)
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return !m_holds; });
        m_sources = std::move(sources);
        m_destinations = std::move(destinations);
        m_holds = true;
        lock.unlock();
        m_changed.notify_all();
    }
    /// Waits until all that it was given is written.
    void wait()
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return !m_holds; });
    }

private:
    void work()
    {
        std::unique_lock lock(m_lock);
        for (;;) {
            m_changed.wait(lock, [this] { return m_holds || m_ending; });
            if (!m_holds)
                return;
            const QStringList sources = std::move(m_sources);
            const QStringList destinations = std::move(m_destinations);
            lock.unlock();
            OvDBWCopyFileBatch(sources, destinations);
            lock.lock();
            m_holds = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    QStringList m_sources;
    QStringList m_destinations;
    /// A batch waits or is being written.
    bool m_holds = false;
    bool m_ending = false;
    std::thread m_thread;
};

QString WithoutFinalSlashes(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

int64_t CountFiles(const QList<NativePath>& paths)
{
    int64_t count = 0;
    for (const NativePath& path : paths) {
        const std::optional<platform::FileFacts> facts = platform::Examine(path, Links::DoNotFollow);
        if (facts)
            count += facts->kind == FileKind::Folder ? CountBelow(path) : 1;
    }
    return count;
}

QString SystemMessage(const TransferResult& result)
{
    QString text = SystemErrorText(result.code);
    if (text.isEmpty() && result.error != 0)
        text = QString::fromLocal8Bit(std::strerror(result.error));
    return text.isEmpty() ? SystemErrorText(E_FAIL) : text;
}

OperationRun::OperationRun(Kind kind, QStringList sources, const QString& destination, Conversation& conversation,
                           ProgressSink& progress)
    : m_kind(kind), m_sources(std::move(sources)), m_destination(WithoutFinalSlashes(destination)),
      m_conversation(conversation), m_progress(progress)
{}

OperationRun::~OperationRun() = default;

bool OperationRun::isSameAsDestination(const std::optional<platform::FileFacts>& source) const
{
    const std::optional<platform::FileFacts> destination = platform::Examine(m_destination, Links::Follow);
    return source && destination && source->identity == destination->identity;
}

bool OperationRun::isWithin(const platform::FileIdentity& folder) const
{
    // The destination's real parents, so that neither a link nor letter case hides the source among them.
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(QFile::encodeName(m_destination), nullptr), &std::free);
    if (!real)
        return false;
    NativePath path(QByteArray(real.get()));
    for (;;) {
        const std::optional<platform::FileFacts> facts = platform::Examine(path, Links::DoNotFollow);
        if (facts && facts->identity == folder)
            return true;
        if (path.bytes() == "/")
            return false;
        path = path.parent();
    }
}

NativePath OperationRun::freeCopyName(const QString& name) const
{
    for (uint32_t number = 1; number <= kLastCopyNumber; ++number) {
        const QString candidate = m_destination + u'/' + Texts::copyName(name, number);
        if (!IsNameTaken(candidate))
            return candidate;
    }
    return m_destination + u'/' + Texts::copyName(name, kLastCopyNumber);
}

std::optional<QList<Placement>> OperationRun::prepare()
{
    m_progress.preparing();
    QList<Placement> placements;
    for (const QString& path : m_sources) {
        if (m_state == kStopped)
            return std::nullopt;
        const NativePath source(WithoutFinalSlashes(path));
        const std::optional<platform::FileFacts> facts = platform::Examine(source, Links::DoNotFollow);
        const QString name = QString::fromUtf8(source.name());
        const bool isFolder = facts && facts->kind == FileKind::Folder;

        if (m_kind == Kind::Move && isFolder && platform::IsReadOnly(source) && !m_moveAll) {
            const bool goes = goesOn(m_conversation.askMove(Display(source)), kAnswerMoveAll, m_moveAll);
            if (m_state == kStopped)
                return std::nullopt;
            if (!goes)
                continue;
        }
        if (isSameAsDestination(facts)) {
            tellError(Texts::sameItem(m_kind, name));
            return std::nullopt;
        }
        NativePath destination(m_destination + u'/' + name);
        const std::optional<platform::FileFacts> there = platform::Examine(destination, Links::DoNotFollow);
        if (facts && there && there->identity == facts->identity) {
            // The source lies in the destination folder already.
            if (m_kind == Kind::Move) {
                tellError(Texts::sameItem(m_kind, Display(destination)));
                return std::nullopt;
            }
            destination = freeCopyName(name);
        } else if (isFolder && isWithin(facts->identity)) {
            tellError(Texts::intoSubfolder(m_kind, Display(source)));
            return std::nullopt;
        }
        placements.append({source, destination});
    }
    return placements;
}

int OperationRun::run(const QList<Placement>& placements)
{
    QList<NativePath> sources;
    for (const Placement& placement : placements)
        sources.append(placement.source);
    m_progress.started(2 * CountFiles(sources));

    m_toRemovable = platform::VolumeOf(m_destination).kind == platform::VolumeKind::Removable;
    m_newFileMode = platform::NewFileMode();
    // What an earlier transfer that was killed left half written goes first.
    platform::RemoveAbandonedWorkFiles(m_destination);
    // The program that loaded us keeps the database open; this use only spares each call an opening of its own.
    std::optional<tablink::DatabaseUse> database;
    if (!m_toRemovable)
        database.emplace();
    else
        m_writeback = std::make_unique<VolumeWriteback>(NativePath(m_destination));

    for (const Placement& placement : placements) {
        if (!keepsRunning())
            break;
        copyMoveItem(placement.source, placement.destination);
    }
    writeCopiesToDatabase();
    m_writer.reset();
    // What reached a removable medium is on it before the copy is done, also when it stopped early: the medium may be
    // pulled then. One flush of the volume costs far less than one for each file, and the copies went to the medium
    // while the run went on, so that it has little left to wait for.
    if (m_writeback) {
        const TransferResult flushed = m_writeback->finish();
        m_writeback.reset();
        if (flushed.outcome != Outcome::Done)
            fail(flushed, NativePath(m_destination));
    }
    return m_state;
}

void OperationRun::copyMoveItem(const NativePath& source, const NativePath& destination)
{
    const std::optional<platform::FileFacts> facts = platform::Examine(source, Links::DoNotFollow);
    if (facts && facts->kind == FileKind::Folder)
        copyMoveFolder(source, destination, *facts);
    else
        copyMoveFile(source, destination, folderText(source, destination), false, false);
}

void OperationRun::copyMoveFolder(const NativePath& source, const NativePath& destination,
                                  const platform::FileFacts& facts)
{
    // Made open for us and given the source's mode once it is filled, so that a read-only folder can be filled.
    const bool created = ::mkdir(destination.c_str(), S_IRWXU) == 0;
    if (!created) {
        const int error = errno;
        if (error != EEXIST) {
            fail(TransferResult::fromErrno(error), destination);
            return;
        }
        const std::optional<platform::FileFacts> existing = platform::Examine(destination, Links::DoNotFollow);
        if (!existing || existing->kind != FileKind::Folder) {
            tellError(Texts::fileWhereFolderGoes());
            return;
        }
        platform::RemoveAbandonedWorkFiles(destination);
        if (!m_folderReplaceAll) {
            // What arrived is recorded before the user is kept waiting.
            writeCopiesToDatabase();
            switch (m_conversation.askFolderReplace(Display(destination))) {
            case kAnswerCancel:
                m_state = kStopped;
                return;
            case kAnswerNo:
                return;
            case kAnswerYesToAll:
                m_folderReplaceAll = true;
                [[fallthrough]];
            default:
                m_fileReplaceAll = true;
                break;
            }
        }
    }

    std::optional<OpenedForMove> opened;
    if (m_kind == Kind::Move)
        opened.emplace(source, facts);
    const std::optional<QList<Entry>> entries = ListEntries(source);
    if (!entries) {
        fail(TransferResult::fromErrno(errno), source);
        return;
    }
    // The folders that the progress names are the same for every file here.
    QString folders;
    std::optional<bool> givesOwnModes;
    for (const Entry& entry : *entries) {
        const NativePath from = source.child(entry.name);
        const NativePath to = destination.child(entry.name);
        // What the folder says is no folder is looked at once, by the copy of the file.
        const std::optional<platform::FileFacts> facts =
            entry.mayBeFolder() ? platform::Examine(from, Links::DoNotFollow) : std::nullopt;
        if (facts && facts->kind == FileKind::Folder) {
            copyMoveFolder(from, to, *facts);
        } else {
            if (folders.isNull())
                folders = folderText(from, to);
            const bool intoNewFolder = created && entry.type == DT_REG;
            if (intoNewFolder && !givesOwnModes)
                givesOwnModes = GivesNewFilesTheirOwnMode(destination);
            copyMoveFile(from, to, folders, intoNewFolder, intoNewFolder && *givesOwnModes);
        }
        if (!keepsRunning())
            break;
    }

    if (created || m_folderReplaceAll)
        ::chmod(destination.c_str(), facts.permissions & 07777);
    if (created) {
        const timespec times[2] = {{facts.accessedNs / 1'000'000'000, facts.accessedNs % 1'000'000'000},
                                   {facts.modifiedNs / 1'000'000'000, facts.modifiedNs % 1'000'000'000}};
        ::utimensat(AT_FDCWD, destination.c_str(), times, 0);
    }
    // A folder that still holds entries stays where it is, as it was.
    if (m_kind == Kind::Move && keepsRunning() && ::rmdir(source.c_str()) == 0)
        opened->gone();
}

QString OperationRun::folderText(const NativePath& source, const NativePath& destination)
{
    return Texts::fromFolderToFolder(FolderLabel(source), FolderLabel(destination));
}

void OperationRun::copyMoveFile(const NativePath& source, const NativePath& destination, const QString& folders,
                                bool intoNewFolder, bool ownModes)
{
    m_progress.file(QString::fromUtf8(source.name()), folders);
    m_progress.step();

    const StopRequest stop = [this] { return !keepsRunning(); };
    // A regular file, as its folder says, copied into a folder that this run made finds its name free: it goes
    // straight ahead, without a look at either side first. Where that meets anything else, the look is taken and
    // the copy made again as for any other file, so that the outcome is the same.
    if (intoNewFolder && m_kind == Kind::Copy) {
        CopyOptions options;
        options.kind = FileKind::Regular;
        options.newFileMode = m_newFileMode;
        options.newFileModeStands = ownModes;
        options.writeback = m_writeback.get();
        const TransferResult result = CopyEntry(source, destination, options, stop);
        if (!CalledForACloserLook(result)) {
            if (result.outcome == Outcome::Done)
                succeeded(source, destination);
            else if (result.outcome == Outcome::Failed)
                fail(result, destination);
            m_progress.step();
            return;
        }
    }

    const std::optional<platform::FileFacts> facts = platform::Examine(source, Links::DoNotFollow);
    if (!facts) {
        fail(TransferResult::fromErrno(errno), source);
        return;
    }
    if (facts->kind == FileKind::Special) {
        fail(TransferResult::fromErrno(ENOTSUP), source);
        return;
    }
    bool replace = false;
    if (const std::optional<platform::FileFacts> existing = platform::Examine(destination, Links::DoNotFollow)) {
        if (existing->identity == facts->identity) {
            tellError(Texts::sameItem(m_kind, QString::fromUtf8(source.name())));
            return;
        }
        // A file never takes the place of a folder.
        if (existing->kind == FileKind::Folder) {
            fail(TransferResult::fromErrno(EISDIR), destination);
            return;
        }
        if (!m_fileReplaceAll)
            writeCopiesToDatabase();
        if (!m_fileReplaceAll && !goesOn(m_conversation.askFileReplace(Display(source), Display(destination)),
                                         kAnswerYesToAll, m_fileReplaceAll))
            return;
        replace = true;
    }

    TransferResult result;
    if (m_kind == Kind::Move) {
        if (facts->kind != FileKind::Link && platform::IsReadOnly(source) && !m_moveAll &&
            !goesOn(m_conversation.askMove(Display(source)), kAnswerMoveAll, m_moveAll))
            return;
        result = MoveEntry(source, destination, replace, stop);
    } else {
        CopyOptions options;
        options.kind = facts->kind;
        options.replace = replace;
        // A new copy may skip waiting for the disk, as the source is still there; on a removable medium the whole
        // volume is flushed once at the end.
        options.flush = replace;
        options.newFileMode = m_newFileMode;
        if (!replace)
            options.writeback = m_writeback.get();
        result = CopyEntry(source, destination, options, stop);
    }

    if (result.outcome == Outcome::Done)
        succeeded(source, destination);
    else if (result.outcome == Outcome::Failed)
        fail(result, destination);
    m_progress.step();
}

bool OperationRun::goesOn(int answer, int forAll, bool& all)
{
    if (answer == kAnswerCancel)
        m_state = kStopped;
    if (answer == kAnswerCancel || answer == kAnswerNo)
        return false;
    if (answer == forAll)
        all = true;
    return true;
}

void OperationRun::succeeded(const NativePath& source, const NativePath& destination)
{
    // A name that is not text has no path that callers could use: it travels with its folder, unlisted.
    const std::optional<QString> from = TextPath(source);
    const std::optional<QString> to = from ? TextPath(destination) : std::nullopt;
    if (!to)
        return;
    m_done.add(*from, *to);
    if (m_toRemovable)
        return;
    if (m_kind == Kind::Move) {
        OvDBWMoveFile(*from, *to);
        return;
    }
    // Copies reach the database a batch at a time, which costs far less than one write each, and while the next files
    // are copied. A batch waits at most a fraction of a second, so that a copy that is killed leaves few files that
    // arrived without their records.
    if (m_copiedSources.isEmpty())
        m_batchStarted.start();
    m_copiedSources.append(*from);
    m_copiedDestinations.append(*to);
    if (m_copiedSources.size() >= kDatabaseBatchFiles || m_batchStarted.elapsed() >= kDatabaseBatchMs)
        handCopiesToDatabase();
}

void OperationRun::handCopiesToDatabase()
{
    if (m_copiedSources.isEmpty())
        return;
    // Batches are written here until one has records for all its files: files that the database does not know cost
    // it little, and need no thread.
    if (m_writer) {
        m_writer->write(std::move(m_copiedSources), std::move(m_copiedDestinations));
    } else if (OvDBWCopyFileBatch(m_copiedSources, m_copiedDestinations) == S_OK) {
        m_writer = std::make_unique<RecordWriter>();
    }
    m_copiedSources.clear();
    m_copiedDestinations.clear();
}

void OperationRun::writeCopiesToDatabase()
{
    handCopiesToDatabase();
    if (m_writer)
        m_writer->wait();
}

void OperationRun::fail(const TransferResult& result, const NativePath& path)
{
    m_state = kStopped;
    const int32_t error = ErrorFromResult(result.code);
    if (error == ERROR_FILENAME_EXCED_RANGE || error == ERROR_INVALID_NAME || result.error == EINVAL)
        tellError(Texts::nameRefused(Display(path)));
    else
        m_conversation.tell(Texts::failedItem(Display(path), SystemMessage(result)), CMTLGetAppName(),
                            QMessageBox::Information);
}

void OperationRun::tellError(const QString& text)
{
    m_conversation.tell(text, Texts::errorCaption(m_kind), QMessageBox::Critical);
}

} // namespace fileops
