#include <platform/files.h>
#include <platform/replacing_file.h>

#include <support/home.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

TEST(FilesTest, AMoveOntoATakenNameFailsAndChangesNothing)
{
    const QString from = support::WriteFile("a.jpg", "first");
    const QString to = support::WriteFile("b.jpg", "second");
    EXPECT_EQ(RenameWithoutReplacing(from, to), E_ALREADY_EXISTS);
    EXPECT_EQ(MoveWithoutReplacing(from, to), E_ALREADY_EXISTS);
    EXPECT_EQ(support::ReadFile(from), QByteArray("first"));
    EXPECT_EQ(support::ReadFile(to), QByteArray("second"));

    // A dangling link takes its name as well.
    const QString dangling = support::TestPath("dangling");
    ASSERT_TRUE(QFile::link(support::TestPath("nowhere"), dangling));
    EXPECT_EQ(MoveWithoutReplacing(from, dangling), E_ALREADY_EXISTS);

    const QString folder = support::MakeFolder("folder");
    EXPECT_EQ(RenameWithoutReplacing(from, folder), E_ALREADY_EXISTS);

    EXPECT_EQ(MoveWithoutReplacing(from, support::TestPath("c.jpg")), S_OK);
    EXPECT_EQ(support::ReadFile(support::TestPath("c.jpg")), QByteArray("first"));
    EXPECT_FALSE(IsNameTaken(from));
    EXPECT_EQ(MoveWithoutReplacing(from, support::TestPath("d.jpg")), E_FILE_NOT_FOUND);
}

TEST(FilesTest, MovesAFileAcrossVolumes)
{
    // The private temporary folder lies on the test's volume, so another volume is needed: /dev/shm is one.
    const std::optional<FileFacts> shm = Examine("/dev/shm");
    const std::optional<FileFacts> here = Examine(support::TestPath());
    ASSERT_TRUE(shm && shm->identity.device != here->identity.device && ::access("/dev/shm", W_OK) == 0)
        << "the test needs /dev/shm as a writable volume of its own";
    const QString from = support::WriteFile("across.jpg", "content");
    ::chmod(QFile::encodeName(from).constData(), 0600);
    const QString to = QStringLiteral("/dev/shm/pictavo-move-%1.jpg").arg(::getpid());
    EXPECT_EQ(RenameWithoutReplacing(from, to), E_NOT_SAME_DEVICE);
    EXPECT_EQ(MoveWithoutReplacing(from, to), S_OK);
    EXPECT_EQ(support::ReadFile(to), QByteArray("content"));
    EXPECT_EQ(Examine(to)->permissions, 0600u);
    EXPECT_FALSE(IsNameTaken(from));
    QFile::remove(to);
}

TEST(FilesTest, SameFileMeansDeviceAndInode)
{
    const QString file = support::WriteFile("a.jpg", "x");
    const QString hardLink = support::TestPath("hard.jpg");
    const QString softLink = support::TestPath("soft.jpg");
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(hardLink).constData()), 0);
    ASSERT_TRUE(QFile::link(file, softLink));
    const QString copy = support::WriteFile("copy.jpg", "x");
    EXPECT_TRUE(IsSameFile(file, hardLink));
    EXPECT_TRUE(IsSameFile(file, softLink));
    EXPECT_TRUE(IsSameFile(file, support::TestPath() + "/./a.jpg"));
    EXPECT_FALSE(IsSameFile(file, copy));
    EXPECT_FALSE(IsSameFile(file, support::TestPath("missing")));
}

TEST(FilesTest, KnowsReadOnlyFilesAndKinds)
{
    const QString file = support::WriteFile("a.jpg", "x");
    EXPECT_FALSE(IsReadOnly(file));
    ::chmod(QFile::encodeName(file).constData(), 0444);
    EXPECT_TRUE(IsReadOnly(file));
    EXPECT_FALSE(IsReadOnly(support::TestPath("missing")));

    const QString pipe = support::TestPath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(Examine(pipe)->kind, FileKind::Special);
    QByteArray contents = "kept";
    EXPECT_TRUE(FAILED(ReadWholeFile(pipe, contents)));
    EXPECT_EQ(contents, QByteArray("kept"));
    EXPECT_EQ(ReadWholeFile(file, contents), S_OK);
    EXPECT_EQ(contents, QByteArray("x"));

    const QString link = support::TestPath("link");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(Examine(link, Links::DoNotFollow)->kind, FileKind::Link);
    EXPECT_EQ(Examine(link)->kind, FileKind::Regular);
    EXPECT_GT(Examine(file)->createdNs, 0);
}

TEST(FilesTest, RemovesATreeWithoutFollowingLinks)
{
    const QString outside = support::WriteFile("outside/keep.jpg", "keep");
    support::WriteFile("tree/a/b/c.jpg", "x");
    support::WriteFile("tree/.hidden", "x");
    ASSERT_TRUE(QFile::link(support::TestPath("outside"), support::TestPath("tree/a/link")));
    EXPECT_EQ(RemoveTree(support::TestPath("tree")), S_OK);
    EXPECT_FALSE(IsNameTaken(support::TestPath("tree")));
    EXPECT_EQ(support::ReadFile(outside), QByteArray("keep"));
    EXPECT_EQ(RemoveTree(support::TestPath("tree")), E_FILE_NOT_FOUND);
}

TEST(FilesTest, NamesThatAreNotUtf8Survive)
{
    const QByteArray name = support::TestPath().toUtf8() + "/\x93\xfa\x96\x7b.jpg";
    ASSERT_EQ(WriteWholeFile(NativePath(name), "sjis"), S_OK);
    const QByteArray moved = support::TestPath().toUtf8() + "/\x83\x5c.jpg";
    EXPECT_EQ(MoveWithoutReplacing(NativePath(name), NativePath(moved)), S_OK);
    QByteArray contents;
    EXPECT_EQ(ReadWholeFile(NativePath(moved), contents), S_OK);
    EXPECT_EQ(contents, QByteArray("sjis"));
}

TEST(FilesTest, AnExtensionIsTheOneThatQFileInfoReadsInSmallLetters)
{
    const std::initializer_list<QLatin1String> extensions = {QLatin1String("jpg"), QLatin1String("tiff")};
    const QStringList names = {
        "a.jpg",
        "A.JPG",
        "b.Tiff",
        "c.tif",
        "g.jpg.png",
        "g.png.jpg",
        "i.jpgx",
        "/x/.jpg",
        "noext",
        "",
        "jpg",
        "dir.jpg/h",
        "dir.jpg/",
        "/a/b.jpg/.",
        "/x.y/z.JpG",
        "/x.jpg/z",
        "a..jpg",
        QStringLiteral("j.T\u0130FF"),
        QStringLiteral("j.\u0130pg"),
        QStringLiteral("m.\u00C9jpg"),
        QStringLiteral("n.jp\u0261"),
    };
    for (const QString& name : names) {
        const QString suffix = QFileInfo(name).suffix().toLower();
        EXPECT_EQ(HasExtension(name, extensions), suffix == u"jpg" || suffix == u"tiff") << name.toStdString();
    }
    EXPECT_FALSE(HasExtension("a.jpg", {}));
}

} // namespace
} // namespace platform
