#include "export_pane.h"

#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <interfaces/export_plugin.h>
#include <platform/settings.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <browserdialogs/export_button.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace ovidra {
namespace {

const QString kCalls = QStringLiteral("SampleExport\\Calls");

/// A thumbnail view that holds given files and reports each question it gets.
class FakeView : public ICGBrowser
{
public:
    HRESULT GetFileData(QList<CGFILEINFO>* list, uint32_t scope) override
    {
        scopes.push_back(scope);
        list->clear();
        for (const CGFILEINFO& file : files)
            if (scope == FILEDATA_ALL || (scope == FILEDATA_SELECTED && (file.state & CGFILEINFO::kSelected)))
                list->append(file);
        return S_OK;
    }
    HRESULT QuerySelectCount(QUERYSELECT_TYPE, uint32_t* count) override
    {
        *count = 0;
        return S_OK;
    }
    HRESULT GetFocusCount(uint32_t* count) override
    {
        *count = 0;
        return S_FALSE;
    }

    QList<CGFILEINFO> files;
    std::vector<uint32_t> scopes;
};

/// A program folder with copies of the sample export plug-in, each with its priority.
void UseExports(const std::vector<std::pair<QString, int>>& plugIns)
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("*.kxe")});
    for (const QString& earlier : QDir(folder).entryList({QStringLiteral("*.kxe")}, QDir::Files))
        QFile::remove(folder + u'/' + earlier);
    for (const auto& [name, priority] : plugIns) {
        QFile::copy(support::TestOnlyFile(QStringLiteral("sample_export.kxe")), folder + u'/' + name + ".kxe");
        CMWriteProfileInt(QStringLiteral("SampleExport"), name + QStringLiteral(".Priority0"), priority);
        CMWriteProfileInt(QStringLiteral("SampleExport"), name + QStringLiteral(".FileMode"), 0);
    }
    support::UseProgramFolder(folder);
}

void ClickButton(ExportPane& pane, int index)
{
    emit pane.button(index)->clicked(pane.button(index)->commandId());
}

struct Fixture
{
    Fixture()
        : main([this](const platform::Message& message) {
              if (message.id == OVM_EXPORT_DONE)
                  done.push_back(message.lParam);
              return 0;
          })
    {
        UseExports({{"Print", 3}, {"Slides", 1}, {"Mail", 2}});
        jpeg = support::SavePicture(support::TestPath(QStringLiteral("a.jpg")), support::FlatPicture({8, 8}, Qt::red));
        other =
            support::SavePicture(support::TestPath(QStringLiteral("b.png")), support::FlatPicture({8, 8}, Qt::blue));
        dvf = support::WriteFile(support::TestPath(QStringLiteral("c.dvf")), "DV still");
        view.files = {{jpeg, CGFILEINFO::kSelected}, {other, 0}};
        pane.setBrowser(&view);
        pane.resize(ExportPane::kButtonWidth + 2, 3 * ExportPane::kButtonStep + 1);
        pane.InitialUpdate(main.handle());
    }

    QString jpeg, other, dvf;
    FakeView view;
    std::vector<int64_t> done;
    platform::MessagePort main;
    ExportPane pane{nullptr};
};

TEST(ExportPane, ButtonsAndTheExportMenuFollowThePriorities)
{
    Fixture fixture;
    ExportPane& pane = fixture.pane;
    ASSERT_EQ(pane.buttonCount(), 3);
    EXPECT_EQ(pane.button(0)->GetName(), "Slides");
    EXPECT_EQ(pane.button(1)->GetName(), "Mail");
    EXPECT_EQ(pane.button(2)->GetName(), "Print");
    EXPECT_EQ(pane.button(1)->pos(), QPoint(1, 1 + ExportPane::kButtonStep));
    EXPECT_EQ(pane.button(2)->toolTip(), "Export to Print");

    const QString key = QStringLiteral("Software\\Tessavo\\Ovidra2\\ExportMenu");
    EXPECT_EQ(platform::settings::SubKeys(key), (QStringList{"Mail", "Print", "Slides"}));
    for (const auto& [name, index] :
         std::vector<std::pair<QString, uint32_t>>{{"Slides", 0}, {"Mail", 1}, {"Print", 2}})
        EXPECT_EQ(platform::settings::ReadNumber(key + u'\\' + name, QStringLiteral("index")), index)
            << name.toStdString();
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("ExeState"), QStringLiteral("OvExport_Created"), 0), 1u);

    pane.show();
    ASSERT_TRUE(support::WaitFor([&] { return pane.isVisible(); }));
    support::KeepScreenshot(pane, QStringLiteral("export-pane"));
}

