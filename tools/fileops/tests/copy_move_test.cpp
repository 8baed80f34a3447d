#include "scripted_user.h"
#include "transfer.h"
#include "tree_helpers.h"

#include <platform/folders.h>
#include <support/home.h>
#include <tablink/tablink.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <utility>

namespace fileops {
namespace {

using platform::NativePath;

QByteArray Native(const QString& path)
{
    return QFile::encodeName(path);
}

constexpr int64_t kOldTime = 981'173'106; // 3 February 2001

/// A tree with everything that a careless walk gets wrong.
QByteArray MakeAwkwardTree(const QString& where)
{
    const QByteArray tree = Native(support::MakeFolder(where));
    WriteNative(tree + "/.hidden", "dot", kOldTime);
    ::mkdir(tree + "/empty", 0755);
    ::mkdir(tree + "/sub", 0750);
    ::mkdir(tree + "/sub/deep", 0755);
    WriteNative(tree + "/sub/deep/large.bin", QByteArray(9 << 20, 'x') + "end", kOldTime);
    for (const QByteArray& name : {QByteArray("a|b.jpg"), QByteArray("back\\slash.jpg"), QByteArray("new\nline.jpg"),
                                   QByteArray("caf\xe9 latin-1.jpg")})
        WriteNative(tree + "/" + name, "picture " + name, kOldTime);
    ::chmod(tree + "/a|b.jpg", 0600);
    ::symlink(".", tree + "/loop");
    ::symlink("ring2", tree + "/ring1");
    ::symlink("ring1", tree + "/ring2");
    ::mkdir(tree + "/locked", 0755);
    WriteNative(tree + "/locked/inside.txt", "inside", kOldTime);
    ::chmod(tree + "/locked", 0555);
    const timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
    ::utimensat(AT_FDCWD, tree + "/sub", times, 0);
    return tree;
}

/// A folder on a volume of its own, removed with the test.
class OtherVolume
{
public:
    OtherVolume()
    {
        QByteArray pattern = "/dev/shm/fileshift-test-XXXXXX";
        m_path = ::mkdtemp(pattern.data()) ? pattern : QByteArray();
    }
    ~OtherVolume()
    {
        if (!m_path.isEmpty()) {
            QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("-R"), QStringLiteral("u+rwx"), m_path});
            platform::RemoveTree(NativePath(m_path));
        }
    }
    const QByteArray& path() const { return m_path; }

private:
    QByteArray m_path;
};

TEST(CopyMove, AnAwkwardTreeIsCopiedAndMovedToAnotherVolumeWholeWithItsTimes)
{
    const QByteArray tree = MakeAwkwardTree("tree");
    const QByteArray copies = Native(support::MakeFolder("copies"));
    ScriptedUser user;
    DonePairs done;
    ASSERT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(tree)}, QString::fromUtf8(copies), user, &done), kRunning);
    EXPECT_EQ(user.messages, QStringList());
    EXPECT_EQ(TreeDifference(tree, copies + "/tree"), QString());
    EXPECT_EQ(Inventory(copies + "/tree"), Inventory(tree));
    EXPECT_EQ(ModifiedNs(copies + "/tree/sub/deep/large.bin"), ModifiedNs(tree + "/sub/deep/large.bin"));
    EXPECT_EQ(ModifiedNs(copies + "/tree/.hidden"), kOldTime * 1'000'000'000 + 123456789);
    EXPECT_EQ(ModifiedNs(copies + "/tree/sub"), ModifiedNs(tree + "/sub"));
    // The Latin-1 name has no path that a caller could use, so only the other nine are listed, each by its own name.
    EXPECT_EQ(done.sources.size(), 9);
    for (const QStringList& paths : {done.sources, done.destinations})
        for (const QString& path : paths)
            EXPECT_TRUE(platform::Examine(NativePath(path), platform::Links::DoNotFollow)) << path.toStdString();
    EXPECT_EQ(user.steps, 2 * 10);
    EXPECT_EQ(user.stepsMade, 2 * 10);

    // The copy made with the system's own tool stands for the tree, which the move takes away.
    const QByteArray reference = Native(support::TestPath("reference"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), tree, reference}), 0);
    OtherVolume volume;
    ASSERT_FALSE(volume.path().isEmpty());
    ASSERT_EQ(RunOperation(Kind::Move, {QString::fromUtf8(tree)}, QString::fromUtf8(volume.path()), user), kRunning);
    EXPECT_EQ(user.messages, QStringList());
    EXPECT_EQ(user.questions, QStringList());
    EXPECT_FALSE(platform::IsNameTaken(NativePath(tree)));
    EXPECT_EQ(TreeDifference(reference, volume.path() + "/tree"), QString());
    EXPECT_EQ(Inventory(volume.path() + "/tree"), Inventory(reference));
    EXPECT_EQ(ModifiedNs(volume.path() + "/tree/sub/deep/large.bin"), ModifiedNs(reference + "/sub/deep/large.bin"));
}

