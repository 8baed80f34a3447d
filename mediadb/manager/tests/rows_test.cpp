#include "fixture.h"

#include <arcalog/update_time.h>

#include <connection.h>
#include <schema.h>

namespace {

class Rows : public DatabaseTest
{
protected:
    static _tagIMAGEDATA Thumbnail(int width, int height, char fill = 'x')
    {
        _tagIMAGEDATA image;
        image.nThumbnailWidth = width;
        image.nThumbnailHeight = height;
        image.nWidth = width * 10;
        image.nHeight = height * 10;
        image.nBitcount = 24;
        image.pThumbnail = QByteArray(image.blockSize(), fill);
        image.stUpdateTM = {2004, 6, 1, 21, 14, 5, 9, 123};
        return image;
    }
};

TEST_F(Rows, StoresThumbnailsWhoseBlockFitsTheirSize)
{
    const QString path = QStringLiteral("/p/a.jpg");
    const _tagIMAGEDATA written = Thumbnail(81, 60);
    EXPECT_EQ(written.blockSize(), 14640);
    ASSERT_EQ(OvAVDBRegisterFile(db, path, nullptr, &written), S_OK);
    _tagIMAGEDATA read;
    ASSERT_EQ(OvAVDBReadImage(db, path, &read), S_OK);
    EXPECT_EQ(read.pThumbnail, written.pThumbnail);
    EXPECT_EQ(read.nThumbnailWidth, 81);
    EXPECT_EQ(read.nHeight, 600);
    EXPECT_EQ(read.stUpdateTM, written.stUpdateTM);

    // A block that is one byte short counts as none: the stored one stays, the time changes.
    _tagIMAGEDATA broken = Thumbnail(81, 60, 'y');
    broken.pThumbnail.chop(1);
    broken.stUpdateTM.wYear = 2005;
    broken.nWidth = 0;
    ASSERT_EQ(OvAVDBWriteImage(db, path, &broken), S_OK);
    ASSERT_EQ(OvAVDBReadImage(db, path, &read), S_OK);
    EXPECT_EQ(read.pThumbnail, written.pThumbnail);
    EXPECT_EQ(read.nWidth, 810);
    EXPECT_EQ(read.stUpdateTM.wYear, 2005);

    // Replacing clears it.
    ASSERT_EQ(OvAVDBReplaceImage(db, path, &broken), S_OK);
    ASSERT_EQ(OvAVDBReadImage(db, path, &read), S_OK);
    EXPECT_TRUE(read.pThumbnail.isEmpty());
    EXPECT_FALSE(read.hasThumbnail());

    EXPECT_EQ(OvAVDBWriteImage(db, QStringLiteral("/other/a.jpg"), &written), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvAVDBReadImage(db, QStringLiteral("/p/b.jpg"), &read), OVDB_E_NOT_FOUND);
    EXPECT_EQ(rows(QStringLiteral("PathTable")), 1);
}

TEST_F(Rows, ReadsTheThumbnailColumnAsItsValueGivesItWhateverItsType)
{
    const QString path = QStringLiteral("/p/a.jpg");
    const _tagIMAGEDATA written = Thumbnail(160, 120);
    ASSERT_EQ(OvAVDBRegisterFile(db, path, nullptr, &written), S_OK);
    _tagIMAGEDATA read;
    ASSERT_EQ(OvAVDBReadImage(db, path, &read), S_OK);
    EXPECT_EQ(read.pThumbnail, written.pThumbnail);

    // What another program may have stored there, and what a read gives of it.
    const struct
    {
        platform::sqlite::Value stored;
        QByteArray read;
    } cases[] = {
        {platform::sqlite::Value(), QByteArray()},
        {QByteArray(""), QByteArray("")},
        {QStringLiteral("日本"), QStringLiteral("日本").toUtf8()},
        {int64_t(42), QByteArray("42")},
    };
    for (const auto& c : cases) {
        m_look->run(R"(UPDATE "MainTable" SET "Thumbnail" = ?)", c.stored);
        ASSERT_EQ(OvAVDBReadImage(db, path, &read), S_OK);
        EXPECT_EQ(read.pThumbnail, c.read);
        EXPECT_EQ(read.pThumbnail.isNull(), c.read.isNull());
        EXPECT_EQ(read.nThumbnailWidth, 160);
        EXPECT_EQ(read.stUpdateTM, written.stUpdateTM);
    }
}

TEST_F(Rows, FindsEveryPathOfAManyFileReadByItsOwnFolder)
{
    const _tagIMAGEDATA image = Thumbnail(4, 3);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/A.JPG"), nullptr, &image), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/q/B.JPG"), nullptr, &image), S_OK);
    const QStringList paths = {QStringLiteral("/q/B.JPG"), QStringLiteral("/p/A.JPG"), QStringLiteral("/p/C.JPG")};

    QStringList seen;
    const HRESULT result =
        OvAVDBReadImages(db, 7, &paths, [&](ImageItemKind kind, intptr_t value, _tagIMAGEITEM* item) {
            seen.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(int(kind))
                            .arg(value)
                            .arg(item->nIndex)
                            .arg(item->szPath)
                            .arg(item->ImageData.pThumbnail.size()));
            return 0;
        });
    EXPECT_EQ(result, S_OK);
    EXPECT_EQ(seen, QStringList({"1 7 1 /q/B.JPG 36", "1 7 2 /p/A.JPG 36", "2 7 3 /p/C.JPG 0"}));

    int calls = 0;
    EXPECT_EQ(OvAVDBReadImages(db, 0, &paths, [&](ImageItemKind, intptr_t, _tagIMAGEITEM*) { return ++calls; }), S_OK);
    EXPECT_EQ(calls, 1);

    ImageDataList batch;
    ASSERT_EQ(OvAVDBReadImageBatch(db, &paths, &batch), S_OK);
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_TRUE(batch[0].hasThumbnail());
    EXPECT_TRUE(batch[1].hasThumbnail());
    EXPECT_EQ(batch[2].nThumbnailWidth, 0);
}

