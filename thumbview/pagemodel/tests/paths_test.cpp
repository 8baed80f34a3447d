#include <pagemodel/file_system.h>
#include <pagemodel/thumbnail_page.h>
#include <pagemodel/thumbnail_path.h>

#include <support/home.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(PathTree, SplitsFoldersIntoSharedNodes)
{
    EXPECT_EQ(CThumbnailPath::SplitPath(QStringLiteral("a.jpg")), nullptr);

    const ThumbnailPathPtr top = CThumbnailPath::SplitPath(QStringLiteral("/a.jpg"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetFullPath(), QStringLiteral("/"));
    EXPECT_EQ(top->GetParent(), nullptr);

    const ThumbnailPathPtr deep = CThumbnailPath::SplitPath(QStringLiteral("/p//photos/2004/a.jpg"));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->GetPath(), QStringLiteral("2004"));
    EXPECT_EQ(deep->GetFullPath(), QStringLiteral("/p/photos/2004"));
    EXPECT_EQ(deep->GetParentPath(), QStringLiteral("/p/photos"));

    // A node keeps its parents alive, and a new name reaches everything below it.
    const std::weak_ptr<CThumbnailPath> photos = deep->GetParent();
    const ThumbnailPathPtr sub = CThumbnailPath::CombinePath(deep, QStringLiteral("sub"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetFullPath(), QStringLiteral("/p/photos/2004/sub"));
    ASSERT_TRUE(deep->GetParent()->SetPath(QStringLiteral("pictures")));
    EXPECT_EQ(sub->GetFullPath(), QStringLiteral("/p/pictures/2004/sub"));
    EXPECT_EQ(deep->GetFullPath(), QStringLiteral("/p/pictures/2004"));
    EXPECT_FALSE(deep->SetPath(QString()));
    EXPECT_EQ(CThumbnailPath::CombinePath(nullptr, QStringLiteral("x")), nullptr);
    EXPECT_EQ(CThumbnailPath::CombinePath(deep, QString()), nullptr);
}

TEST(PathTree, EntriesOfOneFolderShareItsNodeOnAPage)
{
    support::WriteFile(QStringLiteral("P/a.jpg"), "x");
    support::WriteFile(QStringLiteral("P/b.jpg"), "x");
    support::WriteFile(QStringLiteral("p/c.jpg"), "x");
    CThumbnailPage page;
    ASSERT_EQ(page.Add(support::TestPath(QStringLiteral("P/a.jpg"))), 0);
    ASSERT_EQ(page.Add(support::TestPath(QStringLiteral("P/b.jpg"))), 0);
    ASSERT_EQ(page.Add(support::TestPath(QStringLiteral("p/c.jpg"))), 0);
    const std::vector<ThumbnailPtr> entries = page.Entries();
    EXPECT_EQ(entries[0]->GetPathObject(), entries[1]->GetPathObject());
    // Folders that differ in case are different folders.
    EXPECT_NE(entries[2]->GetPathObject(), entries[0]->GetPathObject());
    EXPECT_EQ(entries[2]->GetPathObject()->GetParent(), entries[0]->GetPathObject()->GetParent());
    EXPECT_EQ(entries[2]->GetFullPath(), support::TestPath(QStringLiteral("p/c.jpg")));
}

TEST(FileSystem, MatchesWildcardsInAnyCase)
{
    const struct
    {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"A.JPG", "*.jpg", true}, {"a.jpg.bak", "*.jpg", false}, {"a", "a*", true},
        {"x.bmp", "?.bmp", true}, {"xy.bmp", "?.bmp", false},    {"noext", "*.*", true},
        {"ab", "a?c", false},     {"abc", "*b*", true},          {"", "*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesWildcard(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.matches)
            << c.name << " " << c.mask;
}

TEST(FileSystem, DescribesEntriesAndLinksThemselves)
{
    const QString folder = support::MakeFolder(QStringLiteral("photos"));
    support::WriteFile(QStringLiteral("photos/b.jpg"), "12345");
    support::WriteFile(QStringLiteral("photos/a.jpg"), "");
    ASSERT_EQ(::symlink("b.jpg", QFile::encodeName(folder + "/link").constData()), 0);
    ASSERT_EQ(::symlink("gone", QFile::encodeName(folder + "/dangling").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);

    FindRecord find;
    EXPECT_TRUE(IsValidPath(folder + QStringLiteral("/*.*"), &find));
    EXPECT_EQ(find.type, FindRecord::Type::Folder);
    EXPECT_TRUE(IsValidPath(folder + QStringLiteral("/"), nullptr));
    EXPECT_FALSE(IsValidPath(folder + QStringLiteral("/none"), &find));

    const auto entries = ListFolderEntries(folder);
    ASSERT_TRUE(entries);
    QStringList names;
    for (const FindRecord& entry : *entries)
        names << entry.name;
    EXPECT_EQ(names, QStringList({"a.jpg", "b.jpg", "dangling", "link", "pipe"}));
    EXPECT_EQ((*entries)[1].size, 5u);
    EXPECT_EQ((*entries)[3].type, FindRecord::Type::Link);
    EXPECT_EQ((*entries)[4].type, FindRecord::Type::System);

    QString target;
    EXPECT_TRUE(GetTargetFileName(folder + QStringLiteral("/link"), target, find));
    EXPECT_EQ(target, QFileInfo(folder + QStringLiteral("/b.jpg")).canonicalFilePath());
    EXPECT_EQ(find.size, 5u);
    EXPECT_FALSE(GetTargetFileName(folder + QStringLiteral("/dangling"), target, find));
    EXPECT_FALSE(GetTargetFileName(folder + QStringLiteral("/b.jpg"), target, find));
    EXPECT_FALSE(ListFolderEntries(folder + QStringLiteral("/none")));
}

} // namespace
