// Reading the location log, finding it in the settings, and relating photos to locations by time.

#include "geovane/geovane.h"

#include <cmlib/profile.h>
#include <support/home.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <clocale>
#include <cstdlib>
#include <ctime>

namespace {

constexpr const char* kLine = "130,35/39/29,139/44/28,12.5,2004/6/1,10:20:30\n";

std::vector<int32_t> Codes(const CListInfo& list)
{
    std::vector<int32_t> codes;
    for (const auto& location : list.locations)
        codes.push_back(location->zipcode);
    return codes;
}

class LocationLog : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "JST-9", 1);
        tzset();
    }
};

TEST_F(LocationLog, ReadsEveryFieldOfALineWhateverTheLocale)
{
    // A German locale would read "12.5" as 12 with the C library's own conversion.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale is not installed";
    CListInfo list;
    ASSERT_EQ(GVANCreateLocationList(support::WriteFile("log.txt", kLine), &list), 0);
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(list.locations.size(), 1u);
    const CLocationInfo& location = *list.locations[0];
    EXPECT_EQ(location.zipcode, 130);
    EXPECT_EQ(location.position.first, (std::array<int32_t, 3>{35, 39, 29}));
    EXPECT_EQ(location.position.second, (std::array<int32_t, 3>{139, 44, 28}));
    EXPECT_EQ(location.position.value, 12500);
    EXPECT_EQ(location.position.spare, (std::array<int32_t, 2>{0, 0}));
    const QDateTime local(QDate(2004, 6, 1), QTime(10, 20, 30), QTimeZone(9 * 3600));
    EXPECT_EQ(location.time, local.toSecsSinceEpoch());
    for (const QString& text : location.address)
        EXPECT_TRUE(text.isEmpty());
}

