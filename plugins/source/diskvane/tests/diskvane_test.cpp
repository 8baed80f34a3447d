#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <platform/folders.h>
#include <platform/language.h>
#include <sourcecommon/folder_colors.h>
#include <sourcecommon/folder_properties.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <testhost/test_tree.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testhost::TestTree;

const QString kFolderInfo = QStringLiteral("HddPIN\\FolderInfo");

class DiskTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        home = QDir::homePath();
        ASSERT_TRUE(tree.module()) << tree.module().errorText().toStdString();
    }

    /// Builds the tree and waits for the folders that it restores.
    void Create()
    {
        ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
        ASSERT_TRUE(support::WaitFor([&] { return PICTAVO_BIND(tree.module(), IsDoThread)() != S_OK; }));
        // What the worker posted before it ended reaches the tree through the event queue.
        QCoreApplication::processEvents();
    }

    /// Opens the tree down to `path` and makes it the only selected item.
    HTREEITEM Pick(const QString& path)
    {
        EXPECT_EQ(PICTAVO_BIND(tree.module(), SelectFolder)(&tree, path), S_OK);
        EXPECT_TRUE(support::WaitFor([&] { return PICTAVO_BIND(tree.module(), IsDoThread)() != S_OK; }));
        QCoreApplication::processEvents();
        const HTREEITEM item = tree.FindByPath(path);
        EXPECT_NE(item, nullptr) << path.toStdString();
        return item;
    }

    QStringList SelectedPaths() const
    {
        QStringList paths;
        for (HTREEITEM item = tree.GetFirstSelectedItem(); item; item = tree.GetNextSelectedItem(item))
            paths.append(tree.GetItemData(item)->path);
        return paths;
    }

    int32_t Command(int32_t position) { return PICTAVO_BIND(tree.module(), FolderMenu)(&tree, position); }

    bool MenuEnabled(int32_t position)
    {
        QMenu menu;
        EXPECT_EQ(PICTAVO_BIND(tree.module(), GetFolderMenu)(&tree, &menu), S_OK);
        return menu.actions().value(position) && menu.actions()[position]->isEnabled();
    }

    void Renew() { PICTAVO_BIND(tree.module(), RenewalTree)(&tree, nullptr); }

    QString home;
    TestTree tree{QStringLiteral("Diskvane")};
};

enum Position { kNewFolder = 0, kRename = 1, kCut = 3, kCopy = 4, kDelete = 5, kPaste = 6, kProperties = 7 };

