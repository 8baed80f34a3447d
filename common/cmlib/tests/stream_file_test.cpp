#include <cmlib/files.h>
#include <cmlib/stream_file.h>
#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

TEST(StreamFile, TheDataStreamIsWrittenAndOtherStreamsSurvive)
{
    const QString path = support::TestPath("album.cmf");
    {
        CCMStreamFile file(path, CCMStreamFile::kWrite | CCMStreamFile::kCreate);
        ASSERT_EQ(file.GetLastError(), S_OK);
        file.Write("first", 5);
    }
    EXPECT_TRUE(support::RunTool("gsf", {"list", path}).text().contains("data"));

    platform::Storage storage;
    ASSERT_EQ(platform::ReadCompoundFile(path, storage), S_OK);
    storage.streams["info"] = QByteArray("\x2A\0\0\0", 4);
    ASSERT_EQ(platform::WriteCompoundFile(path, storage), S_OK);
    EXPECT_EQ(CMTLGetUniqueID(path), 42);

    {
        CCMStreamFile file(path, CCMStreamFile::kWrite);
        ASSERT_EQ(file.GetLastError(), S_OK);
        EXPECT_EQ(file.GetLength(), 0);
        file.Write("second", 6);
        file.Close();
        EXPECT_EQ(file.GetLastError(), S_OK);
        file.Close();
    }
    CCMStreamFile file(path, CCMStreamFile::kRead);
    ASSERT_EQ(file.GetLastError(), S_OK);
    char text[16] = {};
    EXPECT_EQ(file.Read(text, sizeof text), 6);
    EXPECT_STREQ(text, "second");
    file.Write("lost", 4);
    EXPECT_EQ(file.GetLength(), 6);
    ASSERT_NE(file.GetStorage(), nullptr);
    EXPECT_EQ(file.GetStorage()->streams.at("info").size(), 4);
    EXPECT_EQ(CMTLGetUniqueID(path), 42);
}

TEST(StreamFile, AFileThatIsNoCompoundFileIsLeftAlone)
{
    const QString plain = support::WriteFile("plain.txt", "just text");
    {
        CCMStreamFile reading(plain, CCMStreamFile::kRead);
        EXPECT_TRUE(FAILED(reading.GetLastError()));
        EXPECT_FALSE(reading.isOpen());
        CCMStreamFile writing(plain, CCMStreamFile::kWrite);
        EXPECT_TRUE(FAILED(writing.GetLastError()));
        writing.Write("x", 1);
    }
    EXPECT_EQ(support::ReadFile(plain), "just text");
    EXPECT_EQ(CMTLGetUniqueID(plain), -1);

    CCMStreamFile missing(support::TestPath("missing.cmf"), CCMStreamFile::kRead);
    EXPECT_TRUE(FAILED(missing.GetLastError()));
}

TEST(StreamFile, AFailedWriteIsReported)
{
    const QString folder = support::MakeFolder("locked");
    const QString path = folder + "/album.cmf";
    CCMStreamFile file(path, CCMStreamFile::kWrite | CCMStreamFile::kCreate);
    ASSERT_EQ(file.GetLastError(), S_OK);
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    file.Write("data", 4);
    file.Close();
    EXPECT_TRUE(FAILED(file.GetLastError()));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
