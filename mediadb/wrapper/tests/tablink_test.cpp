#include "queue/queued_thumbnail.h"

#include <tablink/database_use.h>

#include <arcalog/facade.h>
#include <arcalog/update_time.h>
#include <platform/folders.h>
#include <platform/sqlite.h>
#include <support/home.h>
#include <support/programs.h>
#include <support/wait.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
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

TEST(Tablink, AQueuedThumbnailIsStoredSoonWithinAUseAndAtOnceOutsideOne)
{
    ASSERT_EQ(OvDBWInitDatabase(), S_OK);
    ASSERT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    platform::sqlite::Database look(DatabasePath());
    const auto committed = [&](const QString& name) {
        auto row = look.query(R"(SELECT "Thumbnail" IS NULL, hex("Thumbnail") FROM "MainTable" WHERE "Filename" = ?)",
                              platform::sqlite::Value(name));
        return row.step() ? (row.integer(0) ? QStringLiteral("NULL") : row.text(1)) : QString();
    };
    // Outside a use the call stores it itself, before it returns.
    std::vector<HRESULT> results;
    const auto note = [&](HRESULT result) { results.push_back(result); };
    OvDBWQueueImage(QStringLiteral("/q/outside.jpg"), QueuedThumbnail(1), note);
    ASSERT_EQ(results, std::vector<HRESULT>{S_OK});
    EXPECT_EQ(committed(QStringLiteral("outside.jpg")),
              QString::fromLatin1(QueuedThumbnail(1).pThumbnail.toHex().toUpper()));
    // One too large for the database keeps its row without it, as an enrolment would, also within a use.
    _tagIMAGEDATA large = QueuedThumbnail(2);
    large.nThumbnailWidth = _tagIMAGEDATA::kMaxSide + 1;
    large.pThumbnail = QByteArray(large.blockSize(), 'l');
    {
        const tablink::DatabaseUse use;
        OvDBWQueueImage(QStringLiteral("/q/large.jpg"), large, note);
        ASSERT_EQ(results.size(), 2u);
        EXPECT_EQ(results[1], S_OK);
        EXPECT_EQ(committed(QStringLiteral("large.jpg")), QStringLiteral("NULL"));

        // Within a use the writer stores it on its own thread; a look-up finds it meanwhile, and any other call
        // finds it stored. Storing the same file again replaces its thumbnail.
        std::promise<std::thread::id> storedOn;
        OvDBWQueueImage(QStringLiteral("/q/outside.jpg"), QueuedThumbnail(3), [&](HRESULT result) {
            storedOn.set_value(result == S_OK ? std::this_thread::get_id() : std::thread::id());
        });
        _tagIMAGEDATA read;
        ASSERT_EQ(OvDBWReadImage(QStringLiteral("/q/outside.jpg"), &read), S_OK);
        EXPECT_EQ(read.pThumbnail, QueuedThumbnail(3).pThumbnail);
        EXPECT_EQ(read.nWidth, 1003);
        QString comment;
        EXPECT_EQ(OvDBWReadComment(QStringLiteral("/q/outside.jpg"), &comment), OVDB_E_NOT_FOUND);
        EXPECT_EQ(committed(QStringLiteral("outside.jpg")),
                  QString::fromLatin1(QueuedThumbnail(3).pThumbnail.toHex().toUpper()));
        const std::thread::id writer = storedOn.get_future().get();
        EXPECT_NE(writer, std::thread::id());
        EXPECT_NE(writer, std::this_thread::get_id());
    }
    EXPECT_EQ(OvDBWExitDatabase(kEndAllUses), S_OK);
}

TEST(Tablink, AProcessKilledWhileItsThumbnailsAreStoredLeavesASoundDatabaseOfWholeBatches)
{
    ASSERT_EQ(OvDBWInitDatabase(), S_OK);
    ASSERT_EQ(OvDBWExitDatabase(kEndOneUse), S_OK);
    const QString writer = support::TestOnlyFile(QStringLiteral("tablink_queue_writer"));
    platform::sqlite::Database look(DatabasePath());
    // The pictures of NAME that are stored, each checked whole.
    const auto stored = [&](const QString& name) {
        std::vector<int> indexes;
        auto rows = look.query(R"(SELECT "Filename", "Width", "Height", "Bitcount", "ThumbnailWidth",
                                         "ThumbnailHeight", "Thumbnail", "UpdateTM" FROM "MainTable"
                                  WHERE "PathID" = (SELECT "PathID" FROM "PathTable" WHERE "Pathname" = ?))",
                               platform::sqlite::Value(QStringLiteral("/k/%1/").arg(name)));
        while (rows.step()) {
            const int index = rows.text(0).section(u'.', 0, 0).toInt();
            const _tagIMAGEDATA image = QueuedThumbnail(index);
            EXPECT_EQ(rows.integer(1), image.nWidth);
            EXPECT_EQ(rows.integer(2), image.nHeight);
            EXPECT_EQ(rows.integer(3), image.nBitcount);
            EXPECT_EQ(rows.integer(4), image.nThumbnailWidth);
            EXPECT_EQ(rows.integer(5), image.nThumbnailHeight);
            EXPECT_EQ(rows.blob(6), image.pThumbnail) << index;
            EXPECT_EQ(rows.text(7), SYSTEMTIMEtoSTR(image.stUpdateTM));
            indexes.push_back(index);
        }
        std::sort(indexes.begin(), indexes.end());
        return indexes;
    };
    // Each of the two threads queues its pictures in order, and the batches are committed in the order of the queue:
    // what is stored of each thread's pictures is where it began, with no gap.
    const auto expectWholeBatches = [](const std::vector<int>& indexes) {
        for (int parity : {0, 1}) {
            int next = parity;
            for (const int index : indexes) {
                if (index % 2 != parity)
                    continue;
                ASSERT_EQ(index, next);
                next += 2;
            }
        }
    };
    // Killed after its first batch, after some, and after many: the killed process is storing all the while, as it
    // queues far faster than it stores.
    for (const auto& [name, before] : {std::pair{"a", 1}, {"b", 150}, {"c", 2000}}) {
        SCOPED_TRACE(name);
        support::RunningProgram killed(writer, {QString::fromLatin1(name), QStringLiteral("30000")});
        ASSERT_TRUE(support::WaitFor([&] { return stored(QString::fromLatin1(name)).size() >= size_t(before); }));
        killed.process().kill();
        killed.process().waitForFinished();
        auto integrity = look.query("PRAGMA integrity_check");
        ASSERT_TRUE(integrity.step());
        EXPECT_EQ(integrity.text(0), QStringLiteral("ok"));
        auto keys = look.query("PRAGMA foreign_key_check");
        EXPECT_FALSE(keys.step());
        const std::vector<int> indexes = stored(QString::fromLatin1(name));
        EXPECT_GE(indexes.size(), size_t(before));
        expectWholeBatches(indexes);
    }
    // A process that ends as it should stores everything that it queued, and the database still takes writes.
    support::RunningProgram finishing(writer, {QStringLiteral("d"), QStringLiteral("3000")});
    ASSERT_EQ(finishing.waitForExit(), 0);
    EXPECT_EQ(stored(QStringLiteral("d")).size(), 3000u);
    EXPECT_EQ(OvDBWEnrollFile(QStringLiteral("/k/after.jpg"), nullptr), S_OK);
}

} // namespace