TEST_F(DiskTree, ShowsTheDesktopHomeComputerAndFoldersInLocaleOrder)
{
    for (const char* name : {"a10", "a2", "B1", ".hidden", "fun :)"})
        support::MakeFolder(home + u'/' + QLatin1String(name));
    support::WriteFile(home + QStringLiteral("/a2/file.jpg"), "x");
    ASSERT_EQ(symlink("..", QFile::encodeName(home + QStringLiteral("/a2/up")).constData()), 0);
    Create();

    EXPECT_EQ(tree.ChildTexts(nullptr), QStringList{"Desktop"});
    const HTREEITEM desktop = tree.GetRootItem();
    EXPECT_EQ(tree.GetCaretItem(), desktop);
    const QStringList top = tree.ChildTexts(desktop);
    ASSERT_GE(top.size(), 2);
    EXPECT_EQ(top.mid(0, 2), (QStringList{"Home", "Computer"}));
    const HTREEITEM homeItem = tree.Find({"Desktop", "Home"});
    tree.Expand(homeItem, TreeExpand::Expand);
    // Hidden folders stay out, numbers sort by value, and odd names and links are ordinary folders.
    EXPECT_EQ(tree.ChildTexts(homeItem), (QStringList{"a2", "a10", "B1", "fun :)"}));
    const HTREEITEM a2 = tree.Find({"Desktop", "Home", "a2"});
    tree.Expand(a2, TreeExpand::Expand);
    EXPECT_EQ(tree.ChildTexts(a2), QStringList{"up"});
    const HTREEITEM fun = tree.Find({"Desktop", "Home", "fun :)"});
    tree.Expand(fun, TreeExpand::Expand);
    EXPECT_FALSE(tree.ItemHasChildren(fun));

    const HTREEITEM computer = tree.Find({"Desktop", "Computer"});
    tree.Expand(computer, TreeExpand::Expand);
    EXPECT_TRUE(tree.ChildTexts(computer).filter(QStringLiteral("(/)")).size() == 1)
        << tree.ChildTexts(computer).join(u',').toStdString();
    EXPECT_TRUE(tree.GetItemData(computer)->path.isEmpty());

    // The probe takes the button from a folder without subfolders.
    EXPECT_TRUE(support::WaitFor([&] { return !tree.ItemHasChildren(tree.Find({"Desktop", "Home", "B1"})); }));
    sourcetree::WriteFolderColor(home + QStringLiteral("/a10"), 0x3A91E8);
    PICTAVO_BIND(tree.module(), RenewalTree)(&tree, nullptr);
    tree.show();
    tree.SelectItem(a2);
    support::KeepScreenshot(tree, QStringLiteral("diskvane-tree"));

    // The context menu offers what applies to a folder of one's own, and nothing on closing gives no bits.
    QStringList enabled;
    QTimer::singleShot(100, [&] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                enabled.append(action->text());
        }
        support::KeepScreenshot(*menu, QStringLiteral("diskvane-context-menu"));
        menu->close();
    });
    int32_t actions = -1;
    const QPoint corner = tree.mapToGlobal(QPoint(40, 40));
    EXPECT_EQ(PICTAVO_BIND(tree.module(), ContextMenu)(&tree, corner.x(), corner.y(), &actions), S_OK);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(enabled, (QStringList{"&New Folder", "Rena&me", "Cu&t", "&Copy", "&Delete",
                                    "Change folder &icon colour...", "P&roperties"}));
}

