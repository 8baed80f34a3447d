#include "rename_dialog.h"
#include "rename_journal.h"
#include "rename_names.h"
#include "rename_plan.h"
#include "rename_run.h"
#include "rename_windows.h"

#include <arcalog/names.h>
#include <cmlib/profile.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <platform/module.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <toolentries/rename.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include <cerrno>
#include <cstring>

namespace {

decltype(&Rename) BindTool()
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/librename.so");
    return PICTAVO_BIND(module, Rename);
}

QList<CGFILEINFO> Files(const QStringList& paths)
{
    QList<CGFILEINFO> files;
    for (const QString& path : paths)
        files.append({path, CGFILEINFO::kSelected});
    return files;
}

QStringList WriteFiles(const QString& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << support::WriteFile(folder + u'/' + name, name.toUtf8());
    return paths;
}

QString Keywords(const QString& path)
{
    MetaDataList records;
    if (FAILED(OvDBWReadFile(path, &records)))
        return {};
    const _tagMETADATA* keywords = FindMetaData(records, ovdb::kKeywordsInfo);
    const _tagMETATAG* tag = keywords ? FindMetaTag(keywords->TagList, ovdb::kKeywords) : nullptr;
    return tag && std::holds_alternative<QString>(tag->pData) ? std::get<QString>(tag->pData) : QString();
}

void Enrol(const QString& path, const QString& keyword)
{
    const MetaDataList records = {{ovdb::kKeywordsInfo, {{ovdb::kKeywords, u'|' + keyword + u'|'}}}};
    ASSERT_EQ(OvDBWEnrollFile(path, &records), S_OK);
}

/// Answers the run's questions from a list and counts its steps; `onStep` may change the disk midway.
struct ScriptedHost : RenameRunHost
{
    ReadOnlyAnswer askAboutReadOnly(const QString& from, const QString&, bool several) override
    {
        asked << QFileInfo(from).fileName();
        severalSeen = severalSeen || several;
        return answers.empty() ? ReadOnlyAnswer::No : answers.takeFirst();
    }
    void step() override
    {
        ++steps;
        if (onStep)
            onStep(steps);
    }

    QList<ReadOnlyAnswer> answers;
    QStringList asked;
    bool severalSeen = false;
    int steps = 0;
    std::function<void(int)> onStep;
};

RenamePlan Plan(const QStringList& paths, const RenameSettings& settings = {})
{
    return PlanRename(DescribeRenameFiles(paths), settings, FrameOf(RenameOptionTexts(false).value(settings.option)));
}

TEST(RenameNames, NumbersFramesAndOrders)
{
    const QStringList options = RenameOptionTexts(false);
    ASSERT_EQ(options.size(), 19);
    EXPECT_EQ(options[1], "( )");
    EXPECT_EQ(options[18], "` ");
    EXPECT_EQ(RenameOptionTexts(true).size(), 20);

    struct Case
    {
        int option;
        int order;
        int start, digits, increment;
        int64_t r;
        QString expected;
    };
    const Case cases[] = {
        {0, kStringFirst, 1, 4, 1, 0, "IMGA0001"},       {0, kStringFirst, 1, 4, 1, 1, "IMGA0002"},
        {1, kStringFirst, 1, 4, 1, 0, "IMGA(0001)"},     {3, kNumberFirst, 1, 4, 1, 0, "0001_IMGA"},
        {12, kNumberFirst, 1, 4, 1, 0, "0001%IMGA"},     {8, kNumberFirst, 1, 4, 1, 0, "-0001-IMGA"},
        {0, kStringFirst, 1, 2, 1, 98, "IMGA99"},        {0, kStringFirst, 1, 2, 1, 99, "IMGA100"},
        {0, kStringFirst, 1000, 4, 1000, 2, "IMGA3000"}, {0, kStringFirst, 0, 1, 1, 0, "IMGA0"},
    };
    for (const Case& c : cases) {
        RenameSettings settings;
        settings.option = c.option;
        settings.order = c.order;
        settings.start = c.start;
        settings.digits = c.digits;
        settings.increment = c.increment;
        EXPECT_EQ(NewName(settings, FrameOf(options[c.option]), "own", c.r), c.expected) << c.expected.toStdString();
    }
    RenameSettings own;
    own.ownNames = true;
    EXPECT_EQ(NewName(own, {}, "holiday", 0), "holiday0001");

    bool removed = false;
    EXPECT_EQ(WithoutForbiddenCharacters("a:b\\c/d*e?f\"g<h>i|j", &removed), "abcdefghij");
    EXPECT_TRUE(removed);
    EXPECT_EQ(WithoutForbiddenCharacters("IMGA", &removed), "IMGA");
    EXPECT_FALSE(removed);
    // A rename keeps the list separators that a typed file name may not hold.
    EXPECT_EQ(WithoutForbiddenCharacters("a,b;c", &removed), "a,b;c");
    EXPECT_FALSE(removed);

    const NameParts parts = SplitPath("/p/a.b/IMG_1.Tar.JPG");
    EXPECT_EQ(parts.folder, "/p/a.b/");
    EXPECT_EQ(parts.name, "IMG_1.Tar");
    EXPECT_EQ(parts.extension, ".JPG");
    EXPECT_EQ(SplitPath("/p/a.b/README").extension, "");
}

