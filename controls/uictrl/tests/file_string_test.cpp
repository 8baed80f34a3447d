#include <uictrl/file_string.h>

#include <cmlib/profile.h>

#include <support/home.h>
#include <support/printers.h>
#include <support/wait.h>

#include <QComboBox>

#include <gtest/gtest.h>

using namespace support;

namespace {

// Registers the folders in the settings: each a path and a display name.
void RegisterFolders(const QList<std::pair<QString, QString>>& folders)
{
    CMWriteProfileInt("Common", "NumOfDirectory", static_cast<int>(folders.size()));
    for (int number = 0; number < folders.size(); ++number) {
        const QString section = QStringLiteral("Directroy%1").arg(number, 4, 10, QChar('0'));
        CMWriteProfileString(section, "Name", folders[number].first);
        CMWriteProfileString(section, "Comment", folders[number].second);
    }
}

} // namespace

TEST(RegisteredFolders, OnlyExistingFoldersAreOffered)
{
    const QString photos = MakeFolder("Photos");
    RegisterFolders({{photos + '/', "Holiday photos"}, {TestPath("Gone"), "Old disk"}});

    CFileString file;
    EXPECT_EQ(file.SetDirByNo(1), CFileString::kFailed);
    EXPECT_EQ(file.SetDirByNo(0), CFileString::kOk);
    EXPECT_EQ(file.GetDirPath(), photos) << "without its final slash";
    EXPECT_EQ(file.GetDirName(), "Holiday photos");
    EXPECT_EQ(file.SetDirByName("Old disk"), CFileString::kFailed);
    EXPECT_EQ(file.SetDirByName("Nothing"), CFileString::kFailed);

    QComboBox combo;
    QString name;
    CFileString chosen;
    EXPECT_EQ(chosen.InitializeFileString(photos + "/sea.jpg", combo, name, false), CFileString::kOk);
    ASSERT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), "Holiday photos");
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(name, "sea.jpg");
    EXPECT_EQ(chosen.GetFilePath(), photos + "/sea.jpg");
}

TEST(RegisteredFolders, APathFindsItsFolderWithOrWithoutASlash)
{
    const QString photos = MakeFolder("Photos");
    const QString other = MakeFolder("Other");
    RegisterFolders({{other, "Other"}, {photos, "Photos"}});
    for (const QString& path : {photos, photos + '/'}) {
        CFileString file;
        EXPECT_EQ(file.SetDirByPath(path), CFileString::kOk) << path.toStdString();
        EXPECT_EQ(file.GetDirName(), "Photos");
    }
    CFileString file;
    EXPECT_EQ(file.SetDirByPath(TestPath("Elsewhere")), CFileString::kFailed);
    EXPECT_EQ(file.SetFile("a.jpg"), CFileString::kFailed) << "no folder yet";
    EXPECT_EQ(file = photos + "/a.jpg", CFileString::kOk);
    EXPECT_EQ(file.GetFile(), "a.jpg");
    EXPECT_EQ(file.GetFilePath(), photos + "/a.jpg");

    // A copy is a file name of its own.
    CFileString copy = file;
    copy.SetFile("b.jpg");
    EXPECT_EQ(copy.GetFilePath(), photos + "/b.jpg");
    EXPECT_EQ(file.GetFilePath(), photos + "/a.jpg");
    CFileString assigned;
    assigned = copy;
    EXPECT_EQ(assigned.GetFilePath(), photos + "/b.jpg");
}

TEST(RegisteredFolders, TypedNamesGetTheExtensionAndTheTemporaryFolder)
{
    const QString photos = MakeFolder("Photos");
    MakeFolder("Photos/tmp");
    RegisterFolders({{photos, "Photos"}});
    CMWriteProfileString("Common", "TemporaryFolder", "tmp");

    CFileString file;
    ASSERT_EQ(file.SetDirByPath(photos + "/tmp"), CFileString::kOk);
    file.SetExtention("jpg");
    EXPECT_EQ(file.GetDirPath(), photos + "/tmp");

    const std::pair<QString, QString> cases[] = {
        {"holiday.bmp", "holiday.jpg"}, {"holiday", "holiday.jpg"}, {"a.b.png", "a.b.jpg"}, {"", "a.b.jpg"}};
    for (const auto& [typed, expected] : cases) {
        QString name = typed;
        file.SetFile(&name);
        EXPECT_EQ(name, expected) << typed.toStdString();
        EXPECT_EQ(file.GetFile(), expected);
        EXPECT_EQ(file.GetFilePath(), photos + "/tmp/" + expected);
    }

    DialogScript script;
    script.answer();
    QString bad = "what?.bmp";
    file.SetFile(&bad);
    EXPECT_EQ(bad, "a.b.jpg") << "an invalid name gives back the current one";
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(file.CheckFile(""), CFileString::kFailed);
}
