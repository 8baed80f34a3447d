#include <platform/files.h>
#include <platform/replacing_file.h>

#include <support/home.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

const QByteArray kOld = QByteArray("the only copy\n").repeated(100);

mode_t ModeOf(const QString& path)
{
    struct stat facts
    {
    };
    ::stat(QFile::encodeName(path).constData(), &facts);
    return facts.st_mode & 07777;
}

TEST(ReplacingFileTest, ReplacesTheTargetOnlyOnCommit)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    ::chmod(QFile::encodeName(target).constData(), 0640);
    {
        ReplacingFile out(target);
        ASSERT_EQ(out.status(), S_OK);
        out.file().write("new");
        EXPECT_EQ(support::ReadFile(target), kOld);
        // The new file has no name until it is whole.
        EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
        EXPECT_EQ(out.commit(), S_OK);
    }
    EXPECT_EQ(support::ReadFile(target), QByteArray("new"));
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
    // The mark of a work file does not stay on the saved one.
    EXPECT_LT(::getxattr(QFile::encodeName(target).constData(), "user.pictavo.work", nullptr, 0), 0);
}

TEST(ReplacingFileTest, WithoutCommitNothingChangesAndNothingStays)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    {
        ReplacingFile out(target);
        out.file().write("half of it");
    }
    EXPECT_EQ(support::ReadFile(target), kOld);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
}

TEST(ReplacingFileTest, AFailedWriteFailsTheCommitAndKeepsTheOldFile)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    HRESULT committed = S_OK;
    {
        const support::FullDisk full(4096);
        ReplacingFile out(target);
        const QByteArray big(100000, 'x');
        EXPECT_NE(out.file().write(big), big.size());
        EXPECT_EQ(out.status(), E_DISK_FULL);
        committed = out.commit();
    }
    EXPECT_EQ(committed, E_DISK_FULL);
    EXPECT_EQ(support::ReadFile(target), kOld);
    EXPECT_EQ(WriteWholeFile(target, "fits"), S_OK);
}

TEST(ReplacingFileTest, AWriterKilledMidwayLeavesTheOldFileByteForByte)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ReplacingFile out(target);
        out.file().write(QByteArray(1 << 20, 'n'));
        ::write(ready[1], "w", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(support::ReadFile(target), kOld);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
}

/// What a work file's mark says: "pictavo-work HOST BOOT PID START NAME".
QByteArray Mark(const QByteArray& pid, const QByteArray& start, const QByteArray& name)
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return "pictavo-work " + QByteArray(host) + ' ' + support::ReadFile("/proc/sys/kernel/random/boot_id").trimmed() +
           ' ' + pid + ' ' + start + ' ' + name;
}

QByteArray OwnStart()
{
    const QByteArray stat = support::ReadFile("/proc/self/stat");
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ')[19];
}

TEST(ReplacingFileTest, OnlyTheMarkedWorkFilesOfEndedWritersAreRemoved)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const QByteArray ended = QByteArray::number(child);
    const QByteArray self = QByteArray::number(::getpid());
    struct Case
    {
        const char* name;
        QByteArray mark;
        bool removed;
    };
    const Case cases[] = {
        {".IMG_0001.a1b2c3.JPG", Mark(ended, "1", ".IMG_0001.a1b2c3.JPG"), true},
        // A writer that still runs, and one whose process number a later process has taken.
        {".IMG_0002.a1b2c3.JPG", Mark(self, OwnStart(), ".IMG_0002.a1b2c3.JPG"), false},
        {".IMG_0003.a1b2c3.JPG", Mark(self, "1", ".IMG_0003.a1b2c3.JPG"), true},
        // The name alone, or a mark that names another file, is not enough.
        {".IMG_0004.a1b2c3.JPG", {}, false},
        {".IMG_0005.renamed.JPG", Mark(ended, "1", ".IMG_0005.a1b2c3.JPG"), false},
        {"IMG_0006.JPG", Mark(ended, "1", "IMG_0006.JPG"), false},
        {".IMG_0007.a1b2c3.JPG", "pictavo-work elsewhere 1 2 3 .IMG_0007.a1b2c3.JPG", false},
    };
    for (const Case& c : cases) {
        const QByteArray path = QFile::encodeName(support::WriteFile(c.name, "partial"));
        if (!c.mark.isEmpty()) {
            ASSERT_EQ(::setxattr(path.constData(), "user.pictavo.work", c.mark.constData(), size_t(c.mark.size()), 0),
                      0)
                << "the test folder's volume must keep extended attributes";
        }
    }
    int expected = 0;
    for (const Case& c : cases)
        expected += c.removed ? 1 : 0;
    EXPECT_EQ(RemoveAbandonedWorkFiles(support::TestPath()), expected);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(support::TestPath(c.name)), !c.removed) << c.name;
}

