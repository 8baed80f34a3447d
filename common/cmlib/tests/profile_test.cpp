#include <cmlib/profile.h>
#include <platform/settings.h>
#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

namespace {

const QString kBase = QStringLiteral("Software\\Tessavo\\Ovidra2");

} // namespace

TEST(Profile, SectionsEndingInFourDigitsNameDeeperKeys)
{
    const struct
    {
        const char* section;
        const char* key;
    } cases[] = {
        {"ExeState0007", "ExeState\\0007"},
        {"0007", "0007"},
        {"Tool1", "Tool1"},
        {"Track1234", "Track\\1234"},
        {"Track12345", "Track1\\2345"},
        {"HddPIN\\FolderInfo", "HddPIN\\FolderInfo"},
        {"", ""},
    };
    for (const auto& test : cases) {
        const QString expected = QString::fromLatin1(test.key).isEmpty() ? kBase : kBase + u'\\' + test.key;
        EXPECT_EQ(ProfileKeyPath(test.section), expected) << test.section;
    }
    EXPECT_EQ(ProfileKeyPath("DataDir", "Software\\Tessavo\\Ovidra2\\Retouchio"), ProfileKeyPath("Retouchio\\DataDir"));
}

TEST(Profile, ValuesComeBackAndOtherTypesReadAsMissing)
{
    ASSERT_TRUE(CMWriteProfileInt("Deep\\Er\\Key", "Count", -5));
    EXPECT_EQ(CMGetProfileInt("deep\\er\\KEY", "count", 9), 0xFFFFFFFBu);
    EXPECT_EQ(platform::settings::ReadNumber(kBase + "\\Deep\\Er\\Key", "Count"), 0xFFFFFFFBu);
    EXPECT_EQ(CMGetProfileInt("Deep\\Er\\Key", "Missing", 9), 9u);

    const QString longText(800, u'x');
    ASSERT_TRUE(CMWriteProfileString("Common", "Long", longText));
    EXPECT_EQ(CMGetProfileString("Common", "Long", "default"), longText);
    EXPECT_EQ(CMGetProfileInt("Common", "Long", 4), 4u);
    EXPECT_EQ(CMGetProfileString("Deep\\Er\\Key", "Count", "none"), "none");

    ASSERT_TRUE(CMWriteProfileStringEx("Other", "Name", "there", 0, "Software\\Elsewhere"));
    EXPECT_EQ(CMGetProfileStringEx("Other", "Name", {}, "Software\\Elsewhere"), "there");
    EXPECT_EQ(CMGetProfileString("Other", "Name", "not here"), "not here");

    EXPECT_EQ(CMRemoveProfileKey("Common", "Long"), 0);
    EXPECT_EQ(CMGetProfileString("Common", "Long", "gone"), "gone");
    EXPECT_EQ(CMRemoveProfileKey("No\\Such\\Section", "Long"), 0);
}

TEST(Profile, BooleansAreTextsInAnyCase)
{
    EXPECT_EQ(CMGetProfileBool("Flags", "Missing", 7), 1);
    EXPECT_EQ(CMGetProfileBool("Flags", "Missing", 0), 0);
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"yes", 7}, {"false", 0}, {"True", 1}, {"TRUE", 1}, {"", 7}};
    for (const auto& test : cases) {
        ASSERT_TRUE(CMWriteProfileString("Flags", "Value", test.text));
        EXPECT_EQ(CMGetProfileBool("Flags", "Value", 7), test.expected) << test.text;
    }
    ASSERT_TRUE(CMWriteProfileBool("Flags", "Value", false));
    EXPECT_EQ(CMGetProfileString("Flags", "Value"), "FALSE");
    ASSERT_TRUE(CMWriteProfileInt("Flags", "Number", 1));
    EXPECT_EQ(CMGetProfileBool("Flags", "Number", 0), 0);
}

TEST(Profile, WithoutAVideoStandardTheSuiteCountsNtsc)
{
    EXPECT_FALSE(CMIsPal());
    EXPECT_FALSE(IsThumbnailCacheEnabled());
}

