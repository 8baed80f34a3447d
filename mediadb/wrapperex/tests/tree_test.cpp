#include <tablinkex/classify_tree.h>
#include <tablinkex/metadata.h>

#include <tablink/tablink.h>

#include <platform/language.h>
#include <support/home.h>

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace {

time_t At(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0)).toSecsSinceEpoch();
}

void Enrol(const QString& path, const MetaDataList& records)
{
    ASSERT_EQ(OvDBWEnrollFile(path, &records), S_OK) << path.toStdString();
}

const CClassifyTag* Find(const CClassifyTag& parent, const QString& title)
{
    for (const auto& child : parent.m_listChild) {
        if (child->m_strTitle == title)
            return child.get();
    }
    return nullptr;
}

QStringList Titles(const CClassifyTag& node)
{
    QStringList titles;
    for (const auto& child : node.m_listChild)
        titles.append(child->m_strTitle);
    return titles;
}

QStringList FilesOf(const CClassifyTag& node)
{
    QStringList paths;
    const HRESULT result = node.GetFileList(&paths);
    EXPECT_TRUE(SUCCEEDED(result) || result == OVDB_E_NOT_FOUND) << node.m_strTitle.toStdString();
    paths.sort();
    return paths;
}

TEST(ClassifyTree, GroupsFilesByDateKeywordPlaceAndCamera)
{
    const QString odd = QStringLiteral("x',0)>0 OR 1=1 --");
    MetaDataList a, b, c, d;
    OvDBWxCreateDateTimeInfoList(&a, At(2004, 5, 1, 0), 0, 0);
    OvDBWxCreateKeywordList(&a, QStringLiteral("Sea|Mountain"));
    OvDBWxCreateModelList(&a, QStringLiteral("Maker"), QStringLiteral("One"));
    OvDBWxCreateDateTimeInfoList(&b, At(2004, 5, 1, 23), 0, 0);
    OvDBWxCreateKeywordList(&b, QStringLiteral("Mountain|Dog"));
    OvDBWxCreateModelList(&b, QStringLiteral("Maker"), QStringLiteral("Two"));
    OvDBWxCreateDateTimeInfoList(&c, At(2004, 6, 2), 0, 0);
    OvDBWxCreateKeywordList(&c, odd);
    OvDBWxCreateLocationList(&c, 1234, QStringLiteral("Kyoto"), QStringLiteral("Kyoto-shi"), QStringLiteral("Gion"),
                             {35, 0, 0}, {135, 0, 0}, 1500);
    OvDBWxCreateLocationList(&d, 0, QString(), QStringLiteral("ignored"), QString(), {1, 2, 3}, {4, 5, 6}, 0);
    Enrol(QStringLiteral("/p/a.jpg"), a);
    Enrol(QStringLiteral("/p/b.jpg"), b);
    Enrol(QStringLiteral("/q/c.jpg"), c);
    Enrol(QStringLiteral("/q/d.jpg"), d);
    Enrol(QStringLiteral("/q/none.jpg"), {});

    CClassifyTag root;
    ASSERT_EQ(OvDBWxCreateClassifyTree(&root), S_OK);
    EXPECT_EQ(Titles(root), QStringList({"Date", "Location", "Keyword", "Model Name"}));

    const CClassifyTag& date = *root.m_listChild[0];
    EXPECT_EQ(FilesOf(date), QStringList());
    ASSERT_EQ(Titles(date), QStringList("2004"));
    const CClassifyTag& year = *date.m_listChild[0];
    EXPECT_EQ(year.m_nData[CClassifyTag::kDateNumber], 2004);
    ASSERT_EQ(Titles(year), QStringList({"May", "June"}));
    ASSERT_EQ(Titles(*year.m_listChild[0]), QStringList("01"));
    EXPECT_EQ(FilesOf(*year.m_listChild[0]->m_listChild[0]), QStringList({"/p/a.jpg", "/p/b.jpg"}));
    EXPECT_EQ(FilesOf(*year.m_listChild[1]), QStringList("/q/c.jpg"));
    EXPECT_EQ(FilesOf(year), QStringList({"/p/a.jpg", "/p/b.jpg", "/q/c.jpg"}));

    const CClassifyTag& keywords = *root.m_listChild[2];
    EXPECT_EQ(Titles(keywords), QStringList({"Dog", "Mountain", "Sea", odd}));
    EXPECT_EQ(FilesOf(*Find(keywords, "Mountain")), QStringList({"/p/a.jpg", "/p/b.jpg"}));
    EXPECT_EQ(FilesOf(*Find(keywords, "Dog")), QStringList("/p/b.jpg"));
    EXPECT_EQ(FilesOf(*Find(keywords, odd)), QStringList("/q/c.jpg"));

    const CClassifyTag& places = *root.m_listChild[1];
    EXPECT_EQ(Titles(places), QStringList({"Kyoto", "Latitude and longitude information only"}));
    EXPECT_EQ(FilesOf(*places.m_listChild[0]->m_listChild[0]->m_listChild[0]), QStringList("/q/c.jpg"));
    EXPECT_EQ(FilesOf(*places.m_listChild[1]), QStringList("/q/d.jpg"));

    const CClassifyTag& cameras = *root.m_listChild[3];
    ASSERT_EQ(Titles(cameras), QStringList("Maker"));
    EXPECT_EQ(Titles(*cameras.m_listChild[0]), QStringList({"One", "Two"}));
    EXPECT_EQ(FilesOf(*cameras.m_listChild[0]->m_listChild[1]), QStringList("/p/b.jpg"));

    EXPECT_EQ(OvDBWxDeleteClassifyTree(&root), S_OK);
    EXPECT_TRUE(root.m_listChild.empty());
}