TEST_F(Rows, ReadsTheRowOfTheNamedFolderOnly)
{
    const _tagIMAGEDATA small = Thumbnail(4, 3, 's');
    const _tagIMAGEDATA large = Thumbnail(8, 6, 'l');
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/a.jpg"), nullptr, &small), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/q/a.jpg"), nullptr, &large), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, QStringLiteral("/p/s/a.jpg"), nullptr, nullptr), S_OK);

    _tagIMAGEDATA read;
    ASSERT_EQ(OvAVDBReadImage(db, QStringLiteral("/q/a.jpg"), &read), S_OK);
    EXPECT_EQ(read.pThumbnail, large.pThumbnail);
    ASSERT_EQ(OvAVDBReadImage(db, QStringLiteral("/p/a.jpg"), &read), S_OK);
    EXPECT_EQ(read.pThumbnail, small.pThumbnail);
    // A row without an update time is read, but does not count as current.
    EXPECT_EQ(OvAVDBReadImage(db, QStringLiteral("/p/s/a.jpg"), &read), E_FAIL);
    EXPECT_FALSE(read.hasThumbnail());
    // Neither a folder without a row nor a name in another folder finds anything, and the record stays as it was.
    read = small;
    for (const char* path : {"/r/a.jpg", "/p/b.jpg", "/p/a.jpg/a.jpg", "/q/s/a.jpg"}) {
        EXPECT_EQ(OvAVDBReadImage(db, QString::fromLatin1(path), &read), OVDB_E_NOT_FOUND) << path;
        EXPECT_EQ(read.pThumbnail, small.pThumbnail) << path;
    }

    const QStringList paths = {QStringLiteral("/r/a.jpg"), QStringLiteral("/q/a.jpg"), QStringLiteral("/p/s/a.jpg")};
    QStringList seen;
    EXPECT_EQ(OvAVDBReadImages(db, 0, &paths,
                               [&](ImageItemKind kind, intptr_t, _tagIMAGEITEM* item) {
                                   seen.append(
                                       QStringLiteral("%1 %2").arg(int(kind)).arg(item->ImageData.pThumbnail.size()));
                                   return 0;
                               }),
              S_OK);
    EXPECT_EQ(seen, QStringList({"2 0", "1 144", "1 0"}));
}