TEST(ReplacingFileTest, ANamedWorkFileStaysMarkedWhenItsWriterReplacesIt)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    ReplacingOptions options;
    options.named = true;
    ReplacingFile out(target, options);
    ASSERT_EQ(out.status(), S_OK);
    const QString work = out.temporaryPath();
    EXPECT_TRUE(QFileInfo(work).fileName().startsWith(u'.'));
    // A writer that saves by the path puts a new file in the work file's place.
    ASSERT_EQ(WriteWholeFile(work, "by path"), S_OK);
    const auto markOf = [](const QString& path) {
        char mark[1024];
        const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), "user.pictavo.work", mark, sizeof mark);
        return size > 0 ? QByteArray(mark, size) : QByteArray();
    };
    ASSERT_FALSE(markOf(work).isEmpty()) << "the test folder's volume must keep extended attributes";
    EXPECT_TRUE(markOf(work).endsWith(' ' + QFile::encodeName(QFileInfo(work).fileName())));
    EXPECT_EQ(out.commit(), S_OK);
    EXPECT_EQ(support::ReadFile(target), QByteArray("by path"));
    EXPECT_TRUE(markOf(target).isEmpty());
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
}

TEST(ReplacingFileTest, ALongNameStillHasRoomBesideIt)
{
    const QString target = support::TestPath(QString(250, u'n') + ".jpeg");
    EXPECT_EQ(WriteWholeFile(target, "long"), S_OK);
    EXPECT_EQ(support::ReadFile(target), QByteArray("long"));
    EXPECT_EQ(support::ListFolder(support::TestPath()).size(), 1);
}

TEST(ReplacingFileTest, ANewFileGetsTheUsualMode)
{
    const QString target = support::TestPath("new.txt");
    const mode_t mask = ::umask(022);
    EXPECT_EQ(WriteWholeFile(target, "text"), S_OK);
    ::umask(mask);
    EXPECT_EQ(ModeOf(target), 0644u);
}

TEST(ReplacingFileTest, AskingTheModeLeavesTheUmaskOfFilesThatOtherThreadsCreate)
{
    const mode_t mask = ::umask(022);
    std::atomic<bool> done = false;
    std::thread asking([&] {
        while (!done)
            EXPECT_EQ(NewFileMode(), 0644u);
    });
    const std::string folder = support::MakeFolder(support::TestPath("umask")).toStdString();
    int unmasked = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string path = folder + "/" + std::to_string(i);
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(descriptor, 0);
        struct stat facts
        {
        };
        ::fstat(descriptor, &facts);
        ::close(descriptor);
        ::unlink(path.c_str());
        unmasked += (facts.st_mode & 0777) != 0644;
    }
    done = true;
    asking.join();
    ::umask(mask);
    EXPECT_EQ(unmasked, 0);
}

