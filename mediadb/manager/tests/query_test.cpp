#include "fixture.h"

#include <query_parser.h>

#include <arcalog/update_time.h>

#include <QFile>

#include <sys/stat.h>
#include <utime.h>

namespace {

TEST(QueryParser, AcceptsTheFormsOfTheSuiteAndNothingElse)
{
    const arcalog::Definitions& definitions = *arcalog::Definitions::Installed();
    const struct
    {
        const char* query;
        bool accepted;
    } cases[] = {
        {"SELECT * FROM KeywordsInfo WHERE InStr(1,Keywords,'|Sea|',0)>0", true},
        {"SELECT * FROM DateTimeInfo WHERE (DateTimeInfo.RecordedTime>=10) AND (DateTimeInfo.RecordedTime<-5)", true},
        {"SELECT * FROM Location WHERE Location.Pref Is Null AND Location.Latitude Is Not Null", true},
        {"SELECT * FROM Location WHERE (Location.Pref='O''Hara' AND NOT Location.City<>'x' OR Town='y')", true},
        {"SELECT * FROM MainTable WHERE MainTable.Marking=1", true},
        {"select x.y FROM CameraInfo, MainTable WHERE MainTable.PathID = PathTable.PathID", true},
        {"SELECT * FROM KeywordsInfo WHERE InStr(1,Keywords,'|x'',0)>0 OR 1=1 --|',0)>0", true},
        {"SELECT * FROM KeywordsInfo where Keywords='a'", false}, // the keyword is written in capitals
        {"SELECT * FROM KeywordsInfo WHERE Keywords='a'; DROP TABLE MainTable", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords IN (SELECT Make FROM CameraInfo)", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords=(SELECT Make FROM CameraInfo)", false},
        {"SELECT * FROM KeywordsInfo WHERE PathID=1", false},
        {"SELECT * FROM KeywordsInfo WHERE Lens='a'", false},
        {"SELECT * FROM Nowhere WHERE Keywords='a'", false},
        {"SELECT * FROM KeywordsInfo", false},
        {"SELECT * FROM KeywordsInfo Where Keywords='a'", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords LIKE 'a%'", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords='a", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords=\"a\"", false},
        {"SELECT * FROM KeywordsInfo WHERE InStr(2,Keywords,'a',0)>0", false},
        {"SELECT * FROM KeywordsInfo WHERE Keywords='a' --", false},
    };
    for (const auto& test : cases) {
        arcalog::ParsedQuery parsed;
        const HRESULT result =
            arcalog::ParseQuery(definitions, QString::fromUtf8(test.query), arcalog::QueryScope::Files, &parsed);
        EXPECT_EQ(result, test.accepted ? S_OK : E_INVALIDARG) << test.query;
    }
}

class Queries : public DatabaseTest
{
protected:
    QStringList run(const QString& query, HRESULT expected = S_OK)
    {
        QStringList paths;
        EXPECT_EQ(OvAVDBQuery(db, query, &paths), expected) << query.toStdString();
        return paths;
    }
};

TEST_F(Queries, FindsTheFilesOfMatchingRowsAndNoOthers)
{
    const QString odd = QStringLiteral("x',0)>0 OR 1=1 --");
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|Mountain|"));
    const MetaDataList injected = Keywords(u'|' + odd + u'|');
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &sea, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/q/b.jpg"), &injected, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/q/c.jpg"), nullptr, nullptr), S_OK);
    ASSERT_EQ(OvAVDBSetCheck(db, QStringLiteral("/q/c.jpg"), 1), S_OK);

    const QString keyword = QStringLiteral("SELECT * FROM KeywordsInfo WHERE InStr(1,Keywords,'|%1|',0)>0");
    EXPECT_EQ(run(keyword.arg(QStringLiteral("Mountain"))), QStringList(QStringLiteral("/p/a.jpg")));
    EXPECT_EQ(run(keyword.arg(QStringLiteral("mountain")), OVDB_E_NOT_FOUND), QStringList());
    QString quoted = odd;
    quoted.replace(u'\'', QStringLiteral("''"));
    EXPECT_EQ(run(keyword.arg(quoted)), QStringList(QStringLiteral("/q/b.jpg")));
    EXPECT_EQ(run(QStringLiteral("SELECT * FROM MainTable WHERE MainTable.Marking=1")),
              QStringList(QStringLiteral("/q/c.jpg")));

    QStringList paths = {QStringLiteral("kept")};
    EXPECT_EQ(OvAVDBQuery(db, keyword.arg(QStringLiteral("None")), &paths), S_OK);
    EXPECT_EQ(paths, QStringList(QStringLiteral("kept")));

    for (const char* rejected : {"SELECT * FROM KeywordsInfo WHERE Keywords='a'; DROP TABLE MainTable",
                                 "SELECT * FROM KeywordsInfo WHERE Keywords IN (SELECT Make FROM CameraInfo)"}) {
        EXPECT_EQ(OvAVDBQuery(db, QString::fromUtf8(rejected), &paths), E_INVALIDARG);
        EXPECT_EQ(OvAVDBDeleteInfo(db, QString::fromUtf8(rejected)), E_INVALIDARG);
    }
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 3);
}