TEST(CopyMove, ACopyBesideItselfGetsTheNextFreeCopyNameAndCaseMakesAnotherFolder)
{
    const QString photos = support::MakeFolder("photos");
    const QString picture = support::WriteFile("photos/a.jpg", "a");
    ScriptedUser user;
    for (int round = 0; round < 3; ++round)
        ASSERT_EQ(RunOperation(Kind::Copy, {picture}, photos, user), kRunning);
    EXPECT_EQ(support::ListFolder(photos),
              QStringList({"Copy (2) of a.jpg", "Copy (3) of a.jpg", "Copy of a.jpg", "a.jpg"}));

    const QString upper = support::MakeFolder("Photos");
    support::WriteFile("Photos/b.jpg", "b");
    ASSERT_EQ(RunOperation(Kind::Copy, {upper}, photos, user), kRunning);
    EXPECT_EQ(support::ReadFile(photos + "/Photos/b.jpg"), "b");
    EXPECT_EQ(user.messages, QStringList());

    // A copy's name that the volume refuses is said to be one.
    const QString longName = support::WriteFile("long/" + QString(250, u'x') + ".jpg", "x");
    const QString copy = QFileInfo(longName).path() + "/Copy of " + QFileInfo(longName).fileName();
    EXPECT_EQ(RunOperation(Kind::Copy, {longName}, QFileInfo(longName).path(), user), kStopped);
    EXPECT_EQ(user.messages,
              QStringList({copy + ": The filename specified is invalid or too long.\nSpecify another name."}));
    EXPECT_EQ(support::ListFolder(QFileInfo(longName).path()), QStringList({QFileInfo(longName).fileName()}));
}

TEST(CopyMove, RefusalsChangeNothingAlsoThroughLinks)
{
    const QString photos = support::MakeFolder("photos");
    const QString picture = support::WriteFile("photos/a.jpg", "a");
    const QString sub = support::MakeFolder("photos/sub");
    QFile::link(photos, support::TestPath("to-photos"));
    QFile::link(sub, support::TestPath("to-sub"));
    const QString toPhotos = support::TestPath("to-photos");
    const QString toSub = support::TestPath("to-sub");

    struct Case
    {
        Kind kind;
        QString source;
        QString destination;
        QString message;
    };
    const Case cases[] = {
        {Kind::Move, picture, photos,
         "Cannot move " + picture + ".\nThe source and destination filenames or foldernames are the same."},
        {Kind::Move, picture, toPhotos,
         "Cannot move " + toPhotos + "/a.jpg.\nThe source and destination filenames or foldernames are the same."},
        {Kind::Copy, photos, sub,
         "Cannot copy " + photos + ".\nThe destination folder is a subfolder of the source folder."},
        {Kind::Move, photos, toSub,
         "Cannot move " + photos + ".\nThe destination folder is a subfolder of the source folder."},
        {Kind::Copy, photos, photos,
         "Cannot copy photos.\nThe source and destination filenames or foldernames are the same."},
    };
    const QStringList before = Inventory(Native(support::TestPath()));
    for (const Case& refused : cases) {
        ScriptedUser user;
        EXPECT_EQ(RunOperation(refused.kind, {refused.source}, refused.destination, user), 0);
        EXPECT_EQ(user.messages, QStringList({refused.message}));
        EXPECT_EQ(Inventory(Native(support::TestPath())), before);
    }
}

TEST(CopyMove, ReplaceQuestionsAreAnsweredAsTheButtonsSay)
{
    struct Case
    {
        std::deque<int> answers;
        int questions;
        QByteArray a;
        QByteArray b;
        int state;
    };
    const Case cases[] = {
        {{kAnswerYes, kAnswerYes}, 2, "new a", "new b", kRunning},
        {{kAnswerYesToAll}, 1, "new a", "new b", kRunning},
        {{kAnswerNo, kAnswerYes}, 2, "old a", "new b", kRunning},
        {{kAnswerCancel}, 1, "old a", "old b", kStopped},
    };
    for (const Case& replace : cases) {
        const QString from = support::MakeFolder("from");
        const QString to = support::MakeFolder("to");
        const QStringList sources = {support::WriteFile("from/a.jpg", "new a"),
                                     support::WriteFile("from/b.jpg", "new b")};
        support::WriteFile("to/a.jpg", "old a");
        support::WriteFile("to/b.jpg", "old b");
        ScriptedUser user;
        user.answers = replace.answers;
        DonePairs done;
        EXPECT_EQ(RunOperation(Kind::Copy, sources, to, user, &done), replace.state);
        EXPECT_EQ(user.questions.size(), replace.questions);
        EXPECT_EQ(support::ReadFile(to + "/a.jpg"), replace.a);
        EXPECT_EQ(support::ReadFile(to + "/b.jpg"), replace.b);
        EXPECT_EQ(done.destinations.size(), int(replace.a.startsWith("new")) + int(replace.b.startsWith("new")));
        EXPECT_EQ(support::ListFolder(to), QStringList({"a.jpg", "b.jpg"})) << "no file was left behind";
        platform::RemoveTree(support::TestPath());
    }
}

