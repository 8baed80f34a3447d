// The calendar pages of the months and the map page of the prefectures, in a site and in the preview, after
// pictures were deleted and moved.

#include "album_fixture.h"

#include "../src/calendar_writer.h"
#include "../src/map_writer.h"

#include <webalbum/page_kinds.h>

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

namespace {

QString Page(const QString& path)
{
    return QString::fromUtf8(support::ReadFile(path));
}

/// The thumbnail that the calendar shows on a day, and where it links; empty when the day shows none.
std::pair<QString, QString> DayCell(const QString& calendar, int day)
{
    const QRegularExpression cell(
        QStringLiteral("<b>%1&nbsp;</b></font><font[^>]*>[^<]*</font><br><div align=\"center\"><a "
                       "href=\"?([^\" >]*)\"?><img src=\"([^\"]*)\"")
            .arg(day));
    const QRegularExpressionMatch match = cell.match(calendar);
    return match.hasMatch() ? std::pair{match.captured(2), match.captured(1)} : std::pair<QString, QString>{};
}

/// The Date page of a day.
QString DatePage(const Album& album, const QString& date)
{
    return QStringLiteral("main1-%1.html").arg(album.groups[kGroupDate].items.indexOf(date));
}

using Cell = std::pair<QString, QString>;

} // namespace

TEST(Calendar, MonthsHaveTheirDaysAndWeeksInTheRightColumns)
{
    struct Month
    {
        int year, month, days, firstColumn;
    };
    for (const Month& m : {Month{2009, 2, 28, 1}, Month{2000, 2, 29, 3}, Month{1900, 2, 28, 5}, Month{2100, 2, 28, 2},
                           Month{2004, 6, 30, 3}, Month{2004, 7, 31, 5}, Month{2026, 12, 31, 3}}) {
        EXPECT_EQ(CCalendarWriter::DaysInMonth(m.year, m.month), m.days) << m.year << "/" << m.month;
        EXPECT_EQ(CCalendarWriter::FirstColumn(m.year, m.month), m.firstColumn) << m.year << "/" << m.month;
    }
}

