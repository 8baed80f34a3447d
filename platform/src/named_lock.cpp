#include <platform/named_lock.h>

#include "runtime_file.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace platform {
namespace {

// flock belongs to the open file, not the process: two objects exclude each other even within one process, and the
// system lets go of it when a killed process's files are closed.
bool Flock(int fd, int operation)
{
    int status;
    do
        status = flock(fd, operation);
    while (status < 0 && errno == EINTR);
    return status == 0;
}

} // namespace

NamedLock::NamedLock(const QString& name)
    : m_file(open(QFile::encodeName(RuntimeFile(QStringLiteral("locks"), name)).constData(),
                  O_RDWR | O_CREAT | O_CLOEXEC, 0600))
{
    if (!m_file)
        qWarning("Cannot make the lock %s: %s", qPrintable(name), strerror(errno));
}

void NamedLock::lock()
{
    if (m_file)
        Flock(m_file.get(), LOCK_EX);
}

bool NamedLock::try_lock()
{
    return !m_file || Flock(m_file.get(), LOCK_EX | LOCK_NB);
}

void NamedLock::unlock()
{
    if (m_file)
        Flock(m_file.get(), LOCK_UN);
}

} // namespace platform
