#include <cmlib/files.h>
#include <cmlib/messages.h>
#include <cmlib/paths.h>
#include <platform/compound_file.h>
#include <platform/file_descriptor.h>
#include <platform/files.h>

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;

bool IsHiddenName(const QString& path)
{
    return CMTLGetFileName(path).startsWith(u'.');
}

void Fill(const QString& path, const platform::FileFacts& facts, CQmFileStatus& status)
{
    status.created = facts.createdNs / kNanosecondsPerSecond;
    status.modified = facts.modifiedNs / kNanosecondsPerSecond;
    status.accessed = facts.accessedNs / kNanosecondsPerSecond;
    status.size = static_cast<uint64_t>(facts.size);
    status.attributes = 0;
    if (platform::IsReadOnly(path))
        status.attributes |= CQmFileStatus::kReadOnly;
    if (IsHiddenName(path))
        status.attributes |= CQmFileStatus::kHidden;
    if (facts.kind == platform::FileKind::Special)
        status.attributes |= CQmFileStatus::kSystem;
    if (facts.kind == platform::FileKind::Folder)
        status.attributes |= CQmFileStatus::kFolder;
    status.path = path;
}

/// Sets or clears the owner's write bit, and nothing else.
bool SetOwnerWritable(const QString& path, const platform::FileFacts& facts, bool writable)
{
    const mode_t mode = facts.permissions & 07777;
    const mode_t wanted = writable ? (mode | S_IWUSR) : (mode & ~S_IWUSR);
    return wanted == mode || ::chmod(platform::NativePath(path).c_str(), wanted) == 0;
}

/// A file search's wildcards: `*` and `?`, in any case; "*.*" takes every name, with a dot or without.
QRegularExpression WildcardPattern(const QString& pattern)
{
    if (pattern == QLatin1String("*.*"))
        return QRegularExpression(QStringLiteral(".*"), QRegularExpression::DotMatchesEverythingOption);
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

FileState CMTLFileStatus(const QString& path, CQmFileStatus* status)
{
    if (path.isEmpty())
        return FileState::NoPath;
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    if (!facts)
        return FileState::Missing;
    if (status)
        Fill(path, *facts, *status);
    if (facts->kind == platform::FileKind::Folder)
        return FileState::Folder;
    return platform::IsReadOnly(path) ? FileState::ReadOnly : FileState::Writable;
}

int CMTLFileStatusChange(const QString& path, const CQmFileStatus* status)
{
    const FileState state = CMTLFileStatus(path);
    if (state == FileState::NoPath || state == FileState::Missing)
        return static_cast<int>(state);
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    if (!facts)
        return 0;
    if (!status)
        return SetOwnerWritable(path, *facts, true) ? 1 : 0;

    const timespec times[2] = {{status->accessed, 0}, {status->modified, 0}};
    if (::utimensat(AT_FDCWD, platform::NativePath(path).c_str(), times, 0) != 0)
        return 0;
    return SetOwnerWritable(path, *facts, (status->attributes & CQmFileStatus::kReadOnly) == 0) ? 1 : 0;
}

HRESULT CMTLGetFileStatus(const QString& path, CQmFileStatus& status)
{
    if (const HRESULT access = CMTLFileAccessCheck(path); FAILED(access))
        return access;
    const std::optional<platform::FileFacts> facts = platform::Examine(path);
    if (!facts)
        return E_FAIL;
    Fill(path, *facts, status);
    return S_OK;
}

HRESULT CMTLFileAccessCheck(const QString& path)
{
    if (path.isEmpty())
        return E_INVALIDARG;
    const platform::FileDescriptor file(
        ::open(platform::NativePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file)
        return platform::ResultFromErrno();
    struct stat facts
    {
    };
    if (::fstat(file.get(), &facts) != 0)
        return platform::ResultFromErrno();
    // A folder is not a file that can be read.
    if (S_ISDIR(facts.st_mode))
        return E_ACCESSDENIED;
    return S_OK;
}

bool IsNameTaken(const QString& path)
{
    return platform::IsNameTaken(path);
}

bool CMTLIsUnicodeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return file.read(2) == QByteArrayLiteral("\xFF\xFE");
}

int32_t CMTLGetUniqueID(const QString& path)
{
    if (!platform::IsCompoundFile(path))
        return -1;
    QByteArray info;
    if (FAILED(platform::ReadCompoundStream(path, QStringLiteral("info"), info)) || info.size() < 4)
        return -1;
    const auto byte = [&](int index) { return static_cast<uint32_t>(static_cast<uint8_t>(info[index])); };
    return static_cast<int32_t>(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

bool CMTLCreateFolder(const QString& path)
{
    const bool doubleSlash = path.indexOf(QLatin1String("//"), 1) >= 0;
    if (doubleSlash || !path.startsWith(u'/')) {
        CMTLMessageBox(CMTLGetInstance(), doubleSlash ? kStringBadFolderName : kStringBadDrive);
        platform::SetLastError(ERROR_BAD_PATHNAME);
        return false;
    }

    const QString parent = CMTLGetDirectory(path);
    if (parent == QLatin1String("/") || QFileInfo(parent).isDir())
        return true;
    const MessageStyle question{QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    if (CMTLMessageBox(CMTLGetInstance(), kStringCreateFolder, question) != QMessageBox::Yes) {
        platform::SetLastError(ERROR_CANCELLED);
        return false;
    }

    // Every level up to the last slash; a name after it is the file that the folder is for.
    const QString target = path.left(path.lastIndexOf(u'/'));
    for (qsizetype slash = 1; slash >= 0;) {
        slash = target.indexOf(u'/', slash);
        const QString level = slash < 0 ? target : target.left(slash++);
        if (::mkdir(platform::NativePath(level).c_str(), 0777) != 0 && errno != EEXIST) {
            platform::SetLastError(ErrorFromResult(platform::ResultFromErrno()));
            return false;
        }
    }
    if (!QFileInfo(target).isDir()) {
        platform::SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

int CMTLDeleteFiles(const QString& folder, const QString& pattern)
{
    const QRegularExpression match = WildcardPattern(pattern);
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int found = 0;
    for (const QString& name : names) {
        if (!match.match(name).hasMatch())
            continue;
        ++found;
        ::unlink(platform::NativePath(JoinPath(folder, name)).c_str());
    }
    return found;
}
