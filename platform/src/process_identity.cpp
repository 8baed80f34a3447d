#include "process_identity.h"

#include <platform/file_descriptor.h>

#include <QList>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

QByteArray ReadSmallFile(const char* path)
{
    const FileDescriptor descriptor(::open(path, O_RDONLY | O_CLOEXEC));
    if (!descriptor)
        return {};
    QByteArray text(4096, '\0');
    const ssize_t size = ::read(descriptor.get(), text.data(), size_t(text.size()));
    text.truncate(size > 0 ? size : 0);
    return text;
}

} // namespace

QByteArray HostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QByteArray(name).replace(' ', '_');
}

QByteArray BootId()
{
    return ReadSmallFile("/proc/sys/kernel/random/boot_id").trimmed();
}

QByteArray ProcessStart(const QByteArray& pid)
{
    const QByteArray stat = ReadSmallFile(("/proc/" + pid + "/stat").constData());
    // The command name may hold spaces and parentheses; the fields after it do not.
    const qsizetype end = stat.lastIndexOf(')');
    if (end < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(end + 2).split(' ');
    // After the name come the state and then, as the 20th field from there, the start time.
    return fields.size() > 19 ? fields[19] : QByteArray();
}

QByteArray ProcessIdentity()
{
    static const QByteArray identity = [] {
        const QByteArray pid = QByteArray::number(::getpid());
        return HostName() + ' ' + BootId() + ' ' + pid + ' ' + ProcessStart("self");
    }();
    return identity;
}

bool HasEnded(const QByteArray& host, const QByteArray& boot, const QByteArray& pid, const QByteArray& start)
{
    if (host != HostName())
        return false;
    if (boot != BootId())
        return true;
    bool number = false;
    pid.toUInt(&number);
    if (!number)
        return false;
    const QByteArray running = ProcessStart(pid);
    return running.isEmpty() || running != start;
}

} // namespace platform
