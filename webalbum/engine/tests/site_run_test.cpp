// Whole runs of the site engine over the shipped templates, checked as files and in a real web browser.

#include "album_fixture.h"

#include <webalbum/utilities.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

int CountOf(const QString& text, const QString& what)
{
    return int(text.count(what));
}

QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// The pixels of the test pictures: their grain is neither white nor one of the templates' flat colours.
int ThumbnailPixels(const QImage& shot)
{
    int count = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            count += std::abs(c.red() - c.green()) > 40 || std::abs(c.green() - c.blue()) > 40;
        }
    return count;
}

} // namespace

TEST(SiteRun, PageGroupTemplateSplitsTheListPagesBySixty)
{
    const QStringList pictures = MakePictures("photos", 61, {40, 30});
    Album album = MakeAlbum(ShippedTemplate("pvgroup01"), pictures, support::TestPath("site"));
    album.settings.imageSize = 0;
    RecordingObserver observer;
    EXPECT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
    EXPECT_TRUE(observer.errors.empty());

    const QString folder = support::TestPath("site/picture") + "/";
    EXPECT_EQ(CountOf(Page(folder + "main0-0.html"), "thumb0"), 60);
    EXPECT_EQ(CountOf(Page(folder + "main0-1.html"), "thumb0"), 1);
    EXPECT_TRUE(Page(folder + "main0-1.html").contains("\"thumb0061.jpg\""));
    // Dates by day: three Date pages, whose pictures add up to the album.
    int dated = 0;
    for (int k = 0; k < 3; ++k)
        dated += CountOf(Page(folder + QStringLiteral("main1-%1.html").arg(k)), "thumb0");
    EXPECT_EQ(dated, 61);
    EXPECT_FALSE(QFileInfo::exists(folder + "main1-3.html"));
    // Keywords: every picture is at the sea, every other one under the sky.
    EXPECT_EQ(CountOf(Page(folder + "main2-0.html"), "thumb0"), 61);
    EXPECT_EQ(CountOf(Page(folder + "main2-1.html"), "thumb0"), 31);
    EXPECT_EQ(observer.ranges, std::vector<int>{61 + 2 + 3 + 2});
    EXPECT_EQ(observer.positions.size(), size_t(61 + 7));
    EXPECT_EQ(observer.positions.back(), 61 + 7 - 1);
}

class ShippedTemplateSites : public testing::TestWithParam<std::tuple<QString, bool>>
{
};

TEST_P(ShippedTemplateSites, WriteASiteWithoutBrokenLinksThatShowsItsThumbnails)
{
    const auto [name, flat] = GetParam();
    const QStringList pictures = MakePictures("photos", 7, {320, 240});
    const QString site = support::TestPath("site");
    Album album = MakeAlbum(ShippedTemplate(name), pictures, site);
    album.settings.flatLayout = flat;
    album.cgiBits = 0;
    if (name == "pvgroup02") {
        // The template's own background picture, as the main dialog writes it out on choosing the template.
        TemplateFile file;
        ASSERT_EQ(TemplateFile::Read(ShippedTemplate(name), file), S_OK);
        ASSERT_FALSE(file.background.isEmpty());
        album.settings.backgroundTempFile =
            support::WriteFile("work/~hptbgimg" + file.header.BackgroundExtension(), file.background);
        album.settings.backgroundImage = TemplateImageText();
        album.settings.backgroundMode = 1;
    }
    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
    ASSERT_TRUE(observer.errors.empty()) << ErrorReportText(observer.errors.front()).toStdString();

    EXPECT_EQ(QFileInfo::exists(site + "/picture"), !flat);
    EXPECT_EQ(BrokenLinks(site), QStringList());
    EXPECT_EQ(LeftTokens(site), QStringList());
    const QString folder = flat ? site + "/" : site + "/picture/";
    EXPECT_TRUE(QFileInfo::exists(folder + "IMGA0007.jpg"));
    EXPECT_TRUE(QFileInfo::exists(folder + "7.html"));
    if (name == "pvgroup02") {
        EXPECT_TRUE(QFileInfo::exists(folder + "bgimage.jpg"));
    }

    const QImage shot = ChromiumScreenshot(site + "/index.html");
    ASSERT_FALSE(shot.isNull());
    support::KeepScreenshot(shot, QStringLiteral("webalbum-%1%2").arg(name, flat ? "-flat" : ""));
    // Seven thumbnails of 320 x 240 pictures fitted into the template's box show a good many coloured pixels.
    EXPECT_GT(ThumbnailPixels(shot), 7 * 1000);
}

INSTANTIATE_TEST_SUITE_P(EachLayout, ShippedTemplateSites,
                         testing::Combine(testing::ValuesIn(ShippedTemplates()), testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).toStdString() +
                                    (std::get<1>(info.param) ? "Flat" : "Folders");
                         });