TEST(RenameNames, SettingsKeepTheirDefaultsAndComeBack)
{
    EXPECT_EQ(LoadRenameSettings(), RenameSettings());
    RenameSettings changed;
    changed.text = "Trip";
    changed.start = 7;
    changed.digits = 2;
    changed.increment = 5;
    changed.option = 3;
    changed.order = kNumberFirst;
    SaveRenameSettings(changed);
    EXPECT_EQ(LoadRenameSettings(), changed);
    changed.ownNames = true;
    SaveRenameSettings(changed);
    EXPECT_EQ(CMGetProfileString(kRenameSection, "Name", "x"), "");
    EXPECT_EQ(CMGetProfileInt(kRenameSection, "NameMode", 9), 1u);
}

TEST(RenamePreview, SkipsNamesThatOtherFilesBearInAnyCase)
{
    const QString folder = support::MakeFolder("photos");
    const QStringList chosen = WriteFiles(folder, {"a.jpg", "b.jpg", "c.JPG"});
    support::WriteFile(folder + "/imga0002.JPG", "outside");
    RenamePlan plan = Plan(chosen);
    ASSERT_TRUE(plan.ok());
    EXPECT_TRUE(plan.skipped);
    EXPECT_EQ(plan.names, (QStringList{"IMGA0001", "IMGA0003", "IMGA0004"}));

    // A name that one of the chosen files bears is free: the files swap or shift their numbers.
    const QStringList shifted = WriteFiles(support::MakeFolder("shift"), {"IMGA0002.jpg", "IMGA0003.jpg"});
    plan = Plan(shifted);
    EXPECT_FALSE(plan.skipped);
    EXPECT_EQ(plan.names, (QStringList{"IMGA0001", "IMGA0002"}));

    // A name longer than the volume takes is refused.
    RenameSettings settings;
    settings.ownNames = true;
    const QStringList longNames = WriteFiles(support::MakeFolder("long"), {QString(250, u'x') + ".jpg"});
    plan = Plan(longNames, settings);
    EXPECT_EQ(plan.refused, 0);
    EXPECT_TRUE(plan.names.isEmpty());
}