TEST(CopyMove, YesToAFolderReplacesItsFilesForTheRestOfTheCall)
{
    for (const int answer : {kAnswerYes, kAnswerYesToAll, kAnswerNo}) {
        const QString to = support::MakeFolder("to");
        QStringList sources;
        for (const char* album : {"one", "two"}) {
            sources.append(support::MakeFolder(QStringLiteral("from/%1").arg(album)));
            support::WriteFile(QStringLiteral("from/%1/a.jpg").arg(album), "new");
            support::WriteFile(QStringLiteral("to/%1/a.jpg").arg(album), "old");
        }
        ScriptedUser user;
        user.answers = {answer, answer};
        EXPECT_EQ(RunOperation(Kind::Move, sources, to, user), kRunning);
        const QStringList asked = {"folder " + to + "/one", "folder " + to + "/two"};
        EXPECT_EQ(user.questions, answer == kAnswerYesToAll ? asked.mid(0, 1) : asked);
        const QByteArray expected = answer == kAnswerNo ? "old" : "new";
        EXPECT_EQ(support::ReadFile(to + "/one/a.jpg"), expected);
        EXPECT_EQ(support::ReadFile(to + "/two/a.jpg"), expected);
        // A moved folder goes once it is empty; a declined one stays as it was.
        EXPECT_EQ(QFileInfo::exists(support::TestPath("from/one")), answer == kAnswerNo);
        platform::RemoveTree(support::TestPath());
    }
}

TEST(CopyMove, ADeclinedReadOnlyFolderStaysAndTheOtherSourcesMove)
{
    const QString locked = support::MakeFolder("from/locked");
    support::WriteFile("from/locked/a.jpg", "a");
    ::chmod(Native(locked), 0555);
    const QString other = support::WriteFile("from/b.jpg", "b");
    const QString readOnly = support::WriteFile("from/c.jpg", "c");
    ::chmod(Native(readOnly), 0444);
    const QString to = support::MakeFolder("to");

    ScriptedUser user;
    user.answers = {kAnswerNo, kAnswerMoveAll};
    EXPECT_EQ(RunOperation(Kind::Move, {locked, other, readOnly}, to, user), kRunning);
    EXPECT_EQ(user.questions, QStringList({"move " + locked, "move " + readOnly}));
    EXPECT_EQ(support::ListFolder(to), QStringList({"b.jpg", "c.jpg"}));
    EXPECT_EQ(support::ListFolder(locked), QStringList({"a.jpg"}));
    EXPECT_EQ(platform::Examine(locked)->permissions, 0555u);
}

TEST(CopyMove, WhatTakesANamesPlaceIsReplacedAndNeverWrittenThrough)
{
    const QString outside = support::WriteFile("outside.txt", "keep me");
    const QString to = support::MakeFolder("to");
    QFile::link(outside, to + "/a.jpg");
    support::MakeFolder("to/b.jpg");
    const QStringList sources = {support::WriteFile("from/a.jpg", "a"), support::WriteFile("from/b.jpg", "b")};

    ScriptedUser user;
    user.answers = {kAnswerYes};
    DonePairs done;
    EXPECT_EQ(RunOperation(Kind::Copy, sources, to, user, &done), kStopped);
    EXPECT_EQ(support::ReadFile(outside), "keep me");
    EXPECT_FALSE(QFileInfo(to + "/a.jpg").isSymLink());
    EXPECT_EQ(support::ReadFile(to + "/a.jpg"), "a");
    // A file never takes a folder's place.
    EXPECT_TRUE(QFileInfo(to + "/b.jpg").isDir());
    EXPECT_EQ(user.messages, QStringList({to + "/b.jpg: Access is denied."}));
    EXPECT_EQ(done.destinations, QStringList({to + "/a.jpg"}));
}

