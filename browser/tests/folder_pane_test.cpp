#include "folder_pane.h"
#include "folders/section_button.h"
#include "folders/source_plugins.h"
#include "folders/source_tree.h"
#include "folders/source_tree_item.h"
#include "frame_commands.h"

#include <cmlib/file_list.h>
#include <cmlib/profile.h>
#include <cmlib/window_messages.h>
#include <platform/field_escape.h>
#include <platform/folders.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace ovidra {
namespace {

const QString kFolderInfo = QStringLiteral("OvFolder\\FolderInfo");

/// A program folder whose source plug-ins are copies of the sample one, named and ranked as given; those named in
/// `withPanels` also have an acquire window and a setting panel.
void UsePlugIns(const std::vector<std::pair<QString, int>>& plugIns, const QStringList& withPanels = {})
{
    const QString folder = support::MakeProgramFolder({}, {QStringLiteral("*.kxf")});
    for (const auto& [name, priority] : plugIns) {
        const QString sample =
            withPanels.contains(name) ? QStringLiteral("sample_acquire.kxf") : QStringLiteral("sample_source.kxf");
        QFile::copy(support::TestOnlyFile(sample), folder + u'/' + name + ".kxf");
        CMWriteProfileInt(QStringLiteral("SampleSource"), name, priority);
    }
    support::WriteFile(folder + QStringLiteral("/Broken.kxf"), "this is no library");
    support::UseProgramFolder(folder);
}

/// The folder texts that reach the main window.
struct MainWindow
{
    MainWindow()
        : port([this](const platform::Message& message) {
              if (message.id == platform::WM_COPYDATA && message.code == OVCD_CHANGE_FOLDER)
                  texts << message.text();
              return 0;
          })
    {}

    /// The first folder of the last text.
    QString lastFolder() const
    {
        CCmFileInfoList files;
        CMTLChangeFileInfo(texts.value(texts.size() - 1), nullptr, &files);
        return files.empty() ? QString() : files.front().path;
    }

    QStringList texts;
    platform::MessagePort port;
};

class FolderPaneTest : public testing::Test
{
protected:
    void Open(const QStringList& folders, const std::vector<std::pair<QString, int>>& plugIns = {{"Alpha", 1}},
              const QStringList& withPanels = {})
    {
        root = support::MakeFolder(QStringLiteral("photos"));
        for (const QString& folder : folders)
            support::MakeFolder(root + u'/' + folder);
        CMWriteProfileString(QStringLiteral("SampleSource"), QStringLiteral("Root"), root);
        UsePlugIns(plugIns, withPanels);
        pane = std::make_unique<FolderPane>();
        pane->resize(240, 600);
        pane->show();
        pane->InitialUpdate(main.port.handle());
        pane->RefreshFoldersWithWait(0, 1);
    }

    SourceTreeCtrl* Tree(int number = 0) const
    {
        return pane->findChild<SourceTreeCtrl*>(QStringLiteral("tree%1").arg(number));
    }

    /// Clicks the top-level folder `name` of the first tree.
    void Click(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        SourceTreeCtrl* tree = Tree();
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            if (tree->topLevelItem(row)->text(0) == name) {
                tree->scrollToItem(tree->topLevelItem(row));
                const QRect place = tree->visualItemRect(tree->topLevelItem(row));
                const QPoint label(place.left() + tree->iconSize().width() + 6, place.center().y());
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, label);
                return;
            }
        ADD_FAILURE() << "No folder " << name.toStdString();
    }

    QString root;
    MainWindow main;
    std::unique_ptr<FolderPane> pane;
};

