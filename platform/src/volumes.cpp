#include <platform/volumes.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <variant>

namespace platform {
namespace {

/// A line of /proc/self/mountinfo.
struct Mount
{
    QString mountPoint;
    QString fileSystem;
    QString source;
    QString device; ///< "major:minor"
    bool readOnly = false;
};

/// Undoes the octal escapes of the mount table ("\040" for a blank).
QString UnescapeMountField(const QByteArray& field)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                bytes += char(value);
                i += 3;
                continue;
            }
        }
        bytes += field[i];
    }
    return QFile::decodeName(bytes);
}

QList<Mount> ParseMountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<Mount> mounts;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
            continue;
        Mount mount;
        mount.device = QString::fromLatin1(fields[2]);
        mount.mountPoint = UnescapeMountField(fields[4]);
        mount.readOnly = fields[5].split(',').contains("ro");
        mount.fileSystem = UnescapeMountField(fields[separator + 1]);
        mount.source = UnescapeMountField(fields[separator + 2]);
        // A later mount on the same point covers the earlier one.
        mounts.removeIf([&](const Mount& other) { return other.mountPoint == mount.mountPoint; });
        mounts += mount;
    }
    return mounts;
}

/// How often the mount table has been read anew; what is remembered about its devices holds while it stays the same.
std::atomic<uint64_t> g_mountTableReads = 0;

/// The mount table, read again only once it has changed: the system wakes a poll of mountinfo for priority data at
/// every mount and unmount after the poll before. A process that enters another mount namespace watches that one.
QList<Mount> ReadMountTable()
{
    static std::mutex lock;
    static int watch = -1;
    static ino_t watchedSpace = 0;
    static std::optional<QList<Mount>> known;
    // The namespace is looked up before the lock, which then covers only the poll and the copy: every thumbnail asks.
    struct stat space
    {
    };
    const ino_t current = ::stat("/proc/self/ns/mnt", &space) == 0 ? space.st_ino : 0;
    const std::lock_guard guard(lock);
    if (watch >= 0 && current != watchedSpace) {
        ::close(watch);
        watch = -1;
    }
    if (watch < 0) {
        watch = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        watchedSpace = current;
        known.reset();
    }
    pollfd change{watch, POLLPRI, 0};
    const bool unchanged = watch >= 0 && ::poll(&change, 1, 0) == 0;
    if (!unchanged || !known) {
        known = ParseMountTable();
        ++g_mountTableReads;
    }
    return *known;
}

bool IsPseudoFileSystem(const QString& type)
{
    static const QStringList kPseudo = {
        QStringLiteral("autofs"),      QStringLiteral("binfmt_misc"), QStringLiteral("bpf"),
        QStringLiteral("cgroup"),      QStringLiteral("cgroup2"),     QStringLiteral("configfs"),
        QStringLiteral("debugfs"),     QStringLiteral("devpts"),      QStringLiteral("devtmpfs"),
        QStringLiteral("efivarfs"),    QStringLiteral("fusectl"),     QStringLiteral("hugetlbfs"),
        QStringLiteral("mqueue"),      QStringLiteral("nsfs"),        QStringLiteral("proc"),
        QStringLiteral("pstore"),      QStringLiteral("rpc_pipefs"),  QStringLiteral("securityfs"),
        QStringLiteral("selinuxfs"),   QStringLiteral("sysfs"),       QStringLiteral("tracefs"),
        QStringLiteral("fuse.portal"), QStringLiteral("squashfs"),
    };
    return kPseudo.contains(type);
}

/// Mounts of the system itself, where no user keeps files.
bool IsSystemMountPoint(const QString& path)
{
    static const QStringList kSystem = {
        QStringLiteral("/proc"), QStringLiteral("/sys"),   QStringLiteral("/dev"), QStringLiteral("/run"),
        QStringLiteral("/boot"), QStringLiteral("/efi"),   QStringLiteral("/etc"), QStringLiteral("/usr"),
        QStringLiteral("/var"),  QStringLiteral("/snap"),  QStringLiteral("/bin"), QStringLiteral("/sbin"),
        QStringLiteral("/lib"),  QStringLiteral("/lib64"), QStringLiteral("/tmp"),
    };
    if (path.startsWith(QLatin1String("/run/media/")))
        return false;
    return std::ranges::any_of(kSystem,
                               [&](const QString& system) { return path == system || path.startsWith(system + u'/'); });
}