TEST(CopyMove, ACopyHasItsSourcesPermissionsAlsoWhereTheFolderGivesNewFilesOthers)
{
    // Owner only, by the folder's default access list: what a file gets there unless it is given its own.
    const QString to = support::MakeFolder("to");
    const auto entry = [](uint16_t tag, uint16_t permissions) {
        const uint32_t anyone = 0xffffffff;
        QByteArray bytes;
        bytes.append(reinterpret_cast<const char*>(&tag), 2);
        bytes.append(reinterpret_cast<const char*>(&permissions), 2);
        bytes.append(reinterpret_cast<const char*>(&anyone), 4);
        return bytes;
    };
    const QByteArray ownerOnly = QByteArray("\2\0\0\0", 4) + entry(0x01, 7) + entry(0x04, 0) + entry(0x20, 0);
    ASSERT_EQ(::setxattr(Native(to), "system.posix_acl_default", ownerOnly.constData(), size_t(ownerOnly.size()), 0), 0)
        << "the test folder's volume keeps no access lists: " << std::strerror(errno);
    const QString from = support::MakeFolder("from");
    support::WriteFile("from/usual.jpg", "usual");
    support::WriteFile("from/private.jpg", "private");
    ::chmod(Native(from + "/usual.jpg"), 0644);
    ::chmod(Native(from + "/private.jpg"), 0600);

    const mode_t mask = ::umask(022);
    ScriptedUser user;
    EXPECT_EQ(RunOperation(Kind::Copy, {from}, to, user), kRunning);
    ::umask(mask);
    EXPECT_EQ(platform::Examine(to + "/from/usual.jpg")->permissions, 0644u);
    EXPECT_EQ(platform::Examine(to + "/from/private.jpg")->permissions, 0600u);
}

TEST(CopyMove, APipeIsNeverOpened)
{
    const QString from = support::MakeFolder("from");
    ::mkfifo(Native(from + "/pipe"), 0644);
    const QString to = support::MakeFolder("to");
    ScriptedUser user;
    EXPECT_EQ(RunOperation(Kind::Copy, {from}, to, user), kStopped);
    EXPECT_EQ(user.messages, QStringList({from + "/pipe: The request is not supported."}));
    EXPECT_EQ(support::ListFolder(to + "/from"), QStringList());
}

/// The bytes that the file takes on its volume.
int64_t Allocated(const QByteArray& path)
{
    struct stat facts
    {
    };
    return ::stat(path.constData(), &facts) == 0 ? int64_t(facts.st_blocks) * 512 : -1;
}

TEST(CopyMove, ASparseFileStaysSparseInACopyAndInAMoveToAnotherVolume)
{
    // A gigabyte long, with data at its start, in its middle and nowhere near its end.
    constexpr off_t kLength = off_t(1) << 30;
    const QByteArray start(8192, 's');
    const QByteArray middle = QByteArray(5000, 'm') + QByteArray(100, '\0') + "end of the middle";
    const QString from = support::MakeFolder("sparse");
    const QByteArray sparse = Native(from + "/disk.img");
    {
        const int file = ::open(sparse.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::pwrite(file, start.constData(), size_t(start.size()), 0), start.size());
        ASSERT_EQ(::pwrite(file, middle.constData(), size_t(middle.size()), kLength / 2), middle.size());
        ASSERT_EQ(::ftruncate(file, kLength), 0);
        ::close(file);
    }
    if (Allocated(sparse) > (1 << 20))
        FAIL() << "the test folder's volume keeps no holes, so a sparse copy cannot be told from a full one";
    const auto expectSame = [&](const QByteArray& copy) {
        struct stat facts
        {
        };
        ASSERT_EQ(::stat(copy.constData(), &facts), 0) << copy.constData();
        EXPECT_EQ(facts.st_size, kLength);
        EXPECT_LT(Allocated(copy), 1 << 20) << copy.constData();
        QFile file(QString::fromUtf8(copy));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(start.size() + 10), start + QByteArray(10, '\0'));
        ASSERT_TRUE(file.seek(kLength / 2 - 10));
        EXPECT_EQ(file.read(middle.size() + 20), QByteArray(10, '\0') + middle + QByteArray(10, '\0'));
        ASSERT_TRUE(file.seek(kLength - 4));
        EXPECT_EQ(file.read(10), QByteArray(4, '\0'));
    };

    const QString to = support::MakeFolder("copies");
    ScriptedUser user;
    ASSERT_EQ(RunOperation(Kind::Copy, {from}, to, user), kRunning);
    expectSame(Native(to + "/sparse/disk.img"));
    OtherVolume volume;
    ASSERT_FALSE(volume.path().isEmpty());
    ASSERT_EQ(RunOperation(Kind::Move, {from}, QString::fromUtf8(volume.path()), user), kRunning);
    expectSame(volume.path() + "/sparse/disk.img");
    EXPECT_EQ(user.messages, QStringList());
}

