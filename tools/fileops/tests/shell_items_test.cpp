#include <fileops/shell_items.h>
#include <support/home.h>

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(ShellItems, TheItemIsTheCanonicalPathAndOnlyTheAttributesAskedForThatHoldComeBack)
{
    const QString folder = support::MakeFolder("photos");
    const QString file = support::WriteFile("photos/.a.jpg", "x");
    ::chmod(QFile::encodeName(file).constData(), 0444);
    QFile::link(folder, support::TestPath("link"));

    QString item;
    uint32_t attributes = kShellFolder | kShellLink | kShellReadOnly | kShellHidden;
    ASSERT_EQ(CMParseDisplayName(support::TestPath("link"), &item, &attributes), S_OK);
    EXPECT_EQ(item, folder);
    EXPECT_EQ(attributes, kShellFolder | kShellLink);

    attributes = ~0u;
    ASSERT_EQ(CMGetFolderAttributes(file, &attributes), S_OK);
    EXPECT_TRUE(attributes & kShellReadOnly);
    EXPECT_TRUE(attributes & kShellHidden);
    EXPECT_TRUE(attributes & kShellCanMove);
    EXPECT_FALSE(attributes & kShellFolder);
}

TEST(ShellItems, BadArgumentsChangeNothingAndAMissingPathClearsTheItem)
{
    QString item = "kept";
    uint32_t attributes = 7;
    EXPECT_EQ(CMParseDisplayName({}, &item, &attributes), E_INVALIDARG);
    EXPECT_EQ(CMParseDisplayName("/x", nullptr, &attributes), E_INVALIDARG);
    EXPECT_EQ(CMParseDisplayName("/x", &item, nullptr), E_INVALIDARG);
    EXPECT_EQ(CMGetFolderAttributes({}, &attributes), E_INVALIDARG);
    EXPECT_EQ(item, "kept");
    EXPECT_EQ(attributes, 7u);

    EXPECT_EQ(CMParseDisplayName(support::TestPath("missing"), &item, &attributes), E_FILE_NOT_FOUND);
    EXPECT_TRUE(item.isEmpty());
}
