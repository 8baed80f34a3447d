#include <cmlib/profile.h>
#include <cmlibex/cards.h>
#include <support/home.h>

#include <gtest/gtest.h>

TEST(Cards, FolderNamesBelowTheMountPoint)
{
    const QString card = support::MakeCard();
    const struct
    {
        const char* below;
        HRESULT picture;
        HRESULT video;
    } cases[] = {
        {"DCIM/101PHOTO", S_OK, E_FAIL},
        {"dcim/999_ABCD", S_OK, E_FAIL},
        {"DCIM", E_FAIL, E_FAIL},
        {"DCIM/101PHOTO/x", E_FAIL, E_FAIL},
        {"DCIM/001PHOTO", E_FAIL, E_FAIL},
        {"DCIM/10PHOTOS", E_FAIL, E_FAIL},
        {"IM01ABCD", S_OK, E_FAIL},
        {"im10_b_c", S_OK, E_FAIL},
        {"IM00ABCD", E_FAIL, E_FAIL},
        {"SD_VIDEO/PRG001", E_FAIL, S_OK},
        {"sd_video/prlabc", E_FAIL, S_OK},
        {"SD_VIDEO/PRG000", E_FAIL, E_FAIL},
        {"SD_VIDEO/PRX001", E_FAIL, E_FAIL},
        {"", E_FAIL, E_FAIL},
    };
    for (const auto& test : cases) {
        const QString path = card + "/" + test.below;
        EXPECT_EQ(CMTLxIsCardFolder(path), test.picture) << test.below;
        EXPECT_EQ(CMTLxIsSDVideoFolder(path), test.video) << test.below;
    }
}

TEST(Cards, VolumesWithPictureFoldersAreCards)
{
    // The installed default shows the older cards' folders too.
    ASSERT_TRUE(CMWriteProfileInt("Cardvane\\Settings", "TreeType", 0));
    QStringList cards{"stale"};
    EXPECT_EQ(CMTLxGetCardDrives(cards), E_FAIL);
    EXPECT_TRUE(cards.isEmpty());

    const QString camera = support::MakeCard("camera");
    support::MakeFolder(camera + "/dcim/101PHOTO");
    support::WriteFile(camera + "/dcim/101PHOTO/P1000123.JPG", "x");
    const QString empty = support::MakeCard("empty");
    support::MakeFolder(empty + "/DCIM/.hidden");
    const QString old = support::MakeCard("old");
    support::MakeFolder(old + "/IM01ABCD");

    ASSERT_EQ(CMTLxGetCardDrives(cards), S_OK);
    EXPECT_EQ(cards, QStringList({camera}));

    ASSERT_TRUE(CMWriteProfileInt("Cardvane\\Settings", "TreeType", 1));
    ASSERT_EQ(CMTLxGetCardDrives(cards), S_OK);
    cards.sort();
    EXPECT_EQ(cards, QStringList({camera, old}));
}
