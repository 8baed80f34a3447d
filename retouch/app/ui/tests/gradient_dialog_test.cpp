#include "ui_support.h"

#include <retouchui/gradient_dialog.h>
#include <retouchui/solid_colour_sheet.h>
#include <retouchui/swatch_button.h>

#include <QPainter>
#include <QRadioButton>
#include <QToolButton>

using namespace basisel;
using namespace retouch;

using uitest::CentreOf;

namespace {

CLR_GRAD Record(int space, int interpolation, int direction, COLORREF first, COLORREF second)
{
    CLR_GRAD g;
    g.colourSpace = static_cast<int16_t>(space);
    g.interpolation = static_cast<int16_t>(interpolation);
    g.shadeDirection = static_cast<int16_t>(direction);
    g.colour1 = first;
    g.colour2 = second;
    return g;
}

/// What CClrGrad paints for the record in a box of the preview's size.
QImage Painted(const CLR_GRAD& g, QSize size)
{
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    CClrGrad gradient;
    gradient.SetAttr(g);
    gradient.DrawColorBox(&painter, {0, 0, size.width(), size.height()});
    return expected;
}

bool SameGradient(const CLR_GRAD& a, const CLR_GRAD& b)
{
    return a.colourSpace == b.colourSpace && a.interpolation == b.interpolation &&
           a.shadeDirection == b.shadeDirection && a.colour1 == b.colour1 && a.colour2 == b.colour2;
}

/// A step for the colour sheet: it takes this colour and is closed with OK.
std::function<void(QWidget&)> PickInSheet(double r, double g, double b, int* page)
{
    return [=](QWidget& dialog) {
        auto* sheet = qobject_cast<CDlgClrSolid*>(&dialog);
        ASSERT_NE(sheet, nullptr);
        *page = sheet->ActivePage();
        sheet->SetColor(r, g, b);
        sheet->CurrentPage()->OnSetActive();
        sheet->accept();
    };
}

} // namespace

TEST(GradientDialog, ShowsTheRecordAndThePreviewThatCClrGradPaints)
{
    CDlgClrGrad dialog;
    const CLR_GRAD given = Record(1, 1, 7, RGB(200, 40, 10), RGB(10, 60, 220));
    dialog.SetAttr(given);
    uitest::Show(dialog, dialog.windowTitle());
    EXPECT_TRUE(dialog.SpaceButton(1)->isChecked());
    EXPECT_FALSE(dialog.SpaceButton(0)->isChecked());
    EXPECT_TRUE(dialog.InterpolationButton(1)->isChecked());
    for (int i = 0; i < CDlgClrGrad::kDirections; ++i)
        EXPECT_EQ(dialog.DirectionButton(i)->isChecked(), i == 7) << i;
    EXPECT_EQ(dialog.Preview()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              Painted(given, dialog.Preview()->size()));

    // Every direction and both spaces: the preview follows each click with what CClrGrad paints.
    for (int space = 0; space < 2; ++space) {
        uitest::Click(CentreOf(*dialog.SpaceButton(space)));
        for (int direction = 0; direction < CDlgClrGrad::kDirections; ++direction) {
            uitest::Click(CentreOf(*dialog.DirectionButton(direction)));
            ASSERT_TRUE(dialog.DirectionButton(direction)->isChecked());
            const CLR_GRAD expected = Record(space, 1, direction, given.colour1, given.colour2);
            EXPECT_EQ(dialog.Preview()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                      Painted(expected, dialog.Preview()->size()))
                << space << " " << direction;
        }
    }
    uitest::Screen("gradient-dialog");

    // Cancel: the caller keeps its record. OK: the record as shown.
    uitest::Click(CentreOf(*dialog.InterpolationButton(0)));
    uitest::Keys("Escape");
    ASSERT_TRUE(support::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    uitest::Show(dialog, dialog.windowTitle());
    dialog.accept();
    CLR_GRAD back;
    dialog.GetAttr(back);
    EXPECT_TRUE(SameGradient(back, Record(1, 0, 9, given.colour1, given.colour2)));
}

TEST(GradientDialog, ColoursComeFromTheSheetOnThePageOfTheColourSpace)
{
    CDlgClrGrad dialog;
    dialog.SetAttr(Record(0, 0, 2, RGB(0, 0, 0), RGB(255, 255, 255)));
    uitest::Show(dialog, dialog.windowTitle());

    int page = -1;
    {
        support::DialogScript script;
        script.then(PickInSheet(10.6, 20.4, 30.5, &page), "the colour sheet");
        uitest::Click(CentreOf(*dialog.ColourButton(0)));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(page, CDlgClrSolid::kPageRgb);
    const QImage swatch = dialog.ColourButton(0)->grab().toImage();
    EXPECT_EQ(swatch.pixel(swatch.width() / 2, swatch.height() / 2), qRgb(11, 20, 31));
    CLR_GRAD back;
    dialog.GetAttr(back);
    EXPECT_EQ(back.colour1, RGB(10, 20, 30));

    // With HSV chosen, the sheet opens on its HSV page; a cancelled sheet changes nothing.
    uitest::Click(CentreOf(*dialog.SpaceButton(1)));
    {
        support::DialogScript script;
        script.then(
            [&](QWidget& sheet) {
                page = qobject_cast<CDlgClrSolid*>(&sheet)->ActivePage();
                qobject_cast<CDlgClrSolid*>(&sheet)->reject();
            },
            "the colour sheet");
        uitest::Click(CentreOf(*dialog.ColourButton(1)));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(page, CDlgClrSolid::kPageHsv);
    dialog.GetAttr(back);
    EXPECT_EQ(back.colour2, RGB(255, 255, 255));
    EXPECT_EQ(back.colourSpace, 1);
}

TEST(GradientDialog, DirectionIconsAreTheTenGradients)
{
    QImage strip(CDlgClrGrad::kIconSize * CDlgClrGrad::kDirections, CDlgClrGrad::kIconSize, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int i = 0; i < CDlgClrGrad::kDirections; ++i) {
        const QImage icon = CDlgClrGrad::DirectionIcon(i);
        ASSERT_EQ(icon.size(), QSize(32, 32));
        painter.drawImage(i * 32, 0, icon);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(icon, CDlgClrGrad::DirectionIcon(j)) << i << " " << j;
    }
    painter.end();
    support::KeepScreenshot(strip.scaled(strip.size() * 3), "gradient-directions");
}

TEST(GradientDialog, LooksRightInEveryLanguage)
{
    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        CDlgClrGrad dialog;
        dialog.SetAttr(Record(0, 1, 4, RGB(44, 87, 103), RGB(232, 145, 58)));
        uitest::Show(dialog, dialog.windowTitle());
        EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << code;
        uitest::Screen(QStringLiteral("gradient-dialog-%1").arg(code));
    }
}
