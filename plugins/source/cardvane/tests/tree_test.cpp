#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <testhost/test_tree.h>

#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using testhost::TestTree;

const QString kSettings = QStringLiteral("Cardvane\\Settings");

void SetTreeType(uint32_t value)
{
    ASSERT_TRUE(CMWriteProfileInt(kSettings, QStringLiteral("TreeType"), static_cast<int32_t>(value)));
}

QString ItemText(const QString& card)
{
    return QStringLiteral("Memory Card (%1)").arg(card);
}

TEST(CardTree, ShowsTheCameraFoldersOfEachCardInGroups)
{
    const QString card = support::MakeCard();
    for (const char* folder :
         {"DCIM/101PHOTO", "DCIM/100PHOTO", "DCIM/100abc", "DCIM/MISC", "SD_VIDEO/PRG00A", "SD_VIDEO/PRG000",
          "SD_VOICE/SD_VC001", "SD_VOICE/sd_vc002", "PRIVATE/VTF/TITLE", "IM01ABCD"})
        support::MakeFolder(card + u'/' + QLatin1String(folder));
    // A card whose camera folder has no proper name is no card.
    const QString other = support::MakeCard(QStringLiteral("other"));
    support::MakeFolder(other + QStringLiteral("/DCIM/100abc"));

    TestTree tree(QStringLiteral("Cardvane"));
    ASSERT_TRUE(tree.module()) << tree.module().errorText().toStdString();
    const auto create = PICTAVO_BIND(tree.module(), CreateTree);
    EXPECT_EQ(create(nullptr, TVI_ROOT), E_INVALIDARG);

    // The installed default shows every kind of folder.
    ASSERT_EQ(create(&tree, TVI_ROOT), S_OK);
    ASSERT_EQ(tree.ChildTexts(nullptr), QStringList{ItemText(card)});
    const HTREEITEM drive = tree.GetRootItem();
    EXPECT_EQ(tree.GetItemData(drive)->kind, kCardItem);
    EXPECT_TRUE(tree.GetItemData(drive)->path.isEmpty());
    EXPECT_EQ(tree.ChildTexts(drive), (QStringList{"Image Folder", "Video Folder", "Audio Folder", "Title Folder"}));
    const HTREEITEM images = tree.Find({ItemText(card), "Image Folder"});
    EXPECT_EQ(tree.ChildTexts(images), (QStringList{"100PHOTO", "101PHOTO", "IM01ABCD"}));
    EXPECT_EQ(tree.ChildTexts(tree.Find({ItemText(card), "Video Folder"})), QStringList{"PRG00A"});
    EXPECT_EQ(tree.ChildTexts(tree.Find({ItemText(card), "Audio Folder"})), QStringList{"SD_VC001"});
    const HTREEITEM photos = tree.Find({ItemText(card), "Image Folder", "100PHOTO"});
    EXPECT_EQ(tree.GetItemData(photos)->path, card + QStringLiteral("/DCIM/100PHOTO"));
    EXPECT_EQ(tree.GetItemData(photos)->kind, kPlainFolderItem);
    tree.show();
    tree.expandAll();
    support::KeepScreenshot(tree, QStringLiteral("cardvane-tree"));

    // Without bits the picture folders hang from the card; one bit alone brings its group and the picture group.
    const auto renew = PICTAVO_BIND(tree.module(), RenewalTree);
    SetTreeType(0);
    ASSERT_EQ(renew(&tree, nullptr), S_OK);
    EXPECT_EQ(tree.ChildTexts(tree.GetRootItem()), (QStringList{"100PHOTO", "101PHOTO"}));
    SetTreeType(0x100);
    ASSERT_EQ(renew(&tree, nullptr), S_OK);
    EXPECT_EQ(tree.ChildTexts(tree.GetRootItem()), (QStringList{"Image Folder", "Video Folder"}));
    EXPECT_EQ(tree.ChildTexts(tree.Find({ItemText(card), "Image Folder"})), (QStringList{"100PHOTO", "101PHOTO"}));

    tree.DeleteAll();
    EXPECT_EQ(tree.GetRootItem(), nullptr);
    EXPECT_EQ(PICTAVO_BIND(tree.module(), DeleteTree)(&tree, nullptr), S_OK);
}

