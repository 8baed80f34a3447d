// The format test: each kind of file is told by what it holds, whatever its name says.

#include <pixtell/pixtell.h>

#include <support/home.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

TEST(Pixtell, TellsJfifAndBothExifVersionsApartByContent)
{
    const QImage picture = support::QuarterPicture(QSize(32, 24));
    struct Case
    {
        const char* name;
        QStringList tags;
        uint16_t format;
    };
    const Case cases[] = {
        {"jfif.jpg", {}, kPixtellJfif},
        {"both.jpg", {"ExifVersion=0220"}, kPixtellJfifWithExif},
        {"exif2.jpg", {"JFIF:all=", "ExifVersion=0220"}, kPixtellExif2},
        {"exif1.jpg", {"JFIF:all=", "ExifVersion=0110"}, kPixtellExif1},
        {"named-as-a.bmp", {"JFIF:all=", "ExifVersion=0230"}, kPixtellExif2},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        QString path =
            support::SavePicture(QStringLiteral("p/%1").arg(one.name).replace(".bmp", ".jpg"), picture, one.tags);
        if (QString(one.name).endsWith(".bmp")) {
            const QString renamed = support::TestPath(QStringLiteral("p/%1").arg(one.name));
            ASSERT_TRUE(QFile::rename(path, renamed));
            path = renamed;
        }
        uint16_t format = 99;
        EXPECT_EQ(GetImageFormat(path, &format), kPixtellDone);
        EXPECT_EQ(format, one.format);
    }

    uint16_t format = 99;
    EXPECT_EQ(GetImageFormat(support::SavePicture("p/q.png", picture), &format), kPixtellDone);
    EXPECT_EQ(format, kPixtellPng);
    EXPECT_EQ(GetImageFormat(support::WriteFile("p/cut.jpg", QByteArray("\xFF\xD8\xFF\xE1\x00", 5)), &format),
              kPixtellDone);
    EXPECT_EQ(format, kPixtellJpeg) << "a segment cut short is read no further";
    EXPECT_EQ(GetImageFormat(support::WriteFile("p/note.jpg", "not a picture"), &format), kPixtellDone);
    EXPECT_EQ(format, kPixtellUnknown);
    EXPECT_EQ(GetImageFormat(support::TestPath("p/missing.jpg"), &format), kPixtellUnreadable);
    EXPECT_EQ(format, kPixtellUnknown);
}