TEST(ClassifyTree, LeavesOutPlacesThatSayNothing)
{
    MetaDataList noCity, near, japanese;
    OvDBWxCreateLocationList(&noCity, 0, QStringLiteral("Nara"), QStringLiteral("No city name"), QString(), {}, {}, 0);
    OvDBWxCreateLocationList(&japanese, 0, QStringLiteral("Mie"), QStringLiteral("市町村名なし"), QString(), {}, {}, 0);
    Enrol(QStringLiteral("/p/c.jpg"), japanese);
    OvDBWxCreateLocationList(&near, 0, QStringLiteral("Osaka"), QStringLiteral("Sakai Near"), QStringLiteral("Town"),
                             {}, {}, 0);
    Enrol(QStringLiteral("/p/a.jpg"), noCity);
    Enrol(QStringLiteral("/p/b.jpg"), near);
    CClassifyTag root;
    ASSERT_EQ(OvDBWxCreateClassifyTree(&root), S_OK);
    ASSERT_EQ(Titles(root), QStringList("Location"));
    const CClassifyTag& places = *root.m_listChild[0];
    EXPECT_EQ(Titles(places), QStringList({"Mie", "Nara", "Osaka"}));
    EXPECT_TRUE(places.m_listChild[0]->m_listChild.empty());
    EXPECT_TRUE(places.m_listChild[1]->m_listChild.empty());
    ASSERT_EQ(Titles(*places.m_listChild[2]), QStringList("Sakai Near"));
    EXPECT_TRUE(places.m_listChild[2]->m_listChild[0]->m_listChild.empty());
    CClassifyTag empty;
    EXPECT_EQ(empty.GetFileList(nullptr), E_INVALIDARG);
    QStringList paths;
    EXPECT_EQ(places.GetFileList(&paths), S_FALSE);
}

TEST(ClassifyTree, OrdersPrefecturesAndFindsFacesByTheFilesBesideThePrograms)
{
    // The prefectures beside the programs are read once a process, so the case runs where they have not been.
    if (support::RunInOwnProcess())
        return;
    const QString programs = support::MakeFolder(QStringLiteral("program"));
    support::WriteFile(programs + QStringLiteral("/placepile.ini"),
                       "[Prefecture]\nPref1=Hokkaido\nPref2=Aomori\nPref3=Iwate\n");
    support::WriteFile(programs + QStringLiteral("/mienpile.kxa"), "");
    support::UseProgramFolder(programs);
    int i = 0;
    for (const char* prefecture : {"Iwate", "Hokkaido", "Atlantis", "Aomori"}) {
        MetaDataList records;
        OvDBWxCreateLocationList(&records, 0, QString::fromUtf8(prefecture), {}, {}, {}, {}, 0);
        Enrol(QStringLiteral("/p/%1.jpg").arg(i++), records);
    }
    const MetaDataList faces = {{ovdb::kFaceDetection, {{ovdb::kScene, 1}}}};
    Enrol(QStringLiteral("/p/face.jpg"), faces);
    CClassifyTag root;
    ASSERT_EQ(OvDBWxCreateClassifyTree(&root), S_OK);
    ASSERT_EQ(Titles(root), QStringList({"Person or Scene", "Location"}));
    EXPECT_EQ(Titles(*root.m_listChild[1]), QStringList({"Atlantis", "Hokkaido", "Aomori", "Iwate"}));
    const CClassifyTag& scene = *root.m_listChild[0];
    ASSERT_EQ(Titles(scene), QStringList({"Person", "Landscape"}));
    EXPECT_EQ(FilesOf(*scene.m_listChild[0]), QStringList("/p/face.jpg"));
    EXPECT_EQ(FilesOf(*scene.m_listChild[1]), QStringList());
}

