// The auto-play file of a memory card: what the writer puts in its lines, and what the reader takes from a file that
// another program may have written.

#include "card/autoplay_file.h"
#include "files/resource_files.h"

#include <pixtell/pixtell.h>
#include <support/home.h>

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace slidora;

std::vector<AutoPlayEntry> Read(const QByteArray& text)
{
    QByteArray data = text;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadAutoPlayJobs(buffer);
}

QByteArray Job(const QByteArray& number, const QByteArray& seconds, const QByteArray& source)
{
    QByteArray job = "[JOB]\r\nPLY PID = " + number + "\r\n";
    if (!seconds.isEmpty())
        job += "PLY DUR = " + seconds + "\r\n";
    job += "IMG FMT = \r\n";
    if (!source.isEmpty())
        job += "IMG SRC = \"" + source + "\"\r\n";
    return job + "\r\n";
}

TEST(AutoPlayFile, TheWriterGivesEachJobItsSixLines)
{
    ASSERT_TRUE(ResourceFiles::Load());
    EXPECT_EQ(AutoPlayHeader(),
              QByteArray("[HDR]\r\nGEN REV = 01.10\r\nGEN CRT = \"Tessavo (Slidora)\" -01.00\r\n\r\n"));
    EXPECT_EQ(AutoPlayJob(1, 7, kPixtellExif2, "/PRIVATE/TESS_DSC/SLIDE1/image001.jpg"),
              QByteArray("[JOB]\r\nPLY PID = 001\r\nPLY DUR = 007\r\nIMG FMT = EXIF2 -J\r\n"
                         "IMG SRC = \"../PRIVATE/TESS_DSC/SLIDE1/IMAGE001.JPG\"\r\n\r\n"));
    for (const auto& [kind, keyword] : {std::pair{kPixtellJfif, "JFIF"},
                                        {kPixtellPlainJpeg, "JFIF"},
                                        {kPixtellExif1, "EXIF1 -J"},
                                        {kPixtellFormatPng, ""},
                                        {kPixtellUnknown, ""}})
        EXPECT_EQ(FormatKeyword(kind), QString(keyword)) << kind;
    EXPECT_EQ(AutoPlayName(1), "AUTPLAY1.MRK");
    EXPECT_EQ(AutoPlayName(0), "AUTPLAY0.MRK");
    EXPECT_EQ(AutoPlayBackupName("AUTPLAY1.MRK"), "AUTPLAY1.bak");
}

TEST(AutoPlayFile, TheReaderTakesWhatAJobGivesAndLeavesOutWhatLeadsOffTheCard)
{
    const QByteArray header = "[HDR]\r\nGEN REV = 01.10\r\nGEN CRT = \"Other\" -01.00\r\n\r\n";
    const QByteArray longLine = "IMG FMT = " + QByteArray(100 * 1024, 'X') + "\r\n";
    const QByteArray text = header + Job("001", "007", "../DCIM/100PHOTO/IMG_0001.JPG") +
                            Job("000", "003", "../DCIM/100PHOTO/IMG_0002.JPG") + // no play number: left out
                            Job("002", "250", "../DCIM/100PHOTO/IMG_0003.JPG") + // its time is kept as read
                            Job("003", "", "") +                                 // the time and picture before
                            Job("004", "002", "../../../etc/passwd") +           // off the card
                            Job("005", "004", "/DCIM/../../root/x.jpg") + "[JOB]\r\nPLY PID = 006\r\n" + longLine +
                            "IMG SRC = \"../DCIM/100PHOTO/IMG_0009.JPG\""; // no CR LF at the end
    const std::vector<AutoPlayEntry> expected{{"/DCIM/100PHOTO/IMG_0001.JPG", 7},
                                              {"/DCIM/100PHOTO/IMG_0003.JPG", 250},
                                              {"/DCIM/100PHOTO/IMG_0003.JPG", 250},
                                              {"/DCIM/100PHOTO/IMG_0009.JPG", 4}};
    EXPECT_EQ(Read(text), expected);
    EXPECT_TRUE(Read(header).empty());

    QByteArray bare = "a\rb\r\nlast";
    QBuffer lines(&bare);
    lines.open(QIODevice::ReadOnly);
    QByteArray line;
    ASSERT_TRUE(ReadFileLine(lines, &line));
    EXPECT_EQ(line, "a\rb") << "a CR alone stays in the line";
    ASSERT_TRUE(ReadFileLine(lines, &line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(ReadFileLine(lines, &line));
}

TEST(AutoPlayFile, NamesOnTheCardAreFoundInAnyCase)
{
    const QString card = support::MakeFolder("card");
    support::WriteFile("card/dcim/100Photo/img_0001.jpg", "x");
    EXPECT_EQ(ResolveOnCard(card, "/DCIM/100PHOTO/IMG_0001.JPG"), card + "/dcim/100Photo/img_0001.jpg");
    EXPECT_EQ(ResolveOnCard(card, "/DCIM/101PHOTO/IMG_0001.JPG"), card + "/dcim/101PHOTO/IMG_0001.JPG");
}

} // namespace