TEST(ReplacingFileTest, AModeAskedOnceForManyFilesIsTheModeOfEach)
{
    const mode_t mask = ::umask(022);
    const uint32_t mode = NewFileMode();
    ::umask(mask);
    EXPECT_EQ(mode, 0644u);
    for (const bool named : {false, true}) {
        const QString target = support::TestPath(named ? "named.txt" : "nameless.txt");
        ReplacingOptions options;
        options.named = named;
        options.mode = 0600;
        EXPECT_EQ(WriteWholeFile(target, "text", options), S_OK);
        EXPECT_EQ(ModeOf(target), 0600u) << target.toStdString();
    }
}

TEST(ReplacingFileTest, AWriterOfTheDescriptorMayKeepTheFileOpenPastTheCommit)
{
    ReplacingOptions options;
    options.replace = false;
    const QString target = support::TestPath("kept.jpg");
    FileDescriptor opened;
    {
        ReplacingFile out(target, options);
        ASSERT_EQ(::write(out.descriptor(), "kept", 4), 4);
        ASSERT_EQ(out.commitKeepingOpen(opened), S_OK);
    }
    ASSERT_TRUE(opened);
    struct stat held
    {
    };
    struct stat named
    {
    };
    ASSERT_EQ(::fstat(opened.get(), &held), 0);
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &named), 0);
    EXPECT_EQ(held.st_ino, named.st_ino);
    EXPECT_EQ(support::ReadFile(target), QByteArray("kept"));

    // A commit that fails hands nothing out, and the file goes as before.
    FileDescriptor refused;
    {
        ReplacingFile out(target, options);
        ASSERT_EQ(::write(out.descriptor(), "new", 3), 3);
        EXPECT_EQ(out.commitKeepingOpen(refused), E_ALREADY_EXISTS);
    }
    EXPECT_FALSE(refused);
    EXPECT_EQ(support::ReadFile(target), QByteArray("kept"));
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"kept.jpg"});
}

TEST(ReplacingFileTest, WithoutReplaceATakenNameFails)
{
    const QString target = support::WriteFile("photo.jpg", kOld);
    ReplacingOptions options;
    options.replace = false;
    EXPECT_EQ(WriteWholeFile(target, "new", options), E_ALREADY_EXISTS);
    EXPECT_EQ(support::ReadFile(target), kOld);
    EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList{"photo.jpg"});
    EXPECT_EQ(WriteWholeFile(support::TestPath("other.jpg"), "new", options), S_OK);
}

TEST(ReplacingFileTest, WritesThroughALinkOrReplacesIt)
{
    const QString real = support::WriteFile("real.txt", kOld);
    const QString link = support::TestPath("link.txt");
    ASSERT_TRUE(QFile::link(real, link));
    EXPECT_EQ(WriteWholeFile(link, "through"), S_OK);
    EXPECT_EQ(support::ReadFile(real), QByteArray("through"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    ReplacingOptions options;
    options.followLink = false;
    EXPECT_EQ(WriteWholeFile(link, "instead", options), S_OK);
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(support::ReadFile(real), QByteArray("through"));
}

TEST(ReplacingFileTest, CopiesKeepModeAndTime)
{
    const QString source = support::WriteFile("source.jpg", kOld);
    ::chmod(QFile::encodeName(source).constData(), 0604);
    const timespec times[2] = {{1000000000, 0}, {1200000000, 500}};
    ::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0);
    const QString copy = support::TestPath("copy.jpg");
    EXPECT_EQ(CopyWholeFile(source, copy), S_OK);
    EXPECT_EQ(support::ReadFile(copy), kOld);
    EXPECT_EQ(ModeOf(copy), 0604u);
    EXPECT_EQ(Examine(copy)->modifiedNs, 1200000000LL * 1000000000LL + 500);
    EXPECT_EQ(CopyWholeFile(support::TestPath("missing"), copy), E_FILE_NOT_FOUND);
    EXPECT_EQ(support::ReadFile(copy), kOld);
}

} // namespace
} // namespace platform