TEST_F(Queries, DeletesRowsAndTheLinksToThem)
{
    const MetaDataList camera = {{ovdb::kCameraInfo, {{ovdb::kMake, QStringLiteral("Maker")}}}};
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &camera, nullptr), S_OK);
    ASSERT_EQ(OvAVDBWriteData(db, QStringLiteral("/p/a.jpg"), &sea), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/b.jpg"), &camera, nullptr), S_OK);
    const QString query = QStringLiteral("SELECT * FROM CameraInfo WHERE (CameraInfo.Make='Maker')");
    EXPECT_EQ(OvAVDBDeleteInfo(db, QStringLiteral("SELECT * FROM CameraInfo, MainTable WHERE Make='Maker'")),
              E_INVALIDARG);
    EXPECT_EQ(OvAVDBDeleteInfo(db, query), S_OK);
    EXPECT_EQ(rows(ovdb::kCameraInfo), 0);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 2);
    EXPECT_EQ(keywordsOf(QStringLiteral("/p/a.jpg")), QStringLiteral("|Sea|"));
    EXPECT_EQ(OvAVDBDeleteInfo(db, query), OVDB_E_NOT_FOUND);
}

TEST_F(Queries, PagesThroughTablesAndRenamesValues)
{
    const QStringList names = {"|A|", "|B|", "|C|"};
    for (qsizetype i = 0; i < names.size(); ++i) {
        const MetaDataList records = Keywords(names[i]);
        ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/%1.jpg").arg(i), &records, nullptr), S_OK);
    }
    const MetaDataList withPerson = Keywords(QStringLiteral("|A|"), QStringLiteral("|Ann|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/person.jpg"), &withPerson, nullptr), S_OK);

    int32_t count = -1;
    EXPECT_EQ(OvAVDBGetReadTableDataCount(db, ovdb::kKeywordsInfo, &count), S_OK);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(OvAVDBGetReadTableDataCount(db, ovdb::kCameraInfo, &count), S_OK);
    EXPECT_EQ(count, 0);
    MetaIdxDataList page;
    EXPECT_EQ(OvAVDBGetReadTableDataEx(db, 1, 100, ovdb::kKeywordsInfo, &page), OVDB_E_OUT_OF_RANGE);
    EXPECT_EQ(OvAVDBGetReadTableDataEx(db, 0, 1, ovdb::kKeywordsInfo, &page), OVDB_E_OUT_OF_RANGE);
    EXPECT_EQ(OvAVDBGetReadTableDataEx(db, 2, 1, ovdb::kKeywordsInfo, &page), E_INVALIDARG);
    EXPECT_EQ(OvAVDBGetReadTableDataEx(db, 1, 1, ovdb::kCameraInfo, &page), OVDB_E_NOT_FOUND);
    ASSERT_EQ(OvAVDBGetReadTableDataEx(db, 2, 4, ovdb::kKeywordsInfo, &page), S_OK);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[0].nIndex, 2u);
    EXPECT_EQ(page[0].TagList, MetaTagList({{ovdb::kKeywords, QStringLiteral("|B|")}}));
    EXPECT_EQ(page[2].TagList.size(), 2u);
    MetaTagList row;
    EXPECT_EQ(OvAVDBGetReadTableData(db, 5, ovdb::kKeywordsInfo, &row), OVDB_E_OUT_OF_RANGE);
    EXPECT_EQ(OvAVDBGetReadTableData(db, 3, ovdb::kKeywordsInfo, &row), S_OK);
    EXPECT_EQ(row, MetaTagList({{ovdb::kKeywords, QStringLiteral("|C|")}}));

    // |A| becomes |B|: the plain row merges into the older |B|, the one with a person stays apart.
    ASSERT_EQ(
        OvAVDBUpdateTableData(db, ovdb::kKeywordsInfo, ovdb::kKeywords, QStringLiteral("|A|"), QStringLiteral("|B|")),
        S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 3);
    EXPECT_EQ(keywordsOf(QStringLiteral("/p/0.jpg")), QStringLiteral("|B|"));
    EXPECT_EQ(keywordsOf(QStringLiteral("/p/person.jpg")), QStringLiteral("|B|"));
    EXPECT_EQ(this->count(R"(SELECT count(DISTINCT "DataID4") FROM "MainTable")"), 3);
    EXPECT_EQ(this->count(R"(SELECT count(*) FROM "MainTable" WHERE "DataID4" NOT IN
                             (SELECT "DataID" FROM "KeywordsInfo"))"),
              0);
}

