#include "fake_main_window.h"

#include <platform/field_escape.h>

#include <support/home.h>
#include <support/pictures.h>

namespace {

const QString kSection = QStringLiteral("Pagorna");
const QString kStart = QStringLiteral("Start");

int StoredStart()
{
    return int(CMGetProfileInt(kSection, kStart, -1));
}

QString Picture(const QString& name)
{
    return support::SavePicture(name, support::FlatPicture(QSize(32, 24), Qt::darkCyan));
}

} // namespace

TEST(Pagerova, DescribesItsButton)
{
    Launcher pages(QStringLiteral("Pagerova.kxe"));
    ASSERT_TRUE(pages);
    EXPORTINFO info;
    ASSERT_EQ(pages.Info(&info), S_OK);
    EXPECT_EQ(info.name, QStringLiteral("Home Page"));
    EXPECT_EQ(info.priority, 1);
    EXPECT_EQ(info.flag, 0);
    EXPECT_EQ(info.pictures[0].size(), QSize(77, 67));
    QString hint;
    EXPECT_EQ(pages.Hint(0, 1, &hint), S_OK);
    EXPECT_EQ(hint, QStringLiteral("Select an image, \nthen select Home Page Output."));
    EXPECT_EQ(pages.Hint(1, 0, &hint), E_FAIL);
}

TEST(Pagerova, LeavesWhereTheHomepageCreatorFindsItsFiles)
{
    const QString a = Picture(QStringLiteral("a.jpg"));
    struct Case
    {
        const char* what;
        int stored; ///< -1: none
        int selected;
        int written;
    };
    const Case cases[] = {
        {"nothing selected", -1, 0, 3},        {"nothing selected after a list", 2, 0, 3},
        {"a selection after a list", 2, 4, 0}, {"a selection after nothing", 3, 4, 1},
        {"another value stays", 5, 4, 5},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        if (one.stored >= 0)
            CMWriteProfileInt(kSection, kStart, one.stored);
        FakeMainWindow main(one.selected);
        Launcher pages(QStringLiteral("Pagerova.kxe"));
        EXPECT_EQ(pages.Open(main, {{a, one.selected > 0 ? 1 : 0}}, -1), S_OK);
        EXPECT_EQ(StoredStart(), one.written);
        EXPECT_EQ(main.blocks(OVCD_START_PROGRAM).front(), QByteArray("A|Pagorna|2|\0\0\0\0", 16));
        EXPECT_TRUE(main.blocks(OVCD_PLUGIN_FILE_LIST).empty());
    }
}

TEST(Pagerova, HandsDroppedPicturesOver)
{
    const QString a = Picture(QStringLiteral("a|b.jpg"));
    const QString autoPlay = support::WriteFile(QStringLiteral("AUTPLAY0.MRK"), "auto play");
    FakeMainWindow main(2);
    Launcher pages(QStringLiteral("Pagerova.kxe"));
    CMWriteProfileInt(kSection, kStart, 5);
    ASSERT_EQ(pages.Open(main, {{autoPlay, 4}, {a, 4}}, 4), S_OK);
    EXPECT_EQ(StoredStart(), 2);
    // The auto-play file is for the slide show only.
    const QString list = main.text(OVCD_PLUGIN_FILE_LIST);
    EXPECT_EQ(list.count(QStringLiteral("|1|0||")), 1);
    EXPECT_EQ(platform::UnescapeField(list.section(u'|', 3, 3)), a);
    EXPECT_EQ(main.text(OVCD_START_PROGRAM), QStringLiteral("A|Pagorna|2|"));

    // Nothing that the homepage creator takes: the message, and the pane is given back. The start stays 2.
    FakeMainWindow refused(0);
    CMWriteProfileInt(kSection, kStart, 0);
    support::DialogScript user;
    user.answer();
    EXPECT_EQ(pages.Open(refused, {{autoPlay, 4}}, 4), E_FAIL);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith(QStringLiteral("No 'Home Page Creation'-supported files")));
    EXPECT_EQ(StoredStart(), 2);
    EXPECT_TRUE(refused.paneCanceled());
    EXPECT_TRUE(refused.blocks(OVCD_START_PROGRAM).empty());
}

TEST(Pagerova, GivesThePaneBackWhenNoMainWindowAnswers)
{
    const QString a = Picture(QStringLiteral("a.jpg"));
    FakeMainWindow main(1);
    Launcher pages(QStringLiteral("Pagerova.kxe"));
    EXPECT_EQ(pages.Open(main, {}, -1), E_FAIL);
    EXPECT_TRUE(main.paneCanceled());
    EXPECT_EQ(pages.Open(main, {{a, 1}}, -1, 0), E_FAIL);
    EXPECT_TRUE(main.paneCanceled());
}
