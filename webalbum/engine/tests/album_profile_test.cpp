// The album's settings across starts, and what a chosen template brings.

#include "album_fixture.h"

#include <webalbum/album_profile.h>

#include <cmlib/profile.h>
#include <support/home.h>

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

using namespace pagorna;
using namespace pagorna::test;

TEST(AlbumProfile, ScriptSwitchesLastOneRunAndOtherSettingsStay)
{
    Album first;
    ReadAlbumProfile(first, {1600, 1200});
    EXPECT_EQ(first.settings.imageSize, 4);
    EXPECT_EQ(first.settings.dateSelect, 3);
    first.cgiBits = kCgiCounter | kCgiComment;
    first.perlPath = "/opt/perl";
    first.settings.imageSize = 6;
    first.settings.quality = 80;
    first.settings.linkType = 1;
    first.settings.backgroundColour = 0x123456;
    first.settings.templateName = "pvgroup02";
    WriteAlbumProfile(first, 2);
    EXPECT_EQ(CMGetProfileInt("Pagorna\\CGI", "003", 0), 1u);

    Album second;
    const ProfileStart start = ReadAlbumProfile(second, {1920, 1440});
    EXPECT_EQ(second.cgiBits, 0);
    EXPECT_EQ(second.perlPath, "/usr/bin/perl");
    EXPECT_EQ(second.settings.imageSize, 4) << "size 6 needs HighMAT";
    EXPECT_EQ(second.settings.quality, 80);
    EXPECT_EQ(second.settings.linkType, 1);
    EXPECT_EQ(start.templateName, "pvgroup02");
    EXPECT_EQ(start.savedBackground, 0x123456);
    EXPECT_EQ(CMGetProfileInt("Pagorna", "Start", 0), 2u);

    struct Screen
    {
        QSize size;
        int choice;
    };
    for (const Screen& screen : {Screen{{1601, 1201}, 5}, Screen{{1600, 1200}, 4}, Screen{{1280, 1024}, 3},
                                 Screen{{1024, 768}, 2}, Screen{{800, 600}, 1}, Screen{{640, 480}, 0}})
        EXPECT_EQ(DefaultImageSize(screen.size), screen.choice) << screen.size.width();
}

TEST(AlbumProfile, AChosenTemplateBringsItsBoxesAndItsOwnBackground)
{
    CTemplateList list;
    list.LoadTemplates();
    TemplateRecord chosen;
    ASSERT_GE(list.FindByName("pvgroup02", &chosen), 0);
    Album album;
    album.settings.imageSize = 0;
    const QString work = support::MakeFolder("work");
    EXPECT_EQ(ApplyTemplate(album, chosen, -1, work), 0xE2F0F6u);
    EXPECT_EQ(album.settings.backgroundColour, 0xE2F0F6u);
    EXPECT_EQ(album.settings.templateKind, kGroupTemplate);
    EXPECT_EQ(QSize(album.settings.imageBoxWidth, album.settings.imageBoxHeight), QSize(900, 675));
    EXPECT_EQ(QSize(album.settings.thumbBoxWidth, album.settings.thumbBoxHeight), QSize(140, 105));
    EXPECT_EQ(album.settings.backgroundTempFile, work + "/~hptbgimg.jpg");
    EXPECT_EQ(QImage(album.settings.backgroundTempFile).size(), QSize(320, 320));

    ASSERT_GE(list.FindByName("pvlist001", &chosen), 0);
    album.settings.imageSize = 2;
    ApplyTemplate(album, chosen, 0x0000FF, work);
    EXPECT_EQ(album.settings.backgroundColour, 0x0000FFu);
    EXPECT_EQ(QSize(album.settings.imageBoxWidth, album.settings.imageBoxHeight), QSize(812, 492));
    EXPECT_TRUE(album.settings.backgroundTempFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work + "/~hptbgimg.jpg"));
}