bool IsRemoteFileSystem(const QString& type)
{
    static const QStringList kRemote = {
        QStringLiteral("nfs"),         QStringLiteral("nfs4"),
        QStringLiteral("cifs"),        QStringLiteral("smb3"),
        QStringLiteral("smbfs"),       QStringLiteral("afs"),
        QStringLiteral("ceph"),        QStringLiteral("9p"),
        QStringLiteral("glusterfs"),   QStringLiteral("davfs"),
        QStringLiteral("fuse.sshfs"),  QStringLiteral("sshfs"),
        QStringLiteral("fuse.rclone"), QStringLiteral("fuse.gvfsd-fuse"),
    };
    return kRemote.contains(type) || type.startsWith(QLatin1String("fuse.curlftpfs"));
}

/// Whether the block device `major:minor`, or the disk that it is a partition of, can be taken out.
bool IsRemovableDevice(const QString& device)
{
    const QString node = QFileInfo(QStringLiteral("/sys/dev/block/") + device).canonicalFilePath();
    if (node.isEmpty())
        return false;
    if (node.contains(QLatin1String("/usb")) || node.contains(QLatin1String("/mmc")))
        return true;
    for (const QString& folder : {node, QFileInfo(node).path()}) {
        QFile removable(folder + QStringLiteral("/removable"));
        if (removable.open(QIODevice::ReadOnly))
            return removable.readAll().trimmed() == "1";
    }
    return false;
}

/// `IsRemovableDevice`, remembered for as long as the mount table stays the same: a device is only taken out or put
/// in with an unmount or a mount, and asking the system costs a dozen calls.
bool IsRemovableDeviceNow(const QString& device)
{
    static std::mutex lock;
    static uint64_t answeredFor = 0;
    static QHash<QString, bool> answers;
    const uint64_t reads = g_mountTableReads.load();
    {
        const std::lock_guard guard(lock);
        if (answeredFor != reads) {
            answers.clear();
            answeredFor = reads;
        }
        if (const auto known = answers.constFind(device); known != answers.constEnd())
            return *known;
    }
    const bool removable = IsRemovableDevice(device);
    const std::lock_guard guard(lock);
    if (answeredFor == reads)
        answers.insert(device, removable);
    return removable;
}

VolumeKind KindOf(const Mount& mount)
{
    if (IsRemoteFileSystem(mount.fileSystem))
        return VolumeKind::Remote;
    if (mount.fileSystem == QLatin1String("iso9660") || mount.fileSystem == QLatin1String("udf") ||
        mount.source.startsWith(QLatin1String("/dev/sr")))
        return VolumeKind::Optical;
    if (mount.source.startsWith(QLatin1String("/dev/")) && IsRemovableDeviceNow(mount.device))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

/// The labels of block devices by device path, from the links that udev makes.
QHash<QString, QString> DeviceLabels()
{
    QHash<QString, QString> labels;
    const QDir folder(QStringLiteral("/dev/disk/by-label"));
    for (const QFileInfo& link : folder.entryInfoList(QDir::System | QDir::Files)) {
        // udev writes unusual bytes as "\xNN".
        QByteArray name = QFile::encodeName(link.fileName());
        QByteArray label;
        for (qsizetype i = 0; i < name.size(); ++i) {
            if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
                bool ok = false;
                const int value = name.mid(i + 2, 2).toInt(&ok, 16);
                if (ok) {
                    label += char(value);
                    i += 3;
                    continue;
                }
            }
            label += name[i];
        }
        labels.insert(link.canonicalFilePath(), QString::fromUtf8(label));
    }
    return labels;
}

Volume VolumeFromMount(const Mount& mount, const QHash<QString, QString>& labels)
{
    Volume volume;
    volume.mountPoint = mount.mountPoint;
    volume.fileSystem = mount.fileSystem;
    volume.kind = KindOf(mount);
    volume.readOnly = mount.readOnly;
    if (mount.source.startsWith(QLatin1String("/dev/")))
        volume.label = labels.value(QFileInfo(mount.source).canonicalFilePath());
    return volume;
}