TEST_F(LocationLog, AcceptsOnlyLinesWithSixEndedFields)
{
    const QByteArray log = "# a comment,1,2,3,4,5\n"
                           "1,1,1,1,2004/1/1,0:0:0\r\n"             // carriage return and line feed
                           "2,1,1,1,2004/1/1,0:0:0,seventh field\n" // the seventh field is ignored
                           "3,1,1,1,2004/1/1\n"                     // five fields
                           "4,35/39,abc,-1.9999,2004/1/1,0:0:0\n"   // short and empty triples
                           "\n"
                           "5,1,1,1,2004/1/1,0:0:0"; // the last line has no line end
    CListInfo list;
    ASSERT_EQ(GVANCreateLocationList(support::WriteFile("log.txt", log), &list), 0);
    EXPECT_EQ(Codes(list), (std::vector<int32_t>{1, 2, 4}));
    const PositionBlock& partial = list.locations[2]->position;
    EXPECT_EQ(partial.first, (std::array<int32_t, 3>{35, 39, 0}));
    EXPECT_EQ(partial.second, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(partial.value, -1999);

    // A second log is appended after the first one's locations.
    ASSERT_EQ(GVANCreateLocationList(support::WriteFile("more.txt", "9,1,1,1,2004/1/1,0:0:0\n"), &list), 0);
    EXPECT_EQ(Codes(list), (std::vector<int32_t>{1, 2, 4, 9}));
}

TEST_F(LocationLog, CutsLinesAt127Characters)
{
    // The rest of a long line is read as a line of its own.
    const std::string padding(127 - std::strlen("1,1,1,1,2004/1/1,0:0:0,"), 'x');
    const std::string log = "1,1,1,1,2004/1/1,0:0:0," + padding + "2,1,1,1,2004/1/1,0:0:0\n";
    CListInfo list;
    ASSERT_EQ(GVANCreateLocationList(support::WriteFile("log.txt", QByteArray::fromStdString(log)), &list), 0);
    EXPECT_EQ(Codes(list), (std::vector<int32_t>{1, 2}));
}

TEST_F(LocationLog, EmptyAndMissingLogs)
{
    CListInfo list;
    EXPECT_EQ(GVANCreateLocationList(support::WriteFile("empty.txt", ""), &list), 0);
    EXPECT_EQ(GVANCreateLocationList(support::WriteFile("comments.txt", "#1,1,1,1,2004/1/1,0:0:0\n"), &list), 0);
    EXPECT_TRUE(list.locations.empty());
    EXPECT_EQ(GVANCreateLocationList(support::TestPath("missing.txt"), &list), GVAN_E_NO_LOCATION_LOG);
    EXPECT_EQ(GVAN_E_NO_LOCATION_LOG, static_cast<HRESULT>(0x81000005));
    EXPECT_TRUE(list.locations.empty());
    EXPECT_EQ(GVANCreateLocationList(support::WriteFile("log.txt", kLine), nullptr), E_INVALIDARG);
}

TEST_F(LocationLog, FindsTheConfiguredLogOnlyWhenItOpens)
{
    EXPECT_EQ(GVANSearchGPSInfo(), QString());
    const QString log = support::WriteFile("log.txt", kLine);
    ASSERT_TRUE(CMWriteProfileString("Common", "LocationLog", log));
    EXPECT_EQ(GVANSearchGPSInfo(), log);
    ASSERT_TRUE(CMWriteProfileString("Common", "LocationLog", support::TestPath("missing.txt")));
    EXPECT_EQ(GVANSearchGPSInfo(), QString());
}

TEST(ListInfo, DeletingEmptiesBothLists)
{
    CListInfo list;
    list.photos.push_back(std::make_unique<CPhotoInfo>());
    list.locations.push_back(std::make_unique<CLocationInfo>());
    EXPECT_EQ(list.photos[0]->tag, -1);
    EXPECT_EQ(GVANDeleteListInfo(&list), 0);
    EXPECT_TRUE(list.photos.empty());
    EXPECT_TRUE(list.locations.empty());
}

void AddPhoto(CListInfo& list, int64_t time)
{
    auto photo = std::make_unique<CPhotoInfo>();
    photo->time = time;
    photo->zipcode = -7; // marks a photo that took no location
    list.photos.push_back(std::move(photo));
}

void AddLocation(CListInfo& list, int64_t time, int32_t code)
{
    auto location = std::make_unique<CLocationInfo>();
    location->time = time;
    location->zipcode = code;
    location->position = {{1, 2, code}, {4, 5, 6}, 7, {8, 9}};
    location->address = {"pref", "city", QString::number(code), "fourth"};
    list.locations.push_back(std::move(location));
}

std::vector<int32_t> PhotoCodes(const CListInfo& list)
{
    std::vector<int32_t> codes;
    for (const auto& photo : list.photos)
        codes.push_back(photo->zipcode);
    return codes;
}

struct RelationCase
{
    const char* name;
    std::vector<int64_t> photos;
    std::vector<int64_t> locations;
    std::vector<int32_t> expected; // the code that each photo ends with; a location's code is its index + 100
};

class Relation : public testing::TestWithParam<RelationCase>
{
};

TEST_P(Relation, GivesEachPhotoItsLocation)
{
    CListInfo list;
    for (int64_t time : GetParam().photos)
        AddPhoto(list, time);
    for (std::size_t i = 0; i < GetParam().locations.size(); ++i)
        AddLocation(list, GetParam().locations[i], static_cast<int32_t>(100 + i));
    ASSERT_EQ(GVANRelatePhotosWithLocations(&list), 0);
    EXPECT_EQ(PhotoCodes(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Times, Relation,
                         testing::Values(RelationCase{"FirstFirstLast", {5, 10, 20}, {10, 15}, {100, 100, 101}},
                                         RelationCase{"Single", {8}, {10, 15}, {100}},
                                         RelationCase{"EqualTimeTakesThatLocation", {15}, {10, 15, 20}, {101}},
                                         RelationCase{"NoTimeIsPassedOver", {0, 12, 30}, {10, 15}, {-7, 101, 101}},
                                         RelationCase{
                                             "NotAfterThePreviousLocation", {10, 10}, {10, 10, 20}, {100, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Relation, CopiesTheWholeLocationAndKeepsThePhotosOwnFields)
{
    CListInfo list;
    AddPhoto(list, 10);
    list.photos[0]->path = "/photos/a.jpg";
    list.photos[0]->tag = 42;
    AddLocation(list, 10, 130);
    ASSERT_EQ(GVANRelatePhotosWithLocations(&list), 0);
    const CPhotoInfo& photo = *list.photos[0];
    EXPECT_EQ(photo.position, list.locations[0]->position);
    EXPECT_EQ(photo.address, list.locations[0]->address);
    EXPECT_EQ(photo.path, "/photos/a.jpg");
    EXPECT_EQ(photo.tag, 42);
    EXPECT_EQ(photo.time, 10);
}

TEST(Relation, RefusesMissingLists)
{
    CListInfo list;
    EXPECT_EQ(GVANRelatePhotosWithLocations(nullptr), E_INVALIDARG);
    EXPECT_EQ(GVANRelatePhotosWithLocations(&list), E_FAIL);
    AddPhoto(list, 5);
    EXPECT_EQ(GVANRelatePhotosWithLocations(&list), E_FAIL);
    EXPECT_EQ(PhotoCodes(list), (std::vector<int32_t>{-7}));
}

} // namespace