TEST_F(FolderPaneTest, LaysOutItsSectionsAsAnAccordion)
{
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Alpha"), 3);
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Beta"), 3);
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Gamma"), 2);
    Open({QStringLiteral("A")}, {{"Gamma", 3}, {"Alpha", 1}, {"Beta", 2}});
    const QList<SectionButton*> buttons = pane->findChildren<SectionButton*>();
    ASSERT_EQ(buttons.size(), 3); // the broken plug-in is skipped
    std::map<QString, QRect> places;
    for (SectionButton* button : buttons)
        places[button->text()] = button->geometry();
    // Slots of 288, 290 and 22: the first open tree gets (600 - 66) / 2 + 21, the last one the rest as well.
    EXPECT_EQ(places["Alpha"].top(), 1);
    EXPECT_EQ(places["Beta"].top(), 288);
    EXPECT_EQ(places["Gamma"].top(), 578);
    EXPECT_EQ(Tree(0)->geometry(), QRect(1, 23, 238, 265));
    EXPECT_EQ(Tree(1)->geometry(), QRect(1, 310, 238, 267));
    support::KeepScreenshot(*pane, QStringLiteral("browser_folder_pane"));
}

TEST_F(FolderPaneTest, SettingPanelCommandsOpenThePanelsOfThePlugInsThatHaveOne)
{
    // A name of its own: a loaded plug-in stays loaded under its path.
    Open({QStringLiteral("A")}, {{"Alpha", 1}, {"Panelled", 2}, {"Gamma", 3}}, {QStringLiteral("Panelled")});
    const auto panels = [] { return CMGetProfileInt(QStringLiteral("SampleSource"), QStringLiteral("Panels"), 0); };
    // Only the plug-ins with a panel are counted: the first command is Panelled's, the second names none.
    EXPECT_TRUE(pane->HandleCommand(29261));
    EXPECT_EQ(panels(), 1u);
    EXPECT_TRUE(pane->HandleCommand(29262));
    EXPECT_EQ(panels(), 1u);
}

TEST_F(FolderPaneTest, TheCaretItemOpensAtOnceOrOnceThePlugInHasPickedItsFolders)
{
    Open({QStringLiteral("A"), QStringLiteral("A/x"), QStringLiteral("B")});
    Click(QStringLiteral("A"));
    HTREEITEM folder = Tree()->GetCaretItem();
    ASSERT_TRUE(folder);
    ASSERT_EQ(folder->text(0), "A");
    ASSERT_FALSE(folder->isExpanded());
    pane->ExpandCaretItem();
    EXPECT_TRUE(folder->isExpanded());
}

TEST_F(FolderPaneTest, PlugInsOfEqualPriorityKeepTheOrderOfTheExchangeSort)
{
    UsePlugIns({{"A", 3}, {"B", 2}, {"C", 2}, {"D", 1}});
    SourcePlugInList list(platform::ProgramFolder());
    QStringList order;
    for (const auto& record : list.records())
        order << QFileInfo(record->path).completeBaseName();
    EXPECT_EQ(order, (QStringList{"D", "C", "B", "A"}));
}

TEST_F(FolderPaneTest, TheLastOpenTreeCannotBeClosed)
{
    Open({QStringLiteral("A")}, {{"Alpha", 1}, {"Beta", 2}});
    support::DialogScript dialogs;
    dialogs.answer().answer();
    pane->HandleCommand(command::kFirstFolderItem); // hides Alpha, the only open one
    SectionButton* alpha = pane->findChild<SectionButton*>(QStringLiteral("section3000"));
    QTest::mouseDClick(alpha, Qt::LeftButton);
    ASSERT_TRUE(support::WaitFor([&] { return dialogs.isDone(); }));
    for (const QString& message : dialogs.messages())
        EXPECT_EQ(message, QStringLiteral("There will be no more selectable folders."));
    EXPECT_TRUE(Tree(0)->isVisible());
}

