// The page writer on small templates of the tests' own: item rows and their empty cells, which pictures a page of
// each kind shows, the menu's links, the navigation, the background, and the small texts and sizes.

#include "album_fixture.h"

#include <webalbum/template_list.h>
#include <webalbum/utilities.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// A page-group template whose main pages list the names of their pictures and whose menu lists every link.
QString NamesTemplate()
{
    return MakeTemplate("names0001", kGroupTemplate,
                        "0DTITLE0D<h1>0DMNTL</h1>0DEXIT"
                        "0DMENU0D0DGPLP[0DGRPM 0DGRPI:0DLOOP<a href=0DGRPL>0DGRPN</a>;0DLOOP]0DGPLP0DEXIT"
                        "0DHTML0D<p 0DBKGD>0DHPSB|0DLOOP<>IALT,0DLOOP</p>0DEXIT"
                        "0DSUBHTML0D<nav>0DPAGE</nav>0DEXIT");
}

Album NamesAlbum(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << support::TestPath(QStringLiteral("p%1.jpg").arg(i + 1));
    Album album = MakeAlbum(NamesTemplate(), paths, support::TestPath("site"));
    return album;
}

/// Writes the pages of `album`, without picture files.
void WritePages(const Album& album)
{
    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File, false), RunResult::Complete);
    ASSERT_TRUE(observer.errors.empty()) << ErrorReportText(observer.errors.front()).toStdString();
}

QString MainPage(int group, int entry)
{
    return Page(support::TestPath("site/picture") + QStringLiteral("/main%1-%2.html").arg(group).arg(entry));
}

} // namespace

TEST(PageWriter, ItemBlocksFillRowsAndDropTheCellsThatGotNoPicture)
{
    const QString text = "0DHTML0D<table>0DLOOP<tr><td><>THMP</td><td><>THMP</td><td><>THMP</td>"
                         "<td><>THMP<table><tr><td>inner</td></tr></table></td></tr>0DLOOP</table>0DEXIT"
                         "0DSUBHTML0D0DEXIT";
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << support::TestPath(QStringLiteral("p%1.jpg").arg(i));
    Album album = MakeAlbum(MakeTemplate("rows00001", kListTemplate, text), paths, support::TestPath("site"));
    album.settings.linkType = 0;
    WritePages(album);
    const QString page = Page(support::TestPath("site/index.html"));
    EXPECT_EQ(page.count("<tr><td>\"picture/thumb"), 3);
    EXPECT_EQ(page.count("\"picture/thumb"), 10);
    EXPECT_TRUE(page.contains("\"picture/thumb0010.jpg\"</td></tr>")) << page.toStdString();
    // Two whole rows carry their nested cell; the last row lost its last two cells, nested one and all.
    EXPECT_EQ(page.count("inner"), 2);
    EXPECT_FALSE(page.contains("<>"));

    album.pictures.clear();
    WritePages(album);
    EXPECT_EQ(Page(support::TestPath("site/index.html")), "<table></table>");
}

