#include "acquire_plan.h"
#include "card_copy.h"
#include "locale_order.h"

#include <platform/language.h>
#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace cardvane;

QString Jpeg(const QString& path, const QString& shot = {})
{
    QStringList tags;
    if (!shot.isEmpty())
        tags = {QStringLiteral("DateTimeOriginal=") + shot, QStringLiteral("Make=Tessera"),
                QStringLiteral("Model=T-1")};
    return support::SavePicture(path, support::PhotoLikePicture({64, 48}), tags);
}

AcquireSettings Settings(const QString& card, const QString& destination)
{
    AcquireSettings settings;
    settings.card = card;
    settings.destination = destination;
    settings.treeType = 0x01010101;
    return settings;
}

QStringList Relative(const QString& base, const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths)
        names.append(QDir(base).relativeFilePath(path));
    return names;
}

TEST(AcquirePlan, PlainNumbersClashesAndTakesEveryFileOnceInAnyCase)
{
    for (const char* dcim : {"DCIM", "dcim"}) {
        SCOPED_TRACE(dcim);
        const QString card = support::MakeFolder(QStringLiteral("card-%1").arg(QLatin1String(dcim)));
        const QString top = card + u'/' + QLatin1String(dcim);
        support::WriteFile(top + QStringLiteral("/100PHOTO/ABCD0001.JPG"), "one");
        support::WriteFile(top + QStringLiteral("/101PHOTO/ABCD0001.JPG"), "two");
        support::WriteFile(top + QStringLiteral("/100PHOTO/ABCD0001.X/b.jpg"), "inner");
        support::WriteFile(card + QStringLiteral("/SD_VIDEO/PRG001/MOL001.ASF"), "movie");
        support::WriteFile(card + QStringLiteral("/SD_VIDEO/PRG001/MOL001.TXT"), "notes");
        const QString destination = support::MakeFolder(QStringLiteral("out-%1").arg(QLatin1String(dcim)));
        AcquireSettings settings = Settings(card, destination);
        for (int mode : {kOverwrite, kAddNumber}) {
            settings.copyMode = mode;
            const AcquirePlan plain = CollectPlain(settings);
            EXPECT_EQ(Relative(destination, plain.targets),
                      (QStringList{"ABCD0001.JPG", "b.jpg", "ABCD0001(1).JPG", "MOL001.ASF", "MOL001.TXT"}));
            EXPECT_EQ(plain.sources.size(), plain.targets.size());
            // Sorting without dates gives the same files, each once.
            settings.backupMode = kSortByDay;
            const AcquirePlan sorted = CollectSorted(settings);
            settings.backupMode = kNoSorting;
            QStringList targets = Relative(destination, sorted.targets);
            targets.sort();
            EXPECT_EQ(targets, (QStringList{"ABCD0001(1).JPG", "ABCD0001.JPG", "MOL001.ASF", "MOL001.TXT", "b.jpg"}));
        }
    }
}

TEST(AcquirePlan, ResolvesClashesWithDiskAndPlanByMode)
{
    const QString folder = support::MakeFolder(QStringLiteral("out.d"));
    support::WriteFile(folder + QStringLiteral("/P1000001.JPG"), "old");
    support::WriteFile(folder + QStringLiteral("/P1000001(1).JPG"), "old");
    support::WriteFile(folder + QStringLiteral("/notes"), "old");
    struct Case
    {
        const char* candidate;
        int mode;
        const char* expected;
    };
    const Case cases[] = {
        {"P1000001.JPG", kSkip, ""},
        {"P1000001.JPG", kAddNumber, "P1000001(2).JPG"},
        {"P1000001.JPG", kOverwrite, "P1000001.JPG"},
        // The extension is sought in the file name alone, not in the folder's "out.d".
        {"notes", kAddNumber, "notes(1)"},
        {"P1000002.JPG", kSkip, "P1000002.JPG"},
    };
    for (const Case& c : cases) {
        QSet<QString> planned;
        EXPECT_EQ(ResolveTarget(folder + u'/' + QLatin1String(c.candidate), c.mode, planned),
                  *c.expected ? folder + u'/' + QLatin1String(c.expected) : QString())
            << c.candidate << " " << c.mode;
    }
    // Planned names clash in any case, and the numbers go on beyond 9999 until one is free.
    QSet<QString> planned{(folder + QStringLiteral("/a.jpg")).toCaseFolded()};
    for (int number = 1; number <= 10000; ++number)
        planned.insert((folder + QStringLiteral("/a(%1).jpg").arg(number)).toCaseFolded());
    EXPECT_EQ(ResolveTarget(folder + QStringLiteral("/A.JPG"), kOverwrite, planned),
              folder + QStringLiteral("/A(10001).JPG"));
}

