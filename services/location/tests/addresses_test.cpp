// Addresses from postal codes, through the table built from the postal-code dictionary.

#include "addresses.h"
#include "geovane/geovane.h"

#include <support/home.h>
#include <zipaddra/zipaddra.h>

#include <gtest/gtest.h>

namespace {

void AddLocations(CListInfo& list, std::initializer_list<int32_t> codes)
{
    for (int32_t code : codes) {
        auto location = std::make_unique<CLocationInfo>();
        location->zipcode = code;
        location->address = {"old prefecture", "old city", "old town", "fourth"};
        list.locations.push_back(std::move(location));
    }
}

std::array<QString, 4> Address(const char* prefecture, const char* city, const char* town)
{
    return {QString::fromUtf8(prefecture), QString::fromUtf8(city), QString::fromUtf8(town), "fourth"};
}

TEST(Addresses, SplitsPrefectureCityAndTown)
{
    CListInfo list;
    AddLocations(list, {1000001, 600042, 5100085, 2720021, 9999999, 0, 1000001});
    ASSERT_EQ(GVANAddLocationNameFromZipcode(&list), 0);
    EXPECT_EQ(list.locations[0]->address, Address("東京都", "千代田区", "千代田"));
    EXPECT_EQ(list.locations[1]->address, Address("北海道", "札幌市中央区", "大通西"));
    EXPECT_EQ(list.locations[2]->address, Address("三重県", "四日市市", "諏訪町"));
    EXPECT_EQ(list.locations[3]->address, Address("千葉県", "市川市", "八幡"));
    // An unknown code keeps its texts; the code 0 has none; the fourth text is never touched.
    EXPECT_EQ(list.locations[4]->address, (std::array<QString, 4>{"old prefecture", "old city", "old town", "fourth"}));
    EXPECT_EQ(list.locations[5]->address, (std::array<QString, 4>{"", "", "", "fourth"}));
    EXPECT_EQ(list.locations[6]->address, Address("東京都", "千代田区", "千代田"));
}

TEST(Addresses, AFailedLookupLeavesTheBuffersForTheNextRepeat)
{
    // 100, 9999999, 100: the third location repeats the last code that was found, not the failed one.
    CListInfo list;
    AddLocations(list, {1000001, 9999999, 1000001});
    ASSERT_EQ(GVANAddLocationNameFromZipcode(&list), 0);
    EXPECT_EQ(list.locations[2]->address, Address("東京都", "千代田区", "千代田"));
}

TEST(Addresses, WithoutTheTableNothingChanges)
{
    CListInfo list;
    AddLocations(list, {1000001});
    EXPECT_EQ(geovane::AddLocationNames(&list, support::TestPath("zip.pdb")), GVAN_E_NO_POSTAL_DATA);
    EXPECT_EQ(GVAN_E_NO_POSTAL_DATA, static_cast<HRESULT>(0x81000006));
    EXPECT_EQ(geovane::AddLocationNames(&list, support::WriteFile("bad.pdb", "not a table\n")), GVAN_E_NO_POSTAL_DATA);
    EXPECT_EQ(list.locations[0]->address[0], "old prefecture");
    EXPECT_EQ(GVANAddLocationNameFromZipcode(nullptr), E_INVALIDARG);
}

TEST(Zipaddra, CutsLongTextsAtAWholeCharacterAndKeepsBuffersOnFailure)
{
    const QString table = support::WriteFile("zip.pdb", "ZIPADDRA 1\n0000005\t東京都\tあいう\t\n");
    ZipTable* handle = CmInitZip2Address(table.toUtf8().constData());
    ASSERT_NE(handle, nullptr);
    char prefecture[256] = "kept";
    char city[5];
    char town[256] = "kept";
    EXPECT_LT(CmConvZip2Address(handle, 6, prefecture, 256, city, 5, town, 256), 0);
    EXPECT_STREQ(prefecture, "kept");
    ASSERT_EQ(CmConvZip2Address(handle, 5, prefecture, 256, city, 5, town, 256), 0);
    EXPECT_STREQ(prefecture, "東京都");
    EXPECT_STREQ(city, "あ"); // four bytes hold one three-byte character and the ending zero
    EXPECT_STREQ(town, "");
    EXPECT_LT(CmConvZip2Address(nullptr, 5, prefecture, 256, city, 5, town, 256), 0);
    CmExitZip2Address(handle);
}

} // namespace
