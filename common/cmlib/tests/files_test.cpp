#include <cmlib/files.h>
#include <platform/result.h>
#include <support/home.h>
#include <support/wait.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Files, StatusCodes)
{
    const QString folder = support::MakeFolder("files");
    const QString writable = support::WriteFile("files/a.txt", "abc");
    const QString readOnly = support::WriteFile("files/.b.txt", "");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);

    EXPECT_EQ(CMTLFileStatus(""), FileState::NoPath);
    EXPECT_EQ(CMTLFileStatus(folder + "/missing"), FileState::Missing);
    EXPECT_EQ(CMTLFileStatus(writable), FileState::Writable);
    EXPECT_EQ(CMTLFileStatus(readOnly), FileState::ReadOnly);
    EXPECT_EQ(CMTLFileStatus(folder), FileState::Folder);
    EXPECT_EQ(CMTLFileStatus("/"), FileState::Folder);

    CQmFileStatus status;
    ASSERT_EQ(CMTLFileStatus(readOnly, &status), FileState::ReadOnly);
    EXPECT_EQ(status.attributes, CQmFileStatus::kReadOnly | CQmFileStatus::kHidden);
    EXPECT_EQ(status.path, readOnly);
    ASSERT_EQ(CMTLFileStatus(folder + "/pipe", &status), FileState::Writable);
    EXPECT_EQ(status.attributes, CQmFileStatus::kSystem);

    ASSERT_EQ(CMTLGetFileStatus(writable, status), S_OK);
    EXPECT_EQ(status.size, 3u);
    EXPECT_EQ(status.modified, QFileInfo(writable).lastModified().toSecsSinceEpoch());
    EXPECT_GT(status.created, 0);
    EXPECT_EQ(CMTLGetFileStatus(folder + "/missing", status), E_FILE_NOT_FOUND);
    EXPECT_EQ(status.size, 3u);
}

TEST(Files, ClearingReadOnlyAddsTheOwnersWriteBitOnly)
{
    const QString path = support::WriteFile("locked.txt", "x");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    EXPECT_EQ(CMTLFileStatusChange(path), 1);
    struct stat facts
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &facts), 0);
    EXPECT_EQ(facts.st_mode & 0777, 0644u);

    CQmFileStatus status;
    status.attributes = CQmFileStatus::kReadOnly;
    status.modified = 1'000'000'000;
    status.accessed = 1'000'000'000;
    EXPECT_EQ(CMTLFileStatusChange(path, &status), 1);
    EXPECT_EQ(CMTLFileStatus(path), FileState::ReadOnly);
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), 1'000'000'000);

    EXPECT_EQ(CMTLFileStatusChange(support::TestPath("missing")), 0);
    EXPECT_EQ(CMTLFileStatusChange(""), -1);
}

TEST(Files, AccessChecksAndContents)
{
    const QString folder = support::MakeFolder("access");
    const QString utf16 = support::WriteFile("access/u.txt", QByteArray("\xFF\xFEh\0", 4));
    const QString plain = support::WriteFile("access/p.txt", "\xFE\xFF");
    const QString locked = support::WriteFile("access/locked.txt", "x");
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);

    EXPECT_EQ(CMTLFileAccessCheck(""), E_INVALIDARG);
    EXPECT_EQ(CMTLFileAccessCheck(plain), S_OK);
    EXPECT_EQ(CMTLFileAccessCheck(folder + "/missing"), E_FILE_NOT_FOUND);
    EXPECT_EQ(CMTLFileAccessCheck(locked), E_ACCESSDENIED);
    EXPECT_EQ(CMTLFileAccessCheck(folder), E_ACCESSDENIED);
    EXPECT_EQ(CMTLFileAccessCheck(folder + "/pipe"), S_OK);

    EXPECT_TRUE(CMTLIsUnicodeFile(utf16));
    EXPECT_FALSE(CMTLIsUnicodeFile(plain));
    EXPECT_FALSE(CMTLIsUnicodeFile(folder + "/missing"));
    EXPECT_EQ(CMTLGetUniqueID(plain), -1);
}

TEST(Files, CreatingTheFolderForAFile)
{
    const QString root = support::MakeFolder("made");
    support::DialogScript script;
    script.answer(QMessageBox::Yes).answer(QMessageBox::No).answer().answer();

    EXPECT_TRUE(CMTLCreateFolder(root + "/a.jpg"));
    EXPECT_TRUE(CMTLCreateFolder(root + "/x/y/z/a.jpg"));
    EXPECT_TRUE(QFileInfo(root + "/x/y/z").isDir());
    EXPECT_FALSE(QFileInfo(root + "/x/y/z/a.jpg").exists());

    EXPECT_FALSE(CMTLCreateFolder(root + "/refused/a.jpg"));
    EXPECT_FALSE(QFileInfo(root + "/refused").exists());
    EXPECT_FALSE(CMTLCreateFolder(root + "//twice/a.jpg"));
    EXPECT_FALSE(CMTLCreateFolder("relative/a.jpg"));
    EXPECT_TRUE(script.isDone());
    ASSERT_EQ(script.messages().size(), 4);
    EXPECT_EQ(script.messages()[2], "The foldername is incorrect.");
    EXPECT_EQ(script.messages()[3], "The drive specified is incorrect.");
}

TEST(Files, CreatingAFolderThatCannotBeMadeFails)
{
    const QString root = support::MakeFolder("closed");
    ASSERT_TRUE(QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner));
    support::DialogScript script;
    script.answer(QMessageBox::Yes);
    EXPECT_FALSE(CMTLCreateFolder(root + "/inner/a.jpg"));
    EXPECT_EQ(platform::LastError(), ERROR_ACCESS_DENIED);
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(Files, DeletingByPattern)
{
    const QString folder = support::MakeFolder("trash");
    for (const char* name : {"a.tmp", "B.TMP", "c.jpg", "noext"})
        support::WriteFile(QStringLiteral("trash/") + name, "");
    support::MakeFolder("trash/sub.tmp");
    EXPECT_EQ(CMTLDeleteFiles(folder, "*.tmp"), 3);
    EXPECT_EQ(support::ListFolder(folder), QStringList({"c.jpg", "noext", "sub.tmp"}));
    EXPECT_EQ(CMTLDeleteFiles(folder + "/", "*.*"), 3);
    EXPECT_EQ(support::ListFolder(folder), QStringList({"sub.tmp"}));
}
