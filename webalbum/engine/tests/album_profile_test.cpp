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
    EXPECT_EQ(first.settings.nImageSize, 4);
    EXPECT_EQ(first.settings.nDateSelect, 3);
    first.cgiBits = kCgiCounter | kCgiComment;
    first.perlPath = "/opt/perl";
    first.settings.nImageSize = 6;
    first.settings.nRatio = 80;
    first.settings.nLinkType = 1;
    first.settings.crBackground = 0x123456;
    first.settings.strTemplateName = "pvgroup02";
    WriteAlbumProfile(first, 2);
    EXPECT_EQ(CMGetProfileInt("Pagorna\\CGI", "003", 0), 1u);

    Album second;
    const ProfileStart start = ReadAlbumProfile(second, {1920, 1440});
    EXPECT_EQ(second.cgiBits, 0);
    EXPECT_EQ(second.perlPath, "/usr/bin/perl");
    EXPECT_EQ(second.settings.nImageSize, 4) << "size 6 needs HighMAT";
    EXPECT_EQ(second.settings.nRatio, 80);
    EXPECT_EQ(second.settings.nLinkType, 1);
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
    album.settings.nImageSize = 0;
    const QString work = support::MakeFolder("work");
    EXPECT_EQ(ApplyTemplate(album, chosen, -1, work), 0xE2F0F6u);
    EXPECT_EQ(album.settings.crBackground, 0xE2F0F6u);
    EXPECT_EQ(album.settings.nTemplateKind, kGroupTemplate);
    EXPECT_EQ(QSize(album.settings.nImageBoxWidth, album.settings.nImageBoxHeight), QSize(900, 675));
    EXPECT_EQ(QSize(album.settings.nTplValueA, album.settings.nTplValueB), QSize(140, 105));
    EXPECT_EQ(album.settings.strBgTempFile, work + "/~hptbgimg.jpg");
    EXPECT_EQ(QImage(album.settings.strBgTempFile).size(), QSize(320, 320));

    ASSERT_GE(list.FindByName("pvlist001", &chosen), 0);
    album.settings.nImageSize = 2;
    ApplyTemplate(album, chosen, 0x0000FF, work);
    EXPECT_EQ(album.settings.crBackground, 0x0000FFu);
    EXPECT_EQ(QSize(album.settings.nImageBoxWidth, album.settings.nImageBoxHeight), QSize(812, 492));
    EXPECT_TRUE(album.settings.strBgTempFile.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(work + "/~hptbgimg.jpg"));
}
