#include <arcalog/facade.h>
#include <arcalog/names.h>
#include <arcalog/update_time.h>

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
    // With nothing stale, the note of the sweep is written with the queued thumbnails, before any other call.
    {
        int32_t mark = 0;
        EXPECT_EQ(OvDBSVGetCheck(QStringLiteral("/p/0.jpg"), &mark), S_OK);
        platform::sqlite::Database look(support::TestPath(QStringLiteral("first.db")),
                                        platform::sqlite::Database::Missing::Fail);
        auto version = look.query("PRAGMA user_version");
        ASSERT_TRUE(version.step());
        EXPECT_EQ(version.integer(0), 1);
    }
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

/// A thumbnail of 16 x 12 for "/q/INDEX.jpg", whose bytes and times tell the index.
_tagIMAGEDATA SmallThumbnail(int index)
{
    _tagIMAGEDATA image;
    image.nThumbnailWidth = 16;
    image.nThumbnailHeight = 12;
    image.nWidth = 1600 + index;
    image.nHeight = 1200;
    image.nBitcount = _tagIMAGEDATA::kBitcount;
    image.pThumbnail = QByteArray(image.blockSize(), char(index % 251));
    image.stUpdateTM = {2024, 5, 3, 17, 12, 34, 56, uint16_t(index % 1000)};
    return image;
}

/// The thumbnail part and the rest of a file's row as the file holds it, one text for comparing.
QString StoredRow(platform::sqlite::Database& look, const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    auto row = look.query(R"(SELECT "Width", "Height", "Bitcount", "ThumbnailWidth", "ThumbnailHeight",
                                    hex("Thumbnail"), "UpdateTM", "Comment", "Marking", "DataID4" FROM "MainTable"
                             WHERE "PathID" = (SELECT "PathID" FROM "PathTable" WHERE "Pathname" = ?)
                                   AND "Filename" = ?)",
                          platform::sqlite::Value(path.left(slash + 1)), platform::sqlite::Value(path.mid(slash + 1)));
    if (!row.step())
        return QStringLiteral("<none>");
    QStringList columns;
    for (int i = 0; i < 10; ++i)
        columns.append(row.isNull(i) ? QStringLiteral("NULL") : row.text(i));
    return columns.join(u' ');
}

bool SameImage(const _tagIMAGEDATA& a, const _tagIMAGEDATA& b)
{
    return a.pThumbnail == b.pThumbnail && a.nThumbnailWidth == b.nThumbnailWidth &&
           a.nThumbnailHeight == b.nThumbnailHeight && a.nWidth == b.nWidth && a.nHeight == b.nHeight &&
           a.nBitcount == b.nBitcount && SYSTEMTIMEtoSTR(a.stUpdateTM) == SYSTEMTIMEtoSTR(b.stUpdateTM);
}