TEST(RenameRun, SwappedNamesSwapContentsAndKeywords)
{
    const QString folder = support::MakeFolder("photos");
    const QStringList paths = WriteFiles(folder, {"IMGA0002.jpg", "IMGA0001.jpg", "keep.jpg"});
    Enrol(paths[0], "two");
    Enrol(paths[1], "one");
    ScriptedHost host;
    const RenameOutcome outcome = RunRename(DescribeRenameFiles(paths), {"IMGA0001", "IMGA0002", "keep"}, host);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(host.steps, 4);
    EXPECT_EQ(support::ReadFile(folder + "/IMGA0001.jpg"), "IMGA0002.jpg");
    EXPECT_EQ(support::ReadFile(folder + "/IMGA0002.jpg"), "IMGA0001.jpg");
    EXPECT_EQ(Keywords(folder + "/IMGA0001.jpg"), "|two|");
    EXPECT_EQ(Keywords(folder + "/IMGA0002.jpg"), "|one|");
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"IMGA0001.jpg", "IMGA0002.jpg", "keep.jpg"}));

    // A change of case alone is made too, and the extension keeps its case.
    const QStringList upper = WriteFiles(support::MakeFolder("case"), {"Holiday.JPG"});
    EXPECT_FALSE(RunRename(DescribeRenameFiles(upper), {"holiday"}, host).failed);
    EXPECT_EQ(support::ListFolder(support::TestPath("case")), QStringList{"holiday.JPG"});
}

TEST(RenameRun, TemporaryNamesAreNewInEveryFolderOfTheRun)
{
    const QString first = support::MakeFolder("first");
    const QString second = support::MakeFolder("second");
    support::WriteFile(first + "/renameerror00001-0.jpg", "left");
    support::WriteFile(second + "/RENAMEERROR00002-3.jpg", "left");
    support::WriteFile(second + "/renameerror00003.jpg", "not one");
    EXPECT_EQ(FreeTemporaryNumber({first + u'/', second + u'/'}), 3);
    EXPECT_EQ(FreeTemporaryNumber({first + u'/'}), 2);

    // A file of a temporary name that this run did not make stays as it is.
    const QStringList paths = WriteFiles(second, {"a.jpg"});
    ScriptedHost host;
    EXPECT_FALSE(RunRename(DescribeRenameFiles(paths), {"b"}, host).failed);
    EXPECT_EQ(support::ListFolder(second), (QStringList{"RENAMEERROR00002-3.jpg", "b.jpg", "renameerror00003.jpg"}));
}

TEST(RenameRun, ADeclinedReadOnlyFileKeepsTheNameThatAnotherWants)
{
    const QString folder = support::MakeFolder("photos");
    const QStringList paths = WriteFiles(folder, {"IMGA0001.jpg", "IMGA0002.jpg", "c.jpg"});
    for (const QString& path : {paths[0], paths[1]})
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    Enrol(paths[1], "two");

    // Two read-only files ask with the answers for all; No for All leaves the second without asking.
    ScriptedHost host;
    host.answers = {RenameRunHost::ReadOnlyAnswer::NoForAll};
    const RenameOutcome outcome = RunRename(DescribeRenameFiles(paths), {"IMGA0002", "IMGA0003", "IMGA0001"}, host);
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.temporary.isEmpty());
    EXPECT_EQ(host.asked, QStringList{"IMGA0001.jpg"});
    EXPECT_TRUE(host.severalSeen);
    // c.jpg wanted the declined file's name and went back to its own.
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"IMGA0001.jpg", "IMGA0002.jpg", "c.jpg"}));
    EXPECT_EQ(support::ReadFile(folder + "/IMGA0001.jpg"), "IMGA0001.jpg");
    EXPECT_EQ(support::ReadFile(folder + "/c.jpg"), "c.jpg");
    EXPECT_EQ(Keywords(folder + "/IMGA0002.jpg"), "|two|");

    // One read-only file gets the plain question; Yes renames it.
    host = {};
    host.answers = {RenameRunHost::ReadOnlyAnswer::Yes};
    const QStringList single = {paths[0], folder + "/c.jpg"};
    EXPECT_FALSE(RunRename(DescribeRenameFiles(single), {"first", "second"}, host).failed);
    EXPECT_EQ(host.asked, QStringList{"IMGA0001.jpg"});
    EXPECT_FALSE(host.severalSeen);
    EXPECT_EQ(support::ReadFile(folder + "/first.jpg"), "IMGA0001.jpg");
}

