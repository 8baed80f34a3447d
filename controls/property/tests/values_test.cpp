#include "datum.h"
#include "file_tags_builder.h"
#include "gps_position.h"
#include "histogram.h"

#include <cmlib/dib.h>
#include <property/file_tags.h>
#include <property/property_values.h>
#include <support/home.h>
#include <support/pictures.h>
#include <tablink/tablink.h>
#include <tablinkex/metadata.h>

#include <numeric>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

int32_t IntegerOf(const _tagMETADATA& record, const QString& name)
{
    const _tagMETATAG* tag = FindMetaTag(record.TagList, name);
    return tag ? tag->integer() : -1;
}

int Count(const _tagMETADATA& record, const QString& name)
{
    return static_cast<int>(std::count_if(record.TagList.begin(), record.TagList.end(),
                                          [&](const _tagMETATAG& tag) { return tag.szName == name; }));
}

GpsInfo::Triple Triple(uint32_t degrees, ExifRational minutes, ExifRational seconds)
{
    return {ExifRational{degrees, 1}, minutes, seconds};
}

} // namespace

TEST(Tags, GroupsKeepTheirNamesOrderAndShortForms)
{
    MetaDataList list;
    ExifInfo exif;
    exif.exposureBiasValue = ExifSignedRational{-1, 3};
    exif.makerNote = QByteArray("Tessavo\0x", 9);
    exif.colorSpace = 1;
    exif.componentsConfiguration = QByteArray("\1\2\3", 3);
    property::AppendTagGroup({kInfoExif, exif}, list);
    TiffInfo tiff;
    tiff.stripOffsets = 1234;
    tiff.make = "Tessavo";
    property::AppendTagGroup({kInfoMainIfd, tiff}, list);
    GpsInfo gps;
    gps.latitude = Triple(35, {39, 1}, {2912, 100});
    property::AppendTagGroup({kInfoGps, gps}, list);
    property::AppendTagGroup({kInfoMainImage, ImageFormatInfo{}}, list);
    property::AppendTagGroup({kInfoDvCamera, DvCameraInfo{}}, list);
    property::AppendTagGroup({kInfoThumbIfd, TiffInfo{}}, list);

    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].szTableName, "Exif");
    EXPECT_EQ(IntegerOf(list[0], "ExposureBiasValue.Child"), 65535);
    EXPECT_EQ(IntegerOf(list[0], "ExposureBiasValue.Denominator"), 3);
    EXPECT_EQ(IntegerOf(list[0], "ColorSpace"), 1);
    EXPECT_EQ(FindMetaTag(list[0].TagList, "ComponentsConfiguration")->pData, MetaValue(QByteArray("\1\2\3\0", 4)));
    // The maker note travels whole, with its length.
    EXPECT_EQ(FindMetaTag(list[0].TagList, "MakerNote")->pData, MetaValue(QByteArray("Tessavo\0x", 9)));
    EXPECT_EQ(IntegerOf(list[0], "dwMakerNote"), 9);

    EXPECT_EQ(list[1].szTableName, "Tiff_0thIFD");
    EXPECT_EQ(Count(list[1], "StripOffsets"), 2);
    EXPECT_EQ(IntegerOf(list[1], "StripOffsets"), 1234);
    EXPECT_EQ(list[1].TagList.back().szName, "Make");

    EXPECT_EQ(list[2].szTableName, "GPS");
    EXPECT_EQ(IntegerOf(list[2], "GPSLatitude0.Child"), 35);
    EXPECT_EQ(IntegerOf(list[2], "GPSLatitude1.Child"), 39);
    EXPECT_EQ(IntegerOf(list[2], "GPSLatitude2.Child"), 2912);
    EXPECT_EQ(IntegerOf(list[2], "GPSLatitude2.Denominator"), 100);

    ASSERT_EQ(list[3].TagList.size(), 5u);
    EXPECT_EQ(list[3].TagList[2].szName, "Codec");
    EXPECT_EQ(list[3].TagList[2].nSize(), 1);
    EXPECT_EQ(list[4].szTableName, "Tiff_1thIFD");
    EXPECT_TRUE(list[4].TagList.empty());
}

TEST(Tags, WalkingAListVisitsEveryTagOnce)
{
    MetaDataList list{{"A", {{"one", 1}}}, {"Empty", {}}, {"B", {{"two", QString("2")}, {"three", 3}}}};
    TagCursor cursor;
    QString record;
    const _tagMETATAG* tag = nullptr;
    QStringList seen;
    while (PrGetNext(list, cursor, record, tag) == S_OK)
        seen << record + "." + tag->szName;
    EXPECT_EQ(seen, QStringList({"A.one", "B.two", "B.three"}));
    EXPECT_FALSE(cursor.has_value());

    MetaDataList empty;
    EXPECT_EQ(PrGetNext(empty, cursor, record, tag), S_FALSE);
    EXPECT_FALSE(cursor.has_value());
    EXPECT_EQ(PrDeleteList(list), S_OK);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(PrDeleteList(list), E_INVALIDARG);
}

