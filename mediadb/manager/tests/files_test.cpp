#include "fixture.h"

#include <definitions.h>

#include <support/home.h>

#include <QFile>

namespace {

TEST(DatabaseFile, CreatesTheTablesOfTheDefinitionsAndTheLevelFile)
{
    const QString path = support::TestPath(QStringLiteral("data/media.db"));
    support::MakeFolder(QStringLiteral("data"));
    ASSERT_EQ(OvAVDBCreate(path), S_OK);
    EXPECT_EQ(support::ReadFile(support::TestPath(QStringLiteral("data/ovdb.dat"))), QByteArray("[Common]\r\nlevel=1"));
    EXPECT_EQ(support::ListFolder(support::TestPath(QStringLiteral("data"))),
              QStringList({QStringLiteral("media.db"), QStringLiteral("ovdb.dat")}));

    // Made whole in WAL mode, with nothing left in a log beside it.
    EXPECT_EQ(support::ReadFile(path).mid(18, 2), QByteArray("\x02\x02", 2));
    platform::sqlite::Database look(path);
    const auto columns = [&](const char* table) {
        auto row = look.query("SELECT count(*) FROM pragma_table_info(?)", platform::sqlite::Value(QString(table)));
        row.step();
        return row.integer(0);
    };
    EXPECT_EQ(columns("MainTable"), 18);
    EXPECT_EQ(columns("PathTable"), 3);
    for (const char* table : {"DateTimeInfo", "FaceDetection", "Location", "KeywordsInfo", "CameraInfo", "StateInfo"})
        EXPECT_GT(columns(table), 1) << table;

    EXPECT_EQ(OvAVDBCreate(path), E_FAIL);
    EXPECT_EQ(OvAVDBCreate(support::TestPath(QStringLiteral("media.sqlite"))), E_INVALIDARG);
}

TEST(DatabaseFile, LeavesAGarbageOrEmptyFileAsItIs)
{
    for (const QByteArray& contents : {QByteArray("this is no database at all, just a note"), QByteArray()}) {
        const QString path = support::WriteFile(QStringLiteral("garbage.db"), contents);
        HAVDB db = nullptr;
        EXPECT_EQ(OvAVDBOpen(path, &db), E_FAIL);
        EXPECT_EQ(db, nullptr);
        EXPECT_EQ(support::ReadFile(path), contents);
        EXPECT_EQ(support::ListFolder(support::TestPath()), QStringList(QStringLiteral("garbage.db")));
    }
    HAVDB db = nullptr;
    EXPECT_EQ(OvAVDBOpen(support::TestPath(QStringLiteral("missing.db")), &db), E_FAIL);
    EXPECT_EQ(OvAVDBClose(nullptr), E_INVALIDARG);
}

TEST(DatabaseFile, ReadsTheDefinitionsItemByItem)
{
    const QString path = support::WriteFile(QStringLiteral("ovdb.ini"), "[Common]\nlevel=7\n"
                                                                        "[DataTable1]\nTableName=Only\n"
                                                                        "[DataTable2]\nTableName=Cut\n"
                                                                        "Item1=A,1,\nItem2=B,7,\nItem3=C,0,9,\n"
                                                                        "[DataTable3]\nTableName=Bad\nItem1=A\n"
                                                                        "[DataTable5]\nTableName=Skipped\n");
    const auto definitions = arcalog::Definitions::Read(path);
    ASSERT_TRUE(definitions);
    EXPECT_EQ(definitions->level, QStringLiteral("7"));
    ASSERT_EQ(definitions->tables.size(), 3u);
    EXPECT_TRUE(definitions->tables[0].columns.empty());
    ASSERT_EQ(definitions->tables[1].columns.size(), 1u);
    EXPECT_EQ(definitions->tables[1].columns[0].type, MetaType::Integer);
    EXPECT_EQ(definitions->tables[1].items.size(), 3);
    EXPECT_TRUE(definitions->tables[2].malformed);
    EXPECT_FALSE(definitions->isUsable());
}

class Files : public DatabaseTest
{
};

TEST_F(Files, SharesEqualDataRowsAndReleasesWhatNothingUses)
{
    const QString a = QStringLiteral("/photos/a.jpg"), b = QStringLiteral("/photos/b.jpg");
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, a, &sea, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, b, &sea, nullptr), S_OK);
    EXPECT_EQ(OvAVDBRegisterFile(db, a, nullptr, nullptr), OVDB_E_ALREADY_EXISTS);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 1);

    const MetaDataList dog = Keywords(QStringLiteral("|Dog|"));
    ASSERT_EQ(OvAVDBWriteData(db, a, &dog), S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 2);
    EXPECT_EQ(keywordsOf(a), QStringLiteral("|Dog|"));
    EXPECT_EQ(keywordsOf(b), QStringLiteral("|Sea|"));

    ASSERT_EQ(OvAVDBDeleteFile(db, a), S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 1);
    EXPECT_EQ(rows(QStringLiteral("PathTable")), 1);
    ASSERT_EQ(OvAVDBDeleteFile(db, b), S_OK);
    EXPECT_EQ(OvAVDBDeleteFile(db, b), OVDB_E_NOT_FOUND);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 0);
    EXPECT_EQ(rows(QStringLiteral("PathTable")), 0);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 0);
}

