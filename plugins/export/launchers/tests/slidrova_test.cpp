#include "fake_main_window.h"

#include <platform/field_escape.h>

#include <support/home.h>
#include <support/pictures.h>

namespace {

QString Picture(const QString& name)
{
    return support::SavePicture(name, support::FlatPicture(QSize(32, 24), Qt::darkCyan));
}

QString Other(const QString& name)
{
    return support::WriteFile(name, "not a picture");
}

} // namespace

TEST(Slidrova, DescribesItsButton)
{
    Launcher slides(QStringLiteral("Slidrova.kxe"));
    ASSERT_TRUE(slides);
    EXPORTINFO info;
    info.flag = 7;
    ASSERT_EQ(slides.Info(&info), S_OK);
    EXPECT_EQ(info.name, QStringLiteral("Slidora"));
    EXPECT_EQ(info.toolTip, QStringLiteral("Carry out the slide show."));
    EXPECT_EQ(info.priority, 2);
    EXPECT_EQ(info.flag, 7);
    for (const QPixmap& picture : info.pictures)
        EXPECT_EQ(picture.size(), QSize(77, 67));
    // The states differ: pressed is darker, disabled grey.
    EXPECT_NE(info.pictures[0].toImage(), info.pictures[1].toImage());
    EXPECT_NE(info.pictures[0].toImage(), info.pictures[3].toImage());

    EXPORTINFO untouched;
    EXPECT_EQ(slides.Info(&untouched, 1), S_OK);
    EXPECT_TRUE(untouched.name.isEmpty());
    EXPECT_EQ(slides.Info(nullptr), E_INVALIDARG);

    int32_t mode = 5;
    EXPECT_EQ(slides.FileMode(&mode), S_OK);
    EXPECT_EQ(mode, -1);

    QString hint = QStringLiteral("old");
    EXPECT_EQ(slides.Hint(0, 2, &hint), E_FAIL);
    EXPECT_TRUE(hint.isEmpty());
    EXPECT_EQ(slides.Hint(0, 0, &hint), S_OK);
    EXPECT_TRUE(hint.endsWith(QStringLiteral("Slide Show button.")));
}

TEST(Slidrova, ChoosesWhereTheSlideShowFindsItsFiles)
{
    const QString a = Picture(QStringLiteral("a.jpg"));
    const QString b = Picture(QStringLiteral("b.jpg"));
    const QString c = Picture(QStringLiteral("c.jpg"));
    const QString note = Other(QStringLiteral("readme.txt"));
    struct Case
    {
        const char* what;
        QList<CGFILEINFO> files;
        int32_t mode;
        int selected;
        QString request;
    };
    const Case cases[] = {
        {"three selected", {{a, 1}, {b, 1}, {c, 1}}, 1, 3, QStringLiteral("A|Slidora|2|-S")},
        {"nothing selected, usable files", {{a, 0}, {b, 0}}, -1, 0, QStringLiteral("A|Slidora|2|")},
        {"unsupported drop, but a selection", {{note, 4}}, 4, 2, QStringLiteral("A|Slidora|2|-S")},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        FakeMainWindow main(one.selected);
        Launcher slides(QStringLiteral("Slidrova.kxe"));
        EXPECT_EQ(slides.Open(main, one.files, one.mode), S_OK);
        EXPECT_EQ(main.text(OVCD_START_PROGRAM), one.request);
        EXPECT_TRUE(main.blocks(OVCD_PLUGIN_FILE_LIST).empty());
        // After a hand-over the pane stays disabled until the started program ends.
        EXPECT_FALSE(main.paneCanceled());
    }
}

TEST(Slidrova, HandsDroppedFilesOverWhole)
{
    const QString odd = Picture(QStringLiteral("a|b.jpg"));
    const QString plain = Picture(QStringLiteral("c.JPG"));
    const QString autoPlay = Other(QStringLiteral("AUTPLAY0.mrk"));
    const QString note = Other(QStringLiteral("readme.txt"));
    FakeMainWindow main(3);
    Launcher slides(QStringLiteral("Slidrova.kxe"));
    ASSERT_EQ(slides.Open(main, {{odd, 4}, {note, 4}, {autoPlay, 4}, {plain, 4}}, 4), S_OK);

    // Every dropped file goes into the list, in its order; a separator in a name is escaped.
    const QString list = QStringLiteral("0|0|0|") + platform::EscapeField(odd) + QStringLiteral("|1|0||") + note +
                         QStringLiteral("|1|0||") + autoPlay + QStringLiteral("|1|0||") + plain +
                         QStringLiteral("|1|0||");
    ASSERT_EQ(main.blocks(OVCD_PLUGIN_FILE_LIST).size(), 1u);
    EXPECT_EQ(main.blocks(OVCD_PLUGIN_FILE_LIST).front(), list.toUtf8() + '\0');
    const QStringList fields = list.split(u'|');
    EXPECT_EQ(platform::UnescapeField(fields[3]), odd);

    // The request is filled up to four bytes: 14 letters, a NUL and one more.
    ASSERT_EQ(main.blocks(OVCD_START_PROGRAM).size(), 1u);
    EXPECT_EQ(main.blocks(OVCD_START_PROGRAM).front(), QByteArray("A|Slidora|2|-D\0\0", 16));
    EXPECT_FALSE(main.paneCanceled());
}

TEST(Slidrova, OnlyUnsupportedFilesAreRefused)
{
    const QString note = Other(QStringLiteral("readme.txt"));
    FakeMainWindow main(0);
    Launcher slides(QStringLiteral("Slidrova.kxe"));
    support::DialogScript user;
    user.answer();
    EXPECT_EQ(slides.Open(main, {{note, 4}}, 4), E_FAIL);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].startsWith(QStringLiteral("No 'Slidora' -supported files are selected.")));
    EXPECT_TRUE(user.messages()[0].contains(QStringLiteral("JPG")));
    EXPECT_TRUE(main.blocks(OVCD_START_PROGRAM).empty());
    EXPECT_TRUE(main.paneCanceled());
}

TEST(Slidrova, GivesThePaneBackWhenNothingCanStart)
{
    const QString a = Picture(QStringLiteral("a.jpg"));
    FakeMainWindow main(1);
    Launcher slides(QStringLiteral("Slidrova.kxe"));
    EXPECT_EQ(slides.Open(main, {}, 1), E_FAIL);
    EXPECT_TRUE(main.paneCanceled());

    // No main window answers the start request.
    FakeMainWindow alone(1);
    platform::PortHandle gone = 0;
    {
        platform::MessagePort closed([](const platform::Message&) { return int64_t(0); });
        gone = closed.handle();
    }
    EXPECT_EQ(slides.Open(alone, {{a, 1}}, 1, gone), E_FAIL);
    EXPECT_TRUE(alone.paneCanceled());
}
