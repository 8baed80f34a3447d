#include "ui_support.h"

#include "colour_models.h"
#include "validation.h"

#include <retouchui/hsv_panel.h>
#include <retouchui/solid_colour_sheet.h>
#include <retouchui/swatch_button.h>

#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

using namespace retouch;

using uitest::CentreOf;

namespace {

QRgb SwatchShows(CBtnClrSwatch& swatch)
{
    const QImage shown = swatch.grab().toImage();
    return shown.pixel(shown.width() / 2, shown.height() / 2);
}

QPoint TabCentre(const CDlgClrSolid& sheet, int tab)
{
    const QTabBar* bar = sheet.Tabs()->tabBar();
    return bar->mapToGlobal(bar->tabRect(tab).center());
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    uitest::Click(CentreOf(*edit));
    uitest::Keys("ctrl+a");
    support::desktop::TypeText(text);
    QApplication::processEvents();
}

} // namespace

TEST(ColourModels, KeepTheExactColourUntilTheShownValuesChange)
{
    retouch::RgbModel rgb;
    rgb.SetColor(10.4, 200.6, 30.5);
    EXPECT_EQ(rgb.values, (std::array<int, 3>{10, 201, 31}));
    double r = 0;
    double g = 0;
    double b = 0;
    rgb.GetColor(r, g, b);
    EXPECT_EQ(r, 10.4);
    EXPECT_EQ(g, 200.6);
    EXPECT_EQ(b, 30.5);
    rgb.values[1] = 100;
    rgb.GetColor(r, g, b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 100);
    EXPECT_EQ(b, 31);

    // Through the HSV model and back without a change: exact.
    retouch::HsvModel hsv;
    hsv.SetColor(10.4, 200.6, 30.5);
    hsv.GetColor(r, g, b);
    EXPECT_NEAR(r, 10.4, 1e-9);
    EXPECT_NEAR(g, 200.6, 1e-9);
    EXPECT_NEAR(b, 30.5, 1e-9);

    // The primaries and grey as both models show them.
    struct Case
    {
        double r, g, b;
        std::array<int, 3> hsv;
    } cases[] = {
        {255, 0, 0, {0, 255, 255}},   {0, 255, 0, {120, 255, 255}}, {0, 0, 255, {240, 255, 255}},
        {128, 128, 128, {0, 0, 128}}, {0, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        hsv.SetColor(c.r, c.g, c.b);
        EXPECT_EQ(hsv.values[1], c.hsv[1]) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsv.values[2], c.hsv[2]) << c.r << "," << c.g << "," << c.b;
        if (c.hsv[1] != 0) {
            EXPECT_EQ(hsv.values[0], c.hsv[0]) << c.r << "," << c.g << "," << c.b;
        }
        int tr = 0;
        int tg = 0;
        int tb = 0;
        hsv.TruncatedRgb(tr, tg, tb);
        EXPECT_EQ(RGB(tr, tg, tb), RGB(int(c.r), int(c.g), int(c.b)));
    }

    // A hue just below 360 is shown as 0, within the hue's range, and the colour still comes back exact.
    hsv.SetColor(255, 0, 0.5);
    EXPECT_EQ(hsv.values[0], 0);
    hsv.GetColor(r, g, b);
    EXPECT_NEAR(b, 0.5, 1e-9);
}

TEST(ColourSheet, OpensWithTheColourAndReturnsItExactlyWithoutChanges)
{
    CDlgClrSolid sheet(10.4, 200.6, 30.5, CDlgClrSolid::DefaultCaption());
    uitest::Show(sheet, sheet.windowTitle());
    EXPECT_EQ(sheet.RgbPage()->Edit(0)->text(), "10");
    EXPECT_EQ(sheet.RgbPage()->Edit(1)->text(), "201");
    EXPECT_EQ(sheet.RgbPage()->Edit(2)->text(), "31");
    EXPECT_EQ(sheet.RgbPage()->Slider(1)->value(), 201);
    EXPECT_EQ(SwatchShows(*sheet.RgbPage()->Swatch()), qRgb(10, 201, 31));

    // To the HSV page and back, then OK: the doubles come back but for the last bits of the conversions.
    uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageHsv));
    ASSERT_EQ(sheet.ActivePage(), CDlgClrSolid::kPageHsv);
    retouch::HsvModel expected;
    expected.SetColor(10.4, 200.6, 30.5);
    EXPECT_EQ(sheet.HsvPage()->Edit(0)->text(), QString::number(expected.values[0]));
    uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageRgb));
    ASSERT_EQ(sheet.ActivePage(), CDlgClrSolid::kPageRgb);
    uitest::Click(CentreOf(*sheet.OkButton()));
    ASSERT_TRUE(support::WaitFor([&] { return !sheet.isVisible(); }));
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    double r = 0;
    double g = 0;
    double b = 0;
    sheet.GetColor(r, g, b);
    EXPECT_NEAR(r, 10.4, 1e-9);
    EXPECT_NEAR(g, 200.6, 1e-9);
    EXPECT_NEAR(b, 30.5, 1e-9);
}

