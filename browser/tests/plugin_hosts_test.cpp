#include "plugins/arrange_plugins.h"
#include "plugins/export_plugins.h"

#include <interfaces/export_plugin.h>

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/folders.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QDir>
#include <QFile>

#include <tuple>

#include <gtest/gtest.h>

namespace ovidra {
namespace {

/// A program folder with copies of a sample plug-in, named as given, beside a file that is no library.
QString UsePlugIns(const QString& sample, const QString& extension, const QStringList& names)
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("*.kxe"), QStringLiteral("*.kxa")});
    for (const QString& earlier : QDir(folder).entryList({QStringLiteral("*.kx?")}, QDir::Files))
        QFile::remove(folder + u'/' + earlier);
    for (const QString& name : names)
        QFile::copy(support::TestOnlyFile(sample), folder + u'/' + name + u'.' + extension);
    support::WriteFile(folder + QStringLiteral("/Broken.") + extension, "this is no library");
    support::UseProgramFolder(folder);
    return folder;
}

/// What reaches a main window.
struct MainWindow
{
    MainWindow()
        : port([this](const platform::Message& message) {
              messages.push_back(message);
              return 0;
          })
    {
        platform::SetMainWindowPort(port.handle());
    }
    ~MainWindow() { platform::SetMainWindowPort(0); }

    const platform::Message* find(uint32_t id) const
    {
        for (const platform::Message& message : messages)
            if (message.id == id)
                return &message;
        return nullptr;
    }

    std::vector<platform::Message> messages;
    platform::MessagePort port;
};

void SetExport(const QString& plugIn, const QString& what, int value)
{
    CMWriteProfileInt(QStringLiteral("SampleExport"), plugIn + u'.' + what, value);
}

QStringList Names(const ExportPlugInList& list)
{
    QStringList names;
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPORTINFO info;
        EXPECT_EQ(list.GetInfo(i, &info), S_OK);
        names << info.name;
    }
    return names;
}

TEST(ExportPlugIns, TypesAreOrderedByPriorityAndEqualOnesKeepTheirOrder)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_export.kxe"), QStringLiteral("kxe"),
                                      {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")});
    SetExport(QStringLiteral("Alpha"), QStringLiteral("Priority0"), 3);
    SetExport(QStringLiteral("Beta"), QStringLiteral("Priority0"), 1);
    SetExport(QStringLiteral("Gamma"), QStringLiteral("Priority0"), 2);
    // Beta has three types; its second is refused, and its third ranks with Gamma, after it in load order.
    SetExport(QStringLiteral("Beta"), QStringLiteral("Types"), 3);
    SetExport(QStringLiteral("Beta"), QStringLiteral("FailInfo1"), 1);
    SetExport(QStringLiteral("Beta"), QStringLiteral("Priority2"), 2);

    ExportPlugInList list;
    EXPECT_EQ(list.Load(folder), S_OK);
    EXPECT_EQ(Names(list), (QStringList{"Beta", "Beta2", "Gamma", "Alpha"}));
    EXPECT_TRUE(list.GetAt(0)->ownsModule);
    EXPECT_FALSE(list.GetAt(1)->ownsModule);
    EXPECT_EQ(list.GetAt(1)->type, 2);
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    EXPORTINFO info;
    EXPECT_EQ(list.GetInfo(4, &info), E_FAIL);
    EXPECT_EQ(list.GetInfo(0, nullptr), E_INVALIDARG);
    EXPECT_EQ(ExportPlugInList::GetNumOfType(nullptr, nullptr), E_INVALIDARG);
}

TEST(ExportPlugIns, TheDescriptionOfTheLoadIsHandedOnOnceAndThenAskedAgain)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_export.kxe"), QStringLiteral("kxe"),
                                      {QStringLiteral("Alpha"), QStringLiteral("Beta")});
    SetExport(QStringLiteral("Alpha"), QStringLiteral("Priority0"), 2);
    SetExport(QStringLiteral("Beta"), QStringLiteral("Priority0"), 1);
    ExportPlugInList list;
    ASSERT_EQ(list.Load(folder), S_OK);
    ASSERT_EQ(list.GetCount(), 2);
    // Changed since the load: the first take still tells what the load was told, for the record in its place.
    SetExport(QStringLiteral("Beta"), QStringLiteral("Priority0"), 7);
    for (const auto& [index, name, priority] : {std::tuple(0, "Beta", 1), std::tuple(1, "Alpha", 2)}) {
        EXPORTINFO taken;
        ASSERT_EQ(list.TakeInfo(index, &taken), S_OK);
        EXPECT_EQ(taken.name, name);
        EXPECT_EQ(taken.priority, priority);
        EXPORTINFO asked;
        ASSERT_EQ(list.GetInfo(index, &asked), S_OK);
        EXPECT_EQ(taken.toolTip, asked.toolTip);
        for (size_t picture = 0; picture < taken.pictures.size(); ++picture)
            EXPECT_EQ(taken.pictures[picture].toImage(), asked.pictures[picture].toImage()) << name << picture;
    }
    EXPORTINFO again;
    ASSERT_EQ(list.TakeInfo(0, &again), S_OK);
    EXPECT_EQ(again.priority, 7);
    EXPECT_EQ(list.TakeInfo(2, &again), E_FAIL);
    EXPECT_EQ(list.TakeInfo(0, nullptr), E_INVALIDARG);
}