/// What a failed or cancelled replacement must leave: both files as they were, and nothing else.
void ExpectUntouched(const QString& source, const QByteArray& sourceBytes, const QString& destination,
                     const QByteArray& destinationBytes)
{
    EXPECT_EQ(support::ReadFile(source), sourceBytes);
    EXPECT_EQ(support::ReadFile(destination), destinationBytes);
    EXPECT_EQ(support::ListFolder(QFileInfo(destination).path()), QStringList({QFileInfo(destination).fileName()}));
}

TEST(CopyMove, AFullDiskLosesNoFile)
{
    const QByteArray big(3 << 20, 'n');
    const QByteArray old(100'000, 'o');
    for (const Kind kind : {Kind::Copy, Kind::Move}) {
        OtherVolume volume;
        const QString source = QString::fromUtf8(volume.path()) + "/big.bin";
        WriteNative(Native(source), big);
        const QString destination = support::WriteFile("to/big.bin", old);
        ScriptedUser user;
        user.answers = {kAnswerYes};
        {
            const support::FullDisk full(1 << 20);
            EXPECT_EQ(RunOperation(kind, {source}, QFileInfo(destination).path(), user), kStopped);
        }
        EXPECT_EQ(user.messages, QStringList({destination + ": There is not enough space on the disk."}));
        ExpectUntouched(source, big, destination, old);
    }
}

TEST(CopyMove, CancelStopsWithinTheFileAndLeavesBothAsTheyWere)
{
    const QByteArray large(24 << 20, 'l');
    for (const bool otherVolume : {false, true}) {
        for (const Kind kind : {Kind::Copy, Kind::Move}) {
            OtherVolume volume;
            const QString source =
                otherVolume ? QString::fromUtf8(volume.path()) + "/large.bin" : support::TestPath("from/large.bin");
            support::MakeFolder("from");
            WriteNative(Native(source), large);
            const QString destination = support::WriteFile("to/large.bin", "old");
            ScriptedUser user;
            user.answers = {kAnswerYes};
            OperationRun run(kind, {source}, QFileInfo(destination).path(), user, user);
            int pieces = 0;
            SetPieceHookForTesting([&] {
                if (++pieces == 1)
                    run.setState(kCancelled);
            });
            const std::optional<QList<Placement>> placements = run.prepare();
            ASSERT_TRUE(placements);
            const int state = run.run(*placements);
            SetPieceHookForTesting({});
            if (kind == Kind::Move && !otherVolume) {
                // A rename has no pieces: it is done at once or not at all.
                EXPECT_EQ(state, kRunning);
                EXPECT_EQ(support::ReadFile(destination), large);
            } else {
                EXPECT_EQ(state, kCancelled);
                EXPECT_EQ(pieces, 1);
                ExpectUntouched(source, large, destination, "old");
                EXPECT_TRUE(run.done().sources.isEmpty());
            }
            platform::RemoveTree(support::TestPath("to"));
            platform::RemoveTree(support::TestPath("from"));
        }
    }
}

/// The hidden names below `folder`, which a killed transfer must not leave once the next one has run.
QStringList HiddenNames(const QByteArray& folder)
{
    QStringList hidden;
    for (const QString& line : Inventory(folder)) {
        if (QFileInfo(line.section(u' ', 0, 0)).fileName().startsWith(u'.'))
            hidden += line;
    }
    return hidden;
}

TEST(CopyMove, AKilledCopyOrMoveLeavesWholeFilesAndTheNextOneLeavesNoWorkFile)
{
    // Pictures of many sizes, so that a kill falls between files as well as within one.
    QHash<QString, QByteArray> originals;
    for (int i = 0; i < 60; ++i)
        originals.insert(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0')),
                         QByteArray::number(i).repeated(1000 + 9000 * (i % 13)));
    QRandomGenerator random(24);
    for (const Kind kind : {Kind::Copy, Kind::Move}) {
        for (int round = 0; round < 4; ++round) {
            OtherVolume volume;
            const QByteArray from = Native(support::MakeFolder("from/photos"));
            for (auto it = originals.cbegin(); it != originals.cend(); ++it)
                WriteNative(from + '/' + Native(it.key()), it.value());
            const QByteArray to = volume.path();

            const pid_t child = ::fork();
            if (child == 0) {
                ScriptedUser user;
                RunOperation(kind, {QString::fromUtf8(from)}, QString::fromUtf8(to), user);
                ::_exit(0);
            }
            ::usleep(useconds_t(random.bounded(1, 40000)));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);

            // Every file is the whole original or a whole copy, and the originals of a move are all somewhere.
            for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
                const QByteArray name = '/' + Native(it.key());
                const bool inSource = platform::IsNameTaken(NativePath(from + name));
                const bool inCopy = platform::IsNameTaken(NativePath(to + "/photos" + name));
                if (inSource) {
                    EXPECT_EQ(ReadNative(from + name), it.value()) << it.key().toStdString();
                }
                if (inCopy) {
                    EXPECT_EQ(ReadNative(to + "/photos" + name), it.value()) << it.key().toStdString();
                }
                EXPECT_TRUE(inSource || (kind == Kind::Move && inCopy)) << it.key().toStdString();
            }

            // The next transfer finishes the work and leaves nothing hidden behind.
            ScriptedUser user;
            user.answers = {kAnswerYesToAll, kAnswerYesToAll};
            if (platform::IsNameTaken(NativePath(from)))
                RunOperation(kind, {QString::fromUtf8(from)}, QString::fromUtf8(to), user);
            EXPECT_EQ(HiddenNames(to), QStringList()) << "round " << round;
            for (auto it = originals.cbegin(); it != originals.cend(); ++it)
                EXPECT_EQ(ReadNative(to + "/photos/" + Native(it.key())), it.value()) << it.key().toStdString();
            platform::RemoveTree(support::TestPath("from"));
        }
    }
}