TEST(Profile, ARunningProgramSeesWritesAtOnce)
{
    support::RunningProgram peer(support::TestOnlyFile("profile_peer"));
    ASSERT_EQ(peer.readLine(), "ready");

    ASSERT_TRUE(CMWriteProfileInt("ExeState0007", "Enable", 1));
    ASSERT_TRUE(CMWriteProfileString("ExeState0007", "Path", QString(800, u'p')));
    peer.process().write("ExeState0007\tEnable\nExeState0007\tPath\n");
    EXPECT_EQ(peer.readLine(), "1\t1\t-");
    EXPECT_EQ(peer.readLine(), "4294967295\t800\t" + QString(20, u'p'));

    const QString database = qEnvironmentVariable("PICTAVO_HOME") + "/settings.db";
    const support::ToolResult keys =
        support::RunTool("sqlite3", {database, "SELECT DISTINCT key FROM settings WHERE name = 'Enable'"});
    EXPECT_EQ(keys.text(), kBase + "\\ExeState\\0007");
}

TEST(PrivateProfile, IniFilesKeepCommasCaseAndOtherLines)
{
    const QString path = support::WriteFile("tool.ini", "; kept\n[Keys]\nList=Keywords,0,255,\nCount = 12 items\n"
                                                        "[Other]\nValue=C:\\x\n");
    EXPECT_EQ(CMGetPrivateProfileString("keys", "LIST", "none", path), "Keywords,0,255,");
    EXPECT_EQ(CMGetPrivateProfileInt("Keys", "Count", 3, path), 12u);
    EXPECT_EQ(CMGetPrivateProfileInt("Keys", "Missing", 3, path), 3u);
    EXPECT_EQ(CMGetPrivateProfileInt("Keys", "List", 3, path), 0u);

    const QString longValue(300, u'v');
    ASSERT_TRUE(CMWritePrivateProfileString("Keys", "Long", longValue, path));
    ASSERT_TRUE(CMWritePrivateProfileInt("New", "Number", -4, path));
    EXPECT_EQ(CMGetPrivateProfileString("Keys", "Long", {}, path), longValue);
    EXPECT_EQ(CMGetPrivateProfileString("New", "Number", {}, path), "-4");
    EXPECT_EQ(CMGetPrivateProfileString("Other", "Value", {}, path), "C:\\x");
    EXPECT_TRUE(support::ReadFile(path).startsWith("; kept\n"));

    EXPECT_FALSE(CMWritePrivateProfileString("Keys", "Any", "x", "/proc/no-such/tool.ini"));
}

TEST(Profile, SystemDirectoryNamesTheTwoEnvironmentFiles)
{
    EXPECT_EQ(CMGetSystemDirectory(), "");
    EXPECT_EQ(CMGetProfileName(), "/qmenv.ini");
    EXPECT_EQ(CMSetSystemDirectory("/opt/tool"), "/opt/tool");
    EXPECT_EQ(CMGetProfileName(), "/opt/tool/qmenv.ini");
    EXPECT_EQ(CMGetOriginalProfileName(), "/opt/tool/qmenvorg.ini");
}

TEST(Profile, TheEnvironmentFileChoosesTheBaseKeyAndTheVideoStandard)
{
    // The environment file is read once a process, so the case runs where it has not been.
    if (support::RunInOwnProcess())
        return;
    const QString folder = support::MakeProgramFolder({}, {"cmenv.ini"});
    support::WriteFile(folder + "/cmenv.ini", "[RegistryKey]\nPosition=Software\\Test\\Suite\nData=Standard\n");
    support::UseProgramFolder(folder);

    EXPECT_EQ(ProfileKeyPath("Common"), "Software\\Test\\Suite\\Common");
    ASSERT_TRUE(platform::settings::WriteNumber("Software\\Test\\Suite\\Common", "Standard", 1));
    EXPECT_TRUE(CMIsPal());
}
