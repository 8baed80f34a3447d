#include <pagemodel/thumbnail_page.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

void Link(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
}

void SetWriteTime(const QString& path, time_t time)
{
    const utimbuf times{time, time};
    ASSERT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
}

QStringList Names(const CThumbnailPage& page)
{
    QStringList names;
    for (const ThumbnailPtr& entry : page.Entries())
        names << entry->GetFileName();
    return names;
}

/// The folder that shows every rule of a fill at once.
QString MixedFolder()
{
    const QString folder = support::MakeFolder(QStringLiteral("mixed"));
    for (const char* name : {"a.jpg", "A.jpg", "b.PNG", "c.gif", ".hidden.jpg"})
        support::WriteFile(folder + u'/' + QLatin1String(name), "data");
    EXPECT_EQ(::mkfifo(QFile::encodeName(folder + "/p.jpg").constData(), 0600), 0);
    Link(QStringLiteral("nowhere.jpg"), folder + QStringLiteral("/dangling.jpg"));
    Link(QStringLiteral("self.jpg"), folder + QStringLiteral("/self.jpg"));
    support::MakeFolder(folder + QStringLiteral("/zeta"));
    support::MakeFolder(folder + QStringLiteral("/alpha"));
    return folder;
}

TEST(Page, FillsFromAFolderWithFoldersFirst)
{
    const QString folder = MixedFolder();
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    EXPECT_EQ(Names(page), QStringList({"alpha", "zeta", "A.jpg", "a.jpg", "b.PNG", "c.gif"}));
    std::vector<uint32_t> kinds;
    for (const ThumbnailPtr& entry : page.Entries())
        kinds.push_back(entry->GetType());
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0x100, 0x100, 0x210, 0x210, 0x280, 0x2000}));
    EXPECT_TRUE(page.front()->IsDirectory());
    EXPECT_EQ(page.front()->GetFullPath(), folder + QStringLiteral("/alpha"));
    EXPECT_EQ(page.GetStatus(), CUBEVAULTExecuteType::Running);

    // Without folders, with a mask; a limit ends the fill at one entry more.
    ASSERT_EQ(page.Add(folder + u'/', QStringLiteral(";*.jpg"), false), 0);
    EXPECT_EQ(Names(page), QStringList({"A.jpg", "a.jpg"}));
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true, {}, 2), 0);
    EXPECT_EQ(page.Count(), 3);
}

TEST(Page, TellsEmptyMissingAndCancelledFillsApart)
{
    CThumbnailPage page;
    const QString empty = support::MakeFolder(QStringLiteral("empty"));
    EXPECT_EQ(page.Add(empty, QStringLiteral("*.*"), true), 0);
    EXPECT_EQ(page.Count(), 0);
    EXPECT_EQ(page.Add(empty, QStringLiteral("*.*"), false), 0);
    EXPECT_EQ(page.Add(support::TestPath(QStringLiteral("missing")), QStringLiteral("*.*"), true), 3);
    EXPECT_EQ(page.Add(QString(), QStringLiteral("*.*"), true), 161);
    EXPECT_EQ(page.Add(empty, QStringLiteral(";;"), true), 1006);

    const QString folder = MixedFolder();
    int seen = 0;
    const auto cancel = [&seen](CThumbnail& entry) {
        entry.SetDisplayName(QStringLiteral("seen"));
        return ++seen == 3 ? 1u : 0u;
    };
    EXPECT_EQ(page.Add(folder, QStringLiteral("*.*"), true, cancel), 1223);
    EXPECT_EQ(page.Count(), 3);
    EXPECT_EQ(page.back()->GetDisplayName(), QStringLiteral("seen"));

    // A folder that cannot be listed.
    const QString closed = support::MakeFolder(QStringLiteral("closed"));
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0), 0);
    EXPECT_EQ(page.Add(closed, QStringLiteral("*.*"), true), 161);
    ::chmod(QFile::encodeName(closed).constData(), 0700);
}

TEST(Page, InsertsRemovesAndRefusesDuplicates)
{
    const QString folder = MixedFolder();
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder + QStringLiteral("/a.jpg")), 0);
    EXPECT_EQ(page.Add(folder + QStringLiteral("/A.jpg")), 0);
    EXPECT_EQ(page.Add(folder + QStringLiteral("/a.jpg")), 1242);
    EXPECT_EQ(page.Insert(folder + QStringLiteral("/zeta"), 0), 0);
    EXPECT_EQ(page.Insert(folder + QStringLiteral("/zeta/"), 0), 1242);
    EXPECT_EQ(page.Insert(folder + QStringLiteral("/b.PNG"), 3), 13);
    EXPECT_EQ(page.Insert(folder + QStringLiteral("/none"), 0), 3);
    EXPECT_EQ(page.Insert(folder + QStringLiteral("/p.jpg"), 0), 87);
    EXPECT_EQ(Names(page), QStringList({"zeta", "a.jpg", "A.jpg"}));
    EXPECT_TRUE(page.front()->IsDirectory());

    CThumbnail copy(*page.Entries()[1]);
    EXPECT_EQ(page.Add(copy), 1242);
    EXPECT_EQ(page.Remove(copy), 0);
    EXPECT_EQ(page.Remove(copy), 1010);
    EXPECT_EQ(Names(page), QStringList({"zeta", "A.jpg"}));

    QFile::remove(folder + QStringLiteral("/A.jpg"));
    page.RemoveAllInvalidThumbnail();
    EXPECT_EQ(Names(page), QStringList({"zeta"}));
    EXPECT_EQ(page.Remove(5), 1010);
}

