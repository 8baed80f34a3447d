#include <platform/files.h>
#include <platform/trash.h>

#include <support/home.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include <unistd.h>

namespace platform {
namespace {

QString HomeTrash()
{
    return QDir::homePath() + "/.local/share/Trash";
}

TEST(TrashTest, MovesFilesFoldersAndLinksWhereTheyCanBeRestored)
{
    const QString photo = support::WriteFile("Summer 2024/photo #1 日本.jpg", "photo");
    const QString folder = support::MakeFolder("Summer 2024/sub");
    support::WriteFile("Summer 2024/sub/inside.jpg", "inside");
    const QString link = support::TestPath("Summer 2024/link.jpg");
    ASSERT_TRUE(QFile::link(photo, link));

    EXPECT_EQ(MoveToTrash(link), S_OK);
    EXPECT_TRUE(QFile::exists(photo));
    EXPECT_EQ(MoveToTrash(photo), S_OK);
    EXPECT_EQ(MoveToTrash(folder), S_OK);
    EXPECT_FALSE(IsNameTaken(photo));
    EXPECT_FALSE(IsNameTaken(folder));

    EXPECT_EQ(support::ListFolder(HomeTrash() + "/files"), (QStringList{"link.jpg", "photo #1 日本.jpg", "sub"}));
    EXPECT_EQ(support::ReadFile(HomeTrash() + "/files/photo #1 日本.jpg"), QByteArray("photo"));
    EXPECT_EQ(support::ReadFile(HomeTrash() + "/files/sub/inside.jpg"), QByteArray("inside"));
    EXPECT_TRUE(QFileInfo(HomeTrash() + "/files/link.jpg").isSymLink());

    const QStringList info = QString::fromUtf8(support::ReadFile(HomeTrash() + "/info/photo #1 日本.jpg.trashinfo"))
                                 .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(info.size(), 3);
    EXPECT_EQ(info[0], QStringLiteral("[Trash Info]"));
    EXPECT_EQ(info[1], "Path=" + QUrl::toPercentEncoding(photo, "/"));
    EXPECT_TRUE(info[1].contains("Summer%202024/photo%20%231%20%E6%97%A5%E6%9C%AC.jpg"));
    const QDateTime deleted = QDateTime::fromString(info[2].mid(info[2].indexOf(u'=') + 1), Qt::ISODate);
    EXPECT_LT(std::abs(deleted.secsTo(QDateTime::currentDateTime())), 60) << info[2].toStdString();
}

TEST(TrashTest, KeepsTwoFilesOfOneName)
{
    EXPECT_EQ(MoveToTrash(support::WriteFile("a/photo.jpg", "first")), S_OK);
    EXPECT_EQ(MoveToTrash(support::WriteFile("b/photo.jpg", "second")), S_OK);
    EXPECT_EQ(support::ListFolder(HomeTrash() + "/files"), (QStringList{"photo 2.jpg", "photo.jpg"}));
    EXPECT_EQ(support::ReadFile(HomeTrash() + "/files/photo 2.jpg"), QByteArray("second"));
    EXPECT_EQ(support::ListFolder(HomeTrash() + "/info"),
              (QStringList{"photo 2.jpg.trashinfo", "photo.jpg.trashinfo"}));
    EXPECT_EQ(MoveToTrash(support::TestPath("missing.jpg")), E_FILE_NOT_FOUND);
}

TEST(TrashTest, AnotherVolumeKeepsATrashOfItsOwn)
{
    const std::optional<FileFacts> shm = Examine("/dev/shm");
    ASSERT_TRUE(shm && shm->identity.device != Examine(QDir::homePath())->identity.device &&
                ::access("/dev/shm", W_OK) == 0)
        << "the test needs /dev/shm as a writable volume of its own";
    const QString trash = QStringLiteral("/dev/shm/.Trash-%1").arg(::geteuid());
    const bool hadTrash = QFileInfo::exists(trash);
    const QString name = QStringLiteral("pictavo-trash-test-%1.jpg").arg(::getpid());
    const QString file = support::WriteFile("/dev/shm/" + name, "elsewhere");

    EXPECT_EQ(MoveToTrash(file), S_OK);
    EXPECT_FALSE(IsNameTaken(file));
    EXPECT_EQ(support::ReadFile(trash + "/files/" + name), QByteArray("elsewhere"));
    // Paths in a volume's own trash are relative to the volume.
    EXPECT_TRUE(support::ReadFile(trash + "/info/" + name + ".trashinfo").contains("\nPath=" + name.toUtf8() + "\n"));
    EXPECT_FALSE(QFileInfo::exists(HomeTrash() + "/files/" + name));

    QFile::remove(trash + "/files/" + name);
    QFile::remove(trash + "/info/" + name + ".trashinfo");
    if (!hadTrash)
        RemoveTree(trash);
}

} // namespace
} // namespace platform