TEST(RenameRun, AFileThatCannotGoBackKeepsItsTemporaryNameAndItsRows)
{
    const QString folder = support::MakeFolder("photos");
    const QStringList paths = WriteFiles(folder, {"a.jpg", "b.jpg"});
    Enrol(paths[0], "sea");
    ScriptedHost host;
    // Once both files bear their temporary names, other programs take the new name and the old one of a.jpg.
    host.onStep = [&](int step) {
        if (step == 2) {
            support::WriteFile(folder + "/x.jpg", "another");
            support::WriteFile(folder + "/a.jpg", "yet another");
        }
    };
    const RenameOutcome outcome = RunRename(DescribeRenameFiles(paths), {"x", "y"}, host);
    EXPECT_TRUE(outcome.failed);
    ASSERT_EQ(outcome.temporary, QStringList{folder + "/renameerror00001-0.jpg"});
    EXPECT_EQ(support::ReadFile(outcome.temporary[0]), "a.jpg");
    EXPECT_EQ(Keywords(outcome.temporary[0]), "|sea|");
    EXPECT_EQ(support::ReadFile(folder + "/y.jpg"), "b.jpg");
    EXPECT_EQ(support::ReadFile(folder + "/x.jpg"), "another");
}

TEST(RenameRun, FilesOfAReadOnlyMountKeepTheirNamesAndTheOthersAreRenamed)
{
    const QString disk = support::MakeFolder("disk");
    // The tests run as root, as the checking machines do, so that a file system can be mounted.
    ASSERT_EQ(mount("tmpfs", disk.toLocal8Bit().constData(), "tmpfs", 0, "size=256k"), 0)
        << "a tmpfs could not be mounted: " << strerror(errno);
    const QStringList locked = WriteFiles(disk, {"p1.jpg", "p2.jpg"});
    ASSERT_EQ(mount(nullptr, disk.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0)
        << strerror(errno);
    const QString free = support::MakeFolder("free");
    const QStringList open = WriteFiles(free, {"p3.jpg", "p4.jpg"});

    ScriptedHost host;
    host.answers = {RenameRunHost::ReadOnlyAnswer::YesForAll};
    const RenameOutcome outcome = RunRename(DescribeRenameFiles(locked + open), {"n1", "n2", "n3", "n4"}, host);
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(outcome.temporary.isEmpty());
    EXPECT_EQ(host.asked, QStringList{"p1.jpg"});
    EXPECT_EQ(support::ListFolder(disk), (QStringList{"p1.jpg", "p2.jpg"}));
    EXPECT_EQ(support::ListFolder(free), (QStringList{"n3.jpg", "n4.jpg"}));
    umount(disk.toLocal8Bit().constData());
}

/// A run killed at one of its steps, or while it asks, in a process of its own, as a browser killed with -9 would be.
void RunAndKill(const std::vector<RenameFile>& files, const QStringList& names, int killAtStep)
{
    struct KilledHost : RenameRunHost
    {
        ReadOnlyAnswer askAboutReadOnly(const QString&, const QString&, bool) override
        {
            if (killAt == 0)
                ::raise(SIGKILL);
            return ReadOnlyAnswer::Yes;
        }
        void step() override
        {
            if (++steps == killAt)
                ::raise(SIGKILL);
        }
        int killAt = 0;
        int steps = 0;
    };
    const pid_t child = ::fork();
    if (child == 0) {
        KilledHost host;
        host.killAt = killAtStep;
        RunRename(files, names, host);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << killAtStep;
}

TEST(RenameRun, ARunKilledAtAnyPointIsFinishedWholeOrUndoneWhole)
{
    // Every new name is the old name of the next file, and one file is read-only, so that the run asks.
    constexpr int kFiles = 12;
    QStringList before, after;
    for (int i = 1; i <= kFiles; ++i) {
        before << QStringLiteral("IMGA%1.JPG").arg(i, 4, 10, QChar(u'0'));
        after << QStringLiteral("IMGA%1").arg(i + 1, 4, 10, QChar(u'0'));
    }
    QStringList afterFiles;
    for (const QString& name : after)
        afterFiles << name + ".JPG";

    // Killed while it asks, in the first phase at its start, middle and end, then in the second phase.
    for (const int step : {0, 1, 6, kFiles, kFiles + 1, 18, 2 * kFiles}) {
        SCOPED_TRACE(step);
        const QString folder = support::MakeFolder(QStringLiteral("photos%1").arg(step));
        const QStringList paths = WriteFiles(folder, before);
        QFile::setPermissions(paths[5], QFile::ReadOwner);
        Enrol(paths[2], "three");
        RunAndKill(DescribeRenameFiles(paths), after, step);
        EXPECT_EQ(QFile::exists(RenameJournalPath()), step > 0) << "the journal is written before the first move";

        const std::optional<FinishedRenameRun> finished = FinishInterruptedRename();
        const bool completed = step > kFiles;
        const int left = completed ? 2 * kFiles - step : step;
        ASSERT_EQ(finished.has_value(), left > 0);
        if (finished) {
            EXPECT_EQ(finished->completed, completed);
            EXPECT_EQ(finished->moved, left);
            EXPECT_FALSE(finished->failed);
            EXPECT_TRUE(finished->temporary.isEmpty());
        }
        EXPECT_FALSE(QFile::exists(RenameJournalPath()));
        EXPECT_EQ(support::ListFolder(folder), completed ? afterFiles : before);
        for (int i = 0; i < kFiles; ++i)
            EXPECT_EQ(support::ReadFile(folder + u'/' + (completed ? afterFiles : before)[i]), before[i].toUtf8());
        EXPECT_EQ(Keywords(folder + u'/' + (completed ? afterFiles : before)[2]), "|three|");
    }

    // Without a journal nothing moves.
    const QString folder = support::MakeFolder("unrecorded");
    const QStringList paths = WriteFiles(folder, {"a.jpg"});
    const QByteArray data = QFile::encodeName(platform::DataFolder());
    ASSERT_EQ(chmod(data.constData(), 0500), 0);
    ScriptedHost host;
    const RenameOutcome outcome = RunRename(DescribeRenameFiles(paths), {"b"}, host);
    chmod(data.constData(), 0700);
    EXPECT_TRUE(outcome.failed);
    EXPECT_TRUE(FAILED(outcome.notStarted));
    EXPECT_EQ(host.steps, 0);
    EXPECT_EQ(support::ListFolder(folder), QStringList{"a.jpg"});
}

TEST(Rename, TheNextStartAndTheNextRenameSayHowAKilledRunWasFinished)
{
    static const platform::Module module(QCoreApplication::applicationDirPath() + "/librename.so");
    const auto finish = PICTAVO_BIND(module, FinishRenames);
    const auto rename = BindTool();
    ASSERT_TRUE(finish && rename);
    const QString folder = support::MakeFolder("photos");
    const QStringList paths = WriteFiles(folder, {"a.jpg", "b.jpg", "c.jpg"});

    // Killed in the second phase: the next start completes it.
    RunAndKill(DescribeRenameFiles(paths), {"x", "y", "z"}, 4);
    {
        support::DialogScript script;
        script.answer();
        finish();
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].contains("has now been completed")) << script.messages()[0].toStdString();
    }
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"x.jpg", "y.jpg", "z.jpg"}));

    // Killed in the first phase while another program took a file's old name: the next rename puts the other names
    // back, names the file that keeps its temporary one, and then opens its dialog.
    const QStringList renamed = {folder + "/x.jpg", folder + "/y.jpg", folder + "/z.jpg"};
    RunAndKill(DescribeRenameFiles(renamed), {"p", "q", "r"}, 2);
    support::WriteFile(folder + "/x.jpg", "another");
    support::DialogScript script;
    script.answer();
    script.then([](QWidget& dialog) { support::FindButton(dialog, "Cancel")->click(); }, "the rename dialog");
    const QList<CGFILEINFO> files = Files(renamed);
    EXPECT_EQ(rename(&files), kRenameCancelled);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].contains("They have their earlier names again."));
    EXPECT_TRUE(
        script.messages()[0].endsWith("These files keep a temporary name:\n" + folder + "/renameerror00001-0.jpg"))
        << script.messages()[0].toStdString();
    EXPECT_EQ(support::ListFolder(folder), (QStringList{"renameerror00001-0.jpg", "x.jpg", "y.jpg", "z.jpg"}));
    EXPECT_FALSE(QFile::exists(RenameJournalPath()));
}

