#include <tablink/database_use.h>

#include <arcalog/facade.h>
#include <platform/folders.h>
#include <platform/sqlite.h>
#include <support/home.h>
#include <support/programs.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QString DatabasePath()
{
    return platform::DataFolder() + QStringLiteral("/media.db");
}

TEST(Tablink, CountsUsesAndOpensOutsideThemToo)
{
    EXPECT_EQ(OvDBWEnrollFile(QStringLiteral("/p/a.jpg"), nullptr), S_OK);
    EXPECT_TRUE(QFileInfo::exists(DatabasePath()));
    EXPECT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    EXPECT_EQ(OvDBWInitDatabase(), S_OK);
    EXPECT_EQ(OvDBWInitDatabase(), S_OK);
    EXPECT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    {
        const tablink::DatabaseUse use;
        EXPECT_EQ(use.result(), S_OK);
    }
    EXPECT_EQ(OvDBWEnrollFile(QStringLiteral("/p/a.jpg"), nullptr), OVDB_E_ALREADY_EXISTS);
    EXPECT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
    EXPECT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    EXPECT_EQ(OvDBWDeleteFile(QStringLiteral("/p/a.jpg")), S_OK);
}

TEST(Tablink, UsesThatThreadsBeginAndEndTogetherKeepTheDatabaseOpenUntilTheLastEnds)
{
    const QString path = QStringLiteral("/p/used.jpg");
    _tagIMAGEDATA image;
    image.nThumbnailWidth = 16;
    image.nThumbnailHeight = 12;
    image.nBitcount = _tagIMAGEDATA::kBitcount;
    image.stUpdateTM.wYear = 2024;
    image.stUpdateTM.wMonth = 1;
    image.stUpdateTM.wDay = 1;
    image.pThumbnail = QByteArray(image.blockSize(), 'u');
    ASSERT_EQ(OvDBWEnrollImage(path, &image), S_OK);
    // Each thread begins and ends a use around every read, as each thumbnail does, beside a use that the test holds
    // and then without it.
    std::atomic<int> failures = 0;
    std::atomic<bool> closedWithinAUse = false;
    const auto readTogether = [&] {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 200; ++i) {
                    const tablink::DatabaseUse use;
                    _tagIMAGEDATA row;
                    if (FAILED(use.result()) || OvDBWReadImage(path, &row) != S_OK ||
                        row.pThumbnail != image.pThumbnail)
                        ++failures;
                    if (!OvDBSVIsOpen())
                        closedWithinAUse = true;
                }
            });
        }
    };
    ASSERT_EQ(OvDBWInitDatabase(), S_OK);
    readTogether();
    EXPECT_TRUE(OvDBSVIsOpen());
    EXPECT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    EXPECT_FALSE(OvDBSVIsOpen());
    readTogether();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_FALSE(closedWithinAUse.load());
    EXPECT_FALSE(OvDBSVIsOpen());
}

TEST(Tablink, TellsNothingStoredFromAFailure)
{
    const QString path = QStringLiteral("/p/a.jpg");
    _tagMETATAG city{ovdb::kCity};
    QString comment;
    MetaDataList records;
    EXPECT_EQ(OvDBWReadFilePartially(path, ovdb::kLocation, &city), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWReadComment(path, &comment), OVDB_E_NOT_FOUND);
    ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    EXPECT_EQ(OvDBWReadFile(path, &records), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWReadComment(path, &comment), OVDB_E_NOT_FOUND);
    SYSTEMTIME time;
    EXPECT_EQ(OvDBWReadUpdateData(path, &time), OVDB_E_NOT_FOUND);

    const MetaDataList place = {
        {ovdb::kLocation, {{ovdb::kPref, QStringLiteral("Kyoto")}, {ovdb::kCity, QStringLiteral("Kyoto-shi")}}}};
    ASSERT_EQ(OvDBWUpdateFile(path, &place), S_OK);
    ASSERT_EQ(OvDBWReadFilePartially(path, ovdb::kLocation, &city), S_OK);
    EXPECT_EQ(city.text(), QStringLiteral("Kyoto-shi"));
    _tagMETATAG town{ovdb::kTown};
    EXPECT_EQ(OvDBWReadFilePartially(path, ovdb::kLocation, &town), OVDB_E_NOT_FOUND);
}

