#include <arcalog/facade.h>

#include <platform/files.h>
#include <platform/sqlite.h>
#include <support/home.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

/// The thumbnail that `EnrollPictures` gives picture `index`: a letter of its own over the whole block.
QByteArray ThumbnailOf(int index)
{
    _tagIMAGEDATA image;
    image.nThumbnailWidth = 160;
    image.nThumbnailHeight = 120;
    image.nBitcount = 24;
    return QByteArray(image.blockSize(), char('a' + index % 26));
}

/// Enrols "/p/0.jpg" ... of a 1600 x 1200 photo each, with the thumbnail `ThumbnailOf` gives.
void EnrollPictures(int count)
{
    _tagIMAGEDATA image;
    image.nThumbnailWidth = 160;
    image.nThumbnailHeight = 120;
    image.nWidth = 1600;
    image.nHeight = 1200;
    image.nBitcount = 24;
    for (int i = 0; i < count; ++i) {
        image.pThumbnail = ThumbnailOf(i);
        ASSERT_EQ(OvDBSVEnrollImage(QStringLiteral("/p/%1.jpg").arg(i), &image), S_OK);
    }
}

/// A sound database of `kSoundPictures` pictures made at `path`, its bytes, and the same bytes with one page in
/// their middle overwritten: its first pages are whole, so that it opens, and only an examination finds the damage.
constexpr int kSoundPictures = 60;
struct SoundDatabase
{
    QByteArray contents;
    QByteArray damaged;
};
void MakeSoundDatabase(const QString& path, SoundDatabase& made, int pictures = kSoundPictures)
{
    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(pictures));
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    made.contents = support::ReadFile(path);
    made.damaged = made.contents;
    constexpr qsizetype kPage = 4096;
    const qsizetype middle = made.damaged.size() / kPage / 2 * kPage;
    ASSERT_GT(middle, kPage);
    made.damaged.replace(middle, kPage, QByteArray(kPage, char(0x55)));
}

/// Whether the first and the last of the pictures that `EnrollPictures` made read back whole.
void ExpectPictures(int count)
{
    for (int i : {0, count - 1}) {
        _tagIMAGEDATA read;
        ASSERT_EQ(OvDBSVReadImage(QStringLiteral("/p/%1.jpg").arg(i), &read), S_OK);
        EXPECT_EQ(read.pThumbnail, ThumbnailOf(i));
    }
}

TEST(Facade, KeepsOneDatabaseOpenForTheProcess)
{
    const QString first = support::TestPath(QStringLiteral("first.db"));
    const QString second = support::TestPath(QStringLiteral("second.db"));
    QStringList paths;
    EXPECT_EQ(OvDBSVQuery(QStringLiteral("SELECT * FROM MainTable WHERE Marking=1"), &paths), E_INVALIDARG);
    EXPECT_EQ(OvDBSVEnrollFile(QStringLiteral("/p/a.jpg"), nullptr), E_INVALIDARG);
    int32_t count = 0;
    EXPECT_EQ(OvDBSVGetDataTableNum(&count), S_OK);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);

    ASSERT_EQ(OvDBSVInitDatabase(first), S_OK);
    EXPECT_EQ(OvDBSVInitDatabase(second), S_OK);
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(OvDBSVEnrollFile(QStringLiteral("/p/a.jpg"), nullptr), S_OK);
    EXPECT_EQ(OvDBSVSetCheck(QStringLiteral("/p/a.jpg"), 1), S_OK);
    EXPECT_EQ(OvDBSVQuery(QStringLiteral("SELECT * FROM MainTable WHERE Marking=1"), &paths), S_OK);
    EXPECT_EQ(paths, QStringList(QStringLiteral("/p/a.jpg")));
    MetaIdxDataList rows;
    EXPECT_EQ(OvDBSVGetReadTableDataEx(0, 1, QStringLiteral("KeywordsInfo"), &rows), E_INVALIDARG);
    EXPECT_EQ(OvDBSVRefreshAll(RefreshMode(3)), E_INVALIDARG);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);

    // A file that is no database is set aside untouched, and a new database takes its place.
    EXPECT_EQ(OvDBSVDamagedDatabasePath(), std::nullopt);
    const QString garbage = support::WriteFile(QStringLiteral("garbage.db"), "not a database");
    EXPECT_EQ(OvDBSVInitDatabase(garbage), S_OK);
    EXPECT_EQ(OvDBSVEnrollFile(QStringLiteral("/p/b.jpg"), nullptr), S_OK);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    const std::optional<QString> aside = OvDBSVDamagedDatabasePath();
    ASSERT_TRUE(aside.has_value());
    EXPECT_TRUE(aside->startsWith(garbage + ".damaged-"));
    EXPECT_EQ(support::ReadFile(*aside), QByteArray("not a database"));
}