/// The dialog's edit, buttons and boxes.
template <class Widget>
Widget* Child(QWidget& dialog, const char* name)
{
    auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
    EXPECT_TRUE(widget) << name;
    return widget;
}

QStringList AfterNames(QWidget& dialog)
{
    QStringList names;
    auto* list = dialog.findChild<QTreeWidget*>();
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        names << list->topLevelItem(row)->text(1);
    return names;
}

QPushButton* Ok(QWidget& dialog)
{
    return static_cast<QPushButton*>(support::FindButton(dialog, "OK"));
}

/// Once its step has begun, the rename dialog stays up behind its messages until the run ends: it is not a new one.
void IgnoreTheDialogOnceSeen(support::DialogScript& script)
{
    script.ignore([](QWidget& dialog) { return dialog.property("stepTaken").toBool(); });
}

/// Takes the dialog for `body`, which runs from the dialog's own events rather than inside the script's step, so
/// that the script can answer the messages that the dialog shows meanwhile.
void Take(QWidget& dialog, std::function<void()> body)
{
    dialog.setProperty("stepTaken", true);
    QTimer::singleShot(0, &dialog, std::move(body));
}

TEST(Rename, TheDialogRenamesWithItsOptionsAndKeepsThemForTheNextTime)
{
    const auto tool = BindTool();
    ASSERT_TRUE(tool);
    const QString folder = support::MakeFolder("photos");
    QStringList paths = WriteFiles(folder, {"a.jpg", "b.jpg"});
    support::WriteFile(folder + "/IMGA(0002).JPG", "outside");

    {
        support::DialogScript script;
        IgnoreTheDialogOnceSeen(script);
        script.then([&](QWidget& dialog) {
            Take(dialog, [&] {
                EXPECT_EQ(dialog.windowTitle(), "Batch Rename");
                ASSERT_TRUE(support::WaitFor([&] { return Ok(dialog)->isEnabled(); }));
                EXPECT_EQ(AfterNames(dialog), (QStringList{"IMGA0001", "IMGA0002"}));
                support::KeepScreenshot(dialog, "rename-collapsed");
                Child<QPushButton>(dialog, "more")->click();
                Child<QComboBox>(dialog, "option")->setCurrentIndex(1);
                // Every change waits for its preview before OK can be pressed.
                EXPECT_FALSE(Ok(dialog)->isEnabled());
                ASSERT_TRUE(support::WaitFor([&] { return Ok(dialog)->isEnabled(); }));
                EXPECT_EQ(AfterNames(dialog), (QStringList{"IMGA(0001)", "IMGA(0003)"}));
                support::KeepScreenshot(dialog, "rename-expanded");
                Ok(dialog)->click();
            });
        });
        script.answer(); // the skipped number, said once
        const QList<CGFILEINFO> first = Files(paths);
        EXPECT_EQ(tool(&first), kRenameRan);
        EXPECT_TRUE(script.isDone());
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_TRUE(script.messages()[0].startsWith("Some renamed files already exist."));
        EXPECT_EQ(support::ListFolder(folder), (QStringList{"IMGA(0001).jpg", "IMGA(0002).JPG", "IMGA(0003).jpg"}));
        EXPECT_EQ(CMGetProfileInt(kRenameSection, "Option", 0), 1u);
    }

    // The next time the settings come back; "_ " with the number first.
    paths = {folder + "/IMGA(0001).jpg", folder + "/IMGA(0003).jpg"};
    {
        support::DialogScript again;
        IgnoreTheDialogOnceSeen(again);
        again.then([&](QWidget& dialog) {
            Take(dialog, [&] {
                ASSERT_TRUE(support::WaitFor([&] { return Ok(dialog)->isEnabled(); }));
                EXPECT_EQ(AfterNames(dialog), (QStringList{"IMGA(0001)", "IMGA(0003)"}));
                Child<QPushButton>(dialog, "more")->click();
                EXPECT_EQ(Child<QComboBox>(dialog, "option")->currentIndex(), 1);
                Child<QComboBox>(dialog, "option")->setCurrentIndex(3);
                Child<QRadioButton>(dialog, "numberFirst")->setChecked(true);
                ASSERT_TRUE(support::WaitFor([&] { return Ok(dialog)->isEnabled(); }));
                Ok(dialog)->click();
            });
        });
        again.answer(); // IMGA(0002).JPG is still there
        const QList<CGFILEINFO> files = Files(paths);
        EXPECT_EQ(tool(&files), kRenameRan);
        EXPECT_TRUE(again.isDone());
        EXPECT_EQ(again.messages().size(), 1);
        EXPECT_EQ(support::ListFolder(folder), (QStringList{"0001_IMGA.jpg", "0002_IMGA.jpg", "IMGA(0002).JPG"}));
    }

    // Cancel renames nothing and keeps the settings as they were.
    support::DialogScript cancelled;
    cancelled.then([&](QWidget& dialog) {
        Child<QLineEdit>(dialog, "text")->setText("Other");
        support::FindButton(dialog, "Cancel")->click();
    });
    const QList<CGFILEINFO> renamed = Files({folder + "/0001_IMGA.jpg"});
    EXPECT_EQ(tool(&renamed), kRenameCancelled);
    EXPECT_EQ(CMGetProfileString(kRenameSection, "Name"), "IMGA");
    EXPECT_TRUE(QFile::exists(folder + "/0001_IMGA.jpg"));
}
} // namespace