TEST_F(Files, FailedEnrolmentChangesNothing)
{
    const MetaDataList records = {{ovdb::kCameraInfo, {{ovdb::kMake, QStringLiteral("Maker")}}},
                                  {QStringLiteral("NoSuchTable"), {{ovdb::kMake, QStringLiteral("x")}}}};
    EXPECT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &records, nullptr), E_FAIL);
    const MetaDataList unknownColumn = {{ovdb::kCameraInfo, {{QStringLiteral("Lens"), QStringLiteral("x")}}}};
    EXPECT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &unknownColumn, nullptr), E_FAIL);
    EXPECT_EQ(rows(QStringLiteral("MainTable")) + rows(QStringLiteral("PathTable")) + rows(ovdb::kCameraInfo), 0);
    EXPECT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/"), nullptr, nullptr), E_INVALIDARG);
}

TEST_F(Files, NamesDifferingInCaseStayApartThroughCopiesAndMoves)
{
    const QString folder = QStringLiteral("/home/u/2004.06 写真/");
    const QString lower = folder + QStringLiteral("a.jpg"), upper = folder + QStringLiteral("A.jpg");
    ASSERT_EQ(OvAVDBRegisterFile(db, lower, nullptr, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, upper, nullptr, nullptr), S_OK);
    ASSERT_EQ(OvAVDBWriteComment(db, lower, QStringLiteral("small")), S_OK);
    ASSERT_EQ(OvAVDBWriteComment(db, upper, QStringLiteral("capital")), S_OK);
    const auto commentOf = [&](const QString& path) {
        QString comment = QStringLiteral("<none>");
        OvAVDBReadComment(db, path, &comment);
        return comment;
    };

    const QString copies = QStringLiteral("/home/u/copies/");
    ASSERT_EQ(OvAVDBCopyFile(db, lower, copies + QStringLiteral("a.jpg")), S_OK);
    ASSERT_EQ(OvAVDBCopyFile(db, upper, copies + QStringLiteral("A.jpg")), S_OK);
    EXPECT_EQ(commentOf(copies + QStringLiteral("a.jpg")), QStringLiteral("small"));
    EXPECT_EQ(commentOf(copies + QStringLiteral("A.jpg")), QStringLiteral("capital"));

    // A rename that only changes the case, then a move onto a name that is taken.
    EXPECT_EQ(OvAVDBMoveFile(db, copies + QStringLiteral("a.jpg"), copies + QStringLiteral("b.jpg")), S_OK);
    EXPECT_EQ(OvAVDBMoveFile(db, copies + QStringLiteral("b.jpg"), copies + QStringLiteral("B.jpg")), S_OK);
    EXPECT_EQ(OvAVDBMoveFile(db, copies + QStringLiteral("B.jpg"), copies + QStringLiteral("A.jpg")), E_FAIL);
    EXPECT_EQ(OvAVDBMoveFileReplacing(db, copies + QStringLiteral("B.jpg"), copies + QStringLiteral("A.jpg")), S_OK);
    EXPECT_EQ(commentOf(copies + QStringLiteral("A.jpg")), QStringLiteral("small"));
    EXPECT_EQ(commentOf(copies + QStringLiteral("B.jpg")), QStringLiteral("<none>"));
    EXPECT_EQ(commentOf(lower), QStringLiteral("small"));
    EXPECT_EQ(commentOf(upper), QStringLiteral("capital"));
    EXPECT_EQ(count(R"(SELECT count(*) FROM "MainTable")"), 3);
}

