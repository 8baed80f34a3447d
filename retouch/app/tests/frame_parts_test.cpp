#include "photo_list.h"
#include "window_restore.h"
#include <retouchui/editing_panels.h>
#include <retouchui/general_tool_bar.h>
#include <retouchui/hover_bitmap_button.h>

#include <uictrl/design_tab_ctrl.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace retouch;
using Command = RestoreRules::Command;

TEST(RestoreRules, ARestoreGoesToTwoThirdsUntilTheUserMaximisedFirst)
{
    struct Case
    {
        std::vector<Command> before;
        Command command;
        bool placed;
    };
    const Case cases[] = {
        {{}, Command::Restore, true},                                    // from the start, maximised
        {{Command::Restore}, Command::Restore, true},                    // every restore again
        {{Command::Minimize}, Command::Restore, false},                  // back to what it was
        {{Command::Minimize, Command::Restore}, Command::Restore, true}, // the minimise is forgotten
        {{Command::Maximize}, Command::Restore, false},                  // maximised before the first restore
        {{Command::Restore, Command::Maximize}, Command::Restore, true}, // maximised after it
        {{Command::Maximize, Command::Minimize}, Command::Restore, false},
    };
    for (const Case& c : cases) {
        RestoreRules rules;
        for (const Command command : c.before)
            rules.Take(command);
        EXPECT_EQ(rules.Take(c.command), c.placed) << c.before.size();
    }
    EXPECT_EQ(RestoreRules::TwoThirdsOf({0, 0, 1280, 1024}), QRect(213, 171, 853, 682));
    EXPECT_EQ(RestoreRules::TwoThirdsOf({1920, 0, 1000, 600}), QRect(2087, 100, 666, 400));
}

TEST(PhotoList, ListsEachFolderOnceByNameAndTakesTheBrowsersFiles)
{
    const QString folder = support::MakeFolder(QStringLiteral("photos"));
    for (const QString name : {"b.JPG", "A.png", "c.txt", "d.tiff", "e"})
        support::WriteFile(QStringLiteral("photos/") + name, "x");
    QDir(folder).mkdir(QStringLiteral("sub.jpg"));
    PhotoList list;
    QSignalSpy changed(&list, &PhotoList::Changed);
    list.AddPhotoFolders({folder, folder + QStringLiteral("/missing")});
    const QStringList expected{folder + "/A.png", folder + "/b.JPG", folder + "/d.tiff"};
    EXPECT_EQ(list.Files(), expected);
    EXPECT_EQ(changed.count(), 1);
    // The same folder again, and a second scan, list nothing twice.
    list.AddPhotoFolders({folder + QStringLiteral("/")});
    list.ScanPhotoFolders();
    EXPECT_EQ(list.Files(), expected);
    EXPECT_EQ(list.GetPhotoFile(2), folder + "/d.tiff");
    EXPECT_EQ(list.GetPhotoFile(3), QString());

    // Alone, a refresh reads the folders again; started by the browser, its list stays.
    list.SetPhotoFiles({"/x/one.jpg", "/x/notes.txt", "/x/two.BMP"});
    EXPECT_EQ(list.Files(), expected);
    list.SetStartedByBrowser(true);
    list.SetPhotoFiles({"/x/one.jpg", "/x/notes.txt", "/x/two.BMP"});
    list.RefreshPhotoList();
    EXPECT_EQ(list.Files(), (QStringList{"/x/one.jpg", "/x/two.BMP"}));
}