namespace {

TEST(Rename, TheDialogRefusesWhatNoNameCanHold)
{
    const QString folder = support::MakeFolder("photos");
    {
        // No files, and an extension that leaves no room for a name: the dialog does not open.
        support::DialogScript script;
        script.answer().answer();
        EXPECT_FALSE(CRenameDlg({}).Prepare());
        const QStringList odd = WriteFiles(folder, {"a." + QString(252, u'e')});
        EXPECT_FALSE(CRenameDlg(odd).Prepare());
        ASSERT_EQ(script.messages().size(), 2);
        EXPECT_TRUE(script.messages()[0].startsWith("No files to renamed have been selected."));
        EXPECT_TRUE(script.messages()[1].startsWith("Could not start."));
    }

    // A name that its volume cannot take: 248 characters, four digits and ".jpg" make 256 bytes.
    const QStringList paths = WriteFiles(folder, {"b.jpg", QString(248, u'x') + ".jpg"});
    CRenameDlg dialog(paths);
    ASSERT_TRUE(dialog.Prepare());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* text = Child<QLineEdit>(dialog, "text");
    support::DialogScript script;
    script.answer().answer().answer();
    // The forbidden characters go, and the string is cut at 64, where a full-width character counts 2.
    text->setText("Trip:2004?");
    EXPECT_EQ(text->text(), "Trip2004");
    text->setText(QString(40, u'\u6771'));
    EXPECT_EQ(text->text(), QString(32, u'\u6771'));
    text->setText("IMGA");
    // The files' own names: the preview runs at once and fails.
    Child<QRadioButton>(dialog, "ownString")->setChecked(true);
    EXPECT_FALSE(text->isEnabled());
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    // A failed preview of the timer empties the string.
    Child<QSpinBox>(dialog, "start")->setValue(5);
    EXPECT_FALSE(Ok(dialog)->isEnabled());
    ASSERT_TRUE(support::WaitFor([&] { return script.isDone() && text->text().isEmpty(); }));
    ASSERT_EQ(script.messages().size(), 3);
    EXPECT_EQ(script.messages()[0].left(54), "The following characters cannot be used as file names:");
    EXPECT_TRUE(script.messages()[0].endsWith("\\ / : * ? \" < > |"));
    EXPECT_TRUE(script.messages()[1].startsWith("The file name entered cannot be used."));
    EXPECT_EQ(script.messages()[2], script.messages()[1]);

    // OK brings the names up to date first and renames nothing when that fails.
    script.answer();
    dialog.accept();
    EXPECT_TRUE(script.isDone());
    EXPECT_EQ(script.messages().size(), 4);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(support::ListFolder(folder).size(), 3);
}

} // namespace