TEST(Calendar, EachDayShowsItsOwnPictureAfterDeletesAndMovesInTheSiteAndThePreview)
{
    const QStringList paths = MakePictures("photos", 4, {64, 48});
    Album album = MakeAlbum(ShippedTemplate("pvgroup01"), paths, support::TestPath("site"));
    const char* dates[] = {"2004/6/5", "2004/6/1", "2004/6/24", "2004/7/3"};
    for (int i = 0; i < 4; ++i)
        album.pictures[size_t(i)].info.date = QString::fromLatin1(dates[i]);
    album.pictures[2].info.place = QStringLiteral("Kyoto Prefecture//Kyoto//");
    album.pictures[1].title = QStringLiteral("<b>Beach</b>");
    album.settings.dateSelect = 3;
    // The first picture is deleted and the last two are swapped: positions and numbers part.
    album.RemovePicture(0);
    std::swap(album.pictures[1], album.pictures[2]);
    BuildGroups(album);
    ASSERT_EQ(album.pictures[1].info.date, "2004/7/3");
    ASSERT_EQ(album.pictures[1].sequence, 4);
    ASSERT_EQ(album.pictures[2].sequence, 3);

    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
    EXPECT_TRUE(observer.errors.empty());
    const QString folder = support::TestPath("site/picture") + "/";
    const QString june = Page(folder + "calendar2004-6.html");
    const QString july = Page(folder + "calendar2004-7.html");
    ASSERT_FALSE(june.isEmpty());
    ASSERT_FALSE(july.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + "calendar2004-5.html"));
    // A site names a picture by its position.
    EXPECT_EQ(DayCell(june, 1), Cell("thumb0001.jpg", DatePage(album, "2004/6/1")));
    EXPECT_EQ(DayCell(june, 24), Cell("thumb0003.jpg", DatePage(album, "2004/6/24")));
    EXPECT_EQ(DayCell(july, 3), Cell("thumb0002.jpg", DatePage(album, "2004/7/3")));
    EXPECT_EQ(DayCell(june, 5), Cell{}) << "the deleted picture's day is empty";
    // The day's Date page shows the same thumbnail, the caption names the prefecture and texts stay texts.
    EXPECT_TRUE(Page(folder + DatePage(album, "2004/6/24")).contains("thumb0003.jpg"));
    EXPECT_TRUE(june.contains(">Kyoto Prefecture</font>"));
    EXPECT_TRUE(june.contains("alt=\"&lt;b&gt;Beach&lt;/b&gt;\""));
    // The first of June 2004 is a Tuesday: two empty cells open the first week; six weeks always.
    EXPECT_TRUE(
        june.contains("<tr bgcolor=\"#fffdfa\" valign=\"top\">\r\n<td width=\"116\" height=\"72\">&nbsp;</td>\r\n"
                      "<td width=\"116\" height=\"72\">&nbsp;</td>\r\n<td width=\"116\" height=\"72\" "
                      "bgcolor=\"#999999\"><font size=\"4\"><b>1&nbsp;"));
    EXPECT_EQ(june.count("<tr bgcolor=\"#fffdfa\""), 6);
    support::KeepScreenshot(ChromiumScreenshot(folder + "calendar2004-6.html", {900, 700}), "pagorna-calendar");
    EXPECT_EQ(BrokenLinks(support::TestPath("site")), QStringList());

    // The preview names a picture by its own number, in its smaller grid.
    const QString preview = support::TestPath("preview");
    ASSERT_EQ(CPreviewPageGenerator(album, &observer).GeneratePreview(preview), RunResult::Complete);
    const QString previewJune = Page(preview + "/picture/calendar2004-6.html");
    const QString previewJuly = Page(preview + "/picture/calendar2004-7.html");
    EXPECT_EQ(DayCell(previewJune, 1), Cell("thumb0002.jpg", DatePage(album, "2004/6/1")));
    EXPECT_EQ(DayCell(previewJune, 24), Cell("thumb0003.jpg", DatePage(album, "2004/6/24")));
    EXPECT_EQ(DayCell(previewJuly, 3), Cell("thumb0004.jpg", DatePage(album, "2004/7/3")));
    EXPECT_TRUE(previewJune.contains("<td width=\"65\" height=\"44\""));
    EXPECT_TRUE(Page(preview + "/picture/menu.html").contains("calendar2004-7.html"));
}

TEST(Calendar, APageThatCannotBeWrittenFailsTheRun)
{
    const QStringList paths = MakePictures("photos", 2, {64, 48});
    Album album = MakeAlbum(ShippedTemplate("pvgroup01"), paths, support::TestPath("site"));
    album.settings.dateSelect = 3;
    BuildGroups(album);
    // A folder stands where the calendar page would go.
    support::MakeFolder("site/picture/calendar2004-6.html");
    RecordingObserver observer;
    EXPECT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Failed);
    ASSERT_EQ(observer.errors.size(), 1u);
    EXPECT_TRUE(observer.errors[0].file.endsWith("calendar2004-6.html"));
    EXPECT_TRUE(QFileInfo::exists(support::TestPath("site/picture/2.html"))) << "the other pages are still written";
}

class MapPage : public testing::TestWithParam<bool>
{
};