TEST(ToolBar, ButtonsSendTheirCommandsAndShowWhatApplies)
{
    CDlgBarGeneral bar;
    bar.show();
    // The panel has the same margin on both sides.
    EXPECT_EQ(bar.sizeHint().width(), bar.Panel().left() + bar.Panel().right());
    EXPECT_EQ(bar.Button(ToolCommand::LayoutMode)->GetCheck(), 1);
    EXPECT_EQ(bar.Button(ToolCommand::ActualSize)->toolTip(), QStringLiteral("Actual Size"));

    QSignalSpy commands(&bar, &CDlgBarGeneral::Command);
    QTest::mouseClick(bar.Button(ToolCommand::EditMode), Qt::LeftButton);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].value<ToolCommand>(), ToolCommand::EditMode);
    EXPECT_EQ(bar.Button(ToolCommand::EditMode)->GetCheck(), 1); // at once
    QCoreApplication::processEvents();
    EXPECT_EQ(bar.Button(ToolCommand::LayoutMode)->GetCheck(), 1); // until the view reports the mode

    // The zoom tool flips with each press; two presses leave it off.
    CHoverBitmapButton* zoom = bar.Button(ToolCommand::Zoom);
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_EQ(zoom->GetCheck(), 1);
    QTest::mouseClick(zoom, Qt::LeftButton);
    EXPECT_EQ(zoom->GetCheck(), 0);

    // Nothing to undo: the disabled picture, and a click does nothing.
    CDlgBarGeneral::State state;
    state.editMode = true;
    state.zoom = 250;
    bar.Update(state);
    EXPECT_EQ(bar.Button(ToolCommand::Undo)->face(), ButtonFace::Disabled);
    commands.clear();
    QTest::mouseClick(bar.Button(ToolCommand::Undo), Qt::LeftButton);
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(bar.Button(ToolCommand::LayoutMode)->GetCheck(), 0);
    EXPECT_EQ(bar.ZoomText()->text(), QStringLiteral("250%"));
    support::KeepScreenshot(bar, QStringLiteral("retouch-tool-bar"));
}

TEST(EditingPanels, EachModeOffersItsPages)
{
    CDlgBarEditing panels;
    const auto tabs = [&] {
        QStringList texts;
        for (int i = 0; i < panels.Tabs()->count(); ++i)
            texts << panels.Tabs()->tabText(i);
        return texts;
    };
    EXPECT_EQ(tabs(), (QStringList{"Layout", "Photo"}));
    EXPECT_EQ(panels.Tabs()->currentIndex(), 0);
    panels.SetMode(1);
    EXPECT_EQ(tabs(), (QStringList{"Photo", "Text", "Text Attributes", "Drawing", "Effect"}));
    EXPECT_EQ(panels.Tabs()->currentWidget(), panels.PageWidget(CDlgBarEditing::kEffect));
    // The same mode again keeps the tab.
    panels.SelectPage(1);
    panels.SetMode(1);
    EXPECT_EQ(panels.Tabs()->currentIndex(), 1);
    panels.SetMode(0);
    EXPECT_EQ(panels.Tabs()->currentWidget(), panels.PageWidget(CDlgBarEditing::kLayout));
    EXPECT_EQ(panels.CurrentPage(1), panels.PageWidget(CDlgBarEditing::kPhoto));
    EXPECT_EQ(panels.CurrentPage(2), nullptr);
}

TEST(EditingPanels, EachTabShowsItsOwnIconBesideItsText)
{
    CDlgBarEditing panels;
    panels.SetMode(1);
    panels.resize(700, 140);
    panels.show();
    QTabBar* bar = panels.Tabs()->tabBar();
    const QImage drawn = bar->grab().toImage();
    QList<QImage> icons;
    for (int i = 0; i < bar->count(); ++i) {
        const QImage icon = bar->tabIcon(i).pixmap(QSize(14, 14)).toImage();
        EXPECT_FALSE(icons.contains(icon)) << i;
        icons << icon;
        // The icons' slate strokes show inside the tab, left of its text.
        const QRect tab = bar->tabRect(i);
        int slate = 0;
        for (int y = tab.top(); y <= tab.bottom(); ++y)
            for (int x = tab.left(); x < tab.center().x(); ++x) {
                const QColor c = drawn.pixelColor(x * drawn.width() / bar->width(), y * drawn.height() / bar->height());
                slate += std::abs(c.red() - 44) + std::abs(c.green() - 87) + std::abs(c.blue() - 103) < 40 ? 1 : 0;
            }
        EXPECT_GT(slate, 4) << bar->tabText(i).toStdString();
    }
    support::KeepScreenshot(panels, QStringLiteral("retouch-editing-tabs"));
}
