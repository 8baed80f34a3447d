#include <platform/folders.h>

#include <platform/dialog_folder.h>

#include "private_folder.h"
#include "process_identity.h"

#include <platform/file_descriptor.h>
#include <platform/files.h>
#include <platform/native_path.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

constexpr char kSuiteFolder[] = "pictavo";

/// The private temporary folders are named for the process that made them, "pictavo-PID-START-BOOT-XXXXXX": its
/// number, when it started and the start of the machine's boot identity, so that a later start can tell one whose
/// process has ended.
constexpr char kPrivatePrefix[] = "pictavo-";
constexpr qsizetype kBootPrefix = 8;

std::mutex programFolderLock;
QString programFolderOverride;
std::atomic<uint64_t> programFolderGeneration = 0;

QString Home()
{
    return qEnvironmentVariable("PICTAVO_HOME");
}

/// `pictavo` in an XDG base folder, or a folder of that name in `PICTAVO_HOME`.
QString SuiteFolder(const char* variable, const char* fallback, const char* inHome)
{
    QString folder;
    if (const QString home = Home(); !home.isEmpty()) {
        folder = *inHome ? home + u'/' + QLatin1String(inHome) : home;
    } else {
        QString base = qEnvironmentVariable(variable);
        if (base.isEmpty() || !base.startsWith(u'/'))
            base = QDir::homePath() + u'/' + QLatin1String(fallback);
        folder = base + u'/' + QLatin1String(kSuiteFolder);
    }
    while (folder.size() > 1 && folder.endsWith(u'/'))
        folder.chop(1);
    QDir().mkpath(folder);
    return folder;
}

QByteArray OwnerName()
{
    return kPrivatePrefix + QByteArray::number(::getpid()) + '-' + ProcessStart("self") + '-' +
           BootId().left(kBootPrefix) + '-';
}

/// Whether `name` is that of a private temporary folder whose process has ended.
bool IsAbandoned(const QByteArray& name)
{
    const QList<QByteArray> fields = name.mid(qsizetype(sizeof kPrivatePrefix) - 1).split('-');
    if (!name.startsWith(kPrivatePrefix) || fields.size() != 4 || fields[2].size() != kBootPrefix ||
        fields[3].size() != 6)
        return false;
    bool numbers = false;
    fields[0].toUInt(&numbers);
    if (numbers)
        fields[1].toULongLong(&numbers);
    if (!numbers)
        return false;
    if (fields[2] != BootId().left(kBootPrefix))
        return true;
    const QByteArray running = ProcessStart(fields[0]);
    return running.isEmpty() || running != fields[1];
}

} // namespace