TEST(Facade, AQueuedThumbnailIsFoundAtOnceAndStoredInTheRowThatADirectWriteMakes)
{
    const QString path = support::TestPath(QStringLiteral("queued.db"));
    EXPECT_EQ(OvDBSVQueueImage(QStringLiteral("/q/0.jpg"), SmallThumbnail(0), {}), E_INVALIDARG);
    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    // Each case once through the queue ("/q/") and once written directly ("/d/"), over a row as it was before.
    const MetaDataList keywords = {{ovdb::kKeywordsInfo, {{ovdb::kKeywords, QStringLiteral("|sea|")}}}};
    struct Case
    {
        const char* name;
        std::function<void(const QString& path)> before;
    };
    const std::vector<Case> cases = {
        {"new", [](const QString&) {}},
        {"enrolled", [&](const QString& file) { ASSERT_EQ(OvDBSVEnrollFile(file, &keywords), S_OK); }},
        {"stored", [&](const QString& file) {
             _tagIMAGEDATA old = SmallThumbnail(90);
             old.nThumbnailWidth = 8;
             old.pThumbnail = QByteArray(old.blockSize(), 'o');
             ASSERT_EQ(OvDBSVEnrollImage(file, &old), S_OK);
             ASSERT_EQ(OvDBSVSetCheck(file, 1), S_OK);
             ASSERT_EQ(OvDBSVUpdateComment(file, QStringLiteral("kept")), S_OK);
         }}};
    std::vector<HRESULT> results(cases.size(), E_PENDING);
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString name = QString::fromLatin1(cases[i].name);
        ASSERT_NO_FATAL_FAILURE(cases[i].before(QStringLiteral("/q/") + name + QStringLiteral(".jpg")));
        ASSERT_NO_FATAL_FAILURE(cases[i].before(QStringLiteral("/d/") + name + QStringLiteral(".jpg")));
        const _tagIMAGEDATA image = SmallThumbnail(int(i) + 1);
        ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/") + name + QStringLiteral(".jpg"), image,
                                   [&, i](HRESULT stored) { results[i] = stored; }),
                  S_OK);
        // Found from the queue, as it will read once stored.
        _tagIMAGEDATA found;
        EXPECT_TRUE(OvDBSVFindQueuedImage(QStringLiteral("/q/") + name + QStringLiteral(".jpg"), &found))
            << name.toStdString();
        EXPECT_TRUE(SameImage(found, image)) << name.toStdString();
        const QString direct = QStringLiteral("/d/") + name + QStringLiteral(".jpg");
        if (FAILED(OvDBSVEnrollImage(direct, &image))) {
            ASSERT_EQ(OvDBSVUpdateImage(direct, &image), S_OK) << name.toStdString();
        }
    }
    // Any other call finds them stored: the queue is empty, and each row reads as the queue gave it.
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString name = QString::fromLatin1(cases[i].name);
        _tagIMAGEDATA read;
        ASSERT_EQ(OvDBSVReadImage(QStringLiteral("/q/") + name + QStringLiteral(".jpg"), &read), S_OK)
            << name.toStdString();
        EXPECT_TRUE(SameImage(read, SmallThumbnail(int(i) + 1))) << name.toStdString();
        EXPECT_EQ(results[i], S_OK) << name.toStdString();
        EXPECT_FALSE(OvDBSVFindQueuedImage(QStringLiteral("/q/") + name + QStringLiteral(".jpg"), &read))
            << name.toStdString();
    }
    // What the queue cannot know in advance is refused, for the caller to store itself.
    _tagIMAGEDATA sizeless = SmallThumbnail(5);
    sizeless.nWidth = 0;
    _tagIMAGEDATA pixelless = SmallThumbnail(6);
    pixelless.pThumbnail.chop(1);
    EXPECT_EQ(OvDBSVQueueImage(QStringLiteral("/q/sizeless.jpg"), sizeless, {}), E_INVALIDARG);
    EXPECT_EQ(OvDBSVQueueImage(QStringLiteral("/q/pixelless.jpg"), pixelless, {}), E_INVALIDARG);
    EXPECT_EQ(OvDBSVQueueImage(QStringLiteral("nofolder.jpg"), SmallThumbnail(7), {}), E_INVALIDARG);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);

    platform::sqlite::Database look(path, platform::sqlite::Database::Missing::Fail);
    for (const Case& each : cases) {
        const QString name = QString::fromLatin1(each.name);
        const QString queued = StoredRow(look, QStringLiteral("/q/") + name + QStringLiteral(".jpg"));
        EXPECT_NE(queued, QStringLiteral("<none>")) << name.toStdString();
        EXPECT_EQ(queued, StoredRow(look, QStringLiteral("/d/") + name + QStringLiteral(".jpg"))) << name.toStdString();
    }
    EXPECT_EQ(StoredRow(look, QStringLiteral("/q/sizeless.jpg")), QStringLiteral("<none>"));
}