/// The existing folders of `PICTAVO_CARDS`, without their final slashes.
QList<Volume> CardFolders()
{
    QList<Volume> cards;
    for (QString folder : qEnvironmentVariable("PICTAVO_CARDS").split(u':', Qt::SkipEmptyParts)) {
        folder = QDir::cleanPath(folder);
        const QFileInfo info(folder);
        if (!folder.startsWith(u'/') || !info.isDir())
            continue;
        Volume card;
        card.mountPoint = folder;
        card.label = info.fileName();
        card.kind = VolumeKind::Removable;
        card.readOnly = !info.isWritable();
        if (!std::ranges::any_of(cards, [&](const Volume& other) { return other.mountPoint == folder; }))
            cards += card;
    }
    return cards;
}

bool Holds(const QString& folder, const QString& path)
{
    return path == folder || folder == QLatin1String("/") || path.startsWith(folder + u'/');
}

/// `path` with its links resolved, as far as it exists.
QString ResolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QString rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        rest = existing.mid(slash) + rest;
        existing = slash > 0 ? existing.left(slash) : QStringLiteral("/");
        if (slash <= 0)
            break;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + rest);
}

/// The nearest existing folder that holds `path`, or `path` itself.
QString ExistingFolderOf(const QString& path)
{
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (folder != QLatin1String("/") && !QFileInfo::exists(folder))
        folder = QFileInfo(folder).path();
    return folder;
}

} // namespace

QList<Volume> MountedVolumes()
{
    const QHash<QString, QString> labels = DeviceLabels();
    QList<Volume> volumes;
    for (const Mount& mount : ReadMountTable()) {
        if (IsPseudoFileSystem(mount.fileSystem) ||
            (mount.mountPoint != QLatin1String("/") && IsSystemMountPoint(mount.mountPoint)))
            continue;
        volumes += VolumeFromMount(mount, labels);
    }
    for (const Volume& card : CardFolders()) {
        volumes.removeIf([&](const Volume& volume) { return volume.mountPoint == card.mountPoint; });
        volumes += card;
    }
    return volumes;
}

namespace {

/// The card folder or mount that holds the resolved path; neither when no mount does.
std::variant<std::monostate, Volume, Mount> HolderOf(const QString& path)
{
    const QString resolved = ResolvedPath(path);
    for (const Volume& card : CardFolders()) {
        if (Holds(ResolvedPath(card.mountPoint), resolved))
            return card;
    }
    const QList<Mount> mounts = ReadMountTable();
    const Mount* best = nullptr;
    for (const Mount& mount : mounts) {
        if (Holds(mount.mountPoint, resolved) && (!best || mount.mountPoint.size() > best->mountPoint.size()))
            best = &mount;
    }
    if (!best)
        return {};
    return *best;
}

} // namespace

Volume VolumeOf(const QString& path)
{
    const auto holder = HolderOf(path);
    if (const Volume* card = std::get_if<Volume>(&holder))
        return *card;
    if (const Mount* mount = std::get_if<Mount>(&holder))
        return VolumeFromMount(*mount, DeviceLabels());
    Volume root;
    root.mountPoint = QStringLiteral("/");
    return root;
}

namespace {

/// What a thread knows of the mount table without the table's lock: a watch of its own, which tells it of every
/// mount and unmount since it last looked whatever other threads have looked meanwhile, and the kind of the device
/// that it asked about last, with the mount through which it reached that device.
struct ThreadView
{
    int watch = -1;
    ino_t watchedSpace = 0;
    bool known = false;
    dev_t device = 0;
    std::optional<uint64_t> mount;
    std::optional<VolumeKind> kind;