TEST_F(DiskTree, RestoresThePickedFoldersExactlyAndReportsTheEnd)
{
    const QStringList folders{support::MakeFolder(home + QStringLiteral("/Photos")),
                              support::MakeFolder(home + QStringLiteral("/photos")),
                              support::MakeFolder(home + QStringLiteral("/a|b/deep"))};
    const QString written = folders[0] + u'|' + folders[1] + u'|' + home +
                            QStringLiteral("/a\x1b"
                                           "7Cb/deep");
    CMWriteProfileString(kFolderInfo, QStringLiteral("OpenFolder"), written);
    Create();
    QStringList selected = SelectedPaths();
    selected.sort();
    QStringList expected = folders;
    expected.sort();
    EXPECT_EQ(selected, expected);
    // The message is queued for the tree; it comes once.
    ASSERT_TRUE(support::WaitFor([&] { return !tree.posted().empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count(tree.posted().begin(), tree.posted().end(), OVM_TREE_SELECT_DONE), 1);

    // What the user picks is stored in the same form.
    ASSERT_EQ(PICTAVO_BIND(tree.module(), SelectTreeItem)(&tree, tree.GetCaretItem()), S_OK);
    const QString stored = CMGetProfileString(kFolderInfo, QStringLiteral("OpenFolder"));
    EXPECT_EQ(stored.count(u'|'), 2) << stored.toStdString();
    EXPECT_EQ(CMGetProfileString(QStringLiteral("OvFolder\\FolderInfo"), QStringLiteral("OpenFolder")),
              QStringLiteral("Explorer|") + written);
}

TEST_F(DiskTree, AFolderThatIsGoneLeavesTheDesktopSelected)
{
    CMWriteProfileString(kFolderInfo, QStringLiteral("OpenFolder"), home + QStringLiteral("/gone"));
    Create();
    EXPECT_EQ(tree.GetCaretItem(), tree.GetRootItem());
    EXPECT_EQ(SelectedPaths(), QStringList{tree.GetItemData(tree.GetRootItem())->path});
    ASSERT_TRUE(support::WaitFor([&] { return !tree.posted().empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.posted(), std::vector<uint32_t>{OVM_TREE_SELECT_DONE});
}

TEST_F(DiskTree, NewFolderNumbersTheNameAndReportsWhyItCannot)
{
    const QString parent = support::MakeFolder(home + QStringLiteral("/work"));
    support::MakeFolder(parent + QStringLiteral("/New Folder"));
    support::MakeFolder(parent + QStringLiteral("/New Folder (2)"));
    Create();
    Pick(parent);
    EXPECT_EQ(Command(kNewFolder), kRenewOtherTrees | kOpenCaretFolder | kEditCaretLabel);
    EXPECT_TRUE(QFileInfo(parent + QStringLiteral("/New Folder (3)")).isDir());
    EXPECT_EQ(tree.GetItemData(tree.GetCaretItem())->path, parent + QStringLiteral("/New Folder (3)"));
    EXPECT_EQ(CMGetProfileString(QStringLiteral("HddPIN\\FolderName"), QStringLiteral("0001")),
              parent + QStringLiteral("/New Folder (3)"));

    const QString locked = support::MakeFolder(home + QStringLiteral("/locked"));
    support::MakeFolder(locked + QStringLiteral("/inner"));
    Pick(locked);
    ASSERT_EQ(chmod(QFile::encodeName(locked).constData(), 0555), 0);
    support::DialogScript script;
    script.answer();
    EXPECT_EQ(Command(kNewFolder), 0);
    EXPECT_EQ(script.messages(), QStringList{"Access rejected."});
    EXPECT_EQ(support::ListFolder(locked), QStringList{"inner"});
    // Nor may its folders be renamed, cut or deleted.
    Pick(locked + QStringLiteral("/inner"));
    EXPECT_FALSE(MenuEnabled(kRename));
    EXPECT_FALSE(MenuEnabled(kCut));
    EXPECT_FALSE(MenuEnabled(kDelete));
    chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST_F(DiskTree, TheUsersOwnFoldersCannotBeRenamedCutOrDeleted)
{
    Create();
    for (const QString& path : {home, QStringLiteral("/")}) {
        const HTREEITEM item = Pick(path);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(PICTAVO_BIND(tree.module(), IsRenameTreeItem)(&tree, item), E_ACCESSDENIED) << path.toStdString();
        EXPECT_FALSE(MenuEnabled(kCut));
        EXPECT_FALSE(MenuEnabled(kDelete));
        EXPECT_TRUE(MenuEnabled(kNewFolder));
    }
}

TEST_F(DiskTree, EachItemSaysWhetherADragMayCopyOrMoveIt)
{
    support::MakeFolder(home + QStringLiteral("/free/inner"));
    support::MakeFolder(home + QStringLiteral("/locked/inner"));
    ASSERT_EQ(chmod(QFile::encodeName(home + QStringLiteral("/locked")).constData(), 0555), 0);
    Create();
    const HTREEITEM computer = tree.Find({"Desktop", "Computer"});
    tree.Expand(computer, TreeExpand::Expand);
    struct Case
    {
        HTREEITEM item;
        uint32_t attributes;
        const char* what;
    };
    const Case cases[] = {
        {tree.GetRootItem(), kItemMayCopy, "desktop"},
        {tree.Find({"Desktop", "Home"}), kItemMayCopy, "home"},
        {computer, 0, "computer"},
        {tree.GetChildItem(computer), 0, "a volume"},
        {Pick(home + QStringLiteral("/free/inner")), kItemMayCopy | kItemMayMove, "in a writable folder"},
        {Pick(home + QStringLiteral("/locked/inner")), kItemMayCopy, "in a read-only folder"},
    };
    for (const Case& test : cases) {
        ASSERT_NE(test.item, nullptr) << test.what;
        EXPECT_EQ(tree.GetItemData(test.item)->attributes, test.attributes) << test.what;
    }
}

TEST_F(DiskTree, RenameCarriesColoursAndDatabaseRowsAndNeverReplaces)
{
    const QString folder = support::MakeFolder(home + QStringLiteral("/trip"));
    const QString photo = support::WriteFile(folder + QStringLiteral("/sub/beach.jpg"), "jpeg");
    support::MakeFolder(home + QStringLiteral("/taken"));
    ASSERT_EQ(OvDBWEnrollFile(photo, nullptr), S_OK);
    const _tagMETATAG keywords{QStringLiteral("Keywords"), QStringLiteral("|sea|")};
    ASSERT_EQ(OvDBWUpdateFilePartially(photo, QStringLiteral("KeywordsInfo"), &keywords), S_OK);
    sourcetree::WriteFolderColor(folder, 0x0000FF);
    sourcetree::WriteFolderColor(folder + QStringLiteral("/sub"), 0x00FF00);
    Create();
    const HTREEITEM item = Pick(folder);
    tree.Expand(item, TreeExpand::Expand);
    const auto rename = PICTAVO_BIND(tree.module(), RenameTreeItem);

    {
        support::DialogScript script;
        script.answer().answer();
        EXPECT_EQ(rename(&tree, item, QStringLiteral("taken")), E_FAIL);
        EXPECT_EQ(rename(&tree, item, QStringLiteral("..")), E_FAIL);
        EXPECT_EQ(script.messages().size(), 2);
    }
    EXPECT_TRUE(QFileInfo(photo).exists());
    EXPECT_TRUE(QDir(home + QStringLiteral("/taken")).isEmpty());

    ASSERT_EQ(rename(&tree, item, QStringLiteral("  Trip 2024 ")), S_OK);
    const QString renamed = home + QStringLiteral("/Trip 2024");
    EXPECT_EQ(tree.GetItemText(item), QStringLiteral("Trip 2024"));
    EXPECT_EQ(tree.GetItemData(item)->path, renamed);
    EXPECT_EQ(tree.GetItemData(tree.GetChildItem(item))->path, renamed + QStringLiteral("/sub"));
    EXPECT_EQ(sourcetree::ReadFolderColor(renamed), 0x0000FFu);
    EXPECT_EQ(sourcetree::ReadFolderColor(renamed + QStringLiteral("/sub")), 0x00FF00u);
    EXPECT_FALSE(sourcetree::ReadFolderColor(folder));
    _tagMETATAG read{QStringLiteral("Keywords")};
    ASSERT_EQ(OvDBWReadFilePartially(renamed + QStringLiteral("/sub/beach.jpg"), QStringLiteral("KeywordsInfo"), &read),
              S_OK);
    EXPECT_EQ(read.text(), QStringLiteral("|sea|"));
}

TEST_F(DiskTree, DeleteTrashesOuterFoldersAndForgetsAllTheirRows)
{
    const QString outer = support::MakeFolder(home + QStringLiteral("/outer"));
    const QString inner = support::MakeFolder(outer + QStringLiteral("/inner"));
    const QString hiddenDeep = support::WriteFile(inner + QStringLiteral("/never/opened/p.jpg"), "jpeg");
    const QString target = support::MakeFolder(home + QStringLiteral("/target"));
    support::WriteFile(target + QStringLiteral("/keep.jpg"), "jpeg");
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(home + "/link").constData()), 0);
    ASSERT_EQ(OvDBWEnrollFile(hiddenDeep, nullptr), S_OK);
    sourcetree::WriteFolderColor(inner, 0x00FF00);
    Create();
    const HTREEITEM outerItem = Pick(outer);
    tree.Expand(outerItem, TreeExpand::Expand);
    tree.SelectSingleItem(tree.FindByPath(inner));
    ASSERT_EQ(tree.GetSelectedCount(), 2);

    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_EQ(Command(kDelete), kRenewOtherTrees | kOpenCaretFolder);
    }
    EXPECT_FALSE(QFileInfo::exists(outer));
    EXPECT_EQ(tree.FindByPath(outer), nullptr);
    const QString trash = platform::DataFolder();
    Q_UNUSED(trash);
    const QString info = QDir::homePath() + QStringLiteral("/.local/share/Trash/info/outer.trashinfo");
    const QByteArray record = support::ReadFile(info);
    EXPECT_TRUE(record.startsWith("[Trash Info]\nPath=")) << record.toStdString();
    EXPECT_TRUE(QFileInfo(QDir::homePath() + QStringLiteral("/.local/share/Trash/files/outer/inner/never/opened/p.jpg"))
                    .exists());
    MetaDataList rows;
    EXPECT_EQ(OvDBWReadFile(hiddenDeep, &rows), OVDB_E_NOT_FOUND);
    _tagIMAGEDATA image;
    EXPECT_EQ(OvDBWReadImage(hiddenDeep, &image), OVDB_E_NOT_FOUND);
    EXPECT_FALSE(sourcetree::ReadFolderColor(inner));

    // A link goes alone; what it leads to stays.
    Renew();
    Pick(home + QStringLiteral("/link"));
    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_EQ(Command(kDelete), kRenewOtherTrees | kOpenCaretFolder);
    }
    EXPECT_FALSE(QFileInfo(home + QStringLiteral("/link")).isSymLink());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/keep.jpg")).exists());

    // Answering No changes nothing.
    const HTREEITEM kept = Pick(target);
    support::DialogScript script;
    script.answer(QMessageBox::No);
    EXPECT_EQ(Command(kDelete), 0);
    EXPECT_EQ(tree.FindByPath(target), kept);
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST_F(DiskTree, RenewalPicksUpFoldersMadeAndRemovedOutside)
{
    const QString parent = support::MakeFolder(home + QStringLiteral("/album"));
    support::MakeFolder(parent + QStringLiteral("/old"));
    Create();
    tree.Expand(Pick(parent), TreeExpand::Expand);
    ASSERT_EQ(tree.ChildTexts(tree.FindByPath(parent)), QStringList{"old"});
    ASSERT_TRUE(QDir().rmdir(parent + QStringLiteral("/old")));
    support::MakeFolder(parent + QStringLiteral("/new 2"));
    support::MakeFolder(parent + QStringLiteral("/new 10"));
    Renew();
    EXPECT_EQ(tree.ChildTexts(tree.FindByPath(parent)), (QStringList{"new 2", "new 10"}));
    EXPECT_NE(tree.GetItemState(tree.FindByPath(parent), TVIS_EXPANDED), 0u);
}

TEST_F(DiskTree, CopyPutsTheFoldersOnTheClipboardForOtherPrograms)
{
    const QString first = support::MakeFolder(home + QStringLiteral("/one"));
    const QString second = support::MakeFolder(home + QStringLiteral("/two"));
    Create();
    tree.show();
    Pick(first);
    tree.SelectSingleItem(tree.FindByPath(second));
    EXPECT_EQ(Command(kCut), 0);
    EXPECT_NE(tree.GetItemState(tree.FindByPath(first), TVIS_CUT), 0u);
    EXPECT_NE(tree.GetItemState(tree.FindByPath(second), TVIS_CUT), 0u);
    EXPECT_EQ(Command(kCopy), 0);
    EXPECT_EQ(tree.GetItemState(tree.FindByPath(first), TVIS_CUT), 0u);

    const QStringList uris = QString::fromUtf8(support::desktop::ReadClipboard(QStringLiteral("text/uri-list")))
                                 .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(uris, (QStringList{QUrl::fromLocalFile(first).toString(), QUrl::fromLocalFile(second).toString()}));
    // The computer is no folder to copy, and a paste needs a single target.
    EXPECT_FALSE(MenuEnabled(kPaste));
    Pick(first);
    EXPECT_TRUE(MenuEnabled(kPaste));
    tree.SelectItem(tree.Find({"Desktop", "Computer"}));
    tree.SelectAllItemsExcept(false, tree.GetCaretItem());
    EXPECT_FALSE(MenuEnabled(kCopy));
}

TEST_F(DiskTree, DragOffersMoveWithinAVolumeCopyToAnotherAndNothingOntoItsOwnFolder)
{
    const QString card = support::MakeCard();
    const QString here = support::MakeFolder(home + QStringLiteral("/here"));
    const QString there = support::MakeFolder(home + QStringLiteral("/there"));
    Create();
    tree.show();
    const HTREEITEM target = Pick(there);
    const QPoint point = tree.visualItemRect(TestTree::Item(target)).center();
    const auto dragOver = PICTAVO_BIND(tree.module(), DragOver);
    const auto answer = [&](const QStringList& folders, uint32_t keys) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(here + QStringLiteral("/a.jpg"))});
        if (!folders.isEmpty()) {
            QByteArray list;
            for (const QString& folder : folders)
                list += folder.toUtf8() + '\0';
            data.setData(QLatin1String(kBrowserFolderPathFormat), list + '\0');
        }
        int32_t effect = -1;
        EXPECT_EQ(dragOver(&tree, &data, keys, point.x(), point.y(), &effect, false), S_OK);
        return effect;
    };
    struct Case
    {
        QStringList folders;
        uint32_t keys;
        int32_t effect;
    };
    const Case cases[] = {
        {{here}, 0, DROPEFFECT_MOVE},       {{card}, 0, DROPEFFECT_COPY},
        {{here, card}, 0, DROPEFFECT_COPY}, {{there}, 0, DROPEFFECT_NONE},
        {{}, 0, DROPEFFECT_NONE},           {{}, MK_CONTROL, DROPEFFECT_COPY},
        {{}, MK_SHIFT, DROPEFFECT_MOVE},    {{card}, MK_SHIFT, DROPEFFECT_MOVE},
    };
    for (const Case& test : cases)
        EXPECT_EQ(answer(test.folders, test.keys), test.effect) << test.folders.join(u',').toStdString() << test.keys;
    EXPECT_EQ(tree.GetDropHilightItem(), target);
}

