#include <platform/volumes.h>

#include <support/home.h>
#include <support/wait.h>

#include <gtest/gtest.h>

#include <QDir>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

TEST(VolumesTest, ACardFolderThatAppearsAndVanishesIsReportedBothTimes)
{
    const QString card = support::TestPath("cards/EOS_DIGITAL");
    qputenv("PICTAVO_CARDS", QFile::encodeName("/nonexistent/card:" + card));
    VolumeWatcher watcher;
    QList<Volume> arrived;
    QList<Volume> removed;
    QObject::connect(&watcher, &VolumeWatcher::arrived, [&](const Volume& volume) { arrived += volume; });
    QObject::connect(&watcher, &VolumeWatcher::removed, [&](const Volume& volume) { removed += volume; });

    support::MakeFolder(card + "/DCIM/100CANON");
    ASSERT_TRUE(support::WaitFor([&] { return !arrived.isEmpty(); }));
    EXPECT_EQ(arrived.size(), 1);
    EXPECT_EQ(arrived[0].mountPoint, card);
    EXPECT_EQ(arrived[0].kind, VolumeKind::Removable);
    EXPECT_EQ(arrived[0].label, QStringLiteral("EOS_DIGITAL"));
    EXPECT_TRUE(removed.isEmpty());

    QDir(card).removeRecursively();
    ASSERT_TRUE(support::WaitFor([&] { return !removed.isEmpty(); }));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0].mountPoint, card);
    EXPECT_EQ(arrived.size(), 1);
}

TEST(VolumesTest, KnowsTheVolumeOfAPath)
{
    const QString card = support::MakeCard("card");
    const QList<Volume> volumes = MountedVolumes();
    const auto mountPoints = [&] {
        QStringList points;
        for (const Volume& volume : volumes)
            points += volume.mountPoint;
        return points;
    }();
    EXPECT_TRUE(mountPoints.contains("/"));
    EXPECT_TRUE(mountPoints.contains(card));
    EXPECT_FALSE(mountPoints.contains("/proc"));
    EXPECT_FALSE(mountPoints.contains("/sys"));

    EXPECT_EQ(VolumeOf(card + "/DCIM/not yet there/x.jpg").mountPoint, card);
    EXPECT_EQ(VolumeOf(card).kind, VolumeKind::Removable);
    const Volume root = VolumeOf("/");
    EXPECT_EQ(root.mountPoint, "/");
    EXPECT_EQ(root.kind, VolumeKind::Fixed);
    EXPECT_FALSE(root.fileSystem.isEmpty());

    // A link to the card leads onto it.
    const QString link = support::TestPath("to card");
    ASSERT_TRUE(QFile::link(card, link));
    EXPECT_EQ(VolumeOf(link + "/a.jpg").mountPoint, card);

    const std::optional<VolumeSpace> space = SpaceOf(card + "/missing/folder");
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->total, 0);
    EXPECT_LE(space->available, space->total);
}

TEST(VolumesTest, RoomIsAskedOfFixedVolumesAsEachCheckCounts)
{
    const QString card = support::MakeCard("room card");
    const QString fixed = support::TestPath("room/not yet there");
    ASSERT_EQ(VolumeKindOf(fixed), VolumeKind::Fixed);
    const std::optional<VolumeSpace> space = SpaceOf(fixed);
    ASSERT_TRUE(space.has_value());
    EXPECT_LE(space->available, space->free);
    struct Case
    {
        QString path;
        RoomCheck check;
        bool room;
    };
    // Other programs write meanwhile, so the cases keep well clear of the space measured.
    for (const Case& c : {
             Case{fixed, {1, true, false, false}, true},
             Case{fixed, {1, false, false, true}, true},
             Case{fixed, {space->total + 1, true, false, false}, false},
             Case{fixed, {space->total + 1, false, true, true}, false},
             Case{card, {INT64_MAX, true, false, false}, true},
             Case{card, {INT64_MAX, false, true, true}, false},
             Case{card, {0, false, false, false}, true},
         }) {
        EXPECT_EQ(HasRoom(c.path, c.check), c.room) << c.path.toStdString() << " " << c.check.bytes;
    }
}