TEST(ExportPlugIns, AFolderWithoutPlugInsGivesAnEmptyList)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_export.kxe"), QStringLiteral("kxe"), {});
    ExportPlugInList list;
    EXPECT_EQ(list.Load(folder), S_OK); // the broken file matches, but is skipped
    EXPECT_EQ(list.GetCount(), 0);
    QFile::remove(folder + QStringLiteral("/Broken.kxe"));
    EXPECT_EQ(list.Load(folder), E_FAIL);
    EXPECT_EQ(list.Load({}), E_FAIL);
}

TEST(ExportPlugIns, AnExportReportsItsEndAndTheFileThatItChanged)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_export.kxe"), QStringLiteral("kxe"), {"Print"});
    // A "|" in the changed file's name must not split the text that names it.
    const QString changed = support::TestPath(QStringLiteral("a|b.jpg"));
    CMWriteProfileString(QStringLiteral("SampleExport"), QStringLiteral("Print.UpdateFile"), changed);
    ExportPlugInList list;
    ASSERT_EQ(list.Load(folder), S_OK);
    MainWindow main;
    platform::MessagePort pane([](const platform::Message&) { return 0; });

    QList<CGFILEINFO> files{{QStringLiteral("/p/x.jpg"), CGFILEINFO::kSelected}};
    EXPECT_EQ(list.CallExportOpenWindow(0, pane.handle(), main.port.handle(), &files, 3), S_OK);
    EXPECT_EQ(CMGetProfileString(QStringLiteral("SampleExport\\Calls"), QStringLiteral("Files")), "/p/x.jpg:1");
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("SampleExport\\Calls"), QStringLiteral("Mode"), -9), 3u);
    ASSERT_TRUE(support::WaitFor([&] { return main.find(OVM_EXPORT_DONE) != nullptr; }));
    EXPECT_EQ(main.find(OVM_EXPORT_DONE)->wParam, pane.handle());
    EXPECT_EQ(main.find(OVM_EXPORT_DONE)->lParam, 0x80000000LL);
    const platform::Message* update = main.find(platform::WM_COPYDATA);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->code, OVCD_UPDATE_FILES);
    EXPECT_EQ(update->wParam, pane.handle());
    EXPECT_EQ(update->data.size() % 4, 0);
    const QStringList fields = update->text().split(u'|');
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ(platform::UnescapeField(fields[3]), changed);
    EXPECT_TRUE(CMGetProfileString(QStringLiteral("OvExport\\SaveFile"), QStringLiteral("UpdateFile")).isEmpty());

    // An empty list fails: the end is still reported, without the success bit, and no file is renewed.
    main.messages.clear();
    files.clear();
    EXPECT_EQ(list.CallExportOpenWindow(0, pane.handle(), main.port.handle(), &files, 0), E_FAIL);
    ASSERT_TRUE(support::WaitFor([&] { return main.find(OVM_EXPORT_DONE) != nullptr; }));
    EXPECT_EQ(main.find(OVM_EXPORT_DONE)->lParam, 0);
    EXPECT_EQ(main.find(platform::WM_COPYDATA), nullptr);

    EXPECT_EQ(list.CallExportOpenWindow(0, 0, main.port.handle(), &files, 0), E_INVALIDARG);
    EXPECT_EQ(list.CallExportOpenWindow(1, pane.handle(), main.port.handle(), &files, 0), E_FAIL);
    EXPECT_FALSE(SendCopyDataText(pane.handle(), main.port.handle(), OVCD_UPDATE_FILES, {}));
}