TEST(ColourSheet, AValueOutOfRangeIsClampedWhileTypingAndRefusedOnLeaving)
{
    CDlgClrSolid sheet(0, 0, 0, CDlgClrSolid::DefaultCaption());
    uitest::Show(sheet, sheet.windowTitle());
    QLineEdit* red = sheet.RgbPage()->Edit(0);

    TypeInto(red, "300");
    EXPECT_EQ(red->text(), "300");
    EXPECT_EQ(sheet.RgbPage()->Slider(0)->value(), 255);
    EXPECT_EQ(SwatchShows(*sheet.RgbPage()->Swatch()), qRgb(255, 0, 0));

    {
        // Leaving the page shows the range message and stays.
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageHsv));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        ASSERT_EQ(script.messages().size(), 1);
        EXPECT_EQ(script.messages()[0], retouch::Validation::RangeMessage(0, 255));
    }
    ASSERT_TRUE(support::WaitFor([&] { return !retouch::Validation::IsShowing(); }));
    EXPECT_EQ(sheet.ActivePage(), CDlgClrSolid::kPageRgb);
    EXPECT_EQ(sheet.Tabs()->currentIndex(), CDlgClrSolid::kPageRgb);
    ASSERT_TRUE(support::WaitFor([&] { return red->hasFocus(); }));

    {
        // So does Enter, which never closes the sheet.
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Keys("Return");
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return !retouch::Validation::IsShowing(); }));
    QApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());

    // So does OK.
    {
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Click(CentreOf(*sheet.OkButton()));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return !retouch::Validation::IsShowing(); }));
    QApplication::processEvents();
    EXPECT_TRUE(sheet.isVisible());

    // A good value and Enter: accepted silently, the sheet stays open; then the HSV page shows it.
    ASSERT_TRUE(support::WaitFor([&] { return red->hasFocus(); }));
    TypeInto(red, "200");
    uitest::Keys("Return");
    EXPECT_TRUE(sheet.isVisible());
    uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageHsv));
    ASSERT_EQ(sheet.ActivePage(), CDlgClrSolid::kPageHsv);
    EXPECT_EQ(sheet.HsvPage()->Edit(0)->text(), "0");
    EXPECT_EQ(sheet.HsvPage()->Edit(1)->text(), "255");
    EXPECT_EQ(sheet.HsvPage()->Edit(2)->text(), "200");
}

TEST(ColourSheet, TheWheelTheEditsAndTheSwatchAgree)
{
    CDlgClrSolid sheet(0, 0, 255, CDlgClrSolid::DefaultCaption(), nullptr, CDlgClrSolid::kPageHsv);
    uitest::Show(sheet, sheet.windowTitle());
    CDlgClrSolidHSV* page = sheet.HsvPage();
    CWndClrPanelHSV* wheel = page->Panel();
    EXPECT_EQ(page->Edit(0)->text(), "240");
    EXPECT_EQ(page->Edit(1)->text(), "255");
    EXPECT_EQ(page->Edit(2)->text(), "255");
    EXPECT_EQ(SwatchShows(*page->Swatch()), qRgb(0, 0, 255));
    EXPECT_EQ(wheel->m_hue, 240);

    // A click on the wheel to the right of the centre picks red at half saturation, and the swatch, edits and
    // sliders follow; the RGB page then shows the same colour.
    const QPoint centre(wheel->width() / 2, wheel->height() / 2);
    const int inner = static_cast<int>((std::min(wheel->width(), wheel->height()) - 3) * 0.5 * 0.8);
    uitest::Click(wheel->mapToGlobal(centre + QPoint(inner / 2, 0)));
    EXPECT_EQ(page->Edit(0)->text(), "0");
    EXPECT_NEAR(page->Edit(1)->text().toInt(), 128, 4);
    EXPECT_EQ(page->Slider(0)->value(), 0);
    const int saturation = page->Edit(1)->text().toInt();
    const QRgb shown = SwatchShows(*page->Swatch());
    EXPECT_EQ(qRed(shown), 255);
    EXPECT_EQ(qGreen(shown), qBlue(shown));
    EXPECT_NEAR(qGreen(shown), 255 - saturation, 1);
    // The wheel shows that colour under its marker.
    const QImage wheelShown = wheel->grab().toImage();
    const QPoint marker = wheel->MarkerCentre();
    EXPECT_TRUE(support::IsNear(wheelShown.pixelColor(marker), QColor(shown), 8));
    // Beside the marker, in the disc, the wheel shows the hue of that angle: green straight below-left of centre.
    const QPoint green = centre + QPoint(int(-inner * 0.5 * 0.5), int(inner * 0.5 * 0.866));
    const QColor pixel = wheelShown.pixelColor(green);
    EXPECT_GT(pixel.green(), pixel.red());
    EXPECT_GT(pixel.green(), pixel.blue());
    uitest::Screen("colour-sheet-hsv");

    uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageRgb));
    EXPECT_EQ(sheet.RgbPage()->Edit(0)->text(), "255");
    EXPECT_EQ(SwatchShows(*sheet.RgbPage()->Swatch()), shown);
    uitest::Screen("colour-sheet-rgb");
}

