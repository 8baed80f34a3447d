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
        picture.strPath = "/photos/p.jpg";
        picture.info = info;
        album.pictures.push_back(picture);
    }
    for (PageGroup& group : album.groups)
        group.bEnabled = true;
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
    album.settings.nDateSelect = 0;
    album.settings.nMapSelect = 2;
    BuildPageKinds(album);
    EXPECT_EQ(album.pictures[59].nPage, 1);
    EXPECT_EQ(album.pictures[60].nPage, 2);
    EXPECT_EQ(album.groups[0].astrItems, (QStringList{"Page.1", "Page.2"}));
    EXPECT_EQ(album.groups[1].astrItems, (QStringList{"2003/9/5", "2004/9/30", "2004/10/1"}));
    EXPECT_EQ(album.groups[2].astrItems, (QStringList{"sea", "Sea", "sky"}));
    EXPECT_EQ(album.groups[3].astrItems,
              (QStringList{"Aomori PrefectureHirosaki", "HokkaidoOtaru", "HokkaidoSapporo"}));
    EXPECT_EQ(album.groups[4].astrItems, (QStringList{"anna", "Ken"}));
    EXPECT_EQ(album.groups[3].strName, " ");
    EXPECT_EQ(album.groups[4].nSelected, 5);
    EXPECT_EQ(album.settings.nGroupCount, 5);
    EXPECT_TRUE(album.groups[4].bEnabled);
    EXPECT_FALSE(album.groups[5].bEnabled);

    album.settings.nDateSelect = 2;
    album.settings.nMapSelect = 0;
    BuildPageKinds(album);
    EXPECT_EQ(album.groups[1].astrItems, (QStringList{"2003", "2004"}));
    EXPECT_EQ(album.groups[3].astrItems, (QStringList{"Aomori Prefecture", "Hokkaido"}));
    album.settings.nDateSelect = 1;
    BuildPageKinds(album);
    EXPECT_EQ(album.groups[1].astrItems, (QStringList{"2003/9", "2004/9", "2004/10"}));

    // Pictures without information: only the List kind has entries, and it stays on though it was off.
    Album bare = AlbumOf({{}, {}});
    bare.groups[0].bEnabled = false;
    BuildPageKinds(bare);
    EXPECT_TRUE(bare.groups[0].bEnabled);
    for (int k = 1; k < kGroupSlots; ++k) {
        EXPECT_TRUE(bare.groups[size_t(k)].astrItems.isEmpty()) << k;
        EXPECT_FALSE(bare.groups[size_t(k)].bEnabled) << k;
    }
}