TEST(PageWriter, EachPageKindShowsItsOwnPictures)
{
    Album album = NamesAlbum(3);
    album.pictures[0].info = {"2004/6/1", "|sea|sun|", "Hokkaido//Sapporo//Kita", "|Anna|"};
    album.pictures[1].info = {"2004/6/24", "|se|", " ", "|Anna|Ken|"};
    album.pictures[2].info = {"2004/7/3", "|sun|", "Hokkaido//Otaru//Ironai", " "};
    BuildGroups(album);
    album.groups[3].items = QStringList{"Hokkaido"};
    album.groups[3].enabled = true;
    album.groups[3].name = "Place";
    album.settings.dateSelect = 0;
    WritePages(album);
    EXPECT_EQ(MainPage(0, 0), "<p bgcolor = \"#000000\">Page.1|p1,p2,p3,</p>");
    EXPECT_TRUE(MainPage(1, 1).endsWith("|p2,</p>"));
    // Keywords match whole: "sea" is not "se".
    EXPECT_EQ(album.groups[2].items, (QStringList{"se", "sea", "sun"}));
    EXPECT_TRUE(MainPage(2, 0).endsWith(">se|p2,</p>"));
    EXPECT_TRUE(MainPage(2, 1).endsWith(">sea|p1,</p>"));
    EXPECT_TRUE(MainPage(2, 2).endsWith(">sun|p1,p3,</p>"));
    EXPECT_TRUE(MainPage(3, 0).endsWith(">Hokkaido|p1,p3,</p>"));
    EXPECT_TRUE(MainPage(4, 0).endsWith(">Anna|p1,p2,</p>"));
    const QString menu = Page(support::TestPath("site/picture/menu.html"));
    EXPECT_TRUE(menu.startsWith("[&lt;List&gt; Group1:<a href=\"main0-0.html\">Page.1</a>;]")) << menu.toStdString();
    EXPECT_TRUE(menu.contains("[&lt;Place&gt; Group4:<a href=\"map.html\">Map</a>;<a href=\"main3-0.html\">Hokkaido"));

    // By month, and as calendar months in the menu.
    album.settings.dateSelect = 1;
    album.groups[1].items = QStringList{"2004/6", "2004/7"};
    album.groups[3].enabled = false;
    WritePages(album);
    EXPECT_TRUE(MainPage(1, 0).endsWith("|p1,p2,</p>"));
    EXPECT_FALSE(Page(support::TestPath("site/picture/menu.html")).contains("Place"));
    album.settings.dateSelect = 3;
    album.groups[1].items = QStringList{"2004/6/1", "2004/6/24", "2004/7/3"};
    WritePages(album);
    const QString calendar = Page(support::TestPath("site/picture/menu.html"));
    EXPECT_EQ(calendar.count("calendar"), 2);
    EXPECT_TRUE(calendar.contains("<a href=\"calendar2004-6.html\">"));
    EXPECT_TRUE(calendar.contains("<a href=\"calendar2004-7.html\">"));
}

TEST(PageWriter, PicturePagesLinkTheirNeighboursAndTheirListPage)
{
    Album album = NamesAlbum(61);
    WritePages(album);
    const QString folder = support::TestPath("site/picture") + "/";
    const QString first = Page(folder + "1.html"), last = Page(folder + "61.html"), middle = Page(folder + "60.html");
    EXPECT_FALSE(first.contains("To previous page"));
    EXPECT_TRUE(first.contains("<a href=\"2.html\"><B>To next page</B></a>"));
    EXPECT_TRUE(middle.contains("<a href=\"59.html\"><B>To previous page</B></a>"));
    EXPECT_TRUE(middle.contains("<a href=\"main0-0.html\"><B>To the home page</B></a>"));
    EXPECT_TRUE(last.contains("<a href=\"main0-1.html\"><B>To the home page</B></a>"));
    EXPECT_FALSE(last.contains("To next page"));

    Album one = NamesAlbum(1);
    WritePages(one);
    EXPECT_EQ(Page(folder + "1.html"), "<nav>\r\n<a href=\"main0-0.html\"><B>To the home page</B></a>\r\n</nav>");
}

TEST(PageWriter, BackgroundIsTheColourOrThePicture)
{
    const std::pair<uint32_t, const char*> colours[] = {
        {0x0000FF, "#ff0000"}, {0x012345, "#452301"}, {0x000000, "#000000"}, {0x1000000, "#ffffff"}};
    Album album = NamesAlbum(1);
    for (const auto& [colour, text] : colours) {
        album.settings.backgroundColour = colour;
        WritePages(album);
        EXPECT_TRUE(MainPage(0, 0).startsWith(QStringLiteral("<p bgcolor = \"%1\">").arg(text))) << text;
    }
    album.settings.backgroundMode = 1;
    album.settings.backgroundImage = support::SavePicture("bg/paper.png", QImage(32, 32, QImage::Format_RGB32));
    WritePages(album);
    EXPECT_TRUE(MainPage(0, 0).startsWith("<p background = \"bgimage.png\">"));
    EXPECT_TRUE(QFileInfo::exists(support::TestPath("site/picture/bgimage.png")));
    EXPECT_TRUE(Page(support::TestPath("site/index.html"))
                    .contains("<frame name=\"main\"  scrolling=\"auto\" src=\"picture/main0-0.html\">"));
}