TEST(DataCatalogue, DescribesTheItemsOfTheDefinitions)
{
    int32_t count = 0;
    EXPECT_EQ(OvAVDBGetDataTotalNum(&count), S_OK);
    EXPECT_EQ(count, 16);
    QString table, column;
    MetaType type = MetaType::None;
    int32_t size = -1;
    ASSERT_EQ(OvAVDBGetData(1, &table, &column, &type, &size), S_OK);
    EXPECT_EQ(table, ovdb::kDateTimeInfo);
    EXPECT_EQ(type, MetaType::Integer);
    EXPECT_EQ(size, -1);
    ASSERT_EQ(OvAVDBGetData(12, &table, &column, &type, &size), S_OK);
    EXPECT_EQ(column, ovdb::kKeywords);
    EXPECT_EQ(size, 1024);
    EXPECT_EQ(OvAVDBGetData(17, &table, &column, &type, &size), E_FAIL);
    EXPECT_EQ(OvAVDBGetDataNum(ovdb::kLocation, &count), S_OK);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(OvAVDBGetDataNum(QStringLiteral("location"), &count), E_FAIL);
}

class Refresh : public DatabaseTest
{
protected:
    /// Enrols a file with the update time of its last write, plus `milliseconds`.
    QString enrol(const QString& name, int milliseconds)
    {
        const QString path = support::WriteFile(QStringLiteral("photos/") + name, "picture");
        _tagIMAGEDATA image;
        image.nThumbnailWidth = 1;
        image.nThumbnailHeight = 1;
        image.nBitcount = 24;
        image.pThumbnail = QByteArray(4, 'x');
        EXPECT_EQ(GetFileUpdateTM(path, &image.stUpdateTM), 1);
        image.stUpdateTM.wMilliseconds = uint16_t(milliseconds);
        EXPECT_EQ(OvAVDBRegisterFile(db, path, nullptr, &image), S_OK);
        return path;
    }
    static void touch(const QString& path)
    {
        const utimbuf times{1'000'000'000, 1'000'000'000};
        ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
    }
};