TEST_F(Rows, WritesMergeIntoSharedRowsWithoutChangingOthers)
{
    const QString a = QStringLiteral("/p/a.jpg"), b = QStringLiteral("/p/b.jpg");
    const MetaDataList both = Keywords(QStringLiteral("|Sea|"), QStringLiteral("|Ann|"));
    ASSERT_EQ(OvAVDBRegisterFile(db, a, &both, nullptr), S_OK);
    ASSERT_EQ(OvAVDBRegisterFile(db, b, nullptr, nullptr), S_OK);

    // Only the keywords change: the person stays for a, and b, which had no row, gets none.
    const MetaDataList sea = Keywords(QStringLiteral("|Sea|"));
    const MetaDataList lowerSea = Keywords(QStringLiteral("|sea|"));
    ASSERT_EQ(OvAVDBWriteData(db, b, &lowerSea), S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 2);
    ASSERT_EQ(OvAVDBWriteData(db, b, &sea), S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 2);
    const MetaDataList dog = Keywords(QStringLiteral("|Dog|"));
    ASSERT_EQ(OvAVDBWriteData(db, a, &dog), S_OK);
    int32_t size = 0;
    MetaValue value;
    ASSERT_EQ(OvAVDBReadFilePartially(db, a, ovdb::kKeywordsInfo, ovdb::kPerson, MetaType::Text, &size, &value), S_OK);
    EXPECT_EQ(std::get<QString>(value), QStringLiteral("|Ann|"));
    EXPECT_EQ(size, 6);
    EXPECT_EQ(OvAVDBReadFilePartially(db, a, ovdb::kKeywordsInfo, ovdb::kPerson, MetaType::Integer, &size, &value),
              E_FAIL);
    EXPECT_EQ(OvAVDBReadFilePartially(db, b, ovdb::kKeywordsInfo, ovdb::kPerson, MetaType::Text, &size, &value),
              E_FAIL);
    EXPECT_EQ(OvAVDBReadFilePartially(db, a, ovdb::kCameraInfo, ovdb::kMake, MetaType::Text, &size, &value), E_FAIL);

    // Writing b's exclusive row to the values of a's moves b there and lets its row go.
    const MetaDataList same = Keywords(QStringLiteral("|Dog|"), QStringLiteral("|Ann|"));
    ASSERT_EQ(OvAVDBWriteData(db, b, &same), S_OK);
    EXPECT_EQ(rows(ovdb::kKeywordsInfo), 1);
    EXPECT_EQ(count(R"(SELECT count(DISTINCT "DataID4") FROM "MainTable")"), 1);

    // A record for an unknown table fails the whole write.
    const MetaDataList bad = {dog[0], {QStringLiteral("Nowhere"), {{ovdb::kMake, QStringLiteral("x")}}}};
    EXPECT_EQ(OvAVDBWriteData(db, b, &bad), E_FAIL);
    EXPECT_EQ(keywordsOf(b), QStringLiteral("|Dog|"));
    EXPECT_EQ(OvAVDBWriteData(db, QStringLiteral("/p/none.jpg"), &dog), OVDB_E_NOT_FOUND);
}

TEST_F(Rows, ReplacesAndRemovesRecordsInPlace)
{
    const QString a = QStringLiteral("/p/a.jpg");
    MetaDataList records = Keywords(QStringLiteral("|Sea|"), QStringLiteral("|Ann|"));
    records.push_back({ovdb::kLocation, {{ovdb::kPref, QStringLiteral("Tokyo")}}});
    records.push_back({ovdb::kStateInfo, {{ovdb::kCheck, 3}}});
    ASSERT_EQ(OvAVDBRegisterFile(db, a, &records, nullptr), S_OK);
    ASSERT_EQ(OvAVDBWriteComment(db, a, QStringLiteral("note")), S_OK);

    MetaDataList read;
    ASSERT_EQ(OvAVDBReadData(db, a, &read), S_OK);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].szTableName, ovdb::kStateInfo);
    EXPECT_EQ(read[2].szTableName, ovdb::kLocation);

    const MetaDataList replace = {{ovdb::kLocation, {}}, Keywords(QStringLiteral("|Dog|"))[0]};
    ASSERT_EQ(OvAVDBReplaceData(db, a, &replace), S_OK);
    read.clear();
    ASSERT_EQ(OvAVDBReadData(db, a, &read), S_OK);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].TagList, MetaTagList({{ovdb::kKeywords, QStringLiteral("|Dog|")}}));
    EXPECT_EQ(rows(ovdb::kLocation), 0);
    QString comment;
    EXPECT_EQ(OvAVDBReadComment(db, a, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("note"));
}

TEST_F(Rows, KeepsCommentsMarksAndUpdateTimes)
{
    const QString path = QStringLiteral("/p/IMG_0001.JPG");
    QString text = QStringLiteral("untouched");
    EXPECT_EQ(OvAVDBReadComment(db, path, &text), OVDB_E_NOT_FOUND);
    EXPECT_EQ(text, QStringLiteral("untouched"));
    EXPECT_EQ(OvAVDBWriteUpdateData(db, path, QStringLiteral("2004")), OVDB_E_NOT_FOUND);
    ASSERT_EQ(OvAVDBRegisterFile(db, path, nullptr, nullptr), S_OK);
    EXPECT_EQ(OvAVDBReadComment(db, path, &text), S_OK);
    EXPECT_EQ(text, QString());
    EXPECT_EQ(OvAVDBReadUpdateData(db, path, &text), E_FAIL);
    EXPECT_EQ(OvAVDBWriteUpdateData(db, path, QStringLiteral("2004062101140509123")), S_OK);
    EXPECT_EQ(OvAVDBReadUpdateData(db, path, &text), S_OK);
    EXPECT_EQ(text, QStringLiteral("2004062101140509123"));

    int32_t mark = 5;
    EXPECT_EQ(OvAVDBSetCheck(db, QStringLiteral("/p/img_0001.jpg"), 1), E_FAIL);
    EXPECT_EQ(OvAVDBSetCheck(db, path, 1), S_OK);
    EXPECT_EQ(OvAVDBGetCheck(db, path, &mark), S_OK);
    EXPECT_EQ(mark, 1);
    EXPECT_EQ(OvAVDBGetCheck(db, QStringLiteral("/new/A.JPG"), &mark), S_OK);
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(count(R"(SELECT count(*) FROM "PathTable" WHERE "Pathname" = '/new/')"), 1);
}