int RemoveAbandonedPrivateFolders()
{
    const QByteArray temp = QFile::encodeName(QDir::tempPath());
    const FileDescriptor opened(::open(temp.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened)
        return 0;
    DIR* listing = ::fdopendir(::dup(opened.get()));
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsAbandoned(QByteArray(entry->d_name)))
            continue;
        struct stat facts
        {
        };
        if (::fstatat(opened.get(), entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(facts.st_mode) ||
            facts.st_uid != ::geteuid())
            continue;
        if (SUCCEEDED(RemoveTree(NativePath(temp + '/' + entry->d_name))))
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

HRESULT MakePrivateFolder(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST)
        return ResultFromErrno();
    struct stat facts
    {
    };
    if (::lstat(bytes.constData(), &facts) != 0)
        return ResultFromErrno();
    // Someone else's folder, or a link to one, must not take our sockets and temporary files.
    if (!S_ISDIR(facts.st_mode) || facts.st_uid != ::geteuid())
        return E_ACCESSDENIED;
    if ((facts.st_mode & 0077) != 0 && ::chmod(bytes.constData(), 0700) != 0)
        return ResultFromErrno();
    return S_OK;
}

QString ProgramFolder()
{
    {
        const std::lock_guard guard(programFolderLock);
        if (!programFolderOverride.isEmpty())
            return programFolderOverride;
    }
    static const QString folder = [] {
        const QFileInfo program(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
        return program.absolutePath();
    }();
    return folder;
}

void SetProgramFolder(const QString& folder)
{
    const std::lock_guard guard(programFolderLock);
    programFolderOverride = QDir::cleanPath(QDir(folder).absolutePath());
    ++programFolderGeneration;
}

uint64_t ProgramFolderGeneration()
{
    return programFolderGeneration.load(std::memory_order_acquire);
}

QString ConfigFolder()
{
    return SuiteFolder("XDG_CONFIG_HOME", ".config", "");
}

QString DataFolder()
{
    return SuiteFolder("XDG_DATA_HOME", ".local/share", "data");
}

QString StateFolder()
{
    return SuiteFolder("XDG_STATE_HOME", ".local/state", "state");
}

QString CacheFolder()
{
    return SuiteFolder("XDG_CACHE_HOME", ".cache", "cache");
}

QString RuntimeFolder()
{
    // Socket names have room for about a hundred bytes, so a home is known by a short digest.
    QString name = QLatin1String(kSuiteFolder);
    if (const QString home = Home(); !home.isEmpty()) {
        const QByteArray digest =
            QCryptographicHash::hash(QFile::encodeName(QDir(home).absolutePath()), QCryptographicHash::Sha256);
        name += u'-' + QString::fromLatin1(digest.toHex().left(16));
    }
    const auto usable = [&name](const QString& base) {
        return !base.isEmpty() && SUCCEEDED(MakePrivateFolder(base)) &&
               SUCCEEDED(MakePrivateFolder(base + u'/' + name));
    };
    if (const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR"); usable(base))
        return base + u'/' + name;
    if (const QString base = QDir::tempPath() + QStringLiteral("/pictavo-runtime-%1").arg(::geteuid()); usable(base))
        return base + u'/' + name;
    // Anyone may take that name in the temporary folder before us. The state folder is the user's alone, and every
    // program of the user finds the same folder there; one for each machine, since a home may be shared by several.
    const QString own = StateFolder() + QStringLiteral("/runtime-") + QFile::decodeName(HostName().replace('/', '_'));
    if (SUCCEEDED(MakePrivateFolder(own)))
        return own;
    // With no place of the user's own to meet, this process keeps to itself rather than trust another.
    const QString alone = PrivateTempFolder() + u'/' + name;
    MakePrivateFolder(alone);
    return alone;
}

QString PrivateTempFolder()
{
    static const QString folder = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + '/' + OwnerName() + "XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return QString();
        const QString made = QFile::decodeName(pattern);
        // Removed when the process ends normally; after a crash or a kill, the next start of a program removes it.
        static const struct Remover
        {
            QString path;
            ~Remover() { RemoveTree(path); }
        } remover{made};
        return made;
    }();
    return folder;
}

QString DialogStartFolder(const QString& workedOn)
{
    if (!workedOn.isEmpty()) {
        const QFileInfo given(workedOn);
        const QString folder = given.isDir() ? given.absoluteFilePath() : given.absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString pictures = UserFolderPath(UserFolder::Pictures);
    return QFileInfo(pictures).isDir() ? pictures : UserFolderPath(UserFolder::Home);
}

QString UserFolderPath(UserFolder which)
{
    const auto location = [which] {
        switch (which) {
        case UserFolder::Home:
            return QStandardPaths::HomeLocation;
        case UserFolder::Desktop:
            return QStandardPaths::DesktopLocation;
        case UserFolder::Documents:
            return QStandardPaths::DocumentsLocation;
        case UserFolder::Downloads:
            return QStandardPaths::DownloadLocation;
        case UserFolder::Music:
            return QStandardPaths::MusicLocation;
        case UserFolder::Pictures:
            return QStandardPaths::PicturesLocation;
        case UserFolder::Videos:
            return QStandardPaths::MoviesLocation;
        }
        return QStandardPaths::HomeLocation;
    }();
    QString path = QStandardPaths::writableLocation(location);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

ScratchFolder::ScratchFolder()
{
    const QString base = PrivateTempFolder();
    if (base.isEmpty()) {
        m_status = E_PATH_NOT_FOUND;
        m_path = QStringLiteral("/nonexistent/pictavo-scratch");
        return;
    }
    QByteArray pattern = QFile::encodeName(base) + "/scratch-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        m_status = ResultFromErrno();
        m_path = base + QStringLiteral("/nonexistent/scratch");
        return;
    }
    m_path = QFile::decodeName(pattern);
}

ScratchFolder::~ScratchFolder()
{
    if (SUCCEEDED(m_status))
        RemoveTree(m_path);
}

} // namespace platform