TEST(CardTree, RemembersThePickedFolderExactlyAndKeepsStateWhenCardsComeAndGo)
{
    const QString card = support::MakeCard();
    support::MakeFolder(card + QStringLiteral("/DCIM/100PHOTO"));
    support::MakeFolder(card + QStringLiteral("/DCIM/101photo"));
    support::MakeFolder(card + QStringLiteral("/DCIM/101PHOTO"));
    TestTree tree(QStringLiteral("Cardvane"));
    ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
    const HTREEITEM picked = tree.FindByPath(card + QStringLiteral("/DCIM/101PHOTO"));
    ASSERT_TRUE(picked);
    EXPECT_EQ(PICTAVO_BIND(tree.module(), SelectTreeItem)(&tree, picked), S_OK);
    EXPECT_EQ(PICTAVO_BIND(tree.module(), SelectTreeItem)(&tree, nullptr), E_INVALIDARG);
    EXPECT_EQ(CMGetProfileString(QStringLiteral("Cardvane\\FolderInfo"), QStringLiteral("OpenFolder")),
              card + QStringLiteral("/DCIM/101PHOTO"));

    // A new tree selects the very folder, not the one that differs only in case.
    TestTree again(QStringLiteral("Cardvane"));
    ASSERT_EQ(PICTAVO_BIND(again.module(), CreateTree)(&again, TVI_ROOT), S_OK);
    ASSERT_TRUE(again.GetCaretItem());
    EXPECT_EQ(again.GetItemData(again.GetCaretItem())->path, card + QStringLiteral("/DCIM/101PHOTO"));

    // A second card arrives: the first keeps its opened groups.
    const HTREEITEM images = again.Find({ItemText(card), "Image Folder"});
    again.Expand(again.GetRootItem(), TreeExpand::Expand);
    again.Expand(images, TreeExpand::Expand);
    const QString second = support::MakeCard(QStringLiteral("second"));
    support::MakeFolder(second + QStringLiteral("/DCIM/100PHOTO"));
    ASSERT_EQ(PICTAVO_BIND(again.module(), RenewalTree)(&again, nullptr), S_OK);
    EXPECT_EQ(again.ChildTexts(nullptr), (QStringList{ItemText(card), ItemText(second)}));
    EXPECT_TRUE(again.GetItemState(again.Find({ItemText(card), "Image Folder"}), TVIS_EXPANDED));
    EXPECT_FALSE(again.GetItemState(again.Find({ItemText(second)}), TVIS_EXPANDED));

    // The card is pulled: its item goes.
    ASSERT_TRUE(QDir(second).removeRecursively());
    ASSERT_EQ(PICTAVO_BIND(again.module(), RenewalTree)(&again, nullptr), S_OK);
    EXPECT_EQ(again.ChildTexts(nullptr), QStringList{ItemText(card)});
    again.DeleteAll();
    tree.DeleteAll();
}

TEST(CardTree, AnswersWithItsTitlesAndAGreyFolderMenu)
{
    TestTree tree(QStringLiteral("Cardvane"));
    int32_t priority = 0;
    EXPECT_EQ(PICTAVO_BIND(tree.module(), GetPriority)(&priority), S_OK);
    EXPECT_EQ(priority, 3);
    QString title;
    QIcon icon;
    PICTAVO_BIND(tree.module(), GetTitle)(0, &title, &icon);
    EXPECT_EQ(title, QStringLiteral("From Memory Card"));
    PICTAVO_BIND(tree.module(), GetTitle)(1, &title, &icon);
    EXPECT_EQ(title, QStringLiteral("Memory Card"));
    QString tip;
    PICTAVO_BIND(tree.module(), GetToolTips)(1, &tip);
    EXPECT_EQ(tip, QStringLiteral("Displays a Memory Card."));
    QMenu menu;
    ASSERT_EQ(PICTAVO_BIND(tree.module(), GetFolderMenu)(&tree, &menu), S_OK);
    ASSERT_EQ(menu.actions().size(), 7);
    for (QAction* action : menu.actions())
        EXPECT_FALSE(action->isEnabled() && !action->isSeparator()) << action->text().toStdString();
    EXPECT_EQ(PICTAVO_BIND(tree.module(), FolderMenu)(&tree, 0), 0);
}

TEST(CardTree, DropsOnlyOnACardFolderAndCopiesThroughTheFileTool)
{
    // The copy goes to the card as it is, without the DV-camera converter that the shipped settings turn on.
    CMWriteProfileInt(QStringLiteral("OvFolder\\CopyMemoryCard"), QStringLiteral("Convert DVCJPEG"), 0);
    const QString card = support::MakeCard();
    support::MakeFolder(card + QStringLiteral("/DCIM/100PHOTO"));
    const QString picture =
        support::SavePicture(QStringLiteral("home/P1000001.JPG"), support::QuarterPicture({64, 48}));
    TestTree tree(QStringLiteral("Cardvane"));
    ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
    tree.show();
    tree.expandAll();
    const auto dragOver = PICTAVO_BIND(tree.module(), DragOver);
    const auto drop = PICTAVO_BIND(tree.module(), Drop);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture)});
    const QPoint onDrive = tree.visualItemRect(TestTree::Item(tree.GetRootItem())).center();
    const HTREEITEM folder = tree.FindByPath(card + QStringLiteral("/DCIM/100PHOTO"));
    const QPoint onFolder = tree.visualItemRect(TestTree::Item(folder)).center();

    int32_t effect = -1;
    ASSERT_EQ(dragOver(&tree, &data, 0, onDrive.x(), onDrive.y(), &effect, false), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_NONE);
    EXPECT_EQ(tree.GetDropHilightItem(), nullptr);
    ASSERT_EQ(dragOver(&tree, &data, 0, onFolder.x(), onFolder.y(), &effect, false), S_OK);
    EXPECT_EQ(effect, DROPEFFECT_COPY);
    EXPECT_EQ(tree.GetDropHilightItem(), folder);

    EXPECT_EQ(drop(&tree, {picture}, DROPEFFECT_COPY, onDrive.x(), onDrive.y()), S_OK);
    EXPECT_EQ(support::ListFolder(card + QStringLiteral("/DCIM/100PHOTO")), QStringList{});
    support::DialogScript script;
    script.ignore([](QWidget& dialog) { return !qobject_cast<QMessageBox*>(&dialog); });
    EXPECT_EQ(drop(&tree, {picture}, DROPEFFECT_COPY, onFolder.x(), onFolder.y()), S_OK);
    EXPECT_EQ(support::ListFolder(card + QStringLiteral("/DCIM/100PHOTO")).size(), 1);
    EXPECT_TRUE(QFileInfo::exists(picture));
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("HddPIN\\FolderName"), QStringLiteral("NumOfFolder"), 0), 1u);
    EXPECT_EQ(CMGetProfileString(QStringLiteral("HddPIN\\FolderName"), QStringLiteral("0001")),
              card + QStringLiteral("/DCIM/100PHOTO"));
    tree.DeleteAll();
}

} // namespace
