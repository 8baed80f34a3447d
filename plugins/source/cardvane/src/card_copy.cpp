#include "card_copy.h"

#include <platform/replacing_file.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cardvane {
namespace {

constexpr qsizetype kChunk = 1 << 20;

class Descriptor
{
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

HRESULT CopyCardFile(const QString& source, const QString& target, bool replace, const std::atomic<bool>& stop)
{
    const Descriptor in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (in.get() < 0)
        return platform::ResultFromErrno();
    struct stat facts
    {
    };
    if (::fstat(in.get(), &facts) != 0)
        return platform::ResultFromErrno();
    if (!S_ISREG(facts.st_mode))
        return E_ACCESSDENIED;
    if (!QDir().mkpath(QFileInfo(target).path()))
        return E_ACCESSDENIED;

    platform::ReplacingOptions options;
    options.replace = replace;
    options.followLink = false;
    options.keepMode = false;
    platform::ReplacingFile out(target, options);
    if (FAILED(out.status()))
        return out.status();
    QFile& file = out.file();
    std::vector<char> buffer(kChunk);
    int64_t written = 0;
    for (;;) {
        if (stop.load())
            return E_ABORT;
        const ssize_t count = ::read(in.get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return platform::ResultFromErrno();
        }
        if (count == 0)
            break;
        // A block of zeros is left as a hole, so that a sparse file stays sparse.
        if (std::all_of(buffer.begin(), buffer.begin() + count, [](char c) { return c == 0; })) {
            if (!file.seek(written + count))
                return FAILED(out.status()) ? out.status() : E_FAIL;
        } else if (file.write(buffer.data(), count) != count) {
            return FAILED(out.status()) ? out.status() : E_FAIL;
        }
        written += count;
    }
    if (::ftruncate(file.handle(), written) != 0)
        return platform::ResultFromErrno();
    const timespec times[2] = {facts.st_atim, facts.st_mtim};
    if (::futimens(file.handle(), times) != 0)
        return platform::ResultFromErrno();
    return out.commit();
}

} // namespace cardvane