TEST_F(FolderPaneTest, NoMoreThan128FoldersAreSelected)
{
    QStringList folders;
    for (int number = 0; number < 130; ++number)
        folders << QStringLiteral("f%1").arg(number, 3, 10, QChar(u'0'));
    Open(folders);
    Click(QStringLiteral("f000"));
    Click(QStringLiteral("f127"), Qt::ShiftModifier);
    EXPECT_EQ(Tree()->GetSelectedCount(), 128);
    support::DialogScript dialogs;
    dialogs.answer();
    Click(QStringLiteral("f128"), Qt::ControlModifier);
    ASSERT_TRUE(dialogs.isDone());
    EXPECT_TRUE(dialogs.messages().value(0).startsWith(QLatin1String("The maximum number of folders")));
    EXPECT_EQ(Tree()->GetSelectedCount(), 128);
}

TEST_F(FolderPaneTest, EachCtrlClickSendsEveryChosenFolder)
{
    // The first chosen folder stays the same from the second click on.
    Open({QStringLiteral("Photos"), QStringLiteral("photos"), QStringLiteral("a|b")});
    Click(QStringLiteral("Photos"));
    Click(QStringLiteral("photos"), Qt::ControlModifier);
    Click(QStringLiteral("a|b"), Qt::ControlModifier);
    EXPECT_EQ(Tree()->GetSelectedCount(), 3);

    // Each folder of a text is its path and "||".
    ASSERT_EQ(main.texts.size(), 3) << main.texts.join(u'\n').toStdString();
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_EQ(main.texts[sent].count(QStringLiteral("/||")), sent + 1) << main.texts[sent].toStdString();
}

TEST_F(FolderPaneTest, EveryFolderIsSentOnceWhateverItsName)
{
    const QStringList names{QStringLiteral("a|b"), QStringLiteral("写真"), QStringLiteral("Photos"),
                            QStringLiteral("photos")};
    Open(names);
    for (const QString& name : names) {
        Click(name);
        Click(name); // the same folder again is no news
        EXPECT_EQ(main.lastFolder(), root + u'/' + name + u'/') << name.toStdString();
    }
    EXPECT_EQ(main.texts.size(), names.size()) << main.texts.join(u'\n').toStdString();
}

TEST_F(FolderPaneTest, AClickAnywhereOnAnIconOrLabelPicksTheFolder)
{
    Open({QStringLiteral("A"), QStringLiteral("Holidays")});
    SourceTreeCtrl* tree = Tree();
    const QFontMetrics metrics(tree->font());
    // Where the style draws them.
    const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        const QRect place = tree->visualItemRect(item);
        const int labelLeft = place.left() + icon + 6;
        const int points[] = {place.left() + icon / 2, labelLeft,
                              labelLeft + metrics.horizontalAdvance(item->text(0)) - 2};
        for (const int x : points) {
            Click(item->text(0) == u"A" ? QStringLiteral("Holidays") : QStringLiteral("A"));
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, place.center().y()));
            EXPECT_EQ(main.lastFolder(), root + u'/' + item->text(0) + u'/') << item->text(0).toStdString() << x;
        }
    }
}

TEST_F(FolderPaneTest, BackAndForwardWalkTheHistory)
{
    Open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (const char* name : {"A", "B", "C"})
        Click(QLatin1String(name));
    EXPECT_TRUE(pane->GoBack());
    EXPECT_TRUE(pane->GoBack());
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/A/"));
    EXPECT_FALSE(pane->CanGoBack());
    EXPECT_TRUE(pane->CanGoForward());
    EXPECT_TRUE(pane->GoForward());
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/B/"));
    Click(QStringLiteral("D"));
    EXPECT_FALSE(pane->CanGoForward());
    EXPECT_EQ(pane->history().size(), 3); // A, B, D

    // The view asks how far it can go.
    platform::SendMessage(pane->port(), {OVM_HISTORY_BACK, 0, 0});
    platform::SendMessage(pane->port(), {OVM_HISTORY_FORWARD, 0, 0});
    EXPECT_EQ(CMGetProfileInt(kFolderInfo, QStringLiteral("HistoryFolderBack"), 99), 2u);
    EXPECT_EQ(CMGetProfileInt(kFolderInfo, QStringLiteral("HistoryFolderForward"), 99), 0u);
}