TEST(UpdateTime, WritesAndReadsTheNineteenDigits)
{
    EXPECT_EQ(SYSTEMTIMEtoSTR({2005, 1, 6, 1, 0, 0, 0, 7}), QStringLiteral("2005010106000000007"));
    SYSTEMTIME time;
    EXPECT_EQ(STRtoSYSTEMTIME(&time, QStringLiteral("2004062101140509123")), 123);
    EXPECT_EQ(time, (SYSTEMTIME{2004, 6, 1, 21, 14, 5, 9, 123}));
    EXPECT_EQ(STRtoSYSTEMTIME(&time, QStringLiteral("2004")), 0);
    EXPECT_EQ(time, (SYSTEMTIME{2004, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(IsSameSecond({2004, 6, 1, 21, 14, 5, 9, 123}, {2004, 6, 1, 21, 14, 5, 9, 0}));
    EXPECT_FALSE(IsSameSecond({2004, 6, 1, 21, 14, 5, 9, 0}, {2004, 6, 1, 21, 14, 5, 10, 0}));
}

TEST(Records, EmptyWhatTheyHold)
{
    _tagMETATAG tag{ovdb::kKeywords, QStringLiteral("|a|b|")};
    EXPECT_EQ(tag.nSize(), 6);
    EXPECT_EQ(FreeMetaTag(&tag), S_OK);
    EXPECT_EQ(tag.nType(), MetaType::None);
    EXPECT_EQ(tag.szName, ovdb::kKeywords);
    MetaDataList empty;
    EXPECT_EQ(FreeMetaDataList(&empty), E_INVALIDARG);
    MetaTagList tags;
    EXPECT_EQ(FreeMetaTagList(&tags), S_OK);
    _tagMETATAG copy{QStringLiteral("Other")};
    const _tagMETATAG binary{QStringLiteral("Face"), QByteArray("\1\2", 2)};
    EXPECT_EQ(CopyMetaTag(&binary, &copy), S_OK);
    EXPECT_EQ(copy.nType(), MetaType::None);
    EXPECT_EQ(SplitKeywords(QStringLiteral("x|Sea||Mountain|y")), QStringList({"Sea", "Mountain"}));
}

// A new file has pages of 16 KiB, so that a thumbnail fills a few of them; a file made with pages of 4 KiB keeps its
// own. Both keep whole thumbnails larger than a page, and both move their log into the file at about 4 MiB.
TEST_F(Rows, NewFilesHaveLargerPagesAndOlderFilesKeepTheirs)
{
    const QString older = support::TestPath(QStringLiteral("older.db"));
    {
        platform::sqlite::Database sql(older, platform::sqlite::Database::Missing::Create, 10000,
                                       platform::sqlite::Database::Disk::Synced, 4096);
        arcalog::CreateTables(sql, *arcalog::Definitions::Installed());
    }
    HAVDB olderDb = nullptr;
    ASSERT_EQ(OvAVDBOpen(older, &olderDb), S_OK);
    const struct
    {
        HAVDB handle;
        int64_t pageSize;
        int64_t checkpointPages;
    } files[] = {{db, 16384, 256}, {olderDb, 4096, 1024}};
    for (const auto& file : files) {
        const auto pragma = [&](const char* name) {
            auto row = file.handle->sql().query(std::string("PRAGMA ") + name);
            return row.step() ? row.integer(0) : -1;
        };
        EXPECT_EQ(pragma("page_size"), file.pageSize);
        EXPECT_EQ(pragma("wal_autocheckpoint"), file.checkpointPages);
        // 160 x 120 in 24 bits, a sheet's thumbnail: 57,600 bytes, over several pages of either size.
        for (const char fill : {'a', 'b'}) {
            const QString path = QStringLiteral("/p/%1.jpg").arg(QLatin1Char(fill));
            const _tagIMAGEDATA written = Thumbnail(160, 120, fill);
            ASSERT_EQ(OvAVDBRegisterFile(file.handle, path, nullptr, &written), S_OK);
            _tagIMAGEDATA read;
            ASSERT_EQ(OvAVDBReadImage(file.handle, path, &read), S_OK);
            EXPECT_EQ(read.pThumbnail, written.pThumbnail) << file.pageSize;
            EXPECT_EQ(read.stUpdateTM, written.stUpdateTM);
        }
    }
    EXPECT_EQ(OvAVDBClose(olderDb), S_OK);
}

} // namespace
