#include <arcalog/names.h>
#include <interfaces/source_plugin.h>
#include <support/home.h>
#include <support/pictures.h>
#include <support/wait.h>
#include <tablink/tablink.h>
#include <testhost/test_tree.h>

#include <QDateTime>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using testhost::TestTree;

QString Keywords(const QString& path)
{
    _tagMETATAG tag{ovdb::kKeywords};
    return SUCCEEDED(OvDBWReadFilePartially(path, ovdb::kKeywordsInfo, &tag)) ? tag.text() : QStringLiteral("?");
}

void Enrol(const QString& path, const QString& keywords)
{
    ASSERT_EQ(OvDBWEnrollFile(path, nullptr), S_OK);
    const _tagMETATAG tag{ovdb::kKeywords, keywords};
    ASSERT_EQ(OvDBWUpdateFilePartially(path, ovdb::kKeywordsInfo, &tag), S_OK);
}

TEST(Categories, DeletingAKeywordTakesItOutOfTheRowsAndLeavesTheFiles)
{
    const QString first = support::WriteFile(QStringLiteral("one.jpg"), "one");
    const QString second = support::WriteFile(QStringLiteral("two.jpg"), "two");
    Enrol(first, QStringLiteral("|a||b||c|"));
    Enrol(second, QStringLiteral("|O'Brien|"));
    TestTree tree(QStringLiteral("Classvane"));
    ASSERT_TRUE(tree.module()) << tree.module().errorText().toStdString();
    ASSERT_EQ(PICTAVO_BIND(tree.module(), CreateTree)(&tree, TVI_ROOT), S_OK);
    ASSERT_TRUE(tree.ChildTexts(nullptr).contains(QStringLiteral("Keyword")))
        << tree.ChildTexts(nullptr).join(u',').toStdString();
    HTREEITEM keyword = tree.Find({"Keyword"});
    EXPECT_EQ(tree.ChildTexts(keyword), (QStringList{"a", "b", "c", "O'Brien"}));
    EXPECT_EQ(tree.GetItemData(tree.Find({"Keyword", "b"}))->kind, kClassificationItem);
    EXPECT_FALSE(tree.GetItemData(tree.Find({"Keyword", "b"}))->path.isEmpty());

    // Deleting a day deletes the date rows it selects, and with them the month, the year and the date category that
    // are left empty.
    const QString third = support::WriteFile(QStringLiteral("three.jpg"), "three");
    const MetaDataList dated{
        {ovdb::kDateTimeInfo,
         {{ovdb::kRecordedTime, static_cast<int32_t>(QDateTime(QDate(2024, 5, 6), QTime(12, 0)).toSecsSinceEpoch())}}}};
    ASSERT_EQ(OvDBWEnrollFile(third, &dated), S_OK);
    ASSERT_EQ(PICTAVO_BIND(tree.module(), RenewalTree)(&tree, nullptr), S_OK);
    const HTREEITEM day = tree.Find({"Date", "2024", "May", "06"});
    ASSERT_NE(day, nullptr) << tree.ChildTexts(nullptr).join(u',').toStdString();
    EXPECT_NE(TestTree::Item(day)->icon(0).cacheKey(), TestTree::Item(tree.Find({"Keyword"}))->icon(0).cacheKey());
    tree.SelectItem(day);
    {
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_EQ(PICTAVO_BIND(tree.module(), FolderMenu)(&tree, 5),
                  kRenewOtherTrees | kReloadBrowser | kOpenCaretFolder);
    }
    EXPECT_EQ(tree.Find({"Date"}), nullptr);
    MetaDataList rows;
    EXPECT_EQ(OvDBWReadFile(third, &rows), OVDB_E_NOT_FOUND);
    EXPECT_EQ(support::ReadFile(third), "three");

    // A top-level category cannot go.
    keyword = tree.Find({"Keyword"});
    tree.SelectItem(keyword);
    QMenu menu;
    ASSERT_EQ(PICTAVO_BIND(tree.module(), GetFolderMenu)(&tree, &menu), S_OK);
    EXPECT_FALSE(menu.actions().value(5)->isEnabled());

    const auto command = PICTAVO_BIND(tree.module(), FolderMenu);
    for (const QString& name : {QStringLiteral("b"), QStringLiteral("O'Brien")}) {
        tree.Expand(keyword, TreeExpand::Expand);
        tree.SelectItem(tree.Find({"Keyword", name}));
        support::DialogScript script;
        script.answer(QMessageBox::Yes);
        EXPECT_EQ(command(&tree, 5), kRenewOtherTrees | kReloadBrowser | kOpenCaretFolder);
    }
    EXPECT_EQ(Keywords(first), QStringLiteral("|a||c|"));
    EXPECT_EQ(Keywords(second), QString());
    EXPECT_EQ(tree.ChildTexts(tree.Find({"Keyword"})), (QStringList{"a", "c"}));
    EXPECT_EQ(support::ReadFile(first), "one");

    // A renewal keeps what was open and selected.
    tree.Expand(tree.Find({"Keyword"}), TreeExpand::Expand);
    tree.SelectItem(tree.Find({"Keyword", "c"}));
    ASSERT_EQ(PICTAVO_BIND(tree.module(), RenewalTree)(&tree, nullptr), S_OK);
    EXPECT_NE(tree.GetItemState(tree.Find({"Keyword"}), TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetCaretItem(), tree.Find({"Keyword", "c"}));
    tree.show();
    support::KeepScreenshot(tree, QStringLiteral("classvane-tree"));
}

} // namespace
