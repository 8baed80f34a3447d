#include "info/info_texts.h"

#include <gtest/gtest.h>

using namespace cubelume;

namespace {

/// Stands in for the resource module: the formats as the English module has them, other ids by number.
QString Strings(uint32_t id)
{
    switch (id) {
    case 8053:
        return "%1 bytes";
    case 8054:
        return "%1 KB (%2 bytes)";
    case 8055:
        return "%1 MB (%2 bytes)";
    case 8056:
        return "%1 GB (%2 bytes)";
    case 8044:
        return "Page";
    case 9035:
        return "%1 bit";
    case 9036:
        return "%1 x %2";
    default:
        return QString::number(id);
    }
}

const FitsTest kAlwaysFits = [](const QString&) { return true; };

} // namespace

TEST(InfoTexts, CutsSizesToTwoDecimalsInTheirLargestUnit)
{
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "0 bytes"},
        {1023, "1,023 bytes"},
        {1024, "1.00 KB (1,024 bytes)"},
        {1536, "1.50 KB (1,536 bytes)"},
        {1048575, "1023.99 KB (1,048,575 bytes)"},
        {1073741823, "1023.99 MB (1,073,741,823 bytes)"},
        {uint64_t{1} << 32, "4.00 GB (4,294,967,296 bytes)"},
        {(uint64_t{5} << 30) - 1, "4.99 GB (5,368,709,119 bytes)"},
        {~uint64_t{0}, "17179869183.99 GB (18,446,744,073,709,551,615 bytes)"},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const auto& [size, text] : cases)
        EXPECT_EQ(FileSizeText(size, Strings, english), text) << size;
    // Both numbers in the one locale, never a decimal point beside a grouping point.
    EXPECT_EQ(FileSizeText(1244631, Strings, QLocale(QLocale::German)), "1,18 MB (1.244.631 bytes)");
    const QLocale french(QLocale::French);
    EXPECT_EQ(FileSizeText(1244631, Strings, french), "1,18 MB (" + french.toString(1244631) + " bytes)");
}

TEST(InfoTexts, WritesDatesToFitAndDashesForNone)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const SYSTEMTIME shot{2026, 12, 1, 28, 14, 5, 9, 0};
    const QString full = DateTimeText(shot, english, kAlwaysFits);
    EXPECT_TRUE(full.contains("December 28, 2026")) << full.toStdString();
    EXPECT_TRUE(full.contains("2:05")) << full.toStdString();

    const QString shorter = DateTimeText(shot, english, [](const QString& text) { return text.size() < 20; });
    EXPECT_EQ(shorter, "12/28/26 2:05 PM");
    EXPECT_EQ(DateTimeText(shot, english, [](const QString&) { return false; }), "12/28/26");
    EXPECT_TRUE(DateTimeText(shot, QLocale(QLocale::German), kAlwaysFits).contains("Dezember"));

    for (const SYSTEMTIME& none : {SYSTEMTIME{}, SYSTEMTIME{1980, 1, 2, 1, 0, 0, 0, 0},
                                   SYSTEMTIME{1601, 1, 1, 1, 9, 0, 0, 0}, SYSTEMTIME{2026, 13, 0, 40, 0, 0, 0, 0}})
        EXPECT_EQ(DateTimeText(none, english, kAlwaysFits), "-");
}

TEST(InfoTexts, BuildsThePanelPagesAndListRows)
{
    const QLocale english(QLocale::English);
    GeneralProperties general{"IMG_0001.JPG", "JPEG", "/photos", uint64_t{1} << 32, {}, {}, "A"};
    const auto generalRows = PropertyPageRows(general, {}, Strings, english, kAlwaysFits);
    ASSERT_EQ(generalRows.size(), 7u);
    EXPECT_EQ(generalRows[0].label, "8026");
    EXPECT_EQ(generalRows[3].value, "4.00 GB (4,294,967,296 bytes)");
    EXPECT_EQ(generalRows[4].value, "-");

    MovieProperties movie;
    movie.shotDate = "2026/12/28";
    movie.exposureMode = "Auto";
    movie.remark = "-";
    EXPECT_EQ(PropertyPageRows(movie, "clip.avi", Strings, english, kAlwaysFits).size(), 7u);
    movie.remark = "Widescreen";
    const auto movieRows = PropertyPageRows(movie, "clip.avi", Strings, english, kAlwaysFits);
    ASSERT_EQ(movieRows.size(), 8u);
    EXPECT_EQ(movieRows[0].value, "clip.avi");
    EXPECT_EQ(movieRows[7].label, " ");

    PictureProperties picture;
    picture.maker = "Maker";
    picture.model = "M1";
    picture.shotTime = {2026, 12, 1, 28, 14, 5, 9, 0};
    const auto pictureRows = PropertyPageRows(picture, "a.jpg", Strings, english, kAlwaysFits);
    ASSERT_EQ(pictureRows.size(), 10u);
    EXPECT_EQ(pictureRows[3].label, "8042");
    EXPECT_TRUE(pictureRows[3].value.contains("2026"));
    EXPECT_TRUE(PropertyPageRows(std::monostate{}, "a.jpg", Strings, english, kAlwaysFits).empty());

    const InfoColumns detail = DetailListRow(picture, "a.jpg", Strings, english, kAlwaysFits);
    ASSERT_EQ(detail.titles.size(), 9u);
    ASSERT_EQ(detail.values.size(), 9u);
    EXPECT_EQ(detail.titles[1], "9018");
    EXPECT_EQ(detail.values[2], "M1");
    EXPECT_EQ(detail.values[3], "-");
    movie.remark = "-";
    EXPECT_EQ(DetailListRow(movie, "clip.avi", Strings, english, kAlwaysFits).values.size(), 7u);
    movie.remark = "Widescreen";
    const InfoColumns movieDetail = DetailListRow(movie, "clip.avi", Strings, english, kAlwaysFits);
    EXPECT_EQ(movieDetail.values.size(), 8u);
    EXPECT_EQ(movieDetail.values[1], "2026/12/28");
    EXPECT_EQ(movieDetail.values[5], "");

    QBIMAGE image;
    image.szDisplayName = "a.jpg";
    image.nPropWidth = 640;
    image.nPropHeight = 480;
    image.dwFileSizeLow = 1536;
    image.szKindName = "JPEG";
    image.byBitCount = 24;
    image.nKind = 0x201;
    const InfoColumns file = FileListRow(image, Strings, english, kAlwaysFits);
    EXPECT_EQ(file.values,
              (std::vector<QString>{"a.jpg", "1.50 KB (1,536 bytes)", "JPEG", "-", "640 x 480", "24 bit"}));
    image.nKind = 256;
    image.byBitCount = 0;
    const InfoColumns folder = FileListRow(image, Strings, english, kAlwaysFits);
    EXPECT_EQ(folder.values[1], "-");
    EXPECT_EQ(folder.values[4], "-");
    EXPECT_EQ(folder.values[5], "-");

    EXPECT_EQ(PageText(1, 3, Strings), "Page 2 / 3");
    EXPECT_EQ(PageText(0, 0, Strings), "Page 1 / 1");
    EXPECT_EQ(Substitute("%1 of %2, %3%", {"a", "b"}), "a of b, %3%");
}