TEST(CopyMove, WhatChangesWhileANewFolderIsFilledIsCopiedAsItHasBecome)
{
    // The files of a new folder are copied without a look first; what changed since the folder was listed still
    // ends as in any other copy. The change comes while the first file is copied, whichever that is, so that it
    // meets the other one before its copy and the first one after.
    enum class Change { NameTaken, SourceIsALink, SourceIsGone };
    for (const Change change : {Change::NameTaken, Change::SourceIsALink, Change::SourceIsGone}) {
        const QString from = support::MakeFolder("from");
        const QStringList names = {"a.jpg", "b.jpg"};
        for (const QString& name : names)
            support::WriteFile("from/" + name, "new " + name.toUtf8());
        const QString target = support::WriteFile("target.jpg", "target");
        const QString to = support::MakeFolder("to");
        bool changed = false;
        SetPieceHookForTesting([&] {
            if (std::exchange(changed, true))
                return;
            for (const QString& name : names) {
                if (change == Change::NameTaken) {
                    WriteNative(Native(to + "/from/" + name), "there");
                    continue;
                }
                QFile::remove(from + '/' + name);
                if (change == Change::SourceIsALink)
                    QFile::link(target, from + '/' + name);
            }
        });
        ScriptedUser user;
        user.answers = {kAnswerYes, kAnswerNo};
        const int state = RunOperation(Kind::Copy, {from}, to, user);
        SetPieceHookForTesting({});

        QStringList found;
        for (const QString& name : names) {
            const QString copy = to + "/from/" + name;
            found += QFileInfo(copy).isSymLink() ? "link to " + QFileInfo(copy).symLinkTarget()
                                                 : QString::fromUtf8(support::ReadFile(copy));
        }
        found.sort();
        switch (change) {
        case Change::NameTaken:
            // Both names were taken when their copies were to have them: both are asked about.
            EXPECT_EQ(state, kRunning);
            EXPECT_EQ(user.questions.size(), 2);
            EXPECT_EQ(found.size(), 2);
            EXPECT_EQ(found.count("there"), 1);
            EXPECT_TRUE(found.contains("new a.jpg") || found.contains("new b.jpg")) << found.join(", ").toStdString();
            break;
        case Change::SourceIsALink:
            EXPECT_EQ(state, kRunning);
            EXPECT_EQ(user.questions, QStringList());
            ASSERT_EQ(found.size(), 2);
            EXPECT_EQ(found[0], "link to " + target);
            EXPECT_TRUE(found[1] == "new a.jpg" || found[1] == "new b.jpg") << found[1].toStdString();
            break;
        case Change::SourceIsGone:
            EXPECT_EQ(state, kStopped);
            ASSERT_EQ(user.messages.size(), 1);
            EXPECT_TRUE(user.messages[0] == from + "/a.jpg: The file could not be found." ||
                        user.messages[0] == from + "/b.jpg: The file could not be found.")
                << user.messages[0].toStdString();
            EXPECT_EQ(support::ListFolder(to + "/from").size(), 1);
            break;
        }
        EXPECT_EQ(HiddenNames(Native(to)), QStringList());
        platform::RemoveTree(support::TestPath());
    }
}

