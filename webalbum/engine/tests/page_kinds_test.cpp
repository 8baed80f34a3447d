// The page kinds that the pictures of an album make.

#include <webalbum/page_kinds.h>

#include <gtest/gtest.h>

using namespace pagorna;

namespace {

Album AlbumOf(const std::vector<PictureInfo>& infos)
{
    Album album;
    for (const PictureInfo& info : infos) {
        PictureRecord picture;
        picture.path = "/photos/p.jpg";
        picture.info = info;
        album.pictures.push_back(picture);
    }
    for (PageGroup& group : album.groups)
        group.enabled = true;
    return album;
}

} // namespace

TEST(PageKinds, EntriesComeOnceInTheirOrderAndEmptyKindsGoOff)
{
    Album album = AlbumOf({{"2004/10/1", "|sky|sea|", "Hokkaido//Sapporo//Kita", "|Ken|"},
                           {"2004/9/30", "|Sea|(null)|", "Hokkaido//Otaru//Ironai", " "},
                           {"2003/9/5", "|sea|", " ", "|anna|"},
                           {"2004/9/30", " ", "Aomori Prefecture//Hirosaki// ", " "}});
    for (int i = 0; i < 57; ++i)
        album.pictures.push_back(album.pictures.back());
    album.settings.dateSelect = 0;
    album.settings.mapSelect = 2;
    BuildPageKinds(album);
    EXPECT_EQ(album.pictures[59].page, 1);
    EXPECT_EQ(album.pictures[60].page, 2);
    EXPECT_EQ(album.groups[0].items, (QStringList{"Page.1", "Page.2"}));
    EXPECT_EQ(album.groups[1].items, (QStringList{"2003/9/5", "2004/9/30", "2004/10/1"}));
    EXPECT_EQ(album.groups[2].items, (QStringList{"sea", "Sea", "sky"}));
    EXPECT_EQ(album.groups[3].items, (QStringList{"Aomori PrefectureHirosaki", "HokkaidoOtaru", "HokkaidoSapporo"}));
    EXPECT_EQ(album.groups[4].items, (QStringList{"anna", "Ken"}));
    EXPECT_EQ(album.groups[3].name, " ");
    EXPECT_EQ(album.groups[4].selected, 5);
    EXPECT_EQ(album.settings.groupCount, 5);
    EXPECT_TRUE(album.groups[4].enabled);
    EXPECT_FALSE(album.groups[5].enabled);

    album.settings.dateSelect = 2;
    album.settings.mapSelect = 0;
    BuildPageKinds(album);
    EXPECT_EQ(album.groups[1].items, (QStringList{"2003", "2004"}));
    EXPECT_EQ(album.groups[3].items, (QStringList{"Aomori Prefecture", "Hokkaido"}));
    album.settings.dateSelect = 1;
    BuildPageKinds(album);
    EXPECT_EQ(album.groups[1].items, (QStringList{"2003/9", "2004/9", "2004/10"}));

    // Pictures without information: only the List kind has entries, and it stays on though it was off.
    Album bare = AlbumOf({{}, {}});
    bare.groups[0].enabled = false;
    BuildPageKinds(bare);
    EXPECT_TRUE(bare.groups[0].enabled);
    for (int k = 1; k < kGroupSlots; ++k) {
        EXPECT_TRUE(bare.groups[size_t(k)].items.isEmpty()) << k;
        EXPECT_FALSE(bare.groups[size_t(k)].enabled) << k;
    }
}