TEST(Page, CutsMatchingEntriesIntoSheets)
{
    const QString folder = MixedFolder();
    CThumbnailPage page;
    page.SetName(QStringLiteral("mixed"));
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    EXPECT_EQ(page.Size(FileKind::kPicture), 5);
    EXPECT_EQ(page.Size(FileKind::kJpeg), 4);
    EXPECT_EQ(page.GetPageCount(4, 0), 2);
    EXPECT_EQ(page.GetPageCount(2, FileKind::kJpeg), 2);
    EXPECT_TRUE(page.FindType(FileKind::kOther));

    CThumbnail out;
    EXPECT_EQ(page.GetAt(page.Count(), out, 0), 13);
    ASSERT_EQ(page.GetAt(4, out, FileKind::kPicture), 0);
    EXPECT_EQ(out.GetFileName(), QStringLiteral("b.PNG"));

    page.Entries()[3]->SetUniqueID(7);
    CThumbnailPage sheet;
    EXPECT_EQ(CThumbnailPage().GetPage(0, 3, sheet, 0, true), 13);
    ASSERT_EQ(page.GetPage(1, 3, sheet, FileKind::kPicture, true), 0);
    EXPECT_EQ(Names(sheet), QStringList({"zeta", "A.jpg", "a.jpg"}));
    EXPECT_EQ(sheet.GetName(), QStringLiteral("mixed"));
    // A copy with an alias stands for its source.
    const ThumbnailPtr standIn = sheet.Entries()[2];
    EXPECT_EQ(standIn->GetAlias(), page.Entries()[3]);
    standIn->Select(true);
    EXPECT_TRUE(page.Entries()[3]->IsSelect());
    standIn->SetUniqueID(42);
    EXPECT_EQ(page.Entries()[3]->GetUniqueID(), 42u);
    EXPECT_EQ(page.GetPage(0, 0, sheet, 0, false), 87);

    CThumbnailMaskItr it(page, FileKind::kJpeg);
    it = page.begin();
    EXPECT_EQ((*it)->GetFileName(), QStringLiteral("A.jpg"));
    ++it;
    ++it;
    EXPECT_TRUE(it == page.end());
    --it;
    EXPECT_EQ((*it)->GetFileName(), QStringLiteral("a.jpg"));
}

TEST(Page, SortsByEveryKeyInBothDirections)
{
    const QString folder = support::MakeFolder(QStringLiteral("sort"));
    support::MakeFolder(folder + QStringLiteral("/sub"));
    const struct
    {
        const char* name;
        int size;
        time_t written;
    } files[] = {{"img10.jpg", 3, 3000}, {"img2.jpg", 1, 1000}, {"b.png", 2, 2000}, {"c.bmp", 2, 500}};
    for (const auto& file : files) {
        const QString path = support::WriteFile(folder + u'/' + QLatin1String(file.name), QByteArray(file.size, 'x'));
        SetWriteTime(path, file.written);
    }
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    const ThumbnailPtr alias = page.Entries()[2];
    const QString aliasPath = alias->GetFullPath();
    const struct
    {
        const char* keys;
        bool ascending;
        QStringList order;
    } cases[] = {
        {"f", true, {"sub", "b.png", "c.bmp", "img10.jpg", "img2.jpg"}},
        {"f", false, {"sub", "img2.jpg", "img10.jpg", "c.bmp", "b.png"}},
        {"e", true, {"sub", "c.bmp", "img10.jpg", "img2.jpg", "b.png"}},
        {"z", true, {"sub", "img2.jpg", "b.png", "c.bmp", "img10.jpg"}},
        {"z", false, {"sub", "img10.jpg", "c.bmp", "b.png", "img2.jpg"}},
        {"d", true, {"sub", "c.bmp", "img2.jpg", "b.png", "img10.jpg"}},
        {"d", false, {"sub", "img10.jpg", "b.png", "img2.jpg", "c.bmp"}},
        {"fx", true, {"sub", "b.png", "c.bmp", "img10.jpg", "img2.jpg"}},
        {"p", true, {"sub", "b.png", "c.bmp", "img10.jpg", "img2.jpg"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(page.Sort(QLatin1String(c.keys), c.ascending), 0);
        EXPECT_EQ(Names(page), c.order) << c.keys << c.ascending;
        EXPECT_EQ(alias->GetFullPath(), aliasPath);
    }
    EXPECT_EQ(page.Sort(QStringLiteral("x"), true), 160);
    EXPECT_EQ(page.Sort(QString(), true), 87);
    EXPECT_EQ(Names(page), cases[std::size(cases) - 1].order);

    // Undated entries sort after dated ones, folders still first.
    for (const ThumbnailPtr& entry : page.Entries())
        entry->UpdateRecTime();
    ASSERT_EQ(page.Sort(QStringLiteral("t"), true), 0);
    EXPECT_EQ(Names(page).front(), QStringLiteral("sub"));
}

TEST(Page, SortsHugeSizesLastAndKeepsTiesInNameOrder)
{
    const QString folder = support::MakeFolder(QStringLiteral("sizes"));
    const QString huge = support::WriteFile(folder + QStringLiteral("/huge.bin"), "");
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), 5LL << 30), 0);
    support::WriteFile(folder + QStringLiteral("/small.bin"), QByteArray(0x1F0, 'x'));
    support::WriteFile(folder + QStringLiteral("/medium.bin"), QByteArray(0x1000, 'x'));
    for (const char* name : {"tie-c.bin", "tie-a.bin", "Tie-b.bin"})
        support::WriteFile(folder + u'/' + QLatin1String(name), QByteArray(0x800, 'x'));
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), false), 0);
    const ThumbnailPtr first = page.front();
    first->SetDecodeSize(QSize(16, 12));
    ASSERT_EQ(first->DecodeThumbnail(), 0);
    ASSERT_EQ(page.Sort(QStringLiteral("z"), true), 0);
    EXPECT_EQ(Names(page), QStringList({"small.bin", "tie-a.bin", "Tie-b.bin", "tie-c.bin", "medium.bin", "huge.bin"}));
    // Sorting moves entries, with their thumbnails.
    EXPECT_GT(first->GetThumbnailSize(), 0);
}

