#include <platform/shared_memory.h>

#include <platform/named_lock.h>

#include "runtime_file.h"

#include <QFile>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace platform {

// Every user of the memory holds a shared flock on its file. Whoever gets it exclusively is alone, so the memory is
// made afresh; the opening itself is serialised by a named lock so that no two processes both think so.
SharedMemory::SharedMemory(const QString& name, size_t size) : m_name(name)
{
    NamedLock opening(QStringLiteral("shared memory ") + name);
    const std::lock_guard guard(opening);
    m_file = FileDescriptor(open(QFile::encodeName(RuntimeFile(QStringLiteral("memory"), name)).constData(),
                                 O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!m_file) {
        qWarning("Cannot open the shared memory %s: %s", qPrintable(name), strerror(errno));
        return;
    }

    const int fd = m_file.get();
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // Reserving every block now means that a full disk fails here, not as a fault on some later write.
        if (ftruncate(fd, 0) != 0 || (size > 0 && posix_fallocate(fd, 0, off_t(size)) != 0)) {
            qWarning("Cannot make the shared memory %s of %zu bytes", qPrintable(name), size);
            m_file = FileDescriptor();
            return;
        }
        m_isNew = true;
    }
    flock(fd, LOCK_SH);

    struct stat status
    {
    };
    if (fstat(fd, &status) != 0 || status.st_size <= 0)
        return;
    const auto length = size_t(status.st_size);
    void* mapped = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) {
        qWarning("Cannot map the shared memory %s: %s", qPrintable(name), strerror(errno));
        return;
    }
    m_bytes = {static_cast<std::byte*>(mapped), length};
}

SharedMemory::~SharedMemory()
{
    if (!m_bytes.empty())
        munmap(m_bytes.data(), m_bytes.size());
}

} // namespace platform