TEST_F(FolderPaneTest, BackAfterARenewalSkipsTheStepsWhoseItemsAreGone)
{
    Open({QStringLiteral("A"), QStringLiteral("B")});
    Click(QStringLiteral("A"));
    Click(QStringLiteral("B"));
    const int index = pane->historyIndex();
    // The plug-in builds its tree anew: every item that the history names is gone.
    platform::SendMessage(pane->port(), {OVM_REFRESH, 0, 1});
    platform::SendMessage(pane->port(), {OVM_RENEW_TREES, 0, 0});
    EXPECT_FALSE(pane->GoBack());
    EXPECT_EQ(pane->historyIndex(), index);
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/B/"));
}

TEST_F(FolderPaneTest, ARenameKeepsToTheRulesOfFolderNames)
{
    Open({QStringLiteral("A")});
    Click(QStringLiteral("A"));
    SourceTreeCtrl* tree = Tree();
    const auto type = [tree](const QString& name) {
        ASSERT_TRUE(support::WaitFor([tree] { return tree->GetEditControl() != nullptr; }));
        tree->GetEditControl()->setText(name);
        QTest::keyClick(tree->GetEditControl(), Qt::Key_Return);
    };
    support::DialogScript dialogs;
    dialogs.answer().answer().answer();
    tree->EditLabel(tree->GetCaretItem());
    type(QStringLiteral("a|b"));
    type(QString(130, QChar(u'é'))); // 130 characters, but 260 bytes
    type(QStringLiteral("   "));
    type(QStringLiteral("B"));
    ASSERT_TRUE(support::WaitFor([&] { return dialogs.isDone() && QFileInfo::exists(root + QStringLiteral("/B")); }));
    EXPECT_TRUE(dialogs.messages().value(0).startsWith(QLatin1String("A folder name cannot contain")));
    EXPECT_TRUE(dialogs.messages().value(1).startsWith(QLatin1String("The specified folder name is invalid")));
    EXPECT_EQ(dialogs.messages().value(2), QStringLiteral("Enter the folder name."));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/B")));
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/B/"));
}

TEST_F(FolderPaneTest, ADoubleClickOnTheSelectedFolderOpensItAndASlowSecondClickRenamesIt)
{
    support::MakeFolder(QStringLiteral("photos/A/inner"));
    Open({QStringLiteral("A")});
    Click(QStringLiteral("A"));
    SourceTreeCtrl* tree = Tree();
    HTREEITEM folder = tree->GetCaretItem();
    ASSERT_TRUE(folder);
    ASSERT_FALSE(folder->isExpanded());
    const QRect place = tree->visualItemRect(folder);
    const QPoint label(place.left() + tree->iconSize().width() + 6, place.center().y());
    // A double click as the system delivers it: a click, then the second press as a double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, label);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, label);
    QTest::qWait(QApplication::doubleClickInterval() + 200);
    EXPECT_EQ(tree->GetEditControl(), nullptr);
    EXPECT_TRUE(folder->isExpanded());

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, label);
    EXPECT_EQ(tree->GetEditControl(), nullptr); // not yet: a double click may follow
    EXPECT_TRUE(support::WaitFor([&] { return tree->GetEditControl() != nullptr; }));
}