TEST(Facade, OtherCallsAndTheCloseFindEveryQueuedThumbnailStoredInTheOrderOfTheirCalls)
{
    const QString path = support::TestPath(QStringLiteral("order.db"));
    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    // A rename, a removal and a second thumbnail of the same file follow their queued thumbnails.
    ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/moved.jpg"), SmallThumbnail(1), {}), S_OK);
    ASSERT_EQ(OvDBSVMoveFile(QStringLiteral("/q/moved.jpg"), QStringLiteral("/q/there.jpg")), S_OK);
    ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/gone.jpg"), SmallThumbnail(2), {}), S_OK);
    ASSERT_EQ(OvDBSVDeleteFile(QStringLiteral("/q/gone.jpg")), S_OK);
    ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/twice.jpg"), SmallThumbnail(3), {}), S_OK);
    ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/twice.jpg"), SmallThumbnail(4), {}), S_OK);
    _tagIMAGEDATA found;
    ASSERT_TRUE(OvDBSVFindQueuedImage(QStringLiteral("/q/twice.jpg"), &found));
    EXPECT_TRUE(SameImage(found, SmallThumbnail(4)));
    // Many more, which the close stores before the file is closed, with no log left beside it.
    constexpr int kMany = 300;
    for (int i = 0; i < kMany; ++i)
        ASSERT_EQ(OvDBSVQueueImage(QStringLiteral("/q/many/%1.jpg").arg(i), SmallThumbnail(i), {}), S_OK);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    EXPECT_EQ(OvDBSVQueueImage(QStringLiteral("/q/closed.jpg"), SmallThumbnail(5), {}), E_INVALIDARG);

    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    _tagIMAGEDATA read;
    ASSERT_EQ(OvDBSVReadImage(QStringLiteral("/q/there.jpg"), &read), S_OK);
    EXPECT_TRUE(SameImage(read, SmallThumbnail(1)));
    EXPECT_EQ(OvDBSVReadImage(QStringLiteral("/q/moved.jpg"), &read), OVDB_E_NOT_FOUND);
    EXPECT_EQ(OvDBSVReadImage(QStringLiteral("/q/gone.jpg"), &read), OVDB_E_NOT_FOUND);
    ASSERT_EQ(OvDBSVReadImage(QStringLiteral("/q/twice.jpg"), &read), S_OK);
    EXPECT_TRUE(SameImage(read, SmallThumbnail(4)));
    for (int i : {0, kMany / 2, kMany - 1}) {
        ASSERT_EQ(OvDBSVReadImage(QStringLiteral("/q/many/%1.jpg").arg(i), &read), S_OK) << i;
        EXPECT_TRUE(SameImage(read, SmallThumbnail(i))) << i;
    }
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
    platform::sqlite::Database look(path, platform::sqlite::Database::Missing::Fail);
    auto rows = look.query(R"(SELECT count(*) FROM "MainTable")");
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), kMany + 2);
}

TEST(Facade, ALookUpFindsAThumbnailWhileItsBatchIsCommittedUnderAReadTransactionLeftOpen)
{
    // A look-up reads the queue first and then the file; the reads that other look-ups leave open began before the
    // commit that took the thumbnail out of the queue, and must not hide it.
    const QString path = support::TestPath(QStringLiteral("lookups.db"));
    ASSERT_EQ(OvDBSVInitDatabase(path), S_OK);
    ASSERT_NO_FATAL_FAILURE(EnrollPictures(1));
    constexpr int kThumbnails = 1500;
    std::atomic<int> published = -1;
    std::atomic<int> missed = 0;
    std::atomic<int> looks = 0;
    std::atomic<bool> done = false;
    {
        std::vector<std::jthread> readers;
        for (int r = 0; r < 4; ++r) {
            readers.emplace_back([&] {
                while (!done.load()) {
                    const int index = published.load();
                    if (index < 0)
                        continue;
                    const arcalog::ReadsAhead ahead;
                    const QString file = QStringLiteral("/q/%1.jpg").arg(index);
                    _tagIMAGEDATA image;
                    if (!OvDBSVFindQueuedImage(file, &image)) {
                        arcalog::FacadeLock lock(arcalog::FacadeLock::ForRead{});
                        if (lock.read([&](HAVDB db) { return OvAVDBReadImage(db, file, &image); }) != S_OK)
                            image = {};
                    }
                    if (!SameImage(image, SmallThumbnail(index)))
                        ++missed;
                    ++looks;
                }
            });
        }
        for (int i = 0; i < kThumbnails; ++i) {
            if (OvDBSVQueueImage(QStringLiteral("/q/%1.jpg").arg(i), SmallThumbnail(i), {}) != S_OK) {
                ADD_FAILURE() << "queue " << i;
                break;
            }
            published = i;
            // Every 50, the readers get to look a few times, however busy the machine is.
            if (i % 50 == 49) {
                const int until = looks.load() + 4;
                while (looks.load() < until)
                    std::this_thread::yield();
            }
        }
        done = true;
    }
    EXPECT_EQ(missed.load(), 0);
    EXPECT_GE(looks.load(), kThumbnails / 50 * 4);
    EXPECT_EQ(OvDBSVExitDatabase(), S_OK);
}

} // namespace
