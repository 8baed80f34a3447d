#include <cmlib/profile.h>
#include <interfaces/source_plugin.h>
#include <platform/folders.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <testhost/test_tree.h>

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using testhost::TestTree;

QString FavouritesFolder()
{
    return platform::DataFolder() + QStringLiteral("/Favorites/Pictavo");
}

void Link(const QString& target, const QString& name)
{
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(FavouritesFolder() + u'/' + name)), 0);
}

TEST(Favourites, FollowTheLinksAndDeleteOnlyTheLink)
{
    TestTree tree(QStringLiteral("Favvane"));
    ASSERT_TRUE(tree.module()) << tree.module().errorText().toStdString();
    ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
    // The first start gives the suite a picture folder and a favourite for it.
    const QString pictures = QDir::homePath() + QStringLiteral("/Pictures/Pictavo");
    EXPECT_TRUE(QFileInfo(pictures).isDir());
    EXPECT_EQ(CMGetProfileInt(QStringLiteral("FavoPIN"), QStringLiteral("CreatedFavorite"), 0), 1u);
    ASSERT_EQ(tree.ChildTexts(nullptr), QStringList{"Pictavo"});
    EXPECT_FALSE(tree.ItemHasChildren(tree.GetRootItem()));

    const QString trip = support::MakeFolder(QDir::homePath() + QStringLiteral("/trips/2024"));
    support::MakeFolder(trip + QStringLiteral("/day 1"));
    const QString gone = support::MakeFolder(QDir::homePath() + QStringLiteral("/gone"));
    Link(trip, QStringLiteral("2024"));
    Link(gone, QStringLiteral("gone"));
    const auto renew = PICTAVO_BIND(tree.module(), RenewalTree);
    ASSERT_EQ(renew(&tree, nullptr), S_OK);
    EXPECT_EQ(tree.ChildTexts(nullptr), (QStringList{"2024", "gone", "Pictavo"}));
    ASSERT_TRUE(QDir().rmdir(gone));
    ASSERT_EQ(renew(&tree, nullptr), S_OK);
    EXPECT_EQ(tree.ChildTexts(nullptr), (QStringList{"2024", "Pictavo"}));

    // A folder below a favourite is found by opening the favourite.
    ASSERT_EQ(PICTAVO_BIND(tree.module(), SelectFolder)(&tree, trip + QStringLiteral("/day 1")), S_OK);
    EXPECT_EQ(tree.GetItemData(tree.GetCaretItem())->path, trip + QStringLiteral("/day 1"));
    EXPECT_EQ(PICTAVO_BIND(tree.module(), SelectFolder)(&tree, QStringLiteral("/nowhere")), E_FAIL);
    tree.show();
    support::KeepScreenshot(tree, QStringLiteral("favvane-tree"));

    tree.SelectItem(tree.Find({"2024"}));
    const auto command = PICTAVO_BIND(tree.module(), FolderMenu);
    {
        support::DialogScript script;
        script.answer(QMessageBox::No);
        EXPECT_EQ(command(&tree, 5), 0);
    }
    EXPECT_TRUE(QFileInfo(FavouritesFolder() + QStringLiteral("/2024")).isSymLink());
    support::DialogScript script;
    script.answer(QMessageBox::Yes);
    EXPECT_EQ(command(&tree, 5), kRenewOtherTrees | kReloadBrowser);
    EXPECT_FALSE(QFileInfo(FavouritesFolder() + QStringLiteral("/2024")).isSymLink());
    EXPECT_TRUE(QFileInfo(trip + QStringLiteral("/day 1")).isDir());
    EXPECT_EQ(tree.ChildTexts(nullptr), QStringList{"Pictavo"});
    EXPECT_TRUE(script.messages().value(0).startsWith(QStringLiteral("Deleting the favourites [2024].")));

    // Only Delete and Properties apply here.
    QMenu menu;
    ASSERT_EQ(PICTAVO_BIND(tree.module(), GetFolderMenu)(&tree, &menu), S_OK);
    QStringList enabled;
    for (const QAction* action : menu.actions()) {
        if (action->isEnabled() && !action->isSeparator())
            enabled.append(action->text());
    }
    EXPECT_EQ(enabled, (QStringList{"&Delete", "P&roperties"}));
}

} // namespace