TEST_F(FolderPaneTest, ADragStartsOnlyWhenEverySelectedFolderMayBeCopiedOrMoved)
{
    Open({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("copy"), QStringLiteral("fixed")});
    struct Case
    {
        QStringList selected;
        QStringList dragged; ///< empty: no drag
    };
    const Case cases[] = {
        {{"A", "B"}, {"A", "B"}}, {{"copy"}, {"copy"}}, {{"A", "copy"}, {"A", "copy"}},
        {{"fixed"}, {}},          {{"A", "fixed"}, {}},
    };
    for (const Case& test : cases) {
        for (int at = 0; at < test.selected.size(); ++at)
            Click(test.selected[at], at == 0 ? Qt::NoModifier : Qt::ControlModifier);
        ASSERT_EQ(Tree()->GetSelectedCount(), test.selected.size());
        const std::unique_ptr<QMimeData> data = Tree()->DragData();
        const std::string name = test.selected.join(u',').toStdString();
        if (test.dragged.isEmpty()) {
            EXPECT_EQ(data, nullptr) << name;
            continue;
        }
        ASSERT_NE(data, nullptr) << name;
        QList<QUrl> urls;
        QByteArray folders;
        for (const QString& folder : test.dragged) {
            urls << QUrl::fromLocalFile(root + u'/' + folder);
            folders += (root + u'/' + folder).toUtf8() + '\0';
        }
        EXPECT_EQ(data->urls(), urls) << name;
        EXPECT_EQ(data->data(QLatin1String(kBrowserFolderPathFormat)), folders + '\0') << name;
    }
}

TEST_F(FolderPaneTest, ADragPassingOverTheTreeGivesItsSelectionBack)
{
    Open({QStringLiteral("A"), QStringLiteral("B")});
    Click(QStringLiteral("A"));
    SourceTreeCtrl* tree = Tree();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(root + QStringLiteral("/B"))});
    // The sample plug-in takes no drop anywhere.
    const QPoint point = tree->visualItemRect(tree->topLevelItem(1)).center();
    QDragEnterEvent enter(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted()); // else the tree would never hear that the drag left
    QDragMoveEvent move(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &move);
    EXPECT_FALSE(move.isAccepted());
    EXPECT_EQ(tree->GetSelectedCount(), 0);
    QDragLeaveEvent leave;
    QApplication::sendEvent(tree->viewport(), &leave);
    ASSERT_EQ(tree->GetSelectedCount(), 1);
    EXPECT_EQ(tree->GetItemData(tree->GetFirstSelectedItem())->path, root + QStringLiteral("/A"));
}

TEST_F(FolderPaneTest, SortingAPlugInsItemsKeepsTheCaretAndTheOpenFolders)
{
    Open({QStringLiteral("A"), QStringLiteral("B/inner"), QStringLiteral("C")});
    SourceTreeCtrl* tree = Tree();
    const auto item = [&](int row) { return static_cast<HTREEITEM>(tree->topLevelItem(row)); };
    const HTREEITEM b = item(1);
    tree->Expand(b, TreeExpand::Expand);
    Click(QStringLiteral("C"));
    const HTREEITEM c = tree->GetCaretItem();
    ASSERT_EQ(tree->GetItemText(c), QStringLiteral("C"));
    tree->SortChildren(TVI_ROOT, [&](HTREEITEM x, HTREEITEM y) { return tree->GetItemText(x) > tree->GetItemText(y); });
    EXPECT_EQ((QStringList{tree->GetItemText(item(0)), tree->GetItemText(item(1)), tree->GetItemText(item(2))}),
              (QStringList{"C", "B", "A"}));
    EXPECT_EQ(tree->GetCaretItem(), c);
    EXPECT_EQ(tree->GetSelectedCount(), 1);
    EXPECT_TRUE(tree->GetItemState(b, TVIS_EXPANDED));
}

TEST_F(FolderPaneTest, AFavouriteGoesUpFromAnyOtherFolderAlsoOneThatDiffersOnlyInCase)
{
    Open({QStringLiteral("Photos")}, {{"Favourite", 1}});
    Click(QStringLiteral("Photos"));
    // The view reports the folder that it shows.
    const auto shown = [&](const QString& folder) {
        platform::SendMessage(pane->port(),
                              platform::TextBlock(main.port.handle(), OVCD_CHANGE_FOLDER,
                                                  QStringLiteral("1|Favourite|1|") + platform::EscapeField(folder) +
                                                      QStringLiteral("||")));
    };
    shown(root + QStringLiteral("/Photos/"));
    EXPECT_FALSE(pane->CanGoUp());
    shown(root + QStringLiteral("/photos/"));
    EXPECT_TRUE(pane->CanGoUp());
}