TEST(VolumesTest, TheKindOfAPathIsThatOfItsVolume)
{
    const QString card = support::MakeCard("kinds card");
    const QString link = support::TestPath("to kinds card");
    ASSERT_TRUE(QFile::link(card, link));
    // Asked twice, so that the second answers come from what the first remembered.
    for (int round = 0; round < 2; ++round) {
        for (const QString& path :
             {QStringLiteral("/"), QStringLiteral("/proc/self/status"), support::TestPath("a.jpg"),
              card + "/DCIM/x.jpg", link + "/x.jpg", QStringLiteral("/nonexistent/folder/z.jpg"), QString()})
            EXPECT_EQ(VolumeKindOf(path), VolumeOf(path).kind) << path.toStdString();
    }
    EXPECT_EQ(VolumeKindOf(link + "/x.jpg"), VolumeKind::Removable);
    EXPECT_EQ(VolumeKindOf("/"), VolumeKind::Fixed);
}

TEST(VolumesTest, AMountAfterTheFirstQuestionIsSeenAtTheNext)
{
    const QString folder = support::TestPath("mounted");
    support::MakeFolder(folder);
    // In a child of its own, whose mount namespace alone sees the mount.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QByteArray name = QFile::encodeName(folder);
        if (VolumeOf(folder).mountPoint == folder)
            ::_exit(1);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(4);
        if (::mount("tmpfs", name.constData(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(5);
        const Volume mounted = VolumeOf(folder + "/x.jpg");
        if (mounted.mountPoint != folder || mounted.fileSystem != QStringLiteral("tmpfs"))
            ::_exit(2);
        if (::umount(name.constData()) != 0)
            ::_exit(6);
        ::_exit(VolumeOf(folder).mountPoint == folder ? 3 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // The tests run with the right to mount, as the other tests that mount a small volume do.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: mounted before, 2: the mount unseen, 3: the unmount unseen, 4: no mount "
                                         "namespace of its own, 5: the tmpfs not mounted, 6: not unmounted";
}

TEST(VolumesTest, WithoutCardFoldersAFileIsOfTheKindOfTheMountThatHoldsIt)
{
    // Then the kind comes from the file's device: on every volume of the machine, through a link and for a path that
    // does not exist, it is what the mount that holds the resolved path says.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("PICTAVO_CARDS"));
    const QString file = support::WriteFile(QStringLiteral("kinds/a.jpg"), "x");
    const QString link = support::TestPath(QStringLiteral("kinds/to a.jpg"));
    ASSERT_TRUE(QFile::link(file, link));
    QStringList paths = {QStringLiteral("/"),
                         QStringLiteral("/proc/self/status"),
                         QStringLiteral("/dev/null"),
                         QStringLiteral("/dev/shm"),
                         QStringLiteral("/sys/kernel"),
                         QStringLiteral("/run"),
                         QStringLiteral("/tmp"),
                         QStringLiteral("/etc/hostname"),
                         file,
                         link,
                         support::TestPath(QStringLiteral("kinds")),
                         QStringLiteral("/nonexistent/z.jpg")};
    for (const Volume& volume : MountedVolumes())
        paths += volume.mountPoint;
    for (int round = 0; round < 2; ++round) {
        for (const QString& path : paths) {
            EXPECT_EQ(VolumeKindOf(path), VolumeOf(path).kind) << path.toStdString();
            // So does the kind taken from facts that the caller examined.
            if (const std::optional<FileFacts> facts = Examine(path)) {
                EXPECT_EQ(VolumeKindOf(path, *facts), VolumeOf(path).kind) << path.toStdString();
            }
        }
    }

    // A volume mounted over a folder and taken away again is seen by a thread that asked there before, and so is a
    // namespace of its own. A tmpfs named after an optical drive counts as one.
    const QString folder = support::TestPath(QStringLiteral("kinds/drive"));
    support::MakeFolder(folder);
    support::WriteFile(QStringLiteral("kinds/drive/x.jpg"), "x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const QByteArray name = QFile::encodeName(folder);
        const QString inside = folder + QStringLiteral("/x.jpg");
        if (VolumeKindOf(inside) != VolumeKind::Fixed)
            ::_exit(1);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(4);
        if (::mount("/dev/sr0", name.constData(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(5);
        QFile written(inside);
        if (!written.open(QIODevice::WriteOnly) || written.write("x") != 1)
            ::_exit(5);
        written.close();
        for (int round = 0; round < 2; ++round) {
            if (VolumeKindOf(inside) != VolumeKind::Optical || VolumeOf(inside).kind != VolumeKind::Optical)
                ::_exit(2);
        }
        if (::umount(name.constData()) != 0)
            ::_exit(6);
        ::_exit(VolumeKindOf(inside) == VolumeKind::Fixed ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not fixed before, 2: the optical drive unseen, 3: the unmount unseen, 4: "
                                         "no mount namespace of its own, 5: the tmpfs not mounted, 6: not unmounted";
}

} // namespace
} // namespace platform
