#include "ui_support.h"

#include <retouchui/font_combos.h>
#include <retouchui/swatch_button.h>

#include <basisel/dib24.h>

#include <QFontDatabase>
#include <QGridLayout>
#include <QPainter>

using namespace basisel;
using namespace retouch;

namespace {

QImage Shown(CBtnClrSwatch& swatch)
{
    return swatch.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(Swatch, DrawsAColourNoColourOrAGradientInsideABlackFrame)
{
    QWidget background;
    background.resize(30, 20);
    CBtnClrSwatch& swatch = *new CBtnClrSwatch(&background);
    swatch.resize(30, 20);
    swatch.SetSolid(RGB(10, 200, 30));
    QImage shown = Shown(swatch);
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(29, 19), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(15, 10), qRgb(10, 200, 30));

    // No colour: a frame and a cross in the centred square of the smaller side, here 20 × 20 at x 5.
    swatch.SetSolid(CBtnClrSwatch::kNoColour);
    shown = background.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 10), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(5, 0), qRgb(0, 0, 0));   // the cross starts at the square's corner
    EXPECT_EQ(shown.pixel(15, 10), qRgb(0, 0, 0)); // and its arms meet in the centre
    EXPECT_EQ(shown.pixel(24, 0), qRgb(0, 0, 0));
    EXPECT_NE(shown.pixel(3, 10), qRgb(0, 0, 0)); // left of the square: nothing drawn

    // A gradient: what CClrGrad draws into the same box.
    CLR_GRAD gradient;
    gradient.shadeDirection = kGradientCentreToCorners;
    gradient.colour1 = RGB(255, 0, 0);
    gradient.colour2 = RGB(0, 0, 255);
    swatch.SetGradient(gradient);
    shown = Shown(swatch);
    QImage expected(30, 20, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        CClrGrad painted;
        painted.SetAttr(gradient);
        painted.DrawColorBox(&painter, {0, 0, 30, 20});
    }
    EXPECT_EQ(shown, expected);

    // Any other fill type leaves the button's area alone.
    swatch.m_fillType = 2;
    const QImage before = background.grab().toImage();
    swatch.update();
    EXPECT_EQ(Shown(swatch).pixel(15, 10), before.pixel(15, 10));
}

TEST(FontLists, SizesKeepTheirOrderAndTakeOddSizes)
{
    CCbxFontSize sizes;
    EXPECT_EQ(sizes.FindSize(12), -1);
    ASSERT_TRUE(sizes.FillSizes());
    ASSERT_EQ(sizes.count(), 22);
    EXPECT_EQ(sizes.itemText(0), "12");
    EXPECT_EQ(sizes.itemData(21).toInt(), 400);
    EXPECT_EQ(sizes.FindSize(92), 13);
    EXPECT_EQ(sizes.FindSize(13), -1);

    EXPECT_EQ(sizes.InsertSize(13), 1);
    EXPECT_EQ(sizes.itemText(1), "13");
    EXPECT_EQ(sizes.InsertSize(500), 23);
    EXPECT_EQ(sizes.InsertSize(12), 1); // a second 12, before 13
    EXPECT_EQ(sizes.itemText(2), "13");
    EXPECT_EQ(sizes.FindSize(12), 0);
}

TEST(FontLists, NamesHoldTheScalableFamiliesOnceAndBoldIsTold)
{
    CCbxFontName names;
    names.addItem("Kept");
    names.FillFontNames();
    EXPECT_EQ(names.itemText(0), "Kept");
    QStringList listed;
    for (int i = 1; i < names.count(); ++i)
        listed << names.itemText(i);
    for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono", "IPAGothic", "IPAPGothic"})
        EXPECT_TRUE(listed.contains(family)) << family;
    EXPECT_EQ(listed.removeDuplicates(), 0);
    for (const QString& family : listed) {
        EXPECT_TRUE(QFontDatabase::isScalable(family)) << family.toStdString();
        EXPECT_FALSE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol)) << family.toStdString();
        EXPECT_FALSE(family.startsWith('@'));
    }
    const int sans = names.findText("Liberation Sans");
    const int mono = names.findText("Liberation Mono");
    EXPECT_EQ(names.itemData(sans).toUInt(), 2u << 8 | 1u);
    EXPECT_EQ(names.itemData(mono).toUInt(), 1u << 8 | 1u);

    EXPECT_TRUE(retouch::HasTrueBold("Liberation Sans"));
    EXPECT_TRUE(retouch::HasTrueBold("Liberation Serif"));
    EXPECT_FALSE(retouch::HasTrueBold("IPAGothic")); // one regular face only
    EXPECT_FALSE(retouch::HasTrueBold("IPAPGothic"));
}

TEST(Swatch, ScreenshotOfTheSwatchesAndLists)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    const COLORREF solids[] = {RGB(232, 145, 58), RGB(44, 87, 103), CBtnClrSwatch::kNoColour};
    for (int i = 0; i < 3; ++i) {
        auto* swatch = new CBtnClrSwatch;
        swatch->setFixedSize(48, 32);
        swatch->SetSolid(solids[i]);
        grid->addWidget(swatch, 0, i);
    }
    for (int i = 0; i < 3; ++i) {
        auto* swatch = new CBtnClrSwatch;
        swatch->setFixedSize(48, 32);
        CLR_GRAD gradient;
        gradient.shadeDirection = static_cast<int16_t>(i * 4);
        gradient.colour1 = RGB(44, 87, 103);
        gradient.colour2 = RGB(232, 145, 58);
        swatch->SetGradient(gradient);
        grid->addWidget(swatch, 1, i);
    }
    auto* names = new CCbxFontName;
    names->FillFontNames();
    names->setCurrentIndex(names->findText("Liberation Sans"));
    auto* sizes = new CCbxFontSize;
    sizes->FillSizes();
    sizes->setCurrentIndex(sizes->FindSize(24));
    grid->addWidget(names, 2, 0, 1, 2);
    grid->addWidget(sizes, 2, 2);
    uitest::Show(window, "Swatches and font lists");
    uitest::Screen("swatches-and-fonts");
}