namespace {

TEST(Rename, EveryWindowShowsItsTextsWholeInEveryLanguage)
{
    const QStringList paths = WriteFiles(support::MakeFolder("photos"), {"IMG_0001.JPG", "IMG_0002.JPG"});
    const char* names[] = {"en", "ja", "de", "fr"};
    for (const platform::Language language : {platform::Language::English, platform::Language::Japanese,
                                              platform::Language::German, platform::Language::French}) {
        platform::SetLanguage(language);
        const QString suffix = QLatin1String(names[int(language)]);
        CRenameDlg dialog(paths);
        ASSERT_TRUE(dialog.Prepare());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(dialog.UpdateRenamePreview());
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << names[int(language)];
        support::KeepScreenshot(dialog, "rename-collapsed-" + suffix);
        Child<QPushButton>(dialog, "more")->click();
        QTest::qWait(50);
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << names[int(language)];
        support::KeepScreenshot(dialog, "rename-expanded-" + suffix);
        EXPECT_EQ(Child<QComboBox>(dialog, "option")->count(), language == platform::Language::Japanese ? 20 : 19);

        // What the next start says of a run that was killed.
        const QString killed = support::MakeFolder("killed-" + suffix);
        RunAndKill(DescribeRenameFiles(WriteFiles(killed, {"a.jpg", "b.jpg"})), {"c", "d"}, 3);
        {
            support::DialogScript told;
            told.then([&](QWidget& box) {
                EXPECT_EQ(support::ClippedTexts(box), QStringList()) << names[int(language)];
                EXPECT_EQ(qobject_cast<QMessageBox*>(&box)->windowTitle(), CRenameDlg::tr("Batch Rename"));
                support::KeepScreenshot(box, "rename-finished-" + suffix);
                qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Ok)->click();
            });
            FinishRenames();
            EXPECT_TRUE(told.isDone());
        }

        support::DialogScript script;
        script.then([&](QWidget& box) {
            EXPECT_EQ(support::ClippedTexts(box), QStringList()) << names[int(language)];
            EXPECT_EQ(box.findChildren<QPushButton*>().size(), 4);
            support::KeepScreenshot(box, "rename-question-" + suffix);
            qobject_cast<QMessageBox*>(&box)->button(QMessageBox::NoToAll)->click();
        });
        const QString text =
            CRenameDlg::tr("'%1' is a read-only file. Are you sure you want to change the name to '%2'?")
                .arg(FitTextToWidth(dialog, "IMG_0001.JPG", 600), FitTextToWidth(dialog, "IMGA0001.JPG", 600));
        EXPECT_EQ(AskRenameQuestion(&dialog, text, CRenameDlg::tr("Batch Rename"), true), kRenameQuestionNoForAll);

        CRenameProgressDlg progress(&dialog);
        progress.SetCaption(CRenameDlg::tr("Batch Rename"));
        progress.SetText(CRenameDlg::tr("Batch Renaming. Please wait."));
        progress.SetRange(4);
        progress.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
        progress.Step();
        EXPECT_EQ(support::ClippedTexts(progress), QStringList()) << names[int(language)];
        support::KeepScreenshot(progress, "rename-progress-" + suffix);

        RenameBusyWindow busy;
        busy.SetText(CRenameDlg::tr("Please wait..."));
        busy.SetRange(10);
        busy.ShowCentred();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&busy));
        for (int i = 0; i < 4; ++i)
            busy.Step();
        EXPECT_EQ(support::ClippedTexts(busy), QStringList()) << names[int(language)];
        support::KeepScreenshot(busy, "rename-busy-" + suffix);
    }
    platform::SetLanguage(platform::Language::English);

    // A long name is shortened in its middle.
    QLabel label;
    const QString longName = QString(200, u'n') + "_end.jpg";
    const QString fitted = FitTextToWidth(label, longName, 600);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(fitted), 600);
    EXPECT_TRUE(fitted.contains(u'\u2026'));
    EXPECT_TRUE(fitted.endsWith("_end.jpg"));
}

} // namespace
