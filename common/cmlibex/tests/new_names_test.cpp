#include <cmlibex/new_names.h>
#include <platform/folders.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(NewNames, NumberedCopiesSkipEveryTakenName)
{
    const QString folder = support::MakeFolder("a.b 写真");
    const QString source = support::WriteFile("a.b 写真/p.jpg", "x");
    ASSERT_EQ(::symlink("missing", QFile::encodeName(folder + "/p(1).jpg").constData()), 0);

    EXPECT_EQ(FileNewName(source, {}, NewNameMode::Numbered), folder + "/p(2).jpg");
    EXPECT_EQ(FileNewName(source, {}, NewNameMode::Overwrite), source);
    EXPECT_EQ(FileNewName(source, {}, static_cast<NewNameMode>(3)), "");

    const QString other = support::MakeFolder("other");
    EXPECT_EQ(FileNewName(source, other + "//", NewNameMode::NumberedInFolder), other + "/p.jpg");
    support::WriteFile("other/p.jpg", "");
    EXPECT_EQ(FileNewName(source, other, NewNameMode::NumberedInFolder), other + "/p(1).jpg");

    // A name without an extension is numbered at its end, whatever dots its folder holds.
    const QString bare = support::WriteFile("a.b 写真/README", "x");
    EXPECT_EQ(FileNewName(bare, {}, NewNameMode::Numbered), folder + "/README(1)");

    EXPECT_EQ(FileNewName(source, {}, NewNameMode::Temporary), platform::PrivateTempFolder() + "/~ovidraimage.jpg");
}

TEST(NewNames, CameraNamesCountOnAndChangeTheirLetters)
{
    const QString folder = support::MakeFolder("camera");
    const QString source = support::WriteFile("source.JPG", "x");
    EXPECT_EQ(FileNewName(source, folder, NewNameMode::CameraInFolder), folder + "/IMGA0001.JPG");
    for (int number = 1; number <= 9999; ++number)
        support::WriteFile(folder + QStringLiteral("/IMGA%1.JPG").arg(number, 4, 10, QChar('0')), "");
    EXPECT_EQ(FileNewName(folder + "/IMGA0001.JPG", {}, NewNameMode::Camera), folder + "/IMGB0001.JPG");
}

TEST(NewNames, NextCardNameCountsOnFromTheHighest)
{
    const QString folder = support::MakeFolder("dcim/101PHOTO");
    support::WriteFile("dcim/101PHOTO/P1000123.JPG", "x");
    QString name;
    EXPECT_EQ(CMTLxMakeDCFFileName(folder, name), S_OK);
    EXPECT_EQ(name, "IMGA0124");
    EXPECT_EQ(CMTLxMakeDCFFileName(folder, name, {folder + "/IMGA0124.JPG"}), S_OK);
    EXPECT_EQ(name, "IMGA0125");

    EXPECT_EQ(CMTLxMakeDCFFileName({}, name), E_INVALIDARG);
    const QString full = support::MakeFolder("full");
    support::WriteFile("full/xxxx9999.jpg", "x");
    support::WriteFile("full/IMGA0001.thm", "x");
    EXPECT_EQ(CMTLxMakeDCFFileName(full, name), S_OK);
    EXPECT_EQ(name, "IMGA0002");
}

TEST(NewNames, MovieNamesAreHexadecimal)
{
    const QString folder = support::MakeFolder("movies");
    QString name;
    EXPECT_EQ(CMTLxMakeMOLFileName(folder, name), S_OK);
    EXPECT_EQ(name, "MOL001");
    support::WriteFile("movies/mol00f.mod", "x");
    EXPECT_EQ(CMTLxMakeMOLFileName(folder, name), S_OK);
    EXPECT_EQ(name, "MOL010");
    support::WriteFile("movies/MOLFFF.MOD", "x");
    EXPECT_EQ(CMTLxMakeMOLFileName(folder, name, {folder + "/MOL001.MOD"}), S_OK);
    EXPECT_EQ(name, "MOL002");
}