TEST(Tablink, ADamagedDatabaseIsSetAsideAndANewOneStarts)
{
    const QString path = QStringLiteral("/p/a.jpg");
    for (const char* damage : {"cut in half", "no database"}) {
        // A home of its own, which this process has not opened yet.
        qputenv("PICTAVO_HOME", QFile::encodeName(support::MakeFolder(QStringLiteral("home %1").arg(damage))));
        {
            const tablink::DatabaseUse use;
            for (int i = 0; i < 500; ++i)
                ASSERT_EQ(OvDBWEnrollFile(QStringLiteral("/p/folder%1/IMG_%2.JPG").arg(i % 7).arg(i), nullptr), S_OK);
        }
        ASSERT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
        QByteArray contents = support::ReadFile(DatabasePath());
        contents = damage == std::string_view("cut in half") ? contents.left(contents.size() / 2) : "garbage";
        ASSERT_TRUE(QFile::remove(DatabasePath()));
        support::WriteFile(DatabasePath(), contents);

        EXPECT_EQ(OvDBWInitDatabase(), S_OK) << damage;
        const std::optional<QString> aside = OvDBWDamagedDatabasePath();
        ASSERT_TRUE(aside.has_value()) << damage;
        EXPECT_TRUE(aside->startsWith(DatabasePath() + ".damaged-")) << aside->toStdString();
        // Nothing is overwritten: the damaged file lies aside byte for byte.
        EXPECT_EQ(support::ReadFile(*aside), contents);
        EXPECT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
        EXPECT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
    }
}

TEST(Tablink, ACallOutsideAUseFindsADatabaseDamagedWithinSetAsideBeforeItWrites)
{
    // The file opens, as its first pages are whole; the call that opened it for itself must not write into it before
    // its first examination has found the damage.
    qputenv("PICTAVO_HOME", QFile::encodeName(support::MakeFolder(QStringLiteral("home damaged within"))));
    {
        const tablink::DatabaseUse use;
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(OvDBWEnrollFile(QStringLiteral("/p/folder%1/IMG_%2.JPG").arg(i % 7).arg(i), nullptr), S_OK);
    }
    ASSERT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
    QByteArray contents = support::ReadFile(DatabasePath());
    constexpr qsizetype kPage = 4096;
    const qsizetype middle = contents.size() / kPage / 2 * kPage;
    ASSERT_GT(middle, kPage);
    contents.replace(middle, kPage, QByteArray(kPage, char(0x55)));
    ASSERT_TRUE(QFile::remove(DatabasePath()));
    support::WriteFile(DatabasePath(), contents);

    const QString path = QStringLiteral("/p/after.jpg");
    EXPECT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    const std::optional<QString> aside = OvDBWDamagedDatabasePath();
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->startsWith(DatabasePath() + ".damaged-")) << aside->toStdString();
    EXPECT_EQ(support::ReadFile(*aside), contents);
    MetaDataList records;
    EXPECT_EQ(OvDBWReadFile(QStringLiteral("/p/folder0/IMG_0.JPG"), &records), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
}