TEST_F(DiskTree, FavouritesAreNumberedLinksAndStopAtTheLimit)
{
    CMWriteProfileInt(QStringLiteral("FavoPIN"), QStringLiteral("CreatedFavorite"), 1);
    const QString first = support::MakeFolder(home + QStringLiteral("/a/2024"));
    const QString second = support::MakeFolder(home + QStringLiteral("/b/2024"));
    Create();
    const auto addFavourites = [&] {
        int32_t actions = -1;
        // The context menu's command is reached through its action; the test presses it.
        QTimer::singleShot(0, [] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == QStringLiteral("Add &Favourites"))
                    menu->setActiveAction(action);
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        PICTAVO_BIND(tree.module(), ContextMenu)(&tree, 10, 10, &actions);
        return actions;
    };
    Pick(first);
    EXPECT_EQ(addFavourites(), kRenewOtherTrees);
    Pick(second);
    EXPECT_EQ(addFavourites(), kRenewOtherTrees);
    EXPECT_EQ(addFavourites(), kRenewOtherTrees);
    const QString favourites = platform::DataFolder() + QStringLiteral("/Favorites/Pictavo");
    EXPECT_EQ(QDir(favourites).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"2024", "2024 (2)"}));
    EXPECT_EQ(QFileInfo(favourites + QStringLiteral("/2024 (2)")).symLinkTarget(), second);

    for (int i = 2; i < 256; ++i)
        symlink("/", QFile::encodeName(favourites + QStringLiteral("/x%1").arg(i)).constData());
    const QString third = support::MakeFolder(home + QStringLiteral("/c"));
    Pick(third);
    support::DialogScript script;
    script.answer();
    EXPECT_EQ(addFavourites(), 0);
    ASSERT_EQ(script.messages().size(), 1);
    EXPECT_TRUE(script.messages().first().startsWith(QStringLiteral("The maximum number of folders registerable")));
}