TEST(Utilities, FitSizeToBoxKeepsTheShape)
{
    struct Case
    {
        QSize size, box;
        int mode;
        QSize fitted;
    };
    const Case cases[] = {
        {{1600, 1200}, {800, 600}, kFitAlways, {800, 600}},     {{1000, 500}, {800, 600}, kFitAlways, {800, 400}},
        {{500, 1000}, {800, 600}, kFitAlways, {300, 600}},      {{640, 480}, {800, 600}, kFitShrinkOnly, {640, 480}},
        {{640, 480}, {800, 600}, kFitAlways, {800, 600}},       {{1000, 500}, {800, 600}, kFitGrowOnly, {1000, 500}},
        {{4000, 6000}, {812, 492}, kFitShrinkOnly, {328, 492}}, {{1000, 333}, {800, 600}, kFitAlways, {800, 266}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitSizeToBox(c.size, c.box, c.mode), c.fitted) << c.size.width() << "x" << c.size.height();
}

TEST(Utilities, FolderSizesCountFilesButFollowNoLink)
{
    EXPECT_EQ(FolderTotalSize(support::MakeFolder("empty")), 0.0);
    support::WriteFile("tree/a.txt", QByteArray(100, 'a'));
    support::WriteFile("tree/sub/b.txt", QByteArray(50, 'b'));
    support::WriteFile("outside/big.bin", QByteArray(10000, 'c'));
    QFile::link(support::TestPath("outside"), support::TestPath("tree/link"));
    int folders = -1, files = -1;
    EXPECT_EQ(FolderTotalSize(support::TestPath("tree"), &folders, &files), 150.0);
    EXPECT_EQ(folders, 1);
    EXPECT_EQ(files, 2);
    EXPECT_EQ(FileSize(support::TestPath("tree/*.txt")), 100);
    EXPECT_EQ(FileSize(support::TestPath("tree/none.txt")), 0);
    uint64_t total = 0, free = 0;
    EXPECT_TRUE(DiskSpaceKB("  " + support::TestPath("tree"), &total, &free));
    EXPECT_GT(total, 0u);
    EXPECT_EQ(DiskCapacityBytes(support::TestPath("tree")) / 1000, total);
}

TEST(Utilities, DateTextsFollowTheLocale)
{
    struct Case
    {
        const char* locale;
        int unit;
        const char* entry;
        const char* text;
    };
    const Case cases[] = {
        {"ja_JP", 0, "2004/6/24", "2004/06/24"}, {"ja_JP", 1, "2004/6/24", "2004/06"},
        {"ja_JP", 2, "2004/6/24", "2004"},       {"en_US", 0, "2004/6/24", "6/24/2004"},
        {"en_US", 1, "2004/6", "6/2004"},        {"en_US", 2, "2004", "2004"},
        {"en_US", 3, "2004/6/1", "June 2004"},   {"de_DE", 1, "2004/6", "06.2004"},
        {"en_US", 0, "2004/13/1", "2004/13/1"},
    };
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        EXPECT_EQ(FormatDateText(c.unit, QLatin1String(c.entry)), QLatin1String(c.text)) << c.locale << " " << c.unit;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(TemplateList, ListsSoundTemplatesAndFindsTheSavedOneAgain)
{
    support::WriteFile("list/b.hpt", "not a template");
    QFile::copy(ShippedTemplate("pvlist002"), support::TestPath("list/c.hpt"));
    QFile::copy(ShippedTemplate("pvgroup01"), support::TestPath("list/a.hpt"));
    CTemplateList local;
    local.LoadTemplates(support::TestPath("list"));
    ASSERT_EQ(local.GetCount(), 2);
    EXPECT_EQ(local.GetAt(0).name, "pvgroup01");
    EXPECT_EQ(local.GetAt(1).name, "pvlist002");
    EXPECT_EQ(local.GetPreview(0).size(), QSize(48, 36));

    // Every shipped template keeps its place through its shown name, in every language's list.
    CTemplateList shipped;
    shipped.LoadTemplates();
    ASSERT_EQ(shipped.GetCount(), 4);
    for (const char* language : {"eng", "jpn", "deu", "fra"}) {
        const QString folder = support::MakeFolder(QStringLiteral("lists/%1").arg(language));
        QFile::copy(CTemplateList::TemplateFolder() + "hplist-" + language, folder + "/hplist-eng");
        for (int i = 0; i < shipped.GetCount(); ++i) {
            const std::optional<QString> shown = CTemplateList::LookupDisplayName(folder, shipped.GetAt(i).name);
            ASSERT_TRUE(shown && !shown->isEmpty()) << language;
            EXPECT_EQ(shipped.FindByName(CTemplateList::LookupEntryId(folder, *shown)), i) << language;
        }
    }
    EXPECT_EQ(CTemplateList::LookupEntryId(CTemplateList::TemplateFolder(), "Blue"), QString());
    EXPECT_EQ(shipped.FindByName("missing"), -1);
}