TEST(ExportPane, APressPassesTheChosenFiles)
{
    Fixture fixture;
    std::vector<int> modes;
    std::optional<int> choice = 1;
    fixture.pane.setReadImageChooser([&](QWidget*, int mode, int) {
        modes.push_back(mode);
        return choice;
    });

    ClickButton(fixture.pane, 2);
    EXPECT_EQ(modes, std::vector<int>{0});
    EXPECT_EQ(fixture.view.scopes.back(), FILEDATA_SELECTED);
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Plugin")), "Print");
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Files")), fixture.jpeg + ":1");
    EXPECT_EQ(CMGetProfileInt(kCalls, QStringLiteral("Mode"), -9), 1u);
    EXPECT_EQ(CMGetProfileInt(kCalls, QStringLiteral("Printer"), 0), 1u);
    EXPECT_TRUE(fixture.pane.isEnabled());
    ASSERT_TRUE(support::WaitFor([&] { return !fixture.done.empty(); }));
    EXPECT_EQ(fixture.done.back(), 0x80000002LL);

    // The thumbnail view's export menu names the plug-in by its index; all the folder's files this time.
    choice = 0;
    CMRemoveProfileKey(kCalls, QStringLiteral("Plugin"));
    platform::SendMessage(fixture.pane.port(), {OVM_EXPORT_DONE, 0, 1});
    EXPECT_EQ(fixture.view.scopes.back(), FILEDATA_ALL);
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Plugin")), "Mail");
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Files")), fixture.jpeg + ":1\n" + fixture.other + ":0");

    // Cancelling the question runs nothing, and the pane is enabled again.
    choice.reset();
    CMRemoveProfileKey(kCalls, QStringLiteral("Plugin"));
    ClickButton(fixture.pane, 0);
    EXPECT_TRUE(CMGetProfileString(kCalls, QStringLiteral("Plugin")).isEmpty());
    EXPECT_TRUE(fixture.pane.isEnabled());
}

TEST(ExportPane, AFolderWithoutPicturesRunsNoExport)
{
    Fixture fixture;
    fixture.view.files = {{fixture.dvf, CGFILEINFO::kSelected}};
    support::DialogScript script;
    script.answer();
    ClickButton(fixture.pane, 0);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("There are no supported files in the selected folder."));
    EXPECT_TRUE(CMGetProfileString(kCalls, QStringLiteral("Plugin")).isEmpty());
    EXPECT_TRUE(fixture.pane.isEnabled());
}

TEST(ExportPane, ADropPassesThePicturesAloneAndEnablesThePaneAgain)
{
    Fixture fixture;
    support::DialogScript script;
    script.answer();
    fixture.pane.Drop(1, {fixture.jpeg, fixture.dvf});
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages()[0].startsWith("DVF files or TTL files cannot be used."));
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Plugin")), "Mail");
    EXPECT_EQ(CMGetProfileString(kCalls, QStringLiteral("Files")),
              fixture.jpeg + u':' + QString::number(exportplugin::kDroppedFilesMode));
    EXPECT_EQ(CMGetProfileInt(kCalls, QStringLiteral("Mode"), -9), uint32_t(exportplugin::kDroppedFilesMode));
    EXPECT_TRUE(fixture.pane.isEnabled());

    // DV stills alone: the warning, and no export.
    CMRemoveProfileKey(kCalls, QStringLiteral("Plugin"));
    script.answer();
    fixture.pane.Drop(0, {fixture.dvf});
    EXPECT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(CMGetProfileString(kCalls, QStringLiteral("Plugin")).isEmpty());
    EXPECT_TRUE(fixture.pane.isEnabled());
}

} // namespace
} // namespace ovidra
