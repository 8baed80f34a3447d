#include <cmlib/files.h>
#include <cmlib/names.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

TEST(Names, FileNameChecks)
{
    const QString folder = support::MakeFolder("photos");
    const struct
    {
        QString path;
        bool absolute;
        const char* extension;
        NameCheck expected;
    } cases[] = {
        {folder + "/a.jpg", true, "JPG", NameCheck::Valid},
        {folder + "/a.jpg", true, "png", NameCheck::WrongExtension},
        {folder + "/a.jpg", true, "", NameCheck::Valid},
        {folder, true, "", NameCheck::WrongKind},
        {"photo:1.jpg", false, "", NameCheck::ForbiddenCharacter},
        {"sub/photo.jpg", false, "", NameCheck::ForbiddenCharacter},
        {folder + "/a\\b.jpg", true, "", NameCheck::ForbiddenCharacter},
        {"photo.jpg", false, "jpg", NameCheck::Valid},
        {"a.jp", false, "jpg", NameCheck::Missing},
        {"", true, "", NameCheck::Missing},
        {"relative/a.jpg", true, "", NameCheck::NotAbsolute},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CMTLIsValidFileName(test.path, test.absolute, false, test.extension), test.expected)
            << test.path.toStdString() << " " << test.extension;
    }
}

TEST(Names, FolderNameChecks)
{
    const QString file = support::WriteFile("file.txt", "x");
    const struct
    {
        QString path;
        bool absolute;
        NameCheck expected;
    } cases[] = {
        {"/data/new folder", true, NameCheck::Valid},
        {file, true, NameCheck::WrongKind},
        {file, false, NameCheck::Valid},
        {"/data/a*b", true, NameCheck::ForbiddenCharacter},
        {"relative", false, NameCheck::NotAbsolute},
        {"", true, NameCheck::Missing},
    };
    for (const auto& test : cases)
        EXPECT_EQ(CMTLIsValidFolderName(test.path, test.absolute, false), test.expected) << test.path.toStdString();
}

TEST(Names, AWrongNameIsToldWhenAsked)
{
    QString shown;
    support::DialogScript script;
    script.then([&](QWidget& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        shown = box.text();
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        support::KeepScreenshot(box, "forbidden-characters");
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(CMTLIsValidFileName("a?.jpg", false, true), NameCheck::ForbiddenCharacter);
    EXPECT_EQ(shown, "\\:,;*?<>|/\"\nThese characters are not permitted.");
    EXPECT_EQ(CMTLIsValidFileName("a?.jpg", false, false), NameCheck::ForbiddenCharacter);
}

TEST(Names, DuplicatesAndIncrements)
{
    EXPECT_EQ(CMTLStringNmaeDuplicateCHeck("a", {}, 0), -1);
    EXPECT_EQ(CMTLStringNmaeDuplicateCHeck("b", {"a", "b", "b"}, 1), 3);
    EXPECT_EQ(CMTLStringNmaeDuplicateCHeck("B", {"a", "b"}, -1), 0);

    const struct
    {
        const char* text;
        int first;
        int last;
        const char* expected;
    } cases[] = {
        {"A199", 1, 3, "A200"}, {"Z99", 1, 2, "Z100"},  {"1999", 0, 3, "2000"},
        {"9", 0, 0, "10"},      {"a18b", 1, 2, "a19b"}, {"x9y", 1, 1, "x10y"},
    };
    for (const auto& test : cases) {
        QString text = test.text;
        CMTLIncName(text, test.first, test.last);
        EXPECT_EQ(text, test.expected) << test.text;
    }
}

TEST(Names, NumberedMovieNamesSkipTakenOnes)
{
    const QString folder = support::MakeFolder("movies");
    EXPECT_EQ(CMTLCreateFileName(folder, "clip"), folder + "/clip1.avi");
    EXPECT_EQ(CMTLCreateFileName(folder, "clip9"), folder + "/clip10.avi");
    support::WriteFile(folder + "/clip1.avi", "");
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(folder + "/clip2.avi").constData()), 0);
    EXPECT_EQ(CMTLCreateFileName(folder, "clip"), folder + "/clip3.avi");
}

TEST(Names, NumberedNamesFitTheirLimit)
{
    const QString folder = support::MakeFolder("names");
    EXPECT_EQ(CMTLCreateFileName2(folder, "holiday", "jpg", 64, 3), folder + "/holiday001.jpg");
    EXPECT_EQ(CMTLCreateFileName2(folder, "holiday", "jpg", 64, 0), folder + "/holiday1.jpg");
    EXPECT_EQ(CMTLCreateFileName2(folder, "holiday", "jpg", 64, 12), folder + "/holiday000000001.jpg");
    // "holiday" is cut so that name, number, dot and extension take 12.
    EXPECT_EQ(CMTLCreateFileName2(folder, "holiday", "jpg", 12, 3), folder + "/holid001.jpg");
    // A full-width character counts two.
    EXPECT_EQ(CMTLCreateFileName2(folder, "写真写真", "jpg", 12, 3), folder + "/写真001.jpg");

    for (int number = 1; number <= 10; ++number)
        support::WriteFile(folder + QStringLiteral("/a%1.txt").arg(number), "");
    EXPECT_EQ(CMTLCreateFileName2(folder, "a", "txt", 64, 1), folder + "/a01.txt");
}