TEST(Facade, ADatabaseDamagedWithinIsSetAsideAtItsFirstOpenAndASoundOneKeepsItsRows)
{
    const QString sound = support::TestPath(QStringLiteral("sound.db"));
    SoundDatabase made;
    ASSERT_NO_FATAL_FAILURE(MakeSoundDatabase(sound, made));

    // Its first open in this process examines the file, which is sound: every row stays.
    ASSERT_EQ(OvDBSVInitDatabase(sound), S_OK);
    ExpectPictures(kSoundPictures);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);

    // The same file with one page in its middle overwritten opens, as its first pages are whole; the examination
    // finds the damage and sets the file aside untouched. That runs in a process of its own, which exits with the
    // number of the first thing that went wrong, so that the other cases see no damaged path reported.
    const QByteArray& damaged = made.damaged;
    const QString path = support::WriteFile(QStringLiteral("damaged within.db"), damaged);
    const auto setAside = [&] {
        if (OvDBSVInitDatabase(path) != S_OK)
            std::exit(1);
        const std::optional<QString> aside = OvDBSVDamagedDatabasePath();
        if (!aside || !aside->startsWith(path + ".damaged-"))
            std::exit(2);
        if (support::ReadFile(*aside) != damaged)
            std::exit(3);
        _tagIMAGEDATA read;
        if (OvDBSVReadImage(QStringLiteral("/p/0.jpg"), &read) != OVDB_E_NOT_FOUND)
            std::exit(4);
        if (OvDBSVEnrollFile(QStringLiteral("/p/new.jpg"), nullptr) != S_OK || OvDBSVExitDatabase() != S_OK)
            std::exit(5);
        std::exit(0);
    };
    EXPECT_EXIT(setAside(), ::testing::ExitedWithCode(0), "");
}