TEST(Page, FindsByKeyText)
{
    const QString folder = MixedFolder();
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    CThumbnailPage found;
    EXPECT_EQ(page.Find(QStringLiteral("*a\njpg"), 'f', found, 0), 0);
    EXPECT_EQ(Names(found), QStringList({"A.jpg", "a.jpg"}));
    CThumbnailPage one;
    EXPECT_EQ(page.Find(QStringLiteral("*a\njpg"), 'f', one, 1), 0);
    EXPECT_EQ(one.Count(), 1);
    CThumbnailPage none;
    EXPECT_EQ(page.Find(QStringLiteral("*nothing"), 'f', none, 0), 1168);
    EXPECT_EQ(page.Find(QStringLiteral(" zeta"), 'q', none, 0), 87);
    EXPECT_EQ(page.Find(QStringLiteral(" zeta"), 'f', none, 0), 0);
}

TEST(Page, AgesThumbnailsAndCountsTheirMemory)
{
    const QString folder = support::MakeFolder(QStringLiteral("photos"));
    for (int i = 0; i < 3; ++i)
        support::SavePicture(folder + QStringLiteral("/p%1.png").arg(i), support::QuarterPicture({64, 48}));
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), false), 0);
    // 16 x 14 at 24 bits is 48 bytes a row and 40 of header: 712 bytes each, so 2 KB with the carry.
    ASSERT_EQ(page.DecodeAllImage(QSize(16, 14)), 0);
    EXPECT_EQ(page.front()->GetThumbnailSize(), 712);
    EXPECT_EQ(page.GetAllImageSize(), 2);
    for (int i = 0; i < 9; ++i)
        page.DecrementAllImage();
    EXPECT_GT(page.front()->GetThumbnailSize(), 0);
    page.front()->SetMaximumRefCount();
    page.DecrementAllImage();
    EXPECT_EQ(page.back()->GetThumbnailSize(), 0);
    EXPECT_GT(page.front()->GetThumbnailSize(), 0);
    page.ClearAllImage();
    EXPECT_EQ(page.GetAllImageSize(), 0);
    EXPECT_EQ(page.DecodeAllImage(QSize(-1, 5)), 87);
}

TEST(Page, FillsAndSortsTenThousandEntries)
{
    const QString folder = support::MakeFolder(QStringLiteral("many"));
    for (int i = 0; i < 10000; ++i)
        support::WriteFile(folder + QStringLiteral("/IMG_%1.JPG").arg(9999 - i, 4, 10, QLatin1Char('0')), "");
    CThumbnailPage page;
    ASSERT_EQ(page.Add(folder, QStringLiteral("*.*"), true), 0);
    ASSERT_EQ(page.Sort(QStringLiteral("f"), true), 0);
    EXPECT_EQ(page.front()->GetFileName(), QStringLiteral("IMG_0000.JPG"));
    EXPECT_EQ(page.back()->GetFileName(), QStringLiteral("IMG_9999.JPG"));
}

} // namespace
