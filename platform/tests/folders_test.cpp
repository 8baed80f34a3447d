#include <platform/folders.h>

#include "process_identity.h"
#include "translation_catalog.h"

#include <platform/dialog_folder.h>
#include <platform/language.h>
#include <platform/named_lock.h>
#include <platform/process.h>

#include <support/home.h>
#include <support/wait.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace platform {
namespace {

mode_t ModeOf(const QString& path)
{
    struct stat facts
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &facts);
    return facts.st_mode & 07777;
}

TEST(FoldersTest, EverythingGoesIntoTheHome)
{
    const QString home = qEnvironmentVariable("PICTAVO_HOME");
    EXPECT_EQ(ConfigFolder(), home);
    for (const QString& folder : {DataFolder(), StateFolder(), CacheFolder()}) {
        EXPECT_TRUE(folder.startsWith(home + u'/')) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    EXPECT_EQ(UserFolderPath(UserFolder::Home), QDir::homePath());
    EXPECT_TRUE(UserFolderPath(UserFolder::Pictures).startsWith(QDir::homePath()));
    EXPECT_TRUE(QFileInfo(ProgramFolder() + "/libPlatform.so").exists());
}

TEST(FoldersTest, AFileDialogStartsBesideTheWorkElseInThePicturesFolder)
{
    const QString home = UserFolderPath(UserFolder::Home);
    const QString pictures = UserFolderPath(UserFolder::Pictures);
    const QString work = home + QStringLiteral("/work");
    ASSERT_TRUE(QDir().mkpath(work));
    QFile photo(work + QStringLiteral("/photo.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    // Without a Pictures folder, the home folder; never the working folder.
    ASSERT_FALSE(QFileInfo(pictures).exists());
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    EXPECT_EQ(DialogStartFolder(), home);
    QDir::setCurrent(current);
    ASSERT_TRUE(QDir().mkpath(pictures));
    const std::pair<QString, QString> cases[] = {
        {work + QStringLiteral("/photo.jpg"), work},
        {work, work},
        {work + QStringLiteral("/not-yet-saved.qrt"), work},
        {home + QStringLiteral("/gone/photo.jpg"), pictures},
        {QString(), pictures},
    };
    for (const auto& [workedOn, expected] : cases)
        EXPECT_EQ(DialogStartFolder(workedOn), expected) << workedOn.toStdString();
}

TEST(FoldersTest, PrivateFoldersAreTheUsersAloneAndOnePerHome)
{
    const QString runtime = RuntimeFolder();
    EXPECT_EQ(ModeOf(runtime), 0700u);
    EXPECT_EQ(ModeOf(PrivateTempFolder()), 0700u);
    // Sockets in it need short paths, whatever the home's length.
    EXPECT_LT(runtime.size(), 60);

    qputenv("PICTAVO_HOME", QFile::encodeName(support::MakeFolder("other home")));
    EXPECT_NE(RuntimeFolder(), runtime);

    QString scratchPath;
    {
        const ScratchFolder scratch;
        ASSERT_EQ(scratch.status(), S_OK);
        scratchPath = scratch.path();
        EXPECT_TRUE(scratchPath.startsWith(PrivateTempFolder()));
        support::WriteFile(scratch.filePath("deep/file.jpg"), "x");
    }
    EXPECT_FALSE(QFileInfo::exists(scratchPath));
}

TEST(FoldersTest, OnlyPrivateFoldersWhoseProcessHasEndedAreRemoved)
{
    const QString temp = QDir::tempPath();
    const QByteArray pid = QByteArray::number(::getpid());
    const QByteArray start = ProcessStart("self");
    const QByteArray boot = BootId().left(8);
    ASSERT_FALSE(start.isEmpty());
    const QString own = PrivateTempFolder();
    const struct
    {
        QByteArray name;
        bool removed;
    } folders[] = {
        {"pictavo-" + pid + '-' + start + '-' + boot + "-aaaaaa", false}, // this process runs on
        {"pictavo-" + pid + "-1-" + boot + "-bbbbbb", true},              // its number, since taken by another
        {"pictavo-" + pid + '-' + start + "-00000000-cccccc", true},      // a process of an earlier boot
        {"pictavo-1-" + start + '-' + boot + "-dddddd", true},            // not the process that now has the number
        {"pictavo-test-eeeeee", false},
        {"pictavo-runtime-0", false},
        {"pictavo-ffffff", false},
        {"pictavo-" + pid + "-x-" + boot + "-gggggg", false},
        {"other-" + pid + "-1-" + boot + "-hhhhhh", false},
    };
    for (const auto& folder : folders)
        support::WriteFile(temp + u'/' + QString::fromLatin1(folder.name) + "/deep/qrt123", "snapshot");
    // A link with such a name is no folder of ours, and what it leads to stays.
    const QString elsewhere = support::MakeFolder("elsewhere");
    support::WriteFile(elsewhere + "/precious.jpg", "photo");
    ASSERT_TRUE(QFile::link(elsewhere, temp + "/pictavo-" + pid + "-1-" + boot + "-iiiiii"));

    // The program's own start may be sweeping at the same time, so only what is left tells.
    RemoveAbandonedPrivateFolders();
    for (const auto& folder : folders)
        EXPECT_EQ(QFileInfo::exists(temp + u'/' + QString::fromLatin1(folder.name)), !folder.removed)
            << folder.name.constData();
    EXPECT_TRUE(QFileInfo::exists(elsewhere + "/precious.jpg"));
    EXPECT_TRUE(QFileInfo(own).isDir());
}

TEST(FoldersTest, AFolderOfSomeoneElseIsNotTrustedAsPrivate)
{
    // A link planted where the runtime folder would be must not lead our sockets elsewhere.
    const QString runtime = support::MakeFolder("runtime");
    const QString elsewhere = support::MakeFolder("elsewhere");
    ASSERT_TRUE(QFile::link(elsewhere, runtime + "/pictavo"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qunsetenv("PICTAVO_HOME");
    const QString folder = RuntimeFolder();
    EXPECT_FALSE(QFileInfo(folder).canonicalFilePath().startsWith(elsewhere)) << folder.toStdString();
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_TRUE(support::ListFolder(elsewhere).isEmpty());
}

TEST(FoldersTest, WhereTheSharedPlaceIsTakenTheUsersProgramsStillMeetInAFolderOfTheirOwn)
{
    // Without XDG_RUNTIME_DIR, the programs meet in the temporary folder, where anyone may have taken the name first.
    // The process's own private folder is made once, in the temporary folder that it started with, before the case
    // moves TMPDIR into folders of its own, which go at its end.
    const QString own = PrivateTempFolder();
    const QString decoy = support::MakeFolder("decoy");
    struct Squat
    {
        const char* what;
        std::function<bool(const QString& path)> make;
    };
    std::vector<Squat> squats = {
        {"a file",
         [](const QString& path) {
             support::WriteFile(path, "x");
             return QFileInfo(path).isFile();
         }},
        {"a link to a folder of ours", [&](const QString& path) { return QFile::link(decoy, path); }},
    };
    // Only root can make a folder that belongs to someone else.
    if (::geteuid() == 0)
        squats.push_back({"another user's folder open to all", [](const QString& path) {
                              const QByteArray bytes = QFile::encodeName(path);
                              return ::mkdir(bytes.constData(), 0777) == 0 && ::chmod(bytes.constData(), 0777) == 0 &&
                                     ::chown(bytes.constData(), 65534, 65534) == 0;
                          }});
    qunsetenv("XDG_RUNTIME_DIR");
    int round = 0;
    for (const Squat& squat : squats) {
        SCOPED_TRACE(squat.what);
        const QString temp = support::MakeFolder(QStringLiteral("temp%1").arg(++round));
        const QString taken = temp + QStringLiteral("/pictavo-runtime-%1").arg(::geteuid());
        ASSERT_TRUE(squat.make(taken));
        qputenv("TMPDIR", QFile::encodeName(temp));

        // Another program of the user holds a lock; this one finds it held, so both use one folder.
        ChildProcess holder;
        const QString held = support::TestPath(QStringLiteral("held%1").arg(round));
        ASSERT_EQ(holder.start({"env",
                                {"-u", "XDG_RUNTIME_DIR", "TMPDIR=" + temp, support::TestOnlyFile("port_peer"),
                                 "--lock", "meeting", held}}),
                  S_OK);
        EXPECT_TRUE(support::WaitFor([&] { return support::ReadFile(held) == "locked\n"; }));
        NamedLock lock("meeting");
        EXPECT_TRUE(lock.isValid());
        EXPECT_FALSE(lock.try_lock()) << "the two programs do not meet";
        holder.kill();

        const QString folder = RuntimeFolder();
        struct stat facts
        {
        };
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &facts), 0) << folder.toStdString();
        EXPECT_TRUE(S_ISDIR(facts.st_mode));
        EXPECT_EQ(facts.st_uid, ::geteuid());
        EXPECT_EQ(facts.st_mode & 07777, 0700u);
        EXPECT_FALSE(folder.startsWith(temp)) << folder.toStdString();
        EXPECT_FALSE(folder.startsWith(own)) << folder.toStdString();
        EXPECT_EQ(PrivateTempFolder(), own);
        EXPECT_EQ(RuntimeFolder(), folder);
    }
    EXPECT_TRUE(support::ListFolder(decoy).isEmpty());
}

TEST(TranslationCatalogTest, KnowsEveryCatalogAndTellsOfNewOnes)
{
    QStringList told;
    SetTranslationCatalogListener([&](const QString& name) { told += name; });
    const TranslationCatalog first("Diskvane");
    const TranslationCatalog again("Diskvane");
    SetTranslationCatalogListener({});
    const TranslationCatalog unheard("Cardvane");
    EXPECT_EQ(told, QStringList{"Diskvane"});
    EXPECT_TRUE(TranslationCatalogNames().contains("Diskvane"));
    EXPECT_TRUE(TranslationCatalogNames().contains("Cardvane"));
    EXPECT_EQ(TranslationResource("Diskvane", "ja"), QStringLiteral(":/translations/Diskvane_ja.qm"));
}

} // namespace
} // namespace platform