TEST(CopyMove, TheDatabaseFollowsExceptOnARemovableVolume)
{
    const QString photos = support::MakeFolder("photos");
    const QString picture = support::WriteFile("photos/a.jpg", "a");
    const MetaDataList keywords = {{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|Sea|")}}}};
    ASSERT_EQ(OvDBWEnrollFile(picture, &keywords), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(picture, "By the sea"), S_OK);
    const auto comment = [](const QString& path) {
        QString text;
        OvDBWReadComment(path, &text);
        return text;
    };

    ScriptedUser user;
    ASSERT_EQ(RunOperation(Kind::Copy, {picture}, photos, user), kRunning);
    EXPECT_EQ(comment(photos + "/Copy of a.jpg"), "By the sea");

    const QString card = support::MakeCard();
    ASSERT_EQ(RunOperation(Kind::Copy, {picture}, card, user), kRunning);
    EXPECT_EQ(support::ReadFile(card + "/a.jpg"), "a");
    EXPECT_EQ(comment(card + "/a.jpg"), QString());

    const QString elsewhere = support::MakeFolder("elsewhere");
    ASSERT_EQ(RunOperation(Kind::Move, {picture}, elsewhere, user), kRunning);
    EXPECT_EQ(comment(elsewhere + "/a.jpg"), "By the sea");
    EXPECT_EQ(comment(picture), QString());
    MetaDataList moved;
    ASSERT_EQ(OvDBWReadFile(elsewhere + "/a.jpg", &moved), S_OK);
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(user.messages, QStringList());
}

TEST(CopyMove, CopiesOfEnrolledFilesGetTheirRecordsAndAKilledCopyLeavesNoRecordWithoutItsFile)
{
    // More files than several batches of the database hold.
    const QString from = support::MakeFolder("from/photos");
    QStringList names;
    for (int i = 0; i < 300; ++i) {
        names.append(QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QChar(u'0')));
        const QString path = support::WriteFile("from/photos/" + names.last(), QByteArray::number(i).repeated(500));
        ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
        ASSERT_EQ(OvDBWUpdateComment(path, names.last()), S_OK);
    }
    const auto comment = [](const QString& path) {
        QString text;
        OvDBWReadComment(path, &text);
        return text;
    };

    ScriptedUser user;
    const QString whole = support::MakeFolder("whole");
    ASSERT_EQ(RunOperation(Kind::Copy, {from}, whole, user), kRunning);
    for (const QString& name : names)
        EXPECT_EQ(comment(whole + "/photos/" + name), name);

    QRandomGenerator random(50);
    for (int round = 0; round < 4; ++round) {
        const QString to = support::MakeFolder(QStringLiteral("killed%1").arg(round));
        const pid_t child = ::fork();
        if (child == 0) {
            ScriptedUser quiet;
            RunOperation(Kind::Copy, {from}, to, quiet);
            ::_exit(0);
        }
        ::usleep(useconds_t(random.bounded(1000, 60000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // A record is there only for a whole file that arrived; the next copy records the rest.
        for (const QString& name : names) {
            const QString copy = to + "/photos/" + name;
            if (!comment(copy).isEmpty()) {
                EXPECT_EQ(comment(copy), name);
                EXPECT_EQ(support::ReadFile(copy), support::ReadFile(from + '/' + name)) << name.toStdString();
            }
        }
        ScriptedUser again;
        again.answers = {kAnswerYesToAll, kAnswerYesToAll};
        ASSERT_EQ(RunOperation(Kind::Copy, {from}, to, again), kRunning);
        for (const QString& name : names)
            EXPECT_EQ(comment(to + "/photos/" + name), name) << name.toStdString();
    }
    EXPECT_EQ(user.messages, QStringList());
}

TEST(CopyMove, WhatArrivedHasItsRecordsBeforeTheUserIsAskedAndAtTheEnd)
{
    const auto comment = [](const QString& path) {
        QString text;
        OvDBWReadComment(path, &text);
        return text;
    };
    // Reads the records of the copies that arrived before the question.
    struct AskingUser : ScriptedUser
    {
        QString to;
        QStringList recorded;
        int askFileReplace(const QString& source, const QString& existing) override
        {
            for (const char* name : {"a.jpg", "b.jpg"}) {
                QString text;
                OvDBWReadComment(to + '/' + name, &text);
                recorded.append(text);
            }
            return ScriptedUser::askFileReplace(source, existing);
        }
    };

    support::MakeFolder("from");
    QStringList sources;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        sources.append(support::WriteFile(QStringLiteral("from/") + name, name));
        ASSERT_EQ(OvDBWEnrollFile(sources.last(), nullptr), S_OK);
        ASSERT_EQ(OvDBWUpdateComment(sources.last(), name), S_OK);
    }
    AskingUser user;
    user.to = support::MakeFolder("to");
    support::WriteFile("to/c.jpg", "old");
    user.answers = {kAnswerYes};
    ASSERT_EQ(RunOperation(Kind::Copy, sources, user.to, user), kRunning);
    EXPECT_EQ(user.questions, QStringList({"file " + user.to + "/c.jpg"}));
    EXPECT_EQ(user.recorded, QStringList({"a.jpg", "b.jpg"}));
    EXPECT_EQ(comment(user.to + "/c.jpg"), "c.jpg");
    EXPECT_EQ(user.messages, QStringList());
}

TEST(CopyMove, ACopyOntoARemovableVolumeIsFlushedOnceWhenAllHasArrivedAndAFailedFlushIsTold)
{
    const QByteArray from = Native(support::MakeFolder("from/photos"));
    for (int i = 0; i < 5; ++i)
        WriteNative(from + "/IMG_" + QByteArray::number(i) + ".JPG", "picture " + QByteArray::number(i));
    QList<QByteArray> flushed;
    QStringList arrivedAtFlush;
    int error = 0;
    SetVolumeFlushForTesting([&](const NativePath& folder) {
        flushed.append(folder.bytes());
        arrivedAtFlush = QDir(QString::fromUtf8(folder.bytes()) + "/photos").entryList(QDir::Files);
        return error;
    });

    ScriptedUser user;
    const QString disk = support::MakeFolder("disk");
    EXPECT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(from)}, disk, user), kRunning);
    EXPECT_EQ(flushed, QList<QByteArray>());

    const QString card = support::MakeCard();
    EXPECT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(from)}, card, user), kRunning);
    EXPECT_EQ(flushed, QList<QByteArray>({Native(card)}));
    EXPECT_EQ(arrivedAtFlush, QStringList({"IMG_0.JPG", "IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG", "IMG_4.JPG"}));
    EXPECT_EQ(user.messages, QStringList());

    // A medium that cannot take the data back ends the copy as failed, also where the user stopped it first.
    error = EIO;
    const QString second = support::MakeCard("second");
    EXPECT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(from)}, second, user), kStopped);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_TRUE(user.messages[0].contains(QString::fromUtf8(Native(second)))) << user.messages[0].toStdString();
    user.messages.clear();
    user.answers = {kAnswerCancel};
    EXPECT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(from)}, second, user), kStopped);
    EXPECT_EQ(flushed.size(), 3);
    EXPECT_EQ(user.messages.size(), 1);
    SetVolumeFlushForTesting({});
}

