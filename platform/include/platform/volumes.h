#pragma once

#include <platform/export.h>
#include <platform/files.h>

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
    int64_t free = 0;      ///< all free bytes, the blocks kept for the administrator included
};

/// What a program asks of a volume before it writes there: how many bytes, counted how, on which volumes.
struct RoomCheck
{
    int64_t bytes = 0;          ///< the room asked for
    bool fixedOnly = true;      ///< only fixed volumes are asked: removable and remote ones may not tell it truly
    bool unknownPasses = false; ///< whether a volume that does not tell its space passes
    bool countsReserve = false; ///< whether the administrator's blocks count as free (`free`, not `available`)
};

/// 100 MiB that this user can write, before a picture is written onto a fixed volume; one that does not tell its
/// space is refused.
inline constexpr RoomCheck kRoomForPicture{100LL * 1024 * 1024, true, false, false};
/// The same, for the retouch program's save, which a volume that does not tell its space does not stop.
inline constexpr RoomCheck kRoomForSave{100LL * 1024 * 1024, true, true, false};
/// 100,000,000 free bytes on a fixed volume, before the homepage creator writes a site there.
inline constexpr RoomCheck kRoomForSite{100'000'000, true, true, true};
/// 100,000,000 free bytes on any volume, before the homepage creator fills its work folder.
inline constexpr RoomCheck kRoomForWorkFiles{100'000'000, false, true, true};

/// Whether the volume that holds `path`, or else its nearest existing parent, has the room that `check` asks.
PICTAVO_API bool HasRoom(const QString& path, const RoomCheck& check);

/// The volumes on which a user keeps files, by mount point: no pseudo file systems and none of the system's own
/// mounts but "/". No volume is touched, so a dead network mount does not hold this up.
PICTAVO_API QList<Volume> MountedVolumes();

/// The volume that holds `path`, or else its nearest existing parent. Links are resolved.
PICTAVO_API Volume VolumeOf(const QString& path);
/// `VolumeOf(path).kind`, without reading the labels.
PICTAVO_API VolumeKind VolumeKindOf(const QString& path);
/// The same for a path whose `facts` the caller has just examined, following links, without examining it again.
PICTAVO_API VolumeKind VolumeKindOf(const QString& path, const FileFacts& facts);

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