TEST(Tags, FileInfoJoinsPictureAndDatabaseRecords)
{
    MetaDataList list;
    EXPECT_EQ(PrGetFileInfo("whatever.jpg", 0x100, list), E_INVALIDARG);
    EXPECT_TRUE(list.empty());

    const QString path =
        support::SavePicture("tags.jpg", support::QuarterPicture(QSize(64, 48)), {"Make=Tessavo", "ExposureTime=1/60"});
    MetaDataList records;
    OvDBWxCreateKeywordList(&records, "sea");
    ASSERT_EQ(OvDBWEnrollFile(path, &records), S_OK);
    EXPECT_EQ(PrGetFileInfo(path, kInfoMainImage | kInfoMainIfd | kInfoExif, list), S_OK);
    QStringList names;
    for (const _tagMETADATA& record : list)
        names << record.szTableName;
    EXPECT_EQ(names, QStringList({"MainImage", "Tiff_0thIFD", "Exif", "KeywordsInfo"}));

    MetaDataList one;
    EXPECT_EQ(PrGetFileInfo(path, kInfoExif, one), S_OK);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(IntegerOf(one.front(), "ExposureTime.Denominator"), 60);
    EXPECT_LT(PrGetFileInfo(support::TestPath("missing.jpg"), kInfoExif, one), 0);
}

TEST(Datum, ConversionsOfKnownPoints)
{
    const property::Cartesian origin = property::GeodeticToCartesian({0, 0, 0}, property::Datum::Wgs84);
    EXPECT_NEAR(origin.x, 6378137, 1e-6);
    EXPECT_NEAR(origin.y, 0, 1e-6);
    const property::Geodetic back = property::CartesianToGeodetic({6378137, 0, 0}, property::Datum::Wgs84);
    EXPECT_NEAR(back.latitude, 0, 1e-12);
    EXPECT_NEAR(back.longitude, 0, 1e-12);
    EXPECT_NEAR(back.height, 0, 1e-6);

    const property::Dms negative = property::RadiansToDms(-property::DmsToRadians(35, 40, 52.45f));
    EXPECT_EQ(negative.degrees, 35);
    EXPECT_EQ(negative.minutes, 40);
    EXPECT_NEAR(negative.seconds, 52.45, 0.001);

    const property::Geodetic tokyo =
        property::Wgs84ToTokyo({property::DmsToRadians(35, 40, 52.45f), property::DmsToRadians(139, 46, 1.65f), 0});
    const property::Dms latitude = property::RadiansToDms(tokyo.latitude);
    const property::Dms longitude = property::RadiansToDms(tokyo.longitude);
    EXPECT_EQ(latitude.degrees, 35);
    EXPECT_EQ(latitude.minutes, 40);
    EXPECT_NEAR(latitude.seconds, 40.77, 0.02);
    EXPECT_EQ(longitude.degrees, 139);
    EXPECT_EQ(longitude.minutes, 46);
    EXPECT_NEAR(longitude.seconds, 13.31, 0.02);
    EXPECT_NEAR(tokyo.height, -37.45, 0.1);

    // Far from Japan the longitude stays on its side of the meridian.
    const property::Geodetic paris =
        property::Wgs84ToTokyo({property::DmsToRadians(48, 51, 0), property::DmsToRadians(2, 0, 0), 0});
    EXPECT_NEAR(paris.longitude * 180 / std::numbers::pi, 2, 0.01);
}