/// The descriptors of this process that lead into `folder`.
QStringList OpenBelow(const QString& folder)
{
    QStringList open;
    for (const QFileInfo& entry : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files)) {
        const QString target = entry.symLinkTarget();
        if (target.startsWith(folder + u'/'))
            open.append(target);
    }
    return open;
}

TEST(CopyMove, ACopyOntoARemovableVolumeHasLetGoOfEveryFileWhenItFlushes)
{
    // More files than go to the medium at once, and enough that it is asked to keep what it has along the way.
    const QByteArray from = Native(support::MakeFolder("many/photos"));
    constexpr int kFiles = 1500;
    for (int i = 0; i < kFiles; ++i)
        WriteNative(from + "/IMG_" + QByteArray::number(i) + ".JPG", "picture " + QByteArray::number(i));
    const QString card = support::MakeCard();
    QStringList openAtFlush;
    int arrivedAtFlush = 0;
    SetVolumeFlushForTesting([&](const NativePath& folder) {
        openAtFlush = OpenBelow(QString::fromUtf8(folder.bytes()));
        arrivedAtFlush = int(QDir(QString::fromUtf8(folder.bytes()) + "/photos").entryList(QDir::Files).size());
        return 0;
    });
    ScriptedUser user;
    EXPECT_EQ(RunOperation(Kind::Copy, {QString::fromUtf8(from)}, card, user), kRunning);
    SetVolumeFlushForTesting({});

    EXPECT_EQ(openAtFlush, QStringList());
    EXPECT_EQ(arrivedAtFlush, kFiles);
    EXPECT_EQ(OpenBelow(card), QStringList());
    EXPECT_EQ(user.messages, QStringList());
    for (const int i : {0, 777, kFiles - 1}) {
        const QString name = QStringLiteral("/photos/IMG_%1.JPG").arg(i);
        EXPECT_EQ(support::ReadFile(card + name), "picture " + QByteArray::number(i)) << name.toStdString();
    }
}

} // namespace
} // namespace fileops
