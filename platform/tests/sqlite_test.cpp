#include <platform/sqlite.h>

#include <support/home.h>

#include <gtest/gtest.h>

namespace platform::sqlite {
namespace {

TEST(SqliteTest, BindsEveryKindOfValueAndKeepsInjectionOut)
{
    Database database(support::TestPath("media.db"));
    database.execute("CREATE TABLE files (path TEXT, size INTEGER, thumbnail BLOB, comment TEXT)");
    const QString hostile = QStringLiteral("x'); DROP TABLE files; --");
    database.run("INSERT INTO files VALUES (?, ?, ?, ?)", hostile, int64_t(1) << 40, QByteArray("\0\1", 2), Value());
    database.run("INSERT INTO files VALUES (?, ?, ?, ?)", QStringLiteral("日本.jpg"), int64_t(-1), QByteArray(""),
                 QString(""));
    EXPECT_EQ(database.lastInsertedRow(), 2);

    Statement rows = database.query("SELECT path, size, thumbnail, comment FROM files ORDER BY rowid");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.text(0), hostile);
    EXPECT_EQ(rows.integer(1), int64_t(1) << 40);
    EXPECT_EQ(rows.blob(2), QByteArray("\0\1", 2));
    EXPECT_TRUE(rows.isNull(3));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.value(0), Value(QStringLiteral("日本.jpg")));
    EXPECT_FALSE(rows.isNull(2));
    EXPECT_EQ(rows.value(3), Value(QString("")));
    EXPECT_FALSE(rows.step());
}

TEST(SqliteTest, TransactionsRollBackUnlessCommitted)
{
    Database database(support::TestPath("media.db"));
    database.execute("CREATE TABLE t (n INTEGER)");
    {
        Transaction outer(database);
        database.run("INSERT INTO t VALUES (?)", int64_t(1));
        {
            Transaction inner(database);
            database.run("INSERT INTO t VALUES (?)", int64_t(2));
        }
        outer.commit();
    }
    {
        Transaction dropped(database);
        database.run("INSERT INTO t VALUES (?)", int64_t(3));
    }
    Statement count = database.query("SELECT group_concat(n) FROM t");
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.text(0), QStringLiteral("1"));
}

TEST(SqliteTest, GivesBackTheMemoryOfItsCachedPagesAndReadsThemAgain)
{
    Database database(support::TestPath("media.db"));
    database.execute("PRAGMA cache_size=-32768");
    database.execute("CREATE TABLE pictures (n INTEGER PRIMARY KEY, thumbnail BLOB)");
    constexpr int kPictures = 40;
    constexpr int kBytes = 57600;
    for (int64_t n = 0; n < kPictures; ++n)
        database.run("INSERT INTO pictures VALUES (?, ?)", n, QByteArray(kBytes, char('a' + n % 26)));
    EXPECT_GT(database.cachedBytes(), kPictures * kBytes);
    database.releaseMemory();
    EXPECT_LT(database.cachedBytes(), kBytes);

    Statement rows = database.query("SELECT n, thumbnail FROM pictures ORDER BY n");
    for (int64_t n = 0; n < kPictures; ++n) {
        ASSERT_TRUE(rows.step());
        EXPECT_EQ(rows.blob(1), QByteArray(kBytes, char('a' + n % 26)));
    }
    EXPECT_FALSE(rows.step());
}