TEST(ExportPlugIns, TheCheckTakesOutWhatNoExportCanTake)
{
    const QString jpeg =
        support::SavePicture(support::TestPath(QStringLiteral("a.jpg")), support::FlatPicture({8, 8}, Qt::red));
    const QString dvf = support::WriteFile(support::TestPath(QStringLiteral("b.dvf")), "DV still");
    const QString text = support::WriteFile(support::TestPath(QStringLiteral("c.txt")), "text");
    const QString missing = support::TestPath(QStringLiteral("gone.jpg"));
    const struct
    {
        QStringList paths;
        ExportCheck check;
        qsizetype left;
    } cases[] = {
        {{jpeg}, ExportCheck::AllTaken, 1},
        {{jpeg, dvf}, ExportCheck::MoviesLeftOut, 1},
        {{text}, ExportCheck::NoneLeft, 0},
        {{dvf}, ExportCheck::OnlyMoviesLeftOut, 0},
        {{dvf, text}, ExportCheck::OnlyMoviesLeftOut, 0},
        {{jpeg, text, missing}, ExportCheck::UnsupportedLeftOut, 1},
        {{}, ExportCheck::NoneLeft, 0},
    };
    for (const auto& one : cases) {
        QList<CGFILEINFO> files;
        for (const QString& path : one.paths)
            files.append({path, 0});
        EXPECT_EQ(CheckExportFiles(files), one.check) << one.paths.join(u' ').toStdString();
        EXPECT_EQ(files.size(), one.left);
    }
}

TEST(ArrangePlugIns, OrderByPriorityWithTheDefaultAfterTheRest)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_arrange.kxa"), QStringLiteral("kxa"),
                                      {"ByPlace", "Plain", "ByDate", "ByKeyword"});
    for (const auto& [name, priority] :
         std::vector<std::pair<QString, int>>{{"ByPlace", 160}, {"ByDate", 100}, {"ByKeyword", 140}})
        CMWriteProfileInt(QStringLiteral("SampleArrange"), name + QStringLiteral(".Priority"), priority);

    ArrangePlugInList list(folder, {});
    QStringList titles;
    for (const auto& record : list.records()) {
        EXPECT_TRUE(list.HasOpenWindow(record.get()));
        titles << list.GetTitle(record.get(), 0);
    }
    EXPECT_EQ(titles, (QStringList{"ByDate", "ByKeyword", "ByPlace", "Plain"}));
    EXPECT_EQ(list.records().back()->priority, ArrangePlugInList::kDefaultPriority);
    HRESULT hr = S_OK;
    EXPECT_TRUE(list.GetTitle(nullptr, 0, nullptr, &hr).isEmpty());
    EXPECT_EQ(hr, MakeResult(0x81000003));
    EXPECT_EQ(list.OpenWindow(nullptr, 0, nullptr), MakeResult(0x81000003));
}

TEST(ArrangePlugIns, OpeningAsksForTheScopeAndRefreshesWhateverTheDialogSays)
{
    const QString folder = UsePlugIns(QStringLiteral("sample_arrange.kxa"), QStringLiteral("kxa"), {"ByDate"});
    const QString calls = QStringLiteral("SampleArrange\\Calls");
    std::optional<int> answer;
    std::vector<int> asked;
    ArrangePlugInList list(folder, [&](QWidget*, int mode, int choice) {
        asked.push_back(mode);
        asked.push_back(choice);
        return answer;
    });
    ASSERT_EQ(list.count(), 1);
    MainWindow main;

    // Cancelled: the plug-in is not opened and nothing refreshes.
    EXPECT_EQ(list.OpenWindow(list.records()[0].get(), 0, nullptr), S_OK);
    EXPECT_EQ(asked, (std::vector<int>{0, 0}));
    EXPECT_EQ(CMGetProfileInt(calls, QStringLiteral("Scope"), -1), uint32_t(-1));
    QCoreApplication::processEvents();
    EXPECT_EQ(main.find(OVM_REFRESH), nullptr);

    const struct
    {
        int choice;
        uint32_t scope;
    } cases[] = {{1, FILEDATA_SELECTED}, {2, FILEDATA_EXPANDED}, {0, FILEDATA_ALL}, {-1, FILEDATA_ALL}};
    for (const auto& one : cases) {
        answer = one.choice;
        main.messages.clear();
        // The sample ends with Cancel: E_FAIL, and the refresh still follows.
        EXPECT_EQ(list.OpenWindow(list.records()[0].get(), 5, nullptr), E_FAIL);
        EXPECT_EQ(CMGetProfileInt(calls, QStringLiteral("Scope"), -1), one.scope);
        EXPECT_EQ(CMGetProfileInt(calls, QStringLiteral("Position"), -1), 5u);
        ASSERT_TRUE(support::WaitFor([&] { return main.find(OVM_REFRESH) != nullptr; }));
        EXPECT_EQ(main.find(OVM_REFRESH)->wParam, main.port.handle());
        EXPECT_EQ(main.find(OVM_REFRESH)->lParam, 4);
    }
}

} // namespace
} // namespace ovidra