TEST_F(Files, CopyOverAFileReleasesTheRowsItHad)
{
    const QString a = QStringLiteral("/p/a.jpg"), b = QStringLiteral("/p/b.jpg");
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|")), dog = Keywords(QStringLiteral("|Dog|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, a, &sea, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, b, &dog, nullptr), S_OK);
    ASSERT_EQ(OvAVDBSetCheck(db, a, 1), S_OK);
    ASSERT_EQ(OvAVDBCopyFile(db, a, b), S_OK);
    EXPECT_EQ(keywordsOf(b), QStringLiteral("|Sea|"));
    int32_t mark = 0;
    EXPECT_EQ(OvAVDBGetCheck(db, b, &mark), S_OK);
    EXPECT_EQ(mark, 1);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 1);
    EXPECT_EQ(OvAVDBCopyFile(db, QStringLiteral("/p/none.jpg"), b), OVDB_E_NOT_FOUND);
}

TEST_F(Files, ABatchOfCopiesLeavesWhatTheSameCopiesOneByOneLeave)
{
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|")), dog = Keywords(QStringLiteral("|Dog|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &sea, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/b.jpg"), &dog, nullptr), S_OK);
    ASSERT_EQ(OvAVDBWriteComment(db, QStringLiteral("/p/b.jpg"), QStringLiteral("dog")), S_OK);
    // Into "/one/" one by one and into "/all/" as a batch: fresh names, a source that is not enrolled, a replacement,
    // a copy of a copy made earlier in the batch, a copy onto itself and a path without a folder.
    const QList<std::pair<QString, QString>> pairs = {
        {"/p/a.jpg", "@c.jpg"}, {"/p/none.jpg", "@d.jpg"}, {"/p/b.jpg", "@e.jpg"}, {"@c.jpg", "@e.jpg"},
        {"@e.jpg", "@f.jpg"},   {"@f.jpg", "@f.jpg"},      {"/p/b.jpg", "g.jpg"},  {"/p/b.jpg", "@h.jpg"}};
    const auto in = [](const QString& path, const char* folder) {
        return QString(path).replace(u'@', QLatin1String(folder));
    };
    QList<HRESULT> alone;
    QStringList sources, destinations;
    for (const auto& [source, destination] : pairs) {
        alone.append(OvAVDBCopyFile(db, in(source, "/one/"), in(destination, "/one/")));
        sources.append(in(source, "/all/"));
        destinations.append(in(destination, "/all/"));
    }
    QList<HRESULT> batched;
    ASSERT_EQ(OvAVDBCopyFileBatch(db, sources, destinations, &batched), S_OK);
    EXPECT_EQ(batched, alone);
    EXPECT_EQ(alone.count(S_OK), 6);

    for (const char* name : {"c", "d", "e", "f", "h"}) {
        const QString one = QStringLiteral("/one/%1.jpg").arg(QLatin1String(name));
        const QString all = QStringLiteral("/all/%1.jpg").arg(QLatin1String(name));
        EXPECT_EQ(keywordsOf(all), keywordsOf(one)) << name;
        QString commentOne = QStringLiteral("<none>"), commentAll = QStringLiteral("<none>");
        OvAVDBReadComment(db, one, &commentOne);
        OvAVDBReadComment(db, all, &commentAll);
        EXPECT_EQ(commentAll, commentOne) << name;
    }
    EXPECT_EQ(keywordsOf(QStringLiteral("/all/e.jpg")), QStringLiteral("|Sea|"));
    EXPECT_EQ(count(R"(SELECT count(*) FROM "MainTable")"), 2 + 2 * 4);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 2);
    EXPECT_EQ(OvAVDBCopyFileBatch(db, sources, {}, nullptr), E_INVALIDARG);
}

