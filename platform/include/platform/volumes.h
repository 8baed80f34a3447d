#pragma once

#include <platform/export.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

/// Mounted volumes, known by mount point. Each existing folder in `PICTAVO_CARDS` (colon-separated) counts as a
/// removable volume too. Any thread may call the functions.
namespace platform {

enum class VolumeKind { Fixed, Removable, Optical, Remote };

struct Volume
{
    QString mountPoint;
    QString label;      ///< empty if it has none
    QString fileSystem; ///< "ext4", "vfat", ...; empty for a folder in `PICTAVO_CARDS`
    VolumeKind kind = VolumeKind::Fixed;
    bool readOnly = false;

    bool operator==(const Volume&) const = default;
};

struct VolumeSpace
{
    int64_t total = 0;
    int64_t available = 0; ///< the bytes that this user can still write
};

/// The volumes on which a user keeps files, by mount point: no pseudo file systems and none of the system's own
/// mounts but "/". No volume is touched, so a dead network mount does not hold this up.
PICTAVO_API QList<Volume> MountedVolumes();

/// The volume that holds `path`, or else its nearest existing parent. Links are resolved.
PICTAVO_API Volume VolumeOf(const QString& path);
/// `VolumeOf(path).kind`, without reading the labels.
PICTAVO_API VolumeKind VolumeKindOf(const QString& path);

/// The space on the volume that holds `path`, or else its nearest existing parent.
PICTAVO_API std::optional<VolumeSpace> SpaceOf(const QString& path);

/// Reports changes of `MountedVolumes`, within a second, on the thread that made it.
class PICTAVO_API VolumeWatcher : public QObject
{
    Q_OBJECT

public:
    explicit VolumeWatcher(QObject* parent = nullptr);

signals:
    void arrived(const platform::Volume& volume);
    void removed(const platform::Volume& volume);

private:
    void compare();

    QList<Volume> m_known;
    QTimer m_timer;
};

} // namespace platform
