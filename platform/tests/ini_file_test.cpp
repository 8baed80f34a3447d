#include <platform/ini_file.h>

#include <support/home.h>

#include <gtest/gtest.h>

namespace platform {
namespace {

const QByteArray kEnvironment = "; where the settings live\r\n"
                                "[RegistryKey]\r\n"
                                "Position = Software\\Tessavo\\Ovidra2 \r\n"
                                "data=\"SystemInfo\"\r\n"
                                "list=a,b, c\r\n"
                                "position=second one loses\r\n"
                                "\r\n"
                                "[Other]\r\n"
                                "Name=1\r\n";

TEST(IniFileTest, ReadsValuesInAnyCaseWithCommasAndBackslashes)
{
    const IniFile ini(support::WriteFile("cmenv.ini", kEnvironment));
    EXPECT_EQ(ini.value("registrykey", "POSITION"), QStringLiteral("Software\\Tessavo\\Ovidra2"));
    EXPECT_EQ(ini.value("RegistryKey", "Data"), QStringLiteral("SystemInfo"));
    EXPECT_EQ(ini.value("RegistryKey", "List"), QStringLiteral("a,b, c"));
    EXPECT_EQ(ini.value("RegistryKey", "Missing"), std::nullopt);
    EXPECT_EQ(ini.value("Missing", "Position"), std::nullopt);
    EXPECT_EQ(ini.sections(), (QStringList{"RegistryKey", "Other"}));
    ASSERT_EQ(ini.entries("RegistryKey").size(), 4);
    EXPECT_EQ(ini.entries("RegistryKey")[1].value, QStringLiteral("\"SystemInfo\""));

    EXPECT_EQ(IniFile(support::TestPath("missing.ini")).sections(), QStringList());
    EXPECT_EQ(IniFile(support::WriteFile("sjis.ini", "[A]\nName=\x93\xfa\x96\x7b\n")).value("a", "name"),
              QStringLiteral("日本"));
}

TEST(IniFileTest, ChangesOnlyTheLinesThatChange)
{
    const QString path = support::WriteFile("cmenv.ini", kEnvironment);
    IniFile ini(path);
    ini.setValue("REGISTRYKEY", "data", "Video\nStandard");
    ini.setValue("Other", "Added", "2");
    ini.setValue("New Section", "Name", "x");
    ini.removeValue("registrykey", "list");
    ASSERT_EQ(ini.save(), S_OK);
    EXPECT_EQ(support::ReadFile(path), QByteArray("; where the settings live\r\n"
                                                  "[RegistryKey]\r\n"
                                                  "Position = Software\\Tessavo\\Ovidra2 \r\n"
                                                  "data=Video Standard\r\n"
                                                  "position=second one loses\r\n"
                                                  "\r\n"
                                                  "[Other]\r\n"
                                                  "Name=1\r\n"
                                                  "Added=2\r\n"
                                                  "\r\n"
                                                  "[New Section]\r\n"
                                                  "Name=x\r\n"));
    IniFile again(path);
    again.removeSection("other");
    ASSERT_EQ(again.save(), S_OK);
    EXPECT_EQ(IniFile(path).sections(), (QStringList{"RegistryKey", "New Section"}));
}

TEST(IniFileTest, AFileThatCannotBeReadIsNotOverwritten)
{
    const QString path = support::WriteFile("locked.ini", "[A]\nName=kept\n");
    ::chmod(QFile::encodeName(path).constData(), 0);
    IniFile ini(path);
    ini.setValue("A", "Name", "lost");
    EXPECT_TRUE(FAILED(ini.save()));
    ::chmod(QFile::encodeName(path).constData(), 0600);
    EXPECT_EQ(support::ReadFile(path), QByteArray("[A]\nName=kept\n"));
}

} // namespace
} // namespace platform