TEST(ColourSheet, APressOnTheWheelWithABadHueIsRefused)
{
    CDlgClrSolid sheet(0, 255, 0, CDlgClrSolid::DefaultCaption(), nullptr, CDlgClrSolid::kPageHsv);
    uitest::Show(sheet, sheet.windowTitle());
    CDlgClrSolidHSV* page = sheet.HsvPage();
    TypeInto(page->Edit(0), "999");
    EXPECT_EQ(page->Slider(0)->value(), 359);
    const double hueBefore = page->Panel()->m_hue;
    {
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Click(CentreOf(*page->Panel()) + QPoint(10, 0));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages().value(0), retouch::Validation::RangeMessage(0, 359));
    }
    ASSERT_TRUE(support::WaitFor([&] { return !retouch::Validation::IsShowing(); }));
    EXPECT_EQ(page->Panel()->m_hue, hueBefore);
}

TEST(ColourSheet, LooksRightInEveryLanguage)
{
    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        for (const int page : {CDlgClrSolid::kPageRgb, CDlgClrSolid::kPageHsv}) {
            CDlgClrSolid sheet(200, 120, 40, CDlgClrSolid::DefaultCaption(), nullptr, page);
            uitest::Show(sheet, sheet.windowTitle());
            EXPECT_EQ(support::ClippedTexts(sheet), QStringList()) << code;
            uitest::Screen(QStringLiteral("colour-sheet-%1-%2").arg(page == 0 ? "rgb" : "hsv", code));
        }
    }
}

TEST(ColourSheet, BothPagesAgreeForThePrimariesAndGrey)
{
    struct Case
    {
        int r, g, b;
        QString hue, saturation, value;
    } cases[] = {{255, 0, 0, "0", "255", "255"},
                 {0, 255, 0, "120", "255", "255"},
                 {0, 0, 255, "240", "255", "255"},
                 {128, 128, 128, "0", "0", "128"}};
    for (const Case& c : cases) {
        CDlgClrSolid sheet(c.r, c.g, c.b, CDlgClrSolid::DefaultCaption());
        uitest::Show(sheet, sheet.windowTitle());
        const QString rgb[] = {QString::number(c.r), QString::number(c.g), QString::number(c.b)};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sheet.RgbPage()->Edit(i)->text(), rgb[i]);
            EXPECT_EQ(sheet.RgbPage()->Slider(i)->value(), rgb[i].toInt());
        }
        EXPECT_EQ(SwatchShows(*sheet.RgbPage()->Swatch()), qRgb(c.r, c.g, c.b));

        uitest::Click(TabCentre(sheet, CDlgClrSolid::kPageHsv));
        ASSERT_TRUE(support::WaitFor([&] { return sheet.ActivePage() == CDlgClrSolid::kPageHsv; }))
            << c.r << "," << c.g << "," << c.b;
        CDlgClrSolidHSV* page = sheet.HsvPage();
        EXPECT_EQ(page->Edit(0)->text(), c.hue) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(page->Edit(1)->text(), c.saturation);
        EXPECT_EQ(page->Edit(2)->text(), c.value);
        EXPECT_EQ(page->Slider(0)->value(), c.hue.toInt());
        EXPECT_EQ(SwatchShows(*page->Swatch()), qRgb(c.r, c.g, c.b));
        // The marker sits where the wheel shows that colour, and is filled with it.
        const QImage wheel = page->Panel()->grab().toImage();
        EXPECT_TRUE(support::IsNear(wheel.pixelColor(page->Panel()->MarkerCentre()), QColor(c.r, c.g, c.b), 4));
        sheet.reject();
    }
}
