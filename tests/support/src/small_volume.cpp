#include <support/small_volume.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace support {

SmallVolume::SmallVolume(const QString& folder, int64_t bytes) : m_folder(folder)
{
    const QByteArray options = "size=" + QByteArray::number(static_cast<qlonglong>(bytes));
    m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_error = QStringLiteral("a tmpfs could not be mounted on %1: %2")
                      .arg(folder, QString::fromLocal8Bit(strerror(errno)));
}

SmallVolume::~SmallVolume()
{
    unmount();
}

void SmallVolume::unmount()
{
    // Lazily, so that a file that a failed test left open cannot keep the volume mounted.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    m_mounted = false;
}

bool SmallVolume::remountReadOnly()
{
    if (::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        return true;
    m_error =
        QStringLiteral("%1 could not be made read-only: %2").arg(m_folder, QString::fromLocal8Bit(strerror(errno)));
    return false;
}

} // namespace support