TEST_F(FolderPaneTest, TheStartFolderShowsWithoutAClick)
{
    CMWriteProfileString(kFolderInfo, QStringLiteral("CurrentTree"), QStringLiteral("Alpha"));
    CMWriteProfileString(kFolderInfo, QStringLiteral("OpenFolder"),
                         QStringLiteral("Alpha|") + support::TestPath(QStringLiteral("photos/B")));
    Open({QStringLiteral("A"), QStringLiteral("B")});
    ASSERT_FALSE(main.texts.isEmpty());
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/B/"));
}

TEST_F(FolderPaneTest, TheColumnFitsTheWidestFolderAfterRenamesSelectionsAndFontChanges)
{
    Open({QStringLiteral("A"), QStringLiteral("B/inner"), QStringLiteral("C")});
    SourceTreeCtrl* tree = Tree();
    QAbstractItemView* view = tree;
    // What a delegate that measures every row each time finds.
    const auto measured = [&] {
        QStyledItemDelegate plain;
        QAbstractItemDelegate* kept = tree->itemDelegate();
        tree->setItemDelegate(&plain);
        const int width = view->sizeHintForColumn(0);
        tree->setItemDelegate(kept);
        return width;
    };
    const auto item = [&](int row) { return static_cast<HTREEITEM>(tree->topLevelItem(row)); };
    const auto fits = [&] {
        const int width = measured();
        return view->sizeHintForColumn(0) == width && tree->header()->sectionSize(0) == width;
    };
    EXPECT_TRUE(fits());
    tree->SetItemText(item(0), QStringLiteral("A folder whose name is far longer than the others"));
    EXPECT_TRUE(fits());
    Click(QStringLiteral("C"));
    tree->Expand(item(1), TreeExpand::Expand);
    EXPECT_TRUE(fits());
    tree->SetItemText(item(0), QStringLiteral("A"));
    EXPECT_TRUE(fits());
    QFont larger = tree->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    tree->setFont(larger);
    EXPECT_TRUE(fits());
}

} // namespace
} // namespace ovidra

namespace ovidra {
namespace {

TEST_F(FolderPaneTest, ATreeWithoutTheFocusDoesNotTakeTheViewWhenItsPlugInSelectsAnItem)
{
    // At start-up the category tree opens the item that it showed last; the folder that the user chose in another
    // tree stays in the view, and its highlight stays the strong one.
    support::MakeFolder(QStringLiteral("photos/A/inner"));
    CMWriteProfileInt(kFolderInfo, QStringLiteral("Beta"), 3);
    Open({QStringLiteral("A"), QStringLiteral("B")}, {{"Alpha", 1}, {"Beta", 2}});
    Click(QStringLiteral("B"));
    ASSERT_TRUE(support::WaitFor([&] { return main.lastFolder() == root + QStringLiteral("/B/"); }));
    const int sent = int(main.texts.size());
    SourceTreeCtrl* other = Tree(1);
    ASSERT_TRUE(other);
    ASSERT_NE(pane->window()->focusWidget(), other);
    HTREEITEM folder = nullptr;
    for (int row = 0; row < other->topLevelItemCount(); ++row)
        if (other->topLevelItem(row)->text(0) == QLatin1String("A"))
            folder = static_cast<HTREEITEM>(other->topLevelItem(row));
    ASSERT_TRUE(folder);
    other->expandItem(folder);
    ASSERT_TRUE(other->GetChildItem(folder));
    other->SelectItem(other->GetChildItem(folder));
    QTest::qWait(200);
    EXPECT_EQ(int(main.texts.size()), sent);
    EXPECT_EQ(main.lastFolder(), root + QStringLiteral("/B/"));
    EXPECT_NE(other->palette().color(QPalette::Active, QPalette::Highlight),
              Tree()->palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace
} // namespace ovidra