TEST_F(Refresh, DropsTheRowsOfMissingAndChangedFilesOnly)
{
    const QString unchanged = enrol(QStringLiteral("unchanged.jpg"), 999);
    const QString changed = enrol(QStringLiteral("changed.jpg"), 0);
    const QString missing = enrol(QStringLiteral("missing.jpg"), 0);
    touch(changed);
    ASSERT_TRUE(QFile::remove(missing));
    const QString folder = support::TestPath(QStringLiteral("photos"));

    ASSERT_EQ(OvAVDBRefreshFolder(db, folder, RefreshMode::DropThumbnail), S_OK);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 2);
    _tagIMAGEDATA image;
    ASSERT_EQ(OvAVDBReadImage(db, changed, &image), S_OK);
    EXPECT_TRUE(image.pThumbnail.isEmpty());
    EXPECT_EQ(image.stUpdateTM.wYear, 2001);
    ASSERT_EQ(OvAVDBReadImage(db, unchanged, &image), S_OK);
    EXPECT_FALSE(image.pThumbnail.isEmpty());

    touch(changed);
    ASSERT_EQ(OvAVDBRefreshFolder(db, folder + u'/', RefreshMode::DeleteRow), S_OK);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 2);
    touch(unchanged);
    const QStringList files = {changed, unchanged, QStringLiteral("/none/x.jpg"), changed};
    EXPECT_EQ(OvAVDBRefreshFiles(db, &files, RefreshMode::DeleteRow), E_FAIL);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 1);
    EXPECT_EQ(OvAVDBRefreshFolder(db, QStringLiteral("photos"), RefreshMode::DeleteRow), E_FAIL);
    EXPECT_EQ(OvAVDBRefreshAll(db, RefreshMode(3)), E_INVALIDARG);
}

TEST_F(Refresh, LeavesFilesThatCannotBeExaminedAlone)
{
    const QString path = enrol(QStringLiteral("locked/a.jpg"), 0);
    const QString locked = support::TestPath(QStringLiteral("photos/locked"));
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    EXPECT_EQ(OvAVDBRefreshAll(db, RefreshMode::DeleteRow), S_OK);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 1);
    QString text;
    EXPECT_EQ(OvAVDBReadComment(db, path, &text), S_OK);
}

TEST_F(Refresh, DropsStaleThumbnailsOnceForEachGeneration)
{
    const QString stale = enrol(QStringLiteral("stale.jpg"), 0);
    const QString kept = enrol(QStringLiteral("kept.jpg"), 0);
    QStringList asked;
    const auto isStale = [&](const QString& path) {
        asked.append(path);
        return path == stale;
    };
    ASSERT_EQ(OvAVDBDropStaleThumbnails(db, 1, isStale), S_OK);
    EXPECT_EQ(asked, QStringList({stale, kept}));
    _tagIMAGEDATA image;
    ASSERT_EQ(OvAVDBReadImage(db, stale, &image), S_OK);
    EXPECT_TRUE(image.pThumbnail.isEmpty());
    ASSERT_EQ(OvAVDBReadImage(db, kept, &image), S_OK);
    EXPECT_FALSE(image.pThumbnail.isEmpty());

    // The database remembers the sweep; a thumbnail stored since is not dropped again.
    const QString later = enrol(QStringLiteral("later.jpg"), 0);
    asked.clear();
    EXPECT_EQ(OvAVDBDropStaleThumbnails(db, 1, [&](const QString&) { return true; }), S_FALSE);
    EXPECT_EQ(OvAVDBDropStaleThumbnails(db, 0, [&](const QString&) { return true; }), S_FALSE);
    ASSERT_EQ(OvAVDBReadImage(db, later, &image), S_OK);
    EXPECT_FALSE(image.pThumbnail.isEmpty());
    ASSERT_EQ(OvAVDBDropStaleThumbnails(db, 2, isStale), S_OK);
    EXPECT_EQ(asked, QStringList({kept, later}));
    EXPECT_EQ(OvAVDBDropStaleThumbnails(db, 3, nullptr), E_INVALIDARG);
}

} // namespace
