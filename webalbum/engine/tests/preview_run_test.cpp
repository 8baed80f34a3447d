// The preview of an album: its own sections, sizes and names, and links that hold after pictures moved.

#include "album_fixture.h"

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// The preview files that the intake writes for each picture into `folder`, named by its number.
void WriteIntakeFiles(const Album& album, const QString& folder)
{
    for (const PictureRecord& picture : album.pictures)
        for (const char* stem : {"IMGA", "thumb"})
            support::SavePicture(QStringLiteral("%1/%2%3.jpg")
                                     .arg(folder, QLatin1String(stem))
                                     .arg(picture.sequence, 4, 10, QChar(u'0')),
                                 support::PhotoLikePicture({80, 60}, picture.sequence));
}

} // namespace

TEST(PreviewRun, NamesPicturesByTheirOwnNumberAndLinksTheRightNeighbours)
{
    const QString text = "0DPREVIEWMAIN0D<p>0DLOOP<a href=<>LINK><img src=<>THMP></a>0DLOOP</p>0DCGI00DEXIT"
                         "0DSUBPREVIEW0D<img src=0DIMGP>0DPAGE0DBACK0DCGI10DEXIT"
                         "0DHTML0D<p>0DLOOP<a href=<>LINK><img src=<>THMP></a>0DLOOP</p>0DEXIT"
                         "0DSUBHTML0D<img src=0DIMGP>0DEXIT";
    QStringList paths;
    for (int i = 0; i < 6; ++i)
        paths << support::TestPath(QStringLiteral("p%1.jpg").arg(i + 1));
    Album album = MakeAlbum(MakeTemplate("preview01", kListTemplate, text, {120, 90}), paths, support::TestPath("x"));
    album.cgiBits = kCgiCounter | kCgiPictureCounter;
    album.settings.previewScale = 0.44;
    // The first picture was deleted and the last two swapped: positions and numbers part.
    album.RemovePicture(0);
    std::swap(album.pictures[3], album.pictures[4]);
    BuildGroups(album);
    ASSERT_EQ(album.pictures[4].sequence, 5);
    ASSERT_EQ(album.pictures[3].sequence, 6);

    const QString preview = support::TestPath("preview");
    RecordingObserver observer;
    EXPECT_EQ(CPreviewPageGenerator(album, &observer).GeneratePreview(preview), RunResult::Complete);
    EXPECT_EQ(observer.positions, (std::vector<int>{1, 2, 3}));
    const QString index = Page(preview + "/index.html");
    EXPECT_TRUE(index.contains("<a href=\"picture/6.html\"><img src=\"picture/thumb0006.jpg\" width=\"35\" "
                               "height=\"26\"></a><a href=\"picture/5.html\">"))
        << index.toStdString();
    EXPECT_FALSE(index.contains("cgi"));
    const QString sixth = Page(preview + "/picture/6.html");
    EXPECT_TRUE(sixth.startsWith("<img src=\"IMGA0006.jpg\">"));
    EXPECT_TRUE(sixth.contains("<a href=\"4.html\">Previous</a>"));
    EXPECT_TRUE(sixth.contains("<a href=\"../index.html\">To Main</a>"));
    EXPECT_TRUE(sixth.contains("<a href=\"5.html\">Next</a>"));
    EXPECT_TRUE(sixth.contains("<font size=1>Go Back</font>"));
    EXPECT_FALSE(sixth.contains("counter"));
    EXPECT_FALSE(QFileInfo::exists(preview + "/picture/1.html"));

    // The site of the same album names the pictures by their places.
    album.settings.linkType = 1;
    album.cgiBits = 0; // the scripts' templates are not what this is about
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File, false), RunResult::Complete);
    EXPECT_TRUE(Page(support::TestPath("x/index.html"))
                    .contains("<a href=\"picture/4.html\"><img src=\"picture/thumb0004.jpg\"></a>"));
    EXPECT_EQ(Page(support::TestPath("x/picture/4.html")), "<img src=\"IMGA0004.jpg\">");
    EXPECT_TRUE(observer.errors.empty());
}

TEST(PreviewRun, ShippedTemplatesMakeWholePreviewsInBothLayouts)
{
    for (const QString& name : ShippedTemplates())
        for (const bool flat : {false, true}) {
            const QString preview = support::TestPath(QStringLiteral("%1-%2").arg(name).arg(flat));
            QStringList paths;
            for (int i = 0; i < 5; ++i)
                paths << support::TestPath(QStringLiteral("p%1.jpg").arg(i + 1));
            Album album = MakeAlbum(ShippedTemplate(name), paths, support::TestPath("unused"));
            album.settings.flatLayout = flat;
            album.settings.previewScale = 0.54;
            album.settings.titleFrameHeight = 100;
            album.RemovePicture(1);
            BuildGroups(album);
            WriteIntakeFiles(album, flat ? preview : preview + "/picture");
            RecordingObserver observer;
            EXPECT_EQ(CPreviewPageGenerator(album, &observer).GeneratePreview(preview), RunResult::Complete);
            EXPECT_TRUE(QFileInfo(preview + "/picture").isDir()) << "the preview always has a picture folder";
            EXPECT_EQ(BrokenLinks(preview), QStringList()) << name.toStdString() << flat;
            EXPECT_EQ(LeftTokens(preview), QStringList()) << name.toStdString() << flat;
            if (album.settings.templateKind == kGroupTemplate) {
                const QString frames = Page(preview + "/index.html");
                EXPECT_TRUE(frames.contains("<frameset cols=\"97,*\""));
                EXPECT_TRUE(frames.contains("<frameset rows=\"54,*\""));
                EXPECT_TRUE(frames.contains("content=\"Tessavo Ovidra\""));
            }
        }
}