TEST(FolderProperties, SizesAndCountsReadAsTheUserWrites)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<uint64_t, const char*> sizes[] = {
        {0, "0 bytes (0 bytes)"},
        {1000, "1000 bytes (1,000 bytes)"},
        {1536, "1.50 KB (1,536 bytes)"},
        {123456789, "117 MB (123,456,789 bytes)"},
        {uint64_t{3} << 40, "3.00 TB (3,298,534,883,328 bytes)"},
    };
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(sourcetree::SizeText(bytes), QLatin1String(text));
    // Both numbers in the one locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(sourcetree::SizeText(1244631), QStringLiteral("1,18 MB (1.244.631 bytes)"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(sourcetree::ContainsText(3, 0), QStringLiteral("3 Files, 0 Folders"));

    const QString folder = support::MakeFolder(QStringLiteral("counted"));
    for (const char* name : {"a", "b", "c"})
        support::WriteFile(folder + u'/' + QLatin1String(name), QByteArray(512, 'x'));
    const std::pair<platform::Language, const char*> languages[] = {{platform::Language::English, "en"},
                                                                    {platform::Language::Japanese, "ja"},
                                                                    {platform::Language::German, "de"},
                                                                    {platform::Language::French, "fr"}};
    for (const auto& [language, code] : languages) {
        platform::SetLanguage(language);
        const QString counted = sourcetree::ContainsText(3, 0);
        QStringList shown;
        support::DialogScript script;
        script.then([&](QWidget& sheet) {
            EXPECT_TRUE(support::WaitFor([&] {
                shown.clear();
                for (const QLineEdit* edit : sheet.findChildren<QLineEdit*>())
                    shown.append(edit->text());
                return shown.contains(counted);
            }));
            EXPECT_TRUE(shown.contains(sourcetree::SizeText(1536)));
            EXPECT_EQ(support::ClippedTexts(sheet), QStringList()) << code;
            support::KeepScreenshot(sheet, QStringLiteral("diskvane-properties-%1").arg(QLatin1String(code)));
            sheet.close();
        });
        sourcetree::ShowFolderProperties(nullptr, folder, QStringLiteral("counted"), QIcon());
    }
    platform::SetLanguage(platform::Language::English);
}

