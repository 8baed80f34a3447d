#include <platform/volumes.h>

namespace platform {
namespace {

constexpr int kPollIntervalMs = 500;

bool HasMountPoint(const QList<Volume>& volumes, const QString& mountPoint)
{
    return std::ranges::find(volumes, mountPoint, &Volume::mountPoint) != volumes.end();
}

} // namespace

VolumeWatcher::VolumeWatcher(QObject* parent) : QObject(parent), m_known(MountedVolumes())
{
    connect(&m_timer, &QTimer::timeout, this, &VolumeWatcher::compare);
    m_timer.start(kPollIntervalMs);
}

void VolumeWatcher::compare()
{
    const QList<Volume> now = MountedVolumes();
    const QList<Volume> before = std::exchange(m_known, now);
    for (const Volume& volume : before) {
        if (!HasMountPoint(now, volume.mountPoint))
            emit removed(volume);
    }
    for (const Volume& volume : now) {
        if (!HasMountPoint(before, volume.mountPoint))
            emit arrived(volume);
    }
}

} // namespace platform