TEST(SiteRun, UserTextShowsAsTextAndNothingRuns)
{
    const QString hostile = support::TestPath(R"(photos/"><img src=x onerror=alert(1)>0DLOOP.jpg)");
    support::SavePicture(hostile, support::PhotoLikePicture({64, 48}));
    const QString text = "0DHTML0D<html><body 0DBKGD><h1 id=\"t\">0DMNTL</h1><table>"
                         "0DLOOP<tr><td style=\"color:#0D0D0D\" class=\"cell\"><a href=<>LINK><img src=<>THMP "
                         "alt=\"<>IALT\"></a><span class=\"name\">0DIMTL</span><span class=\"note\">0DCMNT</span>"
                         "</td><td style=\"color:#0D0D0D\" class=\"cell\"><img src=<>THMP></td></tr>0DLOOP</table>"
                         "</body></html>0DEXIT0DSUBHTML0D<html><body><h1>0DHPIM</h1>0DPAGE</body></html>0DEXIT";
    Album album = MakeAlbum(MakeTemplate("hostile01", kListTemplate, text), {hostile}, support::TestPath("site"));
    album.settings.title = "<script>document.title='ran'</script>0DHPMN";
    album.pictures[0].info.keywords = "|a^^b//c|";
    album.pictures[0].info.place = "a^^b//c//d";
    album.pictures[0].comment = "<>IMTL & \"quoted\"";
    album.settings.backgroundColour = 0x0D0D0D;
    BuildGroups(album);
    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);

    const QString index = support::TestPath("site/index.html");
    const QString page = Page(index);
    EXPECT_TRUE(page.contains("bgcolor = \"#0d0d0d\""));
    // The second cell got no picture and goes; the first, with the colour, stays whole.
    EXPECT_EQ(CountOf(page, "<td"), 1);
    EXPECT_EQ(CountOf(page, "color:#0D0D0D"), 1);

    const QString dom = ChromiumDom(index);
    ASSERT_FALSE(dom.isEmpty());
    EXPECT_FALSE(dom.contains("onerror=alert(1)\"")) << "an attribute was injected";
    EXPECT_FALSE(dom.contains("<img src=\"x\""));
    EXPECT_FALSE(dom.contains("<title>ran</title>"));
    EXPECT_TRUE(dom.contains("&lt;script&gt;document.title='ran'&lt;/script&gt;0DHPMN"));
    EXPECT_TRUE(dom.contains(R"(<span class="name"><b>"&gt;&lt;img src=x onerror=alert(1)&gt;0DLOOP</b></span>)"));
    EXPECT_TRUE(dom.contains("a^^bcd<br>&lt;&gt;IMTL &amp; \"quoted\""));
    const QImage shot = ChromiumScreenshot(index, {600, 300});
    EXPECT_EQ(shot.pixelColor(590, 290), QColor(0x0D, 0x0D, 0x0D));

    // In the menu of a page-group site the keyword is one entry, shown as it is.
    Album groups = MakeAlbum(ShippedTemplate("pvgroup01"), {hostile}, support::TestPath("groups"));
    groups.pictures[0].info.keywords = "|a^^b//c|";
    BuildGroups(groups);
    ASSERT_EQ(CPageGenerator(groups, &observer).Generate(OutputMode::File), RunResult::Complete);
    const QString menu = ChromiumDom(support::TestPath("groups/picture/menu.html"));
    EXPECT_TRUE(menu.contains(R"(<a href="main2-0.html" target="main">a^^b//c</a>)")) << menu.toStdString();
    EXPECT_TRUE(Page(support::TestPath("groups/picture/main2-0.html")).contains("\"thumb0001.jpg\""));
    EXPECT_TRUE(observer.errors.empty());
}

TEST(SiteRun, ListRunReportsItsProgressAndStopsWhenCancelled)
{
    const QStringList pictures = MakePictures("photos", 3);
    Album album = MakeAlbum(ShippedTemplate("pvlist001"), pictures, support::TestPath("site"));
    {
        RecordingObserver observer;
        EXPECT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
        EXPECT_EQ(observer.ranges, std::vector<int>{3});
        EXPECT_EQ(observer.positions, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(observer.ended, std::vector<RunResult>{RunResult::Complete});
        EXPECT_EQ(support::ListFolder(support::TestPath("site/picture")),
                  (QStringList{"1.html", "2.html", "3.html", "IMGA0001.jpg", "IMGA0002.jpg", "IMGA0003.jpg",
                               "readme.txt", "thumb0001.jpg", "thumb0002.jpg", "thumb0003.jpg"}))
            << "the program ships the server scripts, so the site has its readme";
    }
    album.settings.linkType = 0;
    album.settings.targetFolder = support::TestPath("cancelled");
    RecordingObserver observer;
    observer.cancelAfter = 2;
    EXPECT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Cancelled);
    EXPECT_EQ(observer.ended, std::vector<RunResult>{RunResult::Cancelled});
    EXPECT_EQ(observer.positions, (std::vector<int>{1, 2}));
    EXPECT_TRUE(Page(support::TestPath("cancelled/index.html")).contains("\"picture/IMGA0003.jpg\""));
}