TEST(FolderColors, TintFollowsBrightnessAndKeepsAlpha)
{
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 255, 255, 255));
    picture.setPixel(1, 0, qRgba(128, 128, 128, 255));
    picture.setPixel(2, 0, qRgba(255, 255, 255, 100));
    const QImage tinted = sourcetree::TintImage(picture, 0x0000FF);
    EXPECT_EQ(tinted.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qRed(tinted.pixel(1, 0)), 128);
    EXPECT_EQ(qGreen(tinted.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(tinted.pixel(2, 0)), 100);

    // Names of settings ignore case; folders do not.
    sourcetree::WriteFolderColor(QStringLiteral("/p/Photos"), 1);
    sourcetree::WriteFolderColor(QStringLiteral("/p/photos"), 2);
    EXPECT_EQ(sourcetree::ReadFolderColor(QStringLiteral("/p/Photos")), 1u);
    EXPECT_EQ(sourcetree::ReadFolderColor(QStringLiteral("/p/photos")), 2u);
}

TEST(FolderColors, DialogOffersTheFolderItsOwnIconsBack)
{
    support::DialogScript script;
    script.then([](QWidget& dialog) {
        support::KeepScreenshot(dialog, QStringLiteral("diskvane-colour"));
        QAbstractButton* first = support::FindButton(dialog, QStringLiteral("First Colour"));
        ASSERT_NE(first, nullptr);
        first->click();
    });
    const auto choice = sourcetree::AskFolderColor(nullptr);
    ASSERT_TRUE(choice);
    EXPECT_TRUE(choice->firstColour);
}

} // namespace

