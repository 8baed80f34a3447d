#include <pagemodel/thumbnail.h>

#include <support/home.h>
#include <support/pictures.h>

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(Entry, TellsKindsByExtensionInAnyCase)
{
    const struct
    {
        const char* name;
        uint32_t kind;
    } cases[] = {
        {"a.JPG", FileKind::kJpeg},    {"a.jpe", FileKind::kJpeg},
        {"a.tiff", FileKind::kTiff},   {"a.Png", FileKind::kPng},
        {"a.bmp", FileKind::kBitmap},  {"a.gif", FileKind::kOther},
        {"noext", FileKind::kOther},   {"a.lnk", FileKind::kOther},
        {"a.url", FileKind::kUrl},     {"a.MOV", FileKind::kMovie},
        {"a.mpeg", FileKind::kMovie},  {"a.DV", FileKind::kMovie},
        {"a.exe", FileKind::kProgram}, {"a.qrt", FileKind::kRetouchDocument},
        {"a.dvf", FileKind::kDvStill}, {"a.ttl", FileKind::kTitle},
    };
    for (const auto& c : cases) {
        FindRecord file;
        EXPECT_EQ(CThumbnail::CheckExtension(QStringLiteral("/p.q/") + QLatin1String(c.name), &file), c.kind) << c.name;
    }
    FindRecord link;
    link.type = FindRecord::Type::Link;
    EXPECT_EQ(CThumbnail::CheckExtension(QStringLiteral("/p/a.jpg"), &link), FileKind::kShortcut);
    FindRecord folder;
    folder.type = FindRecord::Type::Folder;
    EXPECT_EQ(CThumbnail::CheckExtension(QStringLiteral("/p/a.jpg"), &folder), FileKind::kFolder);
    EXPECT_EQ(CThumbnail::CheckExtension(QString(), nullptr), 0u);

    FindRecord hidden;
    hidden.name = QStringLiteral(".a.jpg");
    FindRecord pipe;
    pipe.name = QStringLiteral("p.jpg");
    pipe.type = FindRecord::Type::System;
    EXPECT_FALSE(CThumbnail::IsFile(hidden));
    EXPECT_FALSE(CThumbnail::IsFile(pipe));
    folder.name = QStringLiteral("sub");
    EXPECT_TRUE(CThumbnail::IsFile(folder));
}

TEST(Entry, NamesItsFileAndFolder)
{
    const QString path = support::WriteFile(QStringLiteral("photos/IMG_0001.JPG"), "");
    CThumbnail entry;
    EXPECT_EQ(entry.SetPath(QString()), 87);
    EXPECT_EQ(entry.SetPath(QStringLiteral("/p/")), 87);
    EXPECT_EQ(entry.SetPath(support::TestPath(QStringLiteral("photos/none.jpg"))), 161);
    ASSERT_EQ(entry.SetPath(path), 0);
    EXPECT_EQ(entry.GetFileName(), QStringLiteral("IMG_0001.JPG"));
    EXPECT_EQ(entry.GetFileExt(), QStringLiteral(".JPG"));
    EXPECT_EQ(entry.GetParentPath(), support::TestPath(QStringLiteral("photos")));
    EXPECT_TRUE(entry.IsJpeg() && entry.IsPicture() && !entry.IsDirectory());
    EXPECT_TRUE(entry == path);
    EXPECT_FALSE(entry == support::TestPath(QStringLiteral("photos/img_0001.jpg")));
    EXPECT_FALSE(entry.IsFocusPicture()); // an empty file

    CThumbnail folder;
    ASSERT_EQ(folder.SetPath(support::TestPath(QStringLiteral("photos")) + QStringLiteral("/.")), 0);
    EXPECT_TRUE(folder.IsDirectory());
    EXPECT_EQ(folder.GetType(), FileKind::kFolder);
    EXPECT_EQ(folder.GetFileName(), QStringLiteral("photos"));
    EXPECT_EQ(folder.GetFullPath(), support::TestPath(QStringLiteral("photos")));
    EXPECT_TRUE(folder.GetFileExt().isEmpty());
    // A folder's new name reaches every entry of it.
    CThumbnail inside;
    ASSERT_EQ(inside.SetPath(folder.GetPathObject(), QStringLiteral("IMG_0001.JPG")), 0);
    ASSERT_TRUE(folder.SetFileName(QStringLiteral("renamed")));
    EXPECT_EQ(inside.GetParentPath(), support::TestPath(QStringLiteral("renamed")));

    const QString top = QStringLiteral("/");
    CThumbnail root;
    ASSERT_EQ(root.SetPath(QStringLiteral("/tmp")), 0);
    EXPECT_EQ(root.GetParentPath(), top);
    EXPECT_EQ(root.GetFullPath(), QStringLiteral("/tmp"));
}