TEST_F(Files, ABatchSeesAFolderThatItsOwnCopiesBringIntoTheDatabase)
{
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), &sea, nullptr), S_OK);
    // "/new/" has no row when the batch first asks for it, and has one once the second copy is made.
    const QStringList sources = {"/new/none.jpg", "/p/a.jpg", "/new/a.jpg", "/p/none.jpg", "/new/a.jpg"};
    const QStringList destinations = {"/q/x.jpg", "/new/a.jpg", "/q/a.jpg", "/r/x.jpg", "/r/a.jpg"};
    QList<HRESULT> results;
    ASSERT_EQ(OvAVDBCopyFileBatch(db, sources, destinations, &results), S_OK);
    EXPECT_EQ(results, QList<HRESULT>({OVDB_E_NOT_FOUND, S_OK, S_OK, OVDB_E_NOT_FOUND, S_OK}));
    for (const char* path : {"/new/a.jpg", "/q/a.jpg", "/r/a.jpg"})
        EXPECT_EQ(keywordsOf(QLatin1String(path)), QStringLiteral("|Sea|")) << path;
    EXPECT_EQ(count(R"(SELECT count(*) FROM "MainTable")"), 4);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "PathTable")"), 4);
}

TEST_F(Files, EnrolsAFolderTreeWithoutFollowingLinks)
{
    support::WriteFile(QStringLiteral("tree/2004.06/IMG_0001.JPG"), "x");
    support::WriteFile(QStringLiteral("tree/2004.06/README"), "x");
    support::WriteFile(QStringLiteral("tree/.hidden/b.jpg"), "x");
    support::WriteFile(QStringLiteral("elsewhere/c.jpg"), "x");
    ASSERT_TRUE(
        QFile::link(support::TestPath(QStringLiteral("elsewhere")), support::TestPath(QStringLiteral("tree/link"))));
    const QString tree = support::TestPath(QStringLiteral("tree"));
    ASSERT_EQ(OvAVDBRegisterFolder(db, tree + u'/'), S_OK);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 3);
    MetaDataList none;
    EXPECT_EQ(OvAVDBReadData(db, tree + QStringLiteral("/2004.06/README"), &none), S_OK);
    EXPECT_EQ(OvAVDBReadData(db, tree + QStringLiteral("/link/c.jpg"), &none), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvAVDBRegisterFolder(db, tree), OVDB_E_ALREADY_EXISTS);

    // Only the folder's own files go; those of its subfolders stay.
    ASSERT_EQ(OvAVDBRegisterFile(db, tree + QStringLiteral("/top.jpg"), nullptr, nullptr), S_OK);
    EXPECT_EQ(OvAVDBDeleteFolder(db, tree), S_OK);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 3);
    EXPECT_EQ(OvAVDBDeleteFolder(db, tree + QStringLiteral("/2004.06/")), S_OK);
    EXPECT_EQ(rows(QStringLiteral("MainTable")), 1);
    EXPECT_EQ(OvAVDBDeleteFolder(db, tree), OVDB_E_NOT_FOUND);
}

TEST_F(Files, KeepsTheInformationOfAFolder)
{
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/q/a.jpg"), nullptr, nullptr), S_OK);
    QString text = QStringLiteral("old");
    EXPECT_EQ(OvAVDBReadFolderInfo(db, QStringLiteral("/p/q"), &text), S_OK);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(OvAVDBWriteFolderInfo(db, QStringLiteral("/p/q/"), QStringLiteral("Summer")), S_OK);
    EXPECT_EQ(OvAVDBReadFolderInfo(db, QStringLiteral("/p/q"), &text), S_OK);
    EXPECT_EQ(text, QStringLiteral("Summer"));
    EXPECT_EQ(OvAVDBWriteFolderInfo(db, QStringLiteral("/p"), QStringLiteral("x")), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvAVDBReadFolderInfo(db, QStringLiteral("p"), &text), E_FAIL);
}

} // namespace