    ThreadView() = default;
    ThreadView(const ThreadView&) = delete;
    ThreadView& operator=(const ThreadView&) = delete;
    ~ThreadView()
    {
        if (watch >= 0)
            ::close(watch);
    }
};

thread_local ThreadView t_view;

/// The kind of the mounts of the file system on `device`, as the mount table has them now; nothing where none is of
/// that device, or where they are not all of one kind. `mount` is the number of the mount through which the caller
/// reached the device, where the system tells it.
std::optional<VolumeKind> KindOfDevice(dev_t device, std::optional<uint64_t> mount)
{
    ThreadView& view = t_view;
    const auto watchNamespace = [&view] {
        struct stat space
        {
        };
        const ino_t current = ::stat("/proc/self/ns/mnt", &space) == 0 ? space.st_ino : 0;
        if (view.watch >= 0 && current != view.watchedSpace) {
            ::close(view.watch);
            view.watch = -1;
        }
        if (view.watch < 0) {
            view.watch = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
            view.watchedSpace = current;
            view.known = false;
        }
    };
    // Looking up the namespace costs more than all the rest of a repeated question. A mount belongs to one namespace,
    // and while the watched table stays the same, it is not unmounted and its number goes to no other mount: the same
    // mount as last time, in an unchanged table, shows that the namespace is the same. Only another mount, or a
    // change of the table, makes the namespace worth looking up.
    const bool sameMount = view.watch >= 0 && view.known && mount && view.mount == mount;
    if (!sameMount)
        watchNamespace();
    pollfd change{view.watch, POLLPRI, 0};
    const bool unchanged = view.watch >= 0 && ::poll(&change, 1, 0) == 0;
    if (sameMount && !unchanged)
        watchNamespace();
    view.mount = mount;
    if (unchanged && view.known && view.device == device)
        return view.kind;
    const QString name = QStringLiteral("%1:%2").arg(major(device)).arg(minor(device));
    std::optional<VolumeKind> kind;
    bool mixed = false;
    for (const Mount& mount : ReadMountTable()) {
        if (mount.device != name)
            continue;
        const VolumeKind found = KindOf(mount);
        mixed = mixed || (kind && *kind != found);
        kind = found;
    }
    if (mixed)
        kind.reset();
    view.known = view.watch >= 0;
    view.device = device;
    view.kind = kind;
    return kind;
}

/// The kind of the volume that holds `path`, from the card folders and the mount table.
VolumeKind KindOfHolder(const QString& path)
{
    const auto holder = HolderOf(path);
    if (const Volume* card = std::get_if<Volume>(&holder))
        return card->kind;
    if (const Mount* mount = std::get_if<Mount>(&holder))
        return KindOf(*mount);
    return Volume().kind;
}

} // namespace

VolumeKind VolumeKindOf(const QString& path)
{
    // Without card folders, the volume of an existing file is the file system that holds it, which its device tells
    // without resolving the links of its path one by one: every thumbnail asks.
    if (!path.isEmpty() && qEnvironmentVariableIsEmpty("PICTAVO_CARDS")) {
        struct statx facts
        {
        };
        if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_MNT_ID, &facts) == 0) {
            const dev_t device = makedev(facts.stx_dev_major, facts.stx_dev_minor);
            const std::optional<uint64_t> mount =
                (facts.stx_mask & STATX_MNT_ID) ? std::optional<uint64_t>(facts.stx_mnt_id) : std::nullopt;
            if (const std::optional<VolumeKind> kind = KindOfDevice(device, mount))
                return *kind;
        }
    }
    return KindOfHolder(path);
}

VolumeKind VolumeKindOf(const QString& path, const FileFacts& facts)
{
    if (!path.isEmpty() && qEnvironmentVariableIsEmpty("PICTAVO_CARDS")) {
        if (const std::optional<VolumeKind> kind = KindOfDevice(dev_t(facts.identity.device), facts.mount))
            return *kind;
    }
    return KindOfHolder(path);
}

std::optional<VolumeSpace> SpaceOf(const QString& path)
{
    struct statvfs facts
    {
    };
    if (::statvfs(QFile::encodeName(ExistingFolderOf(path)).constData(), &facts) != 0)
        return std::nullopt;
    VolumeSpace space;
    space.total = static_cast<int64_t>(facts.f_blocks) * static_cast<int64_t>(facts.f_frsize);
    space.available = static_cast<int64_t>(facts.f_bavail) * static_cast<int64_t>(facts.f_frsize);
    space.free = static_cast<int64_t>(facts.f_bfree) * static_cast<int64_t>(facts.f_frsize);
    return space;
}

bool HasRoom(const QString& path, const RoomCheck& check)
{
    if (check.fixedOnly && VolumeKindOf(path) != VolumeKind::Fixed)
        return true;
    const std::optional<VolumeSpace> space = SpaceOf(path);
    if (!space)
        return check.unknownPasses;
    return (check.countsReserve ? space->free : space->available) >= check.bytes;
}

} // namespace platform