TEST(ClassifyTree, EndsADayAtTheNextMidnightWhenTheClockChanges)
{
    qputenv("TZ", "Europe/Berlin");
    // The clocks went forward on 28 March 2004: that day had 23 hours.
    MetaDataList first, second;
    OvDBWxCreateDateTimeInfoList(&first, At(2004, 3, 28, 12), 0, 0);
    OvDBWxCreateDateTimeInfoList(&second, QDateTime(QDate(2004, 3, 29), QTime(0, 30)).toSecsSinceEpoch(), 0, 0);
    Enrol(QStringLiteral("/p/a.jpg"), first);
    Enrol(QStringLiteral("/p/b.jpg"), second);
    CClassifyTag root;
    ASSERT_EQ(OvDBWxCreateClassifyTree(&root), S_OK);
    const CClassifyTag& march = *root.m_listChild[0]->m_listChild[0]->m_listChild[0];
    ASSERT_EQ(Titles(march), QStringList({"28", "29"}));
    EXPECT_EQ(FilesOf(*march.m_listChild[0]), QStringList("/p/a.jpg"));
    EXPECT_EQ(FilesOf(*march.m_listChild[1]), QStringList("/p/b.jpg"));
}

TEST(ClassifyTree, NamesDatesInTheUsersLanguage)
{
    MetaDataList records;
    OvDBWxCreateDateTimeInfoList(&records, At(2004, 5, 3), 0, 0);
    Enrol(QStringLiteral("/p/a.jpg"), records);
    platform::SetLanguage(platform::Language::Japanese);
    CClassifyTag root;
    ASSERT_EQ(OvDBWxCreateClassifyTree(&root), S_OK);
    ASSERT_EQ(Titles(root), QStringList("日時別"));
    const CClassifyTag& year = *root.m_listChild[0]->m_listChild[0];
    EXPECT_EQ(year.m_strTitle, QStringLiteral("2004年"));
    EXPECT_EQ(Titles(year), QStringList("5月"));
    EXPECT_EQ(Titles(*year.m_listChild[0]), QStringList("3日"));
}

TEST(Metadata, BuildsRecordsInTheStoredForm)
{
    MetaDataList records;
    EXPECT_EQ(OvDBWxCreateKeywordList(&records, QStringLiteral("a|b")), S_OK);
    EXPECT_EQ(records[0].TagList[0].text(), QStringLiteral("|a|b|"));
    EXPECT_EQ(records[0].TagList[0].nSize(), 6);
    EXPECT_EQ(OvDBWxCreateDateTimeInfoList(&records, 1, 2, -3), E_FAIL);
    EXPECT_EQ(OvDBWxCreateDateTimeInfoList(&records, time_t(1) << 40, 2, 3), E_FAIL);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(OvDBWxCreateLocationList(&records, 1234, QString(), QStringLiteral("City"), QStringLiteral("Town"),
                                       {35, 40, 123}, {139, 5, 1}, 1500),
              S_OK);
    EXPECT_EQ(records[1].TagList, MetaTagList({{ovdb::kZipCode, QStringLiteral("0001234")},
                                               {ovdb::kLatitude, QStringLiteral("035/040/00123")},
                                               {ovdb::kLongitude, QStringLiteral("139/005/00001")},
                                               {ovdb::kAltitude, QStringLiteral(" 1.50")}}));
    EXPECT_EQ(OvDBWxFreeRegisterList(&records), S_OK);
    EXPECT_EQ(OvDBWxFreeRegisterList(&records), E_INVALIDARG);
}