namespace {

TEST(Entries, EachTreeExportsItsOwnSetAndPlace)
{
    const char* const all[] = {"GetPriority",    "GetTitle",      "GetToolTips",      "CreateTree",
                               "DeleteTree",     "ExpandTree",    "RenewalTree",      "SelectTreeItem",
                               "SelectFolder",   "IsDoThread",    "StopFolderThread", "IsRenameTreeItem",
                               "RenameTreeItem", "GetFolderMenu", "FolderMenu",       "ContextMenu",
                               "Drop",           "DragOver",      "IsDragAndDrop",    "IsMultiSelectTreeItem",
                               "AddTree",        "OpenWindow",    "OpenSettingPanel"};
    struct Plugin
    {
        const char* name;
        int32_t priority;
        QStringList missing;
    };
    const Plugin plugins[] = {
        {"Diskvane", 1, {"AddTree", "OpenWindow", "OpenSettingPanel"}},
        {"Favvane",
         4,
         {"SelectTreeItem", "IsDoThread", "StopFolderThread", "IsRenameTreeItem", "RenameTreeItem", "Drop", "DragOver",
          "IsDragAndDrop", "IsMultiSelectTreeItem", "OpenWindow", "OpenSettingPanel"}},
        {"Classvane",
         2,
         {"ExpandTree", "IsDoThread", "StopFolderThread", "IsRenameTreeItem", "RenameTreeItem", "Drop", "DragOver",
          "IsDragAndDrop", "IsMultiSelectTreeItem", "AddTree", "OpenWindow", "OpenSettingPanel"}},
    };
    for (const Plugin& plugin : plugins) {
        const platform::Module module(QLatin1String(plugin.name) + QStringLiteral(".kxf"));
        ASSERT_TRUE(module) << plugin.name;
        QStringList missing;
        for (const char* entry : all) {
            if (!module.entry<void()>(entry))
                missing.append(QLatin1String(entry));
        }
        EXPECT_EQ(missing, plugin.missing) << plugin.name;
        int32_t priority = 0;
        EXPECT_EQ(PICTAVO_BIND(module, GetPriority)(&priority), S_OK);
        EXPECT_EQ(priority, plugin.priority) << plugin.name;
    }
}

} // namespace

