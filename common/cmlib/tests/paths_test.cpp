#include <cmlib/paths.h>
#include <cmlib/profile.h>
#include <platform/folders.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(Paths, PartsOfAPath)
{
    const struct
    {
        const char* path;
        const char* directory;
        const char* name;
        const char* nameWithoutExtension;
        const char* title;
        const char* extension;
    } cases[] = {
        {"/a/b.txt", "/a", "b.txt", "b", "b", "txt"},
        {"/b.txt", "/", "b.txt", "b", "b", "txt"},
        {"b.txt", "", "b.txt", "b", "b", "txt"},
        {"/a/archive.tar.gz", "/a", "archive.tar.gz", "archive.tar", "archive.tar", "gz"},
        {"/a/b.c", "/a", "b.c", "b", "", "c"},
        {"/a/b.cd", "/a", "b.cd", "b", "b", "cd"},
        {"/my.folder/photo", "/my.folder", "photo", "photo", "", ""},
        {"/a/b/", "/a/b", "", "", "", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.path);
        EXPECT_EQ(CMTLGetDirectory(test.path), test.directory);
        EXPECT_EQ(CMTLGetFileName(test.path), test.name);
        EXPECT_EQ(CMTLGetFileNameEx(test.path), test.nameWithoutExtension);
        EXPECT_EQ(CMTLGetFileTitle(test.path), test.title);
        EXPECT_EQ(CMTLGetExtention(test.path), test.extension);
    }
    EXPECT_EQ(CMTLFullPath("/a", "b", "jpg"), "/a/b.jpg");
    EXPECT_EQ(CMTLFullPath("/a/", "b", "jpg"), "/a/b.jpg");
    EXPECT_EQ(JoinPath("/", "x"), "/x");
    EXPECT_EQ(CMTLMbcsToMbcs("写真 ü"), "写真 ü");
}

TEST(Paths, TheSuitesFolders)
{
    EXPECT_EQ(CMTLGetExeDir(), platform::ProgramFolder());
    EXPECT_EQ(CMTLGetImageDir(), platform::ProgramFolder() + "/image");
    EXPECT_EQ(CMTLGetAppName(), "Pictavo");

    // The private folder, which only the user may enter, unless a setting names another.
    const QString temporary = CMTLGetTempDir();
    ASSERT_TRUE(temporary.endsWith('/'));
    struct stat facts
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(temporary).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0700u);
    ASSERT_TRUE(CMWriteProfileString("Common", "ImageTemp", "/var/pictures"));
    EXPECT_EQ(CMTLGetTempDir(), "/var/pictures/");
}

TEST(Paths, SpecialFoldersMatchWholeComponents)
{
    const QString home = QDir::homePath();
    ASSERT_TRUE(CMWriteProfileString("Common", "FirstDirectory", "/data/material"));
    const struct
    {
        QString path;
        QString shown;
    } cases[] = {
        {"/data/material", "Material Folder"},
        {"/data/material/", "Material Folder"},
        {"/data/material/trip/a.jpg", "Material Folder/trip/a.jpg"},
        {"/data/material2/a.jpg", "/data/material2/a.jpg"},
        {home + "/Pictures", "Pictures"},
        {home + "/Pictures/2024/a.jpg", "Pictures/2024/a.jpg"},
        {home + "/Pictures2/a.jpg", home + "/Pictures2/a.jpg"},
        {"/elsewhere/a.jpg", "/elsewhere/a.jpg"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CMTLReplaceToSpecialFolderName(test.path), test.shown) << test.path.toStdString();

    ASSERT_TRUE(CMWriteProfileString("Common", "FirstName", "Material"));
    EXPECT_EQ(CMTLReplaceToSpecialFolderName("/data/material/x"), "Material/x");
}