TEST(Metadata, RemovesOneRecordOrTheCommentAndKeepsEverythingElse)
{
    const QString path = QStringLiteral("/p/a.jpg");
    MetaDataList records;
    OvDBWxCreateKeywordList(&records, QStringLiteral("Sea"));
    OvDBWxCreateLocationList(&records, 1, QStringLiteral("Kyoto"), {}, {}, {}, {}, 0);
    ASSERT_EQ(OvDBWEnrollFile(path, &records), S_OK);
    _tagIMAGEDATA image;
    image.nThumbnailWidth = image.nThumbnailHeight = 2;
    image.nBitcount = 24;
    image.pThumbnail = QByteArray(image.blockSize(), 'x');
    image.stUpdateTM = {2004, 5, 6, 1, 12, 0, 0, 0};
    ASSERT_EQ(OvDBWUpdateImage(path, &image), S_OK);
    ASSERT_EQ(OvDBWSetCheck(path, 1), S_OK);
    const QString comment = QString(3000, u'c');
    ASSERT_EQ(OvDBWUpdateComment(path, comment), S_OK);

    EXPECT_EQ(OvDBWxDeleteTable(path, ovdb::kCameraInfo), S_OK);
    EXPECT_EQ(OvDBWxDeleteTable(path, ovdb::kLocation), S_OK);
    QString read;
    EXPECT_EQ(OvDBWReadComment(path, &read), S_OK);
    EXPECT_EQ(read, comment);
    EXPECT_EQ(OvDBWxDeleteComment(path), S_OK);
    EXPECT_EQ(OvDBWReadComment(path, &read), OVDB_E_NOT_FOUND);

    MetaDataList left;
    ASSERT_EQ(OvDBWReadFile(path, &left), S_OK);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], records[0]);
    _tagIMAGEDATA stored;
    ASSERT_EQ(OvDBWReadImage(path, &stored), S_OK);
    EXPECT_EQ(stored.pThumbnail, image.pThumbnail);
    EXPECT_EQ(stored.stUpdateTM, image.stUpdateTM);
    int32_t count = 0;
    QStringList checked;
    EXPECT_EQ(OvDBWxGetAllCheckedImage(&checked, &count), S_OK);
    EXPECT_EQ(checked, QStringList(path));
    EXPECT_EQ(OvDBWxClearAllCheck(), S_OK);
    EXPECT_EQ(OvDBWxClearAllCheck(), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWxDeleteTable(QStringLiteral("/p/none.jpg"), ovdb::kLocation), OVDB_E_NOT_FOUND);
}

TEST(Metadata, StoresDatesAndDropsAThumbnailThatIsOlderThanTheFile)
{
    const QString path = QStringLiteral("/p/a.jpg");
    const time_t written = At(2004, 5, 1);
    ASSERT_EQ(OvDBWxAddTimeInfoInDatabase(path, At(2004, 4, 1), written, At(2004, 3, 1)), S_OK);
    _tagIMAGEDATA image;
    image.nThumbnailWidth = image.nThumbnailHeight = 2;
    image.nBitcount = 24;
    image.pThumbnail = QByteArray(image.blockSize(), 'x');
    image.stUpdateTM = SYSTEMTIME::FromDateTime(QDateTime::fromSecsSinceEpoch(written));
    ASSERT_EQ(OvDBWUpdateImage(path, &image), S_OK);

    ASSERT_EQ(OvDBWxAddTimeInfoInDatabase(path, At(2004, 4, 2), written, At(2004, 3, 1)), S_OK);
    _tagIMAGEDATA stored;
    ASSERT_EQ(OvDBWReadImage(path, &stored), S_OK);
    EXPECT_TRUE(stored.hasThumbnail());
    QStringList paths;
    EXPECT_EQ(OvDBWxGetFilesFromDates(At(2004, 4, 2), At(2004, 4, 2), &paths), S_OK);
    EXPECT_EQ(paths, QStringList(path));
    EXPECT_EQ(OvDBWxGetFilesFromDates(At(2004, 4, 1), At(2004, 4, 1), &paths), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWxGetFilesFromDates(2, 1, &paths), E_INVALIDARG);

    ASSERT_EQ(OvDBWxAddTimeInfoInDatabase(path, At(2004, 4, 2), At(2004, 6, 1), At(2004, 3, 1)), S_OK);
    ASSERT_EQ(OvDBWReadImage(path, &stored), S_OK);
    EXPECT_FALSE(stored.hasThumbnail());
    EXPECT_EQ(stored.stUpdateTM.wMonth, 6);
    EXPECT_EQ(OvDBWxAddTimeInfoInDatabase(path, -1, 0, 0), E_FAIL);
}

} // namespace