TEST(Entry, FindsTheMovieBesideACameraPicture)
{
    const QString picture = support::WriteFile(QStringLiteral("card/IMGA0042.JPG"), "x");
    const QString movie = support::WriteFile(QStringLiteral("card/MVIA0042.MOV"), "x");
    support::WriteFile(QStringLiteral("card/.MVIA0042.mov"), "x");
    CThumbnail entry;
    ASSERT_EQ(entry.SetPath(picture), 0);
    QString found;
    ASSERT_TRUE(entry.GetMusicJpegPath(found));
    EXPECT_EQ(found, movie);
    EXPECT_FALSE(entry.IsMusicJpeg());
    ASSERT_EQ(entry.SetPath(support::WriteFile(QStringLiteral("card/IMG_0042.JPG"), "x")), 0);
    EXPECT_FALSE(entry.GetMusicJpegPath(found));
}

TEST(Entry, FollowsLinksToTheirTargets)
{
    const QString target = support::WriteFile(QStringLiteral("a/photo.jpg"), "x");
    const QString link = support::TestPath(QStringLiteral("a/shortcut"));
    ASSERT_EQ(::symlink("photo.jpg", QFile::encodeName(link).constData()), 0);
    CThumbnail entry;
    ASSERT_EQ(entry.SetPath(link), 0);
    EXPECT_TRUE(entry.IsShortcut());
    EXPECT_TRUE(entry.IsGif());
    QString path;
    bool isFolder = true;
    ASSERT_TRUE(entry.GetLinkedFilePath(path, isFolder));
    EXPECT_EQ(path, QFileInfo(target).canonicalFilePath());
    EXPECT_FALSE(isFolder);
    QFile::remove(target);
    EXPECT_FALSE(entry.GetLinkedFilePath(path, isFolder));
}

TEST(Entry, CopiesWithoutThumbnailAndStandsInThroughAnAlias)
{
    const QString path = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({64, 48}));
    auto source = std::make_shared<CThumbnail>();
    ASSERT_EQ(source->SetPath(path), 0);
    source->SetUniqueID(5);
    source->SetDecodeSize(QSize(32, 24));
    ASSERT_EQ(source->DecodeThumbnail(), 0);
    EXPECT_GT(source->GetThumbnailSize(), 0);
    EXPECT_TRUE(source->IsFocusPicture());

    const CThumbnail copy(*source);
    EXPECT_EQ(copy.GetUniqueID(), 5u);
    EXPECT_NE(copy.GetID(), source->GetID());
    EXPECT_EQ(copy.GetThumbnailSize(), 0);
    EXPECT_EQ(copy.GetDecodeSize(), QSize(32, 24));

    auto standIn = std::make_shared<CThumbnail>(*source);
    standIn->SetUniqueID(9);
    standIn->SetAlias(source);
    EXPECT_EQ(source->GetUniqueID(), 9u);
    source->SetAlias(standIn); // a loop is refused
    EXPECT_EQ(source->GetAlias(), nullptr);
    EXPECT_EQ(standIn->GetThumbnail(), source->GetThumbnail());
    standIn->Cut(true);
    EXPECT_TRUE(source->IsCut());
    QString newPath;
    EXPECT_EQ(standIn->Rotation(9000, newPath), 0);
    EXPECT_EQ(source->GetAngle(), 0);

    // A size with a side of 0 is the full size and drops the thumbnail.
    source->SetDecodeSize(QSize(0, 120));
    EXPECT_EQ(source->GetDecodeSize(), QSize(0, 0));
    EXPECT_EQ(source->GetThumbnailSize(), 0);
    EXPECT_FALSE(source->SetFolderImageType(0x2000));
    EXPECT_TRUE(source->SetFolderImageType(FileKind::kMovie));
}