TEST_P(MapPage, InJapaneseEachPrefectureShowsItsFirstPictureAndEveryLinkWorks)
{
    const bool flat = GetParam();
    platform::SetLanguage(platform::Language::Japanese);
    const QStringList paths = MakePictures("photos", 4, {96, 72});
    Album album = MakeAlbum(ShippedTemplate("pvgroup01"), paths, support::TestPath("site"));
    album.settings.flatLayout = flat;
    album.settings.mapSelect = 0;
    album.pictures[0].info.place = QStringLiteral("東京都//千代田区//");
    album.pictures[1].info.place = QStringLiteral("北海道//札幌市//");
    album.pictures[2].info.place = QStringLiteral("東京都//新宿区//");
    album.pictures[3].info.place = QStringLiteral("Somewhere//");
    album.pictures[0].title = QStringLiteral("\"Tower\" & <sky>");
    BuildGroups(album);
    album.groups[kGroupPlace].enabled = true;
    // In the order of the place classification, and only prefectures.
    ASSERT_EQ(album.groups[kGroupPlace].items, (QStringList{"北海道", "東京都"}));

    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
    EXPECT_TRUE(observer.errors.empty());
    const QString site = support::TestPath("site");
    const QString folder = flat ? site + "/" : site + "/picture/";
    const QString map = Page(folder + "map.html");
    ASSERT_FALSE(map.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(folder + "map.gif"));
    EXPECT_TRUE(map.contains("left:617px; top:424px; position:absolute; text-align:center; font-size:10pt; "
                             "color=#55514b;\"><a href=\"main3-1.html\" title=\"東京都\"><img src=\"thumb0001.jpg\" "
                             "align=\"middle\" border=\"1\" width=\"37\" height=\"28\" vspace=\"0\" hspace=\"0\" "
                             "alt=\"&quot;Tower&quot; &amp; &lt;sky&gt;\"></a></div>"));
    EXPECT_TRUE(map.contains("<a href=\"main3-0.html\" title=\"北海道\"><img src=\"thumb0002.jpg\""));
    EXPECT_TRUE(map.contains("color=#55514b;\">沖縄県</div>"));
    EXPECT_TRUE(Page(folder + "menu.html").contains("map.html"));
    EXPECT_EQ(BrokenLinks(site), QStringList());

    // In a real browser the thumbnail lies over the map where Tokyo is, and the map's own picture is drawn.
    const QImage shot = ChromiumScreenshot(folder + "map.html", {820, 640});
    ASSERT_FALSE(shot.isNull());
    support::KeepScreenshot(shot, flat ? QStringLiteral("pagorna-map-flat") : QStringLiteral("pagorna-map"));
    const QImage shown(folder + "thumb0001.jpg");
    ASSERT_FALSE(shown.isNull());
    const QColor expected = shown.scaled(38, 28).pixelColor(19, 14);
    const QColor seen = shot.pixelColor(617 + 20, 424 + 15);
    EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                  std::abs(seen.blue() - expected.blue()),
              90)
        << seen.name().toStdString() << " " << expected.name().toStdString();
    const QString dom = ChromiumDom(folder + "map.html");
    EXPECT_EQ(dom.count("<img"), 2);
    // The preview has the map too, with the pictures by their own numbers.
    std::swap(album.pictures[0], album.pictures[1]);
    BuildGroups(album);
    album.groups[kGroupPlace].enabled = true;
    const QString preview = support::TestPath("preview");
    ASSERT_EQ(CPreviewPageGenerator(album, &observer).GeneratePreview(preview), RunResult::Complete);
    const QString previewMap = Page(preview + (flat ? "/" : "/picture/") + "map.html");
    EXPECT_TRUE(previewMap.contains("title=\"東京都\"><img src=\"thumb0001.jpg\""));
    EXPECT_TRUE(previewMap.contains("title=\"北海道\"><img src=\"thumb0002.jpg\""));
    platform::SetLanguage(platform::Language::English);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, MapPage, testing::Bool());

TEST(MapPage, PlaceEntriesFollowThePlaceClassificationsListAndOthersGo)
{
    platform::SetLanguage(platform::Language::Japanese);
    QStringList items{"大阪府大阪市", "東京都新宿区", "札幌市", "東京都千代田区"};
    CMapWriter::SortPlaceItems(items);
    EXPECT_EQ(items, (QStringList{"東京都千代田区", "東京都新宿区", "大阪府大阪市"}));
    platform::SetLanguage(platform::Language::English);
}

TEST(MapPage, WithoutJapaneseThereIsNoPlaceKindAndNoMap)
{
    const QStringList paths = MakePictures("photos", 2, {64, 48});
    Album album = MakeAlbum(ShippedTemplate("pvgroup01"), paths, support::TestPath("site"));
    album.pictures[0].info.place = QStringLiteral("東京都//千代田区//");
    BuildGroups(album);
    EXPECT_TRUE(album.groups[kGroupPlace].items.isEmpty());
    RecordingObserver observer;
    ASSERT_EQ(CPageGenerator(album, &observer).Generate(OutputMode::File), RunResult::Complete);
    EXPECT_FALSE(QFileInfo::exists(support::TestPath("site/picture/map.html")));
}