TEST(SqliteTest, ReadsTheBytesOfAValueInOneCopyAsTheStatementOnItsRowSeesThem)
{
    const QString path = support::TestPath("media.db");
    Database database(path);
    database.execute("CREATE TABLE pictures (n INTEGER PRIMARY KEY, thumbnail BLOB)");
    const QByteArray large(57600, 'p');
    database.run("INSERT INTO pictures VALUES (1, ?)", large);
    database.run("INSERT INTO pictures VALUES (2, ?)", QByteArray("\0\1", 2));
    database.run("INSERT INTO pictures VALUES (3, ?)", QByteArray(""));
    database.run("INSERT INTO pictures VALUES (4, ?)", QStringLiteral("日本"));
    const auto readAll = [&] {
        std::vector<QByteArray> read;
        Statement rows = database.query("SELECT n FROM pictures ORDER BY n");
        while (rows.step())
            read.push_back(database.bytes("pictures", "thumbnail", rows.integer(0)));
        return read;
    };
    const std::vector<QByteArray> expected = {large, QByteArray("\0\1", 2), QByteArray(""),
                                              QStringLiteral("日本").toUtf8()};
    EXPECT_EQ(readAll(), expected);
    EXPECT_FALSE(readAll()[2].isNull());
    {
        // Within a transaction the value found last is moved to the next row instead of found anew.
        Transaction reading(database, Transaction::Kind::Read);
        EXPECT_EQ(readAll(), expected);
        EXPECT_EQ(readAll(), expected);
        reading.commit();
    }

    // Neither a read alone nor a transaction that has ended leaves the state that it read in place: another
    // connection's write is seen, and its checkpoint is not held up.
    Database other(path, Database::Missing::Fail, 0);
    const auto checkpointHeldUp = [&] {
        auto checkpoint = other.query("PRAGMA wal_checkpoint(TRUNCATE)");
        return checkpoint.step() && checkpoint.integer(0) != 0;
    };
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 1), large);
    other.run("UPDATE pictures SET thumbnail = ? WHERE n = 1", QByteArray(70000, 'q'));
    EXPECT_FALSE(checkpointHeldUp());
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 1), QByteArray(70000, 'q'));
    {
        Transaction reading(database, Transaction::Kind::Read);
        EXPECT_EQ(database.bytes("pictures", "thumbnail", 2), QByteArray("\0\1", 2));
        reading.commit();
    }
    other.run("UPDATE pictures SET thumbnail = ? WHERE n = 2", QByteArray("\2", 1));
    EXPECT_FALSE(checkpointHeldUp());
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 2), QByteArray("\2", 1));

    // A write of this connection within the transaction is read back as written.
    Transaction writing(database);
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 3), QByteArray(""));
    database.run("UPDATE pictures SET thumbnail = ? WHERE n = 3", large);
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 3), large);
    writing.commit();

    EXPECT_THROW(database.bytes("pictures", "thumbnail", 9), Error);
    EXPECT_THROW(database.bytes("pictures", "n", 1), Error);
}

TEST(SqliteTest, ReadsTheBytesOfAValueWithRoomInFrontThatTakesAsManyWithoutMovingThem)
{
    Database database(support::TestPath("room.db"));
    database.execute("CREATE TABLE pictures (n INTEGER PRIMARY KEY, thumbnail BLOB)");
    QByteArray large(57600, Qt::Uninitialized);
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 31 + 7);
    database.run("INSERT INTO pictures VALUES (1, ?)", large);
    database.run("INSERT INTO pictures VALUES (2, ?)", QByteArray("\3", 1));
    database.run("INSERT INTO pictures VALUES (3, ?)", QByteArray(""));
    const QByteArray head(40, 'h');
    for (const int64_t row : {1, 2}) {
        QByteArray read = database.bytes("pictures", "thumbnail", row, head.size());
        EXPECT_EQ(read, row == 1 ? large : QByteArray("\3", 1));
        const char* first = read.constData();
        read.prepend(head);
        EXPECT_EQ(read.constData(), first - head.size()) << row;
        EXPECT_EQ(read.sliced(head.size()), row == 1 ? large : QByteArray("\3", 1));
    }
    // An empty value is still an empty array that is not null, and a room below nothing is none.
    const QByteArray empty = database.bytes("pictures", "thumbnail", 3, head.size());
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_EQ(database.bytes("pictures", "thumbnail", 1, -5), large);
}

TEST(SqliteTest, FailuresThrowWithTheirKind)
{
    EXPECT_THROW(Database(support::TestPath("missing.db"), Database::Missing::Fail), Error);
    try {
        Database damaged(support::WriteFile("damaged.db", QByteArray(8192, 'x')));
        damaged.execute("SELECT * FROM sqlite_master");
        ADD_FAILURE() << "a file of garbage opened as a database";
    } catch (const Error& error) {
        EXPECT_TRUE(error.isDamage()) << error.what();
    }
    Database database(support::TestPath("media.db"));
    try {
        database.execute("SELECT * FROM nowhere");
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_FALSE(error.isDamage());
        EXPECT_NE(std::string(error.what()).find("nowhere"), std::string::npos);
    }
}

} // namespace
} // namespace platform::sqlite
