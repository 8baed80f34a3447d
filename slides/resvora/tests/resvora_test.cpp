// Every text and dialog that the slide show asks for is there, and every dialog has the controls it expects.

#include <resvora/resvora.h>

#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QRadioButton>

#include <gtest/gtest.h>

TEST(Resvora, HoldsEveryTextAndEveryControlThatTheProgramAsksFor)
{
    for (const uint32_t id :
         {10135u, 10144u, 10153u, 10154u, 10155u, 10157u, 10165u, 10247u, 11022u, 11024u, 11027u, 11030u,
          11040u, 11063u, 11800u, 11801u, 11802u, 11901u, 11902u, 11916u, 11999u, 10161u, 11028u, 11043u,
          11831u, 11840u, 11841u, 11850u, 11851u, 11852u, 11853u, 11854u, 11860u, 11861u, 11862u, 11863u,
          11864u, 11871u, 11872u, 11873u, 11874u, 11875u, 11876u, 11877u, 11893u, 11894u, 11919u, 11920u}) {
        QString text;
        EXPECT_TRUE(ResvoraLoadString(id, &text)) << id;
        EXPECT_FALSE(text.isEmpty()) << id;
    }
    QString text = "kept";
    EXPECT_FALSE(ResvoraLoadString(1, &text));
    EXPECT_TRUE(text.isEmpty());

    const std::map<uint32_t, std::vector<int>> controls = {
        {2200, {2201, 2202}},
        {2800, {1, 2, 2801, 2802, 2803, 2804, 2805, 2806, 2811, 2812, 2813}},
        {4000, {1, 4001, 4002}},
        {4100, {2501, 2502, 2503, 2504}},
        {4200, {1, 2, 4201, 4203}},
        {4500, {1, 2, 4201, 4501, 4502, 4503, 4505, 4506, 4507, 4510, 4511, 4512}},
        {143, {1, 2, 1026, 1028, 1036, 1037, 1038, 1039, 1040, 1041, 1044, 1045, 1046}},
        {144, {1, 2, 1046, 1047, 1059, 1060, 1061}},
        {145, {1056}},
        {146, {1, 2, 4407, 4408}},
    };
    for (const auto& [id, ids] : controls) {
        QDialog dialog;
        ASSERT_TRUE(ResvoraBuildDialog(id, &dialog)) << id;
        EXPECT_FALSE(dialog.windowTitle().isEmpty()) << id;
        for (const int control : ids)
            EXPECT_TRUE(dialog.findChild<QWidget*>(QString::number(control))) << id << " lacks " << control;
        // A second layout into the same dialog is refused.
        EXPECT_FALSE(ResvoraBuildDialog(id, &dialog));
    }
    QDialog settings;
    ResvoraBuildDialog(4500, &settings);
    EXPECT_EQ(settings.findChild<QWidget*>("4506")->findChildren<QRadioButton*>().size(), 3);
    QDialog none;
    EXPECT_FALSE(ResvoraBuildDialog(147, &none));

    QIcon icon;
    ASSERT_TRUE(ResvoraLoadIcon(154, &icon));
    EXPECT_FALSE(icon.pixmap(24).isNull());
    QCursor cursor;
    ASSERT_TRUE(ResvoraLoadCursor(900, &cursor));
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), QPoint(3, 3));
    EXPECT_FALSE(ResvoraLoadCursor(901, &cursor));
}

// Each text says what the place that shows it needs, and has a place for every value that its caller fills in.
TEST(Resvora, EachTextFitsWhereItIsShown)
{
    const std::pair<uint32_t, std::vector<const char*>> texts[] = {
        {10161, {"free space"}},     {11028, {"picture"}},  {11031, {"kept aside"}}, {11043, {"Writing"}},
        {11877, {"%1", "%2"}},       {11919, {"*.avi"}},    {11920, {"*.mpg"}},      {11921, {"screen saver", "%1"}},
        {10490, {"%1", "%2"}},       {10491, {"%1"}},       {11029, {"%1"}},         {11841, {"%1"}},
        {11874, {"%1", "%2", "%3"}}, {11893, {"%1", "%2"}}, {11901, {"%1"}},         {11902, {"%1"}},
    };
    for (const auto& [id, fragments] : texts) {
        QString text;
        EXPECT_TRUE(ResvoraLoadString(id, &text)) << id;
        for (const char* fragment : fragments)
            EXPECT_TRUE(text.contains(QLatin1String(fragment))) << id << ": " << text.toStdString();
    }
}