TEST(Facade, OnlyALargeFileJustAsItsCleanCloseLeftItIsSparedTheFirstExamination)
{
    // A database of over 64 MiB, as a collection of some thousand thumbnails makes, and a small one.
    constexpr int kLargePictures = 1200;
    // After a clean close, one page in the middle of the file is overwritten in place, and its time is set back or
    // left as the write made it. Only where the file is just as the close left it, with no log beside it (as one that
    // a killed process leaves) and the note of the close still there, does its next first open leave it unexamined;
    // every other file, and every small one, is examined, the damage found and the file set aside. Each open runs in a
    // process of its own, as the damaged path and the files examined are the process's.
    struct Case
    {
        const char* name;
        int pictures;
        bool timeSetBack;
        bool logBeside;
        bool noteKept;
        bool setAside;
    };
    const Case cases[] = {
        {"as closed", kLargePictures, true, false, true, false},
        {"written since", kLargePictures, false, false, true, true},
        {"left with its log", kLargePictures, true, true, true, true},
        {"no note of its close", kLargePictures, true, false, false, true},
        {"small as closed", kSoundPictures, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = support::TestPath(QString::fromLatin1(c.name) + QStringLiteral(".db"));
        SoundDatabase made;
        ASSERT_NO_FATAL_FAILURE(MakeSoundDatabase(path, made, c.pictures));
        ASSERT_EQ(made.contents.size() > (qsizetype(64) << 20), c.pictures == kLargePictures);
        const std::optional<platform::FileFacts> closed = platform::Examine(path);
        ASSERT_TRUE(closed.has_value());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.write(made.damaged) == made.damaged.size());
        }
        if (c.timeSetBack) {
            const timespec times[2] = {
                {0, UTIME_OMIT},
                {time_t(closed->modifiedNs / 1'000'000'000), long(closed->modifiedNs % 1'000'000'000)}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
        if (c.logBeside)
            support::WriteFile(path + QStringLiteral("-wal"), {});
        if (!c.noteKept) {
            ASSERT_TRUE(QFile::remove(path + QStringLiteral("-closed")));
        }
        const auto open = [&] {
            if (OvDBSVInitDatabase(path) != S_OK || OvDBSVExamineDatabase() != S_OK)
                std::exit(1);
            // The test process may have set another file aside before.
            std::optional<QString> aside = OvDBSVDamagedDatabasePath();
            if (aside && !aside->startsWith(path + QStringLiteral(".damaged-")))
                aside.reset();
            if (aside.has_value() != c.setAside || (aside && support::ReadFile(*aside) != made.damaged))
                std::exit(2);
            std::exit(OvDBSVExitDatabase() == S_OK ? 0 : 3);
        };
        EXPECT_EXIT(open(), ::testing::ExitedWithCode(0), "");
    }
}

TEST(Facade, TheFirstExaminationEndsBeforeAnyUseWhicheverThreadComesFirst)
{
    // The opening leaves the examination to come. A thread that reads at once, while another asks for the
    // examination, reads the sound file's rows, and finds none in the damaged one: it is set aside untouched and a
    // new database serves. Each file runs in a process of its own, as the damaged path is the process's, in rounds
    // with a new path each, so that either thread may come first.
    SoundDatabase made;
    ASSERT_NO_FATAL_FAILURE(MakeSoundDatabase(support::TestPath(QStringLiteral("examined.db")), made));
    const QByteArray& contents = made.contents;
    const QByteArray& damaged = made.damaged;

    const auto rounds = [&](const QByteArray& bytes, bool isDamaged) {
        for (int round = 0; round < 8; ++round) {
            const QString path =
                support::WriteFile(QStringLiteral("examined %1 %2.db").arg(int(isDamaged)).arg(round), bytes);
            if (OvDBSVInitDatabase(path) != S_OK)
                std::exit(1);
            std::thread examiner([] { OvDBSVExamineDatabase(); });
            _tagIMAGEDATA read;
            HRESULT found = E_FAIL;
            {
                arcalog::FacadeLock lock(arcalog::FacadeLock::ForRead{});
                found = lock.read([&](HAVDB db) { return OvAVDBReadImage(db, QStringLiteral("/p/0.jpg"), &read); });
            }
            examiner.join();
            const std::optional<QString> aside = OvDBSVDamagedDatabasePath();
            if (isDamaged) {
                if (found != OVDB_E_NOT_FOUND)
                    std::exit(2);
                if (!aside || !aside->startsWith(path + ".damaged-") || support::ReadFile(*aside) != bytes)
                    std::exit(3);
            } else if (found != S_OK || read.pThumbnail != ThumbnailOf(0) || (aside && aside->startsWith(path))) {
                std::exit(4);
            }
            if (OvDBSVEnrollFile(QStringLiteral("/p/new.jpg"), nullptr) != S_OK || OvDBSVExitDatabase() != S_OK)
                std::exit(5);
        }
        std::exit(0);
    };
    EXPECT_EXIT(rounds(contents, false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(rounds(damaged, true), ::testing::ExitedWithCode(0), "");
}

TEST(Facade, GivesBackTheMemoryOfCachedPagesAndReadsThemAgain)
{
    EXPECT_EQ(OvDBSVReleaseMemory(), S_OK); // none open

    ASSERT_EQ(OvDBSVInitDatabase(support::TestPath(QStringLiteral("cached.db"))), S_OK);
    constexpr int kPictures = 40;
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(kPictures));
    EXPECT_EQ(OvDBSVReleaseMemory(), S_OK);

    ExpectPictures(kPictures);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
}

TEST(Facade, RemembersTheThumbnailSweepOfTheOpenDatabaseUntilAnotherOpens)
{
    int asked = 0;
    const auto isStale = [&](const QString&) {
        ++asked;
        return false;
    };
    EXPECT_EQ(OvDBSVDropStaleThumbnails(1, isStale), E_INVALIDARG); // none open

    ASSERT_EQ(OvDBSVInitDatabase(support::TestPath(QStringLiteral("first.db"))), S_OK);
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(2));
    EXPECT_EQ(OvDBSVDropStaleThumbnails(1, isStale), S_OK);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(OvDBSVDropStaleThumbnails(1, isStale), S_FALSE);
    EXPECT_EQ(OvDBSVDropStaleThumbnails(0, isStale), S_FALSE);
    EXPECT_EQ(OvDBSVDropStaleThumbnails(1, nullptr), E_INVALIDARG);
    EXPECT_EQ(asked, 2);
    // A later generation is swept again.
    EXPECT_EQ(OvDBSVDropStaleThumbnails(2, isStale), S_OK);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    EXPECT_EQ(OvDBSVDropStaleThumbnails(1, isStale), E_INVALIDARG);

    // Another database has had no sweep, however far the one before it had come; the first keeps its own.
    ASSERT_EQ(OvDBSVInitDatabase(support::TestPath(QStringLiteral("second.db"))), S_OK);
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(1));
    EXPECT_EQ(OvDBSVDropStaleThumbnails(2, isStale), S_OK);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    ASSERT_EQ(OvDBSVInitDatabase(support::TestPath(QStringLiteral("first.db"))), S_OK);
    EXPECT_EQ(OvDBSVDropStaleThumbnails(2, isStale), S_FALSE);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
}