namespace {

TEST(DropCopy, WithoutTheFileToolADropOrPasteSaysSoAndChangesNothing)
{
    support::UseProgramFolder(support::MakeProgramFolder({}, {"libFileshift.so"}));
    const QString photo = support::WriteFile(QDir::homePath() + QStringLiteral("/in/photo.jpg"), "jpeg");
    const QString target = support::MakeFolder(QDir::homePath() + QStringLiteral("/out"));
    TestTree tree(QStringLiteral("Diskvane"));
    ASSERT_TRUE(tree.module()) << tree.module().errorText().toStdString();
    tree.show();
    ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
    ASSERT_EQ(PICTAVO_BIND(tree.module(), SelectFolder)(&tree, target), S_OK);
    ASSERT_TRUE(support::WaitFor([&] { return PICTAVO_BIND(tree.module(), IsDoThread)() != S_OK; }));
    const HTREEITEM item = tree.FindByPath(target);
    ASSERT_NE(item, nullptr);
    const QPoint point = tree.visualItemRect(TestTree::Item(item)).center();

    support::DialogScript script;
    script.answer().answer();
    EXPECT_EQ(PICTAVO_BIND(tree.module(), Drop)(&tree, {photo}, DROPEFFECT_MOVE, point.x(), point.y()), S_OK);
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(photo)});
    QApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(PICTAVO_BIND(tree.module(), FolderMenu)(&tree, 6), kRenewOtherTrees | kReloadBrowser);
    ASSERT_EQ(script.messages().size(), 2);
    EXPECT_TRUE(script.messages().first().contains(QStringLiteral("libFileshift.so")));
    EXPECT_TRUE(QDir(target).isEmpty());
    EXPECT_EQ(support::ReadFile(photo), "jpeg");
}

} // namespace