TEST(Gps, PositionTexts)
{
    struct Case
    {
        GpsInfo::Triple latitude, longitude;
        QString latitudeRef, longitudeRef, datum;
        QString expectedLatitude, expectedLongitude;
    };
    const Case cases[] = {
        {Triple(35, {39, 1}, {2915, 100}), Triple(139, {46, 1}, {1, 1}), "N", "E", "", "35/39/29", "139/46/1"},
        // Minutes that carry the fraction, and a zero denominator that counts as 1.
        {Triple(35, {395, 10}, {0, 0}), Triple(139, {46, 0}, {0, 0}), "N", "E", "TOKYO", "35/39/00030", "139/46/00000"},
        {Triple(33, {52, 1}, {0, 1}), Triple(151, {12, 1}, {30, 1}), "S", "W", "", "-33/52/0", "-151/12/30"},
        {Triple(35, {40, 1}, {5245, 100}), Triple(139, {46, 1}, {165, 100}), "N", "E", "WGS-84", "35/40/40770",
         "139/46/13310"},
    };
    for (const Case& c : cases) {
        GpsInfo gps;
        gps.latitude = c.latitude;
        gps.longitude = c.longitude;
        gps.latitudeRef = c.latitudeRef;
        gps.longitudeRef = c.longitudeRef;
        gps.mapDatum = c.datum;
        QString latitude, longitude;
        ASSERT_EQ(property::FormatGpsPosition(gps, latitude, longitude), S_OK);
        if (c.datum.startsWith("WGS")) {
            // Thousandths of a second, which the conversion gives to about 20.
            EXPECT_NEAR(latitude.section('/', 2).toInt(), c.expectedLatitude.section('/', 2).toInt(), 20);
            EXPECT_NEAR(longitude.section('/', 2).toInt(), c.expectedLongitude.section('/', 2).toInt(), 20);
            EXPECT_EQ(latitude.section('/', 0, 1), c.expectedLatitude.section('/', 0, 1));
        } else {
            EXPECT_EQ(latitude, c.expectedLatitude);
            EXPECT_EQ(longitude, c.expectedLongitude);
        }
    }
    GpsInfo none;
    none.latitude = Triple(0, {0, 1}, {0, 1});
    none.longitude = Triple(139, {46, 1}, {1, 1});
    QString latitude = "kept", longitude = "kept";
    EXPECT_EQ(property::FormatGpsPosition(none, latitude, longitude), E_FAIL);
    EXPECT_EQ(latitude, "kept");

    const QString path =
        support::SavePicture("gps.jpg", support::QuarterPicture(QSize(64, 48)),
                             {"GPSLatitude=35.5", "GPSLatitudeRef=S", "GPSLongitude=139.25", "GPSLongitudeRef=E"});
    ASSERT_EQ(PrGetExifGPSData(path, latitude, longitude), S_OK);
    EXPECT_EQ(latitude, "-35/30/00000");
    EXPECT_EQ(longitude, "139/15/00000");
    const QString plain = support::SavePicture("plain.jpg", support::QuarterPicture(QSize(64, 48)));
    EXPECT_LT(PrGetExifGPSData(plain, latitude, longitude), 0);
}

TEST(Histogram, LevelsAreCountedWideAndCapped)
{
    // Half mid grey and half white: each of the two bins takes 900 samples, far above what 8 bits hold.
    QImage picture(720, 480, QImage::Format_RGB32);
    picture.fill(QColor(128, 128, 128));
    for (int y = 240; y < 480; ++y)
        for (int x = 0; x < 720; ++x)
            picture.setPixel(x, y, qRgb(255, 255, 255));
    const HistogramLevels levels = property::BrightnessLevels(CCMDIB::FromImage(picture));
    // 0.3 + 0.59 + 0.11 falls a little short of 1, and the grey is truncated.
    EXPECT_EQ(levels[31], 64);
    EXPECT_EQ(levels[63], 64);
    EXPECT_EQ(std::accumulate(levels.begin(), levels.end(), 0), 128);

    QImage black(400, 300, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(property::BrightnessLevels(CCMDIB::FromImage(black))[0], 0);

    const QImage bars = property::HistogramPicture(levels, Qt::blue);
    EXPECT_EQ(bars.size(), QSize(128, 64));
    EXPECT_EQ(bars.pixel(63, 63), qRgb(124, 124, 124));
    EXPECT_EQ(bars.pixel(62, 0), qRgb(124, 124, 124));
    EXPECT_EQ(bars.pixel(10, 63), QColor(Qt::blue).rgb());

    const QString path = support::SavePicture("grey.png", picture);
    HistogramLevels read{};
    EXPECT_EQ(PrGetHistData(path, read), S_OK);
    EXPECT_EQ(read, levels);
    HistogramLevels untouched{};
    untouched[5] = 9;
    EXPECT_LT(PrGetHistData(support::TestPath("missing.png"), untouched), 0);
    EXPECT_EQ(untouched[5], 9);
    const QImage empty = PrGetHistogramHandle(support::TestPath("missing.png"), 50, 20, RGB(0, 0, 255));
    EXPECT_EQ(empty.size(), QSize(50, 20));
    EXPECT_EQ(empty.pixel(25, 10), qRgb(0, 0, 255));
    EXPECT_EQ(PrGetHistogramHandle(path, 256, 128, RGB(0, 0, 255)).size(), QSize(256, 128));
}

TEST(Comment, ReadWhole)
{
    const QString path = support::WriteFile("c.jpg", "x");
    QString comment;
    EXPECT_EQ(PrGetComment(path, comment), OVDB_E_NOT_FOUND);
    ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    const QString longText(1500, u'a');
    ASSERT_EQ(OvDBWUpdateComment(path, longText), S_OK);
    EXPECT_EQ(PrGetComment(path, comment), S_OK);
    EXPECT_EQ(comment, longText);
}