TEST(Tablink, UpdatesMakeTheGivenTablesExactlyTheGivenRecords)
{
    const QString path = QStringLiteral("/p/a.jpg");
    const MetaDataList first = {
        {ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|Sea|")}, {ovdb::kPerson, QStringLiteral("|Ann|")}}},
        {ovdb::kCameraInfo, {{ovdb::kMake, QStringLiteral("Maker")}}}};
    ASSERT_EQ(OvDBWEnrollFile(path, &first), S_OK);
    const MetaDataList second = {{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|Dog|")}}}};
    ASSERT_EQ(OvDBWUpdateFile(path, &second), S_OK);
    ASSERT_EQ(OvDBWUpdateFile(path, nullptr), S_OK);
    const _tagMETATAG person{ovdb::kPerson, QStringLiteral("|Bob|")};
    ASSERT_EQ(OvDBWUpdateFilePartially(path, ovdb::kKeywordsInfo, &person), S_OK);

    MetaDataList records;
    ASSERT_EQ(OvDBWReadFile(path, &records), S_OK);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], first[1]);
    EXPECT_EQ(records[1].TagList, MetaTagList({second[0].TagList[0], person}));

    const MetaDataList remove = {{ovdb::kCameraInfo, {}}};
    ASSERT_EQ(OvDBWUpdateFile(path, &remove), S_OK);
    records.clear();
    ASSERT_EQ(OvDBWReadFile(path, &records), S_OK);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(OvDBWUpdateFile(QStringLiteral("/p/none.jpg"), &remove), OVDB_E_NOT_FOUND);
}

TEST(Tablink, MovesReplaceWhatTheDestinationHad)
{
    const QString a = QStringLiteral("/p/a.jpg"), b = QStringLiteral("/q/b.jpg");
    ASSERT_EQ(OvDBWEnrollFile(a, nullptr), S_OK);
    ASSERT_EQ(OvDBWEnrollFile(b, nullptr), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(a, QStringLiteral("from a")), S_OK);
    ASSERT_EQ(OvDBWUpdateComment(b, QStringLiteral("from b")), S_OK);
    for (const char* ignored : {"/p", "/p/.", "/p/..", "/p/none.jpg", "/p/a.jpg"})
        EXPECT_EQ(OvDBWMoveFile(QString::fromUtf8(ignored), QString::fromUtf8(ignored) + QStringLiteral("x")), S_OK);
    EXPECT_EQ(OvDBWMoveFile(a, a), S_OK);
    QString comment;
    EXPECT_EQ(OvDBWReadComment(QStringLiteral("/p/a.jpgx"), &comment), S_OK);
    EXPECT_EQ(OvDBWMoveFile(QStringLiteral("/p/a.jpgx"), b), S_OK);
    EXPECT_EQ(OvDBWReadComment(b, &comment), S_OK);
    EXPECT_EQ(comment, QStringLiteral("from a"));
    EXPECT_EQ(OvDBWCopyFile(b, a), S_OK);
    EXPECT_EQ(OvDBWReadComment(a, &comment), S_OK);
}

TEST(Tablink, KeepsNoThumbnailLargerThanTheLimit)
{
    const QString path = QStringLiteral("/p/a.jpg");
    const auto thumbnail = [](int width, int height) {
        _tagIMAGEDATA image;
        image.nThumbnailWidth = width;
        image.nThumbnailHeight = height;
        image.nWidth = 1600;
        image.nHeight = 1200;
        image.nBitcount = 24;
        image.pThumbnail = QByteArray(image.blockSize(), 'x');
        return image;
    };
    const _tagIMAGEDATA small = thumbnail(160, 120), large = thumbnail(200, 150);
    ASSERT_EQ(OvDBWEnrollImage(path, &large), S_OK);
    _tagIMAGEDATA read;
    ASSERT_EQ(OvDBWReadImage(path, &read), S_OK);
    EXPECT_TRUE(read.pThumbnail.isEmpty());
    EXPECT_EQ(read.nWidth, 1600);
    ASSERT_EQ(OvDBWUpdateImage(path, &small), S_OK);
    ASSERT_EQ(OvDBWReadImage(path, &read), S_OK);
    EXPECT_TRUE(read.hasThumbnail());
    ASSERT_EQ(OvDBWUpdateImage(path, &large), S_OK);
    ASSERT_EQ(OvDBWReadImage(path, &read), S_OK);
    EXPECT_TRUE(read.pThumbnail.isEmpty());
    EXPECT_EQ(read.nThumbnailWidth, 0);
}

TEST(Tablink, ReadersBesideAWriterSeeEveryThumbnailCommittedBeforeTheirRead)
{
    // Many threads reading at once leave their read transaction open for one another; a write must still be committed
    // when it returns, and seen by every read that begins after it: a new row, and the newest pixels of a row that
    // changes each time.
    ASSERT_EQ(OvDBWInitDatabase(), S_OK);
    const auto thumbnail = [](int fill) {
        _tagIMAGEDATA image;
        image.nThumbnailWidth = 160;
        image.nThumbnailHeight = 120;
        image.nWidth = 1600;
        image.nHeight = 1200;
        image.nBitcount = _tagIMAGEDATA::kBitcount;
        image.stUpdateTM.wYear = 2024;
        image.stUpdateTM.wMonth = 1;
        image.stUpdateTM.wDay = 1;
        image.pThumbnail = QByteArray(image.blockSize(), char(fill));
        return image;
    };
    const auto pathOf = [](int i) { return QStringLiteral("/p/w/%1.jpg").arg(i); };
    const QString changing = QStringLiteral("/p/w/changing.jpg");
    const _tagIMAGEDATA first = thumbnail(0);
    ASSERT_EQ(OvDBWEnrollImage(changing, &first), S_OK);

    platform::sqlite::Database look(DatabasePath());
    constexpr int kWrites = 150;
    std::atomic<int> published = -1;
    std::atomic<int> reads = 0;
    std::atomic<bool> failed = false;
    {
        std::vector<std::jthread> readers;
        for (int r = 0; r < 6; ++r) {
            readers.emplace_back([&] {
                while (!failed) {
                    const int last = published.load(std::memory_order_acquire);
                    if (last < 0)
                        continue;
                    _tagIMAGEDATA row, now;
                    const int i = reads++ % (last + 1);
                    if (OvDBWReadImage(pathOf(i), &row) != S_OK || row.pThumbnail != thumbnail(i).pThumbnail ||
                        OvDBWReadImage(changing, &now) != S_OK || now.pThumbnail.size() != row.pThumbnail.size() ||
                        uint8_t(now.pThumbnail[0]) < uint8_t(last)) {
                        failed = true;
                        ADD_FAILURE() << "read " << i << " after write " << last;
                    }
                    if (last == kWrites - 1)
                        return;
                }
            });
        }
        for (int i = 0; i < kWrites && !failed; ++i) {
            const _tagIMAGEDATA written = thumbnail(i);
            if (OvDBWEnrollImage(pathOf(i), &written) != S_OK || OvDBWUpdateImage(changing, &written) != S_OK) {
                ADD_FAILURE() << "write " << i;
                failed = true;
            }
            // Committed, not only seen by the process's own connection.
            auto rows = look.query(R"(SELECT COUNT(*) FROM "MainTable")");
            if (!rows.step() || rows.integer(0) != i + 2) {
                ADD_FAILURE() << "write " << i << " not committed";
                failed = true;
            }
            published.store(i, std::memory_order_release);
            std::this_thread::yield();
        }
        if (published < kWrites - 1)
            failed = true;
    }
    EXPECT_GE(reads.load(), 6);
    // Once the reads are over, no read transaction is left open: the log can be written back and emptied.
    auto checkpoint = look.query("PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.step());
    EXPECT_EQ(checkpoint.integer(0), 0);
    EXPECT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
}

TEST(Tablink, KeepsEveryFinishedCallWhenAWriterIsKilled)
{
    ASSERT_EQ(OvDBWInitDatabase(), S_OK);
    ASSERT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    const QString writer = support::TestOnlyFile(QStringLiteral("tablink_writer"));
    support::RunningProgram killed(writer, {QStringLiteral("killed"), QStringLiteral("100000")});
    support::RunningProgram finishing(writer, {QStringLiteral("finishing"), QStringLiteral("300")});

    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines.append(killed.readLine());
    killed.process().kill();
    killed.process().waitForFinished();
    lines += QString::fromUtf8(killed.process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(finishing.waitForExit(), 0);
    lines += QString::fromUtf8(finishing.process().readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

    int kept = 0, gone = 0;
    for (const QString& line : lines) {
        ASSERT_FALSE(line.startsWith(QStringLiteral("failed"))) << line.toStdString();
        const QString path = line.section(u' ', 1);
        QString comment;
        if (line.startsWith(QStringLiteral("kept "))) {
            ++kept;
            ASSERT_EQ(OvDBWReadComment(path, &comment), S_OK) << path.toStdString();
            EXPECT_EQ(comment, path);
        } else if (line.startsWith(QStringLiteral("gone "))) {
            ++gone;
            EXPECT_EQ(OvDBWReadComment(path, &comment), OVDB_E_NOT_FOUND) << path.toStdString();
        }
    }
    EXPECT_GE(kept + gone, 150 + 600);

    platform::sqlite::Database look(DatabasePath());
    auto integrity = look.query("PRAGMA integrity_check");
    ASSERT_TRUE(integrity.step());
    EXPECT_EQ(integrity.text(0), QStringLiteral("ok"));
    auto keys = look.query("PRAGMA foreign_key_check");
    EXPECT_FALSE(keys.step());
    auto unused = look.query(R"(SELECT count(*) FROM "KeywordsInfo" WHERE "DataID" NOT IN
                                (SELECT "DataID4" FROM "MainTable" WHERE "DataID4" IS NOT NULL))");
    ASSERT_TRUE(unused.step());
    EXPECT_EQ(unused.integer(0), 0);
}

} // namespace
