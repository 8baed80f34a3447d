#include <uictrl/buttons.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/printers.h>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace support;

namespace {

const QColor kNormal(200, 0, 0);
const QColor kPressed(0, 200, 0);
const QColor kFocus(0, 0, 200);
const QColor kDisabled(120, 120, 120);

// Writes `<folder>/<stem><ending>.bmp` in a colour of its own for each state that is asked for.
QString WriteStatePictures(const QString& stem, const QString& endings, QSize size = {40, 20})
{
    const QString folder = MakeFolder("art");
    const std::pair<QChar, QColor> colors[] = {{'U', kNormal}, {'D', kPressed}, {'F', kFocus}, {'X', kDisabled}};
    for (const auto& [ending, color] : colors) {
        if (endings.contains(ending)) {
            FlatPicture(size, color).save(folder + '/' + stem + ending + ".bmp");
        }
    }
    return folder;
}

QColor ShownColor(QWidget& button)
{
    const QImage picture = button.grab().toImage();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

} // namespace

TEST(BitmapButtons, AutoLoadFromFileTakesTheButtonTextAndTheSuffix)
{
    const QString folder = WriteStatePictures("PrintBig", "UDFX");
    CBitmapButtonEx button;
    button.setText("Print");
    button.resize(10, 10);
    EXPECT_FALSE(button.AutoLoadFromFile(folder, ""));
    EXPECT_EQ(button.size(), QSize(10, 10));

    EXPECT_TRUE(button.AutoLoadFromFile(folder, "Big"));
    EXPECT_EQ(button.size(), QSize(40, 20));
    EXPECT_EQ(button.GetNormalButtonName(), folder + "/PrintBigU.bmp");
}

TEST(BitmapButtons, LoadingReportsMissingPicturesButKeepsTheOthers)
{
    const QString folder = WriteStatePictures("Go", "UF");
    CBitmapButtonEx2 button;
    EXPECT_FALSE(button.LoadBitmapsFromFile(folder + "/GoU.bmp", folder + "/GoD.bmp", folder + "/GoF.bmp"));
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(40, 20));
    button.SetStyle(CBitmapButtonEx2::kCheckStyle);
    button.SetCheck(1);
    EXPECT_TRUE(IsNear(ShownColor(button), kFocus));
    // Without a pressed picture the pressed button keeps the picture it had.
    button.setDown(true);
    EXPECT_TRUE(IsNear(ShownColor(button), kFocus));

    EXPECT_FALSE(button.LoadBitmapsFromFile(folder + "/NoneU.bmp"));
    EXPECT_FALSE(IsNear(ShownColor(button), kFocus));
}

TEST(BitmapButtons, EachStateShowsItsPicture)
{
    const QString folder = WriteStatePictures("Face", "UDFX");
    CBitmapButtonEx2 button;
    button.setText("Face");
    ASSERT_TRUE(button.AutoLoadFromFile(folder, ""));
    EXPECT_TRUE(IsNear(ShownColor(button), kNormal));

    button.SetCheck(1);
    EXPECT_TRUE(IsNear(ShownColor(button), kNormal)) << "not a check button";
    EXPECT_EQ(button.GetCheck(), 0);
    button.SetStyle(CBitmapButtonEx2::kCheckStyle);
    EXPECT_EQ(button.GetCheck(), 1);
    EXPECT_TRUE(IsNear(ShownColor(button), kFocus));

    button.setDown(true);
    EXPECT_TRUE(IsNear(ShownColor(button), kPressed));
    button.setDown(false);
    button.setEnabled(false);
    EXPECT_TRUE(IsNear(ShownColor(button), kDisabled));
}

TEST(BitmapButtons, TheSpaceBarPressesOnlyTheButtonsThatTakeIt)
{
    CBitmapButtonEx2 hover;
    CBitmapButtonEx21 always;
    CBitmapButtonEX3 captioned("OK");
    for (QPushButton* button : std::initializer_list<QPushButton*>{&hover, &always, &captioned}) {
        button->resize(60, 24);
    }
    QSignalSpy hoverClicks(&hover, &QPushButton::clicked);
    QSignalSpy alwaysClicks(&always, &QPushButton::clicked);
    QSignalSpy captionedClicks(&captioned, &QPushButton::clicked);

    QTest::keyClick(&hover, Qt::Key_Space);
    QTest::keyClick(&always, Qt::Key_Space);
    QTest::keyClick(&captioned, Qt::Key_Space);
    EXPECT_EQ(hoverClicks.size(), 0);
    EXPECT_EQ(alwaysClicks.size(), 1);
    EXPECT_EQ(captionedClicks.size(), 1);

    EXPECT_FALSE(hover.SetEnableSpaceKey(true));
    QTest::keyClick(&hover, Qt::Key_Space);
    EXPECT_EQ(hoverClicks.size(), 1);
    EXPECT_TRUE(hover.SetEnableSpaceKey(false));
}

TEST(BitmapButtons, CaptionedButtonsFitTheirText)
{
    CBitmapButtonEX3 plain;
    EXPECT_EQ(plain.sizeHint(), QSize(93, 26));
    CBitmapButtonEX3 longer("Einstellungen speichern und schließen");
    EXPECT_GT(longer.sizeHint().width(), QFontMetrics(longer.font()).horizontalAdvance("Einstellungen speichern"));

    const QString folder = WriteStatePictures("Wide", "U", {30, 22});
    longer.LoadBitmapsFromFile(folder + "/WideU.bmp");
    longer.SizeToContent();
    EXPECT_EQ(longer.height(), 22);
    EXPECT_EQ(longer.width(), longer.sizeHint().width());
    EXPECT_GT(longer.width(), 30);
}

TEST(BitmapButtons, DrawingsGiveEveryStateAndStaySharp)
{
    CBitmapButtonEx2 button;
    ASSERT_TRUE(button.LoadArt(":/test_Widgetra/square.svg", {32, 32}));
    button.SizeToContent();
    EXPECT_EQ(button.size(), QSize(32, 32));
    const QColor normal = ShownColor(button);
    button.setEnabled(false);
    const QColor disabled = ShownColor(button);
    EXPECT_FALSE(IsNear(normal, disabled, 8));
    EXPECT_FALSE(button.LoadArt(":/test_Widgetra/missing.svg"));
}

TEST(BitmapButtons, AutoLoadExTakesTheResourcesOfTheCaption)
{
    CBitmapButtonEx button;
    button.setText("Play");
    EXPECT_TRUE(button.AutoLoadEx(":/test_Widgetra")) << "the focus and disabled drawings may be missing";
    EXPECT_EQ(button.size(), QSize(30, 18));
    EXPECT_EQ(button.GetNormalButtonName(), ":/test_Widgetra/PlayU.svg");
    button.setText("Stop");
    EXPECT_FALSE(button.AutoLoadEx(":/test_Widgetra"));
    EXPECT_EQ(button.size(), QSize(30, 18));
}