TEST(Entry, DropsWhatItKnowsWhenTheFileChanges)
{
    const QString path = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({64, 48}));
    CThumbnail entry;
    ASSERT_EQ(entry.SetPath(path), 0);
    entry.SetDecodeSize(QSize(32, 24));
    ASSERT_EQ(entry.DecodeThumbnail(), 0);
    QSize size;
    ASSERT_EQ(entry.GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(64, 48));
    entry.UpdateRecTime();
    EXPECT_EQ(entry.GetRecDate(), entry.GetModifyDate());

    ::sleep(1);
    support::SavePicture(path, support::QuarterPicture({30, 20}));
    ASSERT_TRUE(entry.UpdateModifyTime());
    EXPECT_EQ(entry.GetThumbnailSize(), 0);
    EXPECT_EQ(entry.GetRecDate(), SYSTEMTIME());
    ASSERT_EQ(entry.GetPropertySize(size), 0);
    EXPECT_EQ(size, QSize(30, 20));

    QFile::remove(path);
    EXPECT_FALSE(entry.UpdateModifyTime());
    EXPECT_EQ(entry.GetModifyDate(), SYSTEMTIME());
    EXPECT_FALSE(entry.IsValidPath());
    EXPECT_EQ(entry.GetDecodeImageType(), DecodeKind::Missing);
    entry.ClearImageInfo();
    EXPECT_EQ(entry.GetPropertySize(size), 3);
}

TEST(Entry, TakesOverOnlyAPictureMadeOfTheSameFileAsItStands)
{
    const QString path = support::SavePicture(QStringLiteral("a.png"), support::QuarterPicture({64, 48}));
    const QString other = support::SavePicture(QStringLiteral("b.png"), support::QuarterPicture({64, 48}));
    const auto entryOf = [](const QString& file, QSize decodeSize = QSize(32, 24)) {
        auto entry = std::make_shared<CThumbnail>();
        EXPECT_EQ(entry->SetPath(file), 0);
        entry->SetDecodeSize(decodeSize);
        return entry;
    };
    const auto made = entryOf(path);
    ASSERT_EQ(made->DecodeThumbnail(), 0);
    QSize full;
    ASSERT_EQ(made->GetPropertySize(full), 0);
    const auto plain = entryOf(path);
    ASSERT_EQ(plain->DecodeThumbnail(), 0);

    const auto taker = entryOf(path);
    ASSERT_TRUE(taker->TakeOver(*made));
    EXPECT_EQ(taker->GetThumbnail(), made->GetThumbnail()) << "the same pixels, not a copy";
    EXPECT_EQ(taker->GetThumbnail()->bytes().size(), plain->GetThumbnail()->bytes().size());
    EXPECT_TRUE(std::ranges::equal(taker->GetThumbnail()->bytes(), plain->GetThumbnail()->bytes()));
    EXPECT_EQ(taker->GetDecodeImageType(), DecodeKind::Picture);
    EXPECT_EQ(taker->GetType(), plain->GetType());
    EXPECT_EQ(taker->IsFocusPicture(), plain->IsFocusPicture());
    QSize taken;
    ASSERT_EQ(taker->GetPropertySize(taken), 0);
    EXPECT_EQ(taken, QSize(64, 48));
    EXPECT_FALSE(taker->TakeOver(*made)) << "it holds a thumbnail already";

    const auto undecoded = entryOf(path);
    const auto aliased = entryOf(path);
    aliased->SetAlias(entryOf(path));
    struct Case
    {
        const char* what;
        std::shared_ptr<CThumbnail> taker;
        std::shared_ptr<CThumbnail> made;
    };
    const Case refused[] = {
        {"another file", entryOf(other), made},
        {"another decode size", entryOf(path, QSize(16, 12)), made},
        {"nothing made", entryOf(path), undecoded},
        {"a stand-in", aliased, made},
        {"itself", made, made},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(c.taker->TakeOver(*c.made)) << c.what;
        EXPECT_EQ(c.taker->GetThumbnailSize(), c.taker == made ? made->GetThumbnailSize() : 0) << c.what;
    }

    // A file written again after the picture was made is decoded anew.
    const auto listedLater = entryOf(path);
    ::sleep(1);
    support::SavePicture(path, support::QuarterPicture({30, 20}));
    const auto changed = entryOf(path);
    EXPECT_FALSE(changed->TakeOver(*made));
    EXPECT_EQ(changed->GetThumbnailSize(), 0);
    EXPECT_TRUE(listedLater->TakeOver(*made)) << "listed before the change, as the picture was made";
}

} // namespace
