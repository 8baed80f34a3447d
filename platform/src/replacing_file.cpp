#include <platform/replacing_file.h>

#include <platform/file_descriptor.h>
#include <platform/files.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace platform {

/// The new file, which remembers the first write that failed.
class ReplacingFile::WatchedFile : public QFile
{
public:
    HRESULT failure = S_OK;

protected:
    qint64 writeData(const char* data, qint64 size) override
    {
        qint64 written = 0;
        while (written < size) {
            const ssize_t count = ::write(handle(), data + written, size - written);
            if (count < 0) {
                if (errno == EINTR)
                    continue;
                if (SUCCEEDED(failure))
                    failure = ResultFromErrno();
                return -1;
            }
            written += count;
        }
        return written;
    }
};

namespace {

constexpr qsizetype kLongestExtension = 32;

/// Where a link at `target` finally leads; the target itself if it is no link.
QByteArray ResolveLinks(const QByteArray& target)
{
    QByteArray path = target;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat facts
        {
        };
        if (::lstat(path.constData(), &facts) != 0 || !S_ISLNK(facts.st_mode))
            return path;
        QByteArray destination(facts.st_size > 0 ? facts.st_size : PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.constData(), destination.data(), destination.size());
        if (size < 0)
            return path;
        destination.truncate(size);
        if (!destination.startsWith('/'))
            destination = NativePath(path).parent().child(destination).bytes();
        path = destination;
    }
    return path;
}

mode_t CreationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

HRESULT SyncFolder(const NativePath& folder)
{
    const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!descriptor || ::fsync(descriptor.get()) != 0)
        return ResultFromErrno();
    return S_OK;
}

} // namespace

ReplacingFile::ReplacingFile(const NativePath& target, const ReplacingOptions& options)
    : m_target(options.followLink ? NativePath(ResolveLinks(target.bytes())) : target), m_options(options),
      m_file(std::make_unique<WatchedFile>())
{
    const QByteArray name = m_target.name();
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray extension = dot > 0 ? name.mid(dot).left(kLongestExtension) : QByteArray();
    // The hidden name must fit where the target's did: a dot, the stem, ".XXXXXX" and the extension.
    const QByteArray stem = name.left(dot > 0 ? dot : name.size()).left(NAME_MAX - 8 - extension.size() - 1);
    QByteArray pattern = m_target.parent().child("." + stem + ".XXXXXX" + extension).bytes();
    const int descriptor = ::mkostemps(pattern.data(), extension.size(), O_CLOEXEC);
    if (descriptor < 0) {
        m_file->failure = ResultFromErrno();
        return;
    }
    m_temporary = pattern;
    ::fchmod(descriptor, CreationMode());
    if (!m_file->open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        m_file->failure = E_FAIL;
    }
}

ReplacingFile::~ReplacingFile()
{
    if (m_file->isOpen())
        m_file->close();
    if (!m_temporary.bytes().isEmpty())
        ::unlink(m_temporary.c_str());
}

HRESULT ReplacingFile::status() const
{
    return m_file->failure;
}

QFile& ReplacingFile::file()
{
    return *m_file;
}

HRESULT ReplacingFile::finishTemporary()
{
    if (FAILED(m_file->failure))
        return m_file->failure;
    if (!m_file->isOpen())
        return E_HANDLE;
    const int descriptor = m_file->handle();
    if (m_options.keepMode) {
        struct stat facts
        {
        };
        if (::stat(m_target.c_str(), &facts) == 0 && ::fchmod(descriptor, facts.st_mode & 07777) != 0)
            return ResultFromErrno();
    }
    if (m_options.flush && ::fsync(descriptor) != 0)
        return ResultFromErrno();
    m_file->close();
    return S_OK;
}

HRESULT ReplacingFile::commit()
{
    if (m_temporary.bytes().isEmpty())
        return FAILED(m_file->failure) ? m_file->failure : E_HANDLE;
    if (const HRESULT hr = finishTemporary(); FAILED(hr))
        return hr;
    if (m_options.replace) {
        if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
            return ResultFromErrno();
    } else if (const HRESULT hr = RenameWithoutReplacing(m_temporary, m_target); FAILED(hr)) {
        return hr;
    }
    m_temporary = QByteArray();
    if (m_options.flush)
        SyncFolder(m_target.parent());
    return S_OK;
}

HRESULT WriteWholeFile(const NativePath& path, QByteArrayView contents, const ReplacingOptions& options)
{
    ReplacingFile out(path, options);
    if (FAILED(out.status()))
        return out.status();
    if (out.file().write(contents.data(), contents.size()) != contents.size())
        return FAILED(out.status()) ? out.status() : E_FAIL;
    return out.commit();
}

HRESULT CopyWholeFile(const NativePath& from, const NativePath& to, ReplacingOptions options)
{
    const FileDescriptor source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!source)
        return ResultFromErrno();
    struct stat facts
    {
    };
    if (::fstat(source.get(), &facts) != 0)
        return ResultFromErrno();
    if (!S_ISREG(facts.st_mode))
        return S_ISDIR(facts.st_mode) ? E_ACCESSDENIED : E_INVALIDARG;

    options.keepMode = false;
    ReplacingFile out(to, options);
    if (FAILED(out.status()))
        return out.status();
    QFile& file = out.file();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(source.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return ResultFromErrno();
        }
        if (count == 0)
            break;
        if (file.write(buffer, count) != count)
            return FAILED(out.status()) ? out.status() : E_FAIL;
    }
    const int descriptor = file.handle();
    if (::fchmod(descriptor, facts.st_mode & 07777) != 0)
        return ResultFromErrno();
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(descriptor, times) != 0)
        return ResultFromErrno();
    return out.commit();
}

} // namespace platform