TEST(AcquirePlan, SortsByShootingTimeInTheLocalesOrder)
{
    const QString card = support::MakeFolder(QStringLiteral("card"));
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/P1000001.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    support::WriteFile(card + QStringLiteral("/DCIM/100PHOTO/P1000001.WAV"), "sound");
    Jpeg(card + QStringLiteral("/DCIM/100PHOTO/P1000002.JPG"), QStringLiteral("2004:06:24 13:05:09"));
    // A picture in an older card's folder is dated even where its plain name is taken already.
    Jpeg(card + QStringLiteral("/IM01ABCD/IMG_0007.JPG"), QStringLiteral("2004:06:25 08:00:00"));
    const QString destination = support::MakeFolder(QStringLiteral("out"));
    support::WriteFile(destination + QStringLiteral("/IMG_0007.JPG"), "old");

    struct Case
    {
        const char* locale;
        int backupMode;
        QStringList targets;
    };
    const Case cases[] = {
        {"ja_JP",
         kSortByDay,
         {"20040624/130509.JPG", "20040624/130509.WAV", "20040624/130509(1).JPG", "20040625/080000.JPG"}},
        {"en_US",
         kSortByDay,
         {"06242004/130509.JPG", "06242004/130509.WAV", "06242004/130509(1).JPG", "06252004/080000.JPG"}},
        {"ja_JP",
         kSortByMonth,
         {"200406/24130509.JPG", "200406/24130509.WAV", "200406/24130509(1).JPG", "200406/25080000.JPG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale{QLatin1String(c.locale)};
        AcquireSettings settings = Settings(card, destination);
        settings.backupMode = c.backupMode;
        settings.fileNameMode = kNameByShootingTime;
        settings.copyMode = kSkip;
        settings.dateOrder = DateOrder(locale);
        settings.timeOrder = TimeOrder(locale);
        const AcquirePlan plan = CollectSorted(settings);
        EXPECT_EQ(Relative(destination, plan.targets), c.targets);
        EXPECT_TRUE(plan.found);
    }
    EXPECT_EQ(ReorderDate(QStringLiteral("20040624"), DateOrder(QLocale(QStringLiteral("de_DE")))),
              QStringLiteral("24062004"));
}

TEST(AcquirePlan, NamesTheFoldersThatCannotBeRead)
{
    const QString card = support::MakeFolder(QStringLiteral("card"));
    support::WriteFile(card + QStringLiteral("/DCIM/100PHOTO/P1000001.JPG"), "one");
    const QString locked = support::MakeFolder(card + QStringLiteral("/DCIM/101PHOTO"));
    support::WriteFile(locked + QStringLiteral("/P1010001.JPG"), "two");
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const AcquirePlan plan = CollectSorted(Settings(card, support::MakeFolder(QStringLiteral("out"))));
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    EXPECT_EQ(plan.sources.size(), 1);
    EXPECT_TRUE(plan.unreadable.contains(locked));
}

TEST(CardCopy, WritesWholeFilesAndReplacesOnlyWhenAsked)
{
    const QString source = support::WriteFile(QStringLiteral("card/P1000001.JPG"), QByteArray(300000, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), 0777), 0);
    const QDateTime shot = QDateTime::fromSecsSinceEpoch(1088082309);
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(shot, QFileDevice::FileModificationTime));
    }
    const std::atomic<bool> running{false};
    const QString target = support::TestPath(QStringLiteral("out/day/P1000001.JPG"));
    ASSERT_EQ(CopyCardFile(source, target, false, running), S_OK);
    EXPECT_EQ(support::ReadFile(target), support::ReadFile(source));
    EXPECT_EQ(QFileInfo(target).lastModified(), shot);
    EXPECT_FALSE(QFileInfo(target).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

    // Only a replacing copy may take the place of a file, a read-only one too.
    const QString old = support::WriteFile(QStringLiteral("out/old.jpg"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0444), 0);
    EXPECT_TRUE(FAILED(CopyCardFile(source, old, false, running)));
    EXPECT_EQ(support::ReadFile(old), "old");
    ASSERT_EQ(CopyCardFile(source, old, true, running), S_OK);
    EXPECT_EQ(support::ReadFile(old), support::ReadFile(source));

    // A write that fails halfway leaves the old file and no half of a new one.
    support::WriteFile(old, "old");
    const QString big = support::WriteFile(QStringLiteral("card/MOL001.ASF"), QByteArray(4 << 20, 'm'));
    {
        support::FullDisk full(1 << 20);
        const HRESULT result = CopyCardFile(big, old, true, running);
        EXPECT_TRUE(FAILED(result));
    }
    EXPECT_EQ(support::ReadFile(old), "old");
    EXPECT_EQ(support::ListFolder(support::TestPath(QStringLiteral("out"))), (QStringList{"day", "old.jpg"}));

    const std::atomic<bool> stopped{true};
    EXPECT_EQ(CopyCardFile(big, support::TestPath(QStringLiteral("out/stopped.asf")), true, stopped), E_ABORT);
    EXPECT_FALSE(QFileInfo::exists(support::TestPath(QStringLiteral("out/stopped.asf"))));
}

} // namespace

#include "wait_window.h"

namespace {

TEST(WaitWindow, AsksToWaitInEveryLanguage)
{
    for (const auto& [language, code] :
         {std::pair{platform::Language::English, "en"}, std::pair{platform::Language::Japanese, "ja"}}) {
        platform::SetLanguage(language);
        cardvane::WaitWindow window(nullptr);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(support::ClippedTexts(window), QStringList{});
        support::KeepScreenshot(window, QStringLiteral("cardvane-wait-%1").arg(QLatin1String(code)));
    }
    platform::SetLanguage(platform::Language::English);
}

} // namespace