TEST(Facade, AReadLeavesItsTransactionOpenForALookUpOnItsWayUntilTheLastOneEnds)
{
    const QString path = support::TestPath(QStringLiteral("ahead.db"));
    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(2));
    // Another process, which does not wait: a checkpoint that a reader holds up says so at once.
    platform::sqlite::Database look(path, platform::sqlite::Database::Missing::Fail, 0);
    int writes = 0;
    const auto checkpointHeldUp = [&] {
        look.execute(("PRAGMA user_version=" + std::to_string(++writes)).c_str());
        auto checkpoint = look.query("PRAGMA wal_checkpoint(TRUNCATE)");
        return checkpoint.step() && checkpoint.integer(0) != 0;
    };
    const auto read = [](int index) {
        _tagIMAGEDATA image;
        arcalog::FacadeLock lock(arcalog::FacadeLock::ForRead{});
        const HRESULT found =
            lock.read([&](HAVDB db) { return OvAVDBReadImage(db, QStringLiteral("/p/%1.jpg").arg(index), &image); });
        return found == S_OK && image.pThumbnail == ThumbnailOf(index);
    };

    // Alone, a read leaves nothing open.
    EXPECT_TRUE(read(0));
    EXPECT_FALSE(checkpointHeldUp());

    // While another thread is on its way to a read, a read leaves its transaction open for it: for a millisecond at
    // most, so a slow machine may take a few tries to show it. The last look-up to end closes it, here the other
    // thread's after this thread's own.
    std::promise<void> started, end;
    std::jthread other([&] {
        const arcalog::ReadsAhead ahead;
        started.set_value();
        end.get_future().wait();
    });
    started.get_future().wait();
    bool heldUp = false;
    {
        const arcalog::ReadsAhead mine;
        for (int attempt = 0; attempt < 100 && !heldUp; ++attempt)
            heldUp = read(attempt % 2) && checkpointHeldUp();
    }
    EXPECT_TRUE(heldUp);
    end.set_value();
    other.join();
    EXPECT_FALSE(checkpointHeldUp());
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
}

TEST(Facade, ThreadsThatMeetAtTheLockTakeItOneAtATime)
{
    // Short holds, as of single reads, are taken in turn and never together; a thread may take the lock again
    // while it holds it.
    int inside = 0;
    int most = 0;
    long long counted = 0;
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) {
                    const arcalog::FacadeLock lock;
                    const arcalog::FacadeLock again;
                    most = std::max(most, ++inside);
                    ++counted;
                    --inside;
                }
            });
        }
    }
    EXPECT_EQ(most, 1);
    EXPECT_EQ(counted, kThreads * kRounds);

    // A hold far longer than a waiter keeps trying makes the waiter sleep until the lock is free, not pass it.
    std::atomic<bool> held = false;
    std::atomic<bool> released = false;
    bool sawRelease = false;
    {
        std::jthread holder([&] {
            const arcalog::FacadeLock lock;
            held = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            released = true;
        });
        while (!held)
            std::this_thread::yield();
        const arcalog::FacadeLock lock;
        sawRelease = released;
    }
    EXPECT_TRUE(sawRelease);
}

} // namespace
