#include "ui_support.h"

#include "validation.h"

#include <retouchui/drawing_property_dialog.h>
#include <retouchui/solid_colour_sheet.h>
#include <retouchui/swatch_button.h>

#include <customel/show_dib.h>
#include <sketchel/basic_renderers.h>
#include <uictrl/edits.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

using uitest::CentreOf;

namespace {

SHPATR Attributes(int width, int brush, int softness, COLORREF line, COLORREF fill, int fillOpacity)
{
    SHPATR a;
    a.lineWidth = static_cast<int16_t>(width);
    a.brushShape = static_cast<int16_t>(brush);
    a.edgeSoftness = static_cast<int16_t>(softness);
    a.lineColour = line;
    a.lineOpacity = 60;
    a.fillColour = fill;
    a.fillOpacity = static_cast<int16_t>(fillOpacity);
    return a;
}

/// The preview that the attributes give, rendered as the dialog renders it.
QByteArray Expected(const SHPATR& attributes, int kind)
{
    CDib24 picture;
    picture.Create(CDlgDrawProp::kPreviewSize, uint8_t{192});
    const Rect area = picture.GetRect();
    const Rect inner = area.inflated(-8, -8);
    SHPATR shown = attributes;
    if (kind == CDlgDrawProp::kKindLine) {
        CRenDrwLine(shown).Render(&picture, inner, area);
    } else {
        shown.lineWidth = 1;
        if (kind == CDlgDrawProp::kKindRectangle)
            CRenDrwRect(shown).Render(&picture, inner, area);
        else
            CRenDrwCircle(shown).Render(&picture, inner, area);
    }
    return QByteArray(reinterpret_cast<const char*>(picture.GetDibBits()), picture.GetBitsLen());
}

QByteArray Shown(const CDlgDrawProp& dialog)
{
    const CDib24& picture = dialog.PreviewPicture();
    return QByteArray(reinterpret_cast<const char*>(picture.GetDibBits()), picture.GetBitsLen());
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    uitest::Click(CentreOf(*edit));
    uitest::Keys("ctrl+a");
    support::desktop::TypeText(text);
    QApplication::processEvents();
}

SHPATR Result(const CDlgDrawProp& dialog)
{
    SHPATR a;
    dialog.GetAttr(a);
    return a;
}

} // namespace

TEST(DrawingDialog, ThePreviewFollowsEveryChangeAndOkReturnsWhatItShows)
{
    const SHPATR start = Attributes(5, kBrushRound, 0, RGB(200, 30, 30), RGB(255, 255, 255), 100);
    CDlgDrawProp given(&start, true, true, true, CDlgDrawProp::kKindLine);
    uitest::Show(given, given.windowTitle());
    EXPECT_EQ(given.WidthEdit()->text(), "5");
    EXPECT_EQ(given.WidthSlider()->value(), 5);
    EXPECT_EQ(given.SpinPosition(), 5);
    EXPECT_TRUE(given.RoundButton()->isChecked());
    EXPECT_FALSE(given.LineOpacityEdit()->isVisible());
    EXPECT_EQ(given.Preview()->GetDib(), &given.PreviewPicture());
    EXPECT_EQ(Shown(given), Expected(start, CDlgDrawProp::kKindLine));

    SHPATR now = start;
    // Width, by typing, by the spin and by the slider.
    TypeInto(given.WidthEdit(), "24");
    now.lineWidth = 24;
    EXPECT_EQ(given.WidthSlider()->value(), 24);
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    uitest::Click(CentreOf(*given.SpinUp()));
    now.lineWidth = 25;
    EXPECT_EQ(given.WidthEdit()->text(), "25");
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    uitest::Click(CentreOf(*given.WidthSlider()));
    EXPECT_EQ(given.WidthEdit()->text(), QString::number(given.WidthSlider()->value()));
    now.lineWidth = static_cast<int16_t>(given.WidthSlider()->value());
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    // Brush.
    uitest::Click(CentreOf(*given.SquareButton()));
    now.brushShape = kBrushSquare;
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    // Softness.
    given.EdgeSlider()->setFocus();
    uitest::Keys("End");
    now.edgeSoftness = 10;
    EXPECT_EQ(given.EdgeSlider()->value(), 10);
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    // Colour, through the solid colour sheet.
    {
        support::DialogScript script;
        script.then(
            [](QWidget& dialog) {
                auto* sheet = qobject_cast<CDlgClrSolid*>(&dialog);
                ASSERT_NE(sheet, nullptr);
                sheet->SetColor(20.9, 120.2, 220.7);
                sheet->CurrentPage()->OnSetActive();
                sheet->accept();
            },
            "the colour sheet");
        uitest::Click(CentreOf(*given.LineButton()));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    now.lineColour = RGB(20, 120, 220);
    EXPECT_EQ(given.LineButton()->m_solidColour, RGB(20, 120, 220));
    EXPECT_EQ(Shown(given), Expected(now, CDlgDrawProp::kKindLine));
    uitest::Screen("drawing-dialog-line");

    // OK returns what the preview shows; the hidden line opacity passes through.
    uitest::Click(CentreOf(*given.OkButton()));
    ASSERT_TRUE(support::WaitFor([&] { return !given.isVisible(); }));
    EXPECT_EQ(given.result(), QDialog::Accepted);
    EXPECT_EQ(Result(given), now);
    EXPECT_EQ(Result(given).lineOpacity, 60);
}

TEST(DrawingDialog, RectanglesShowFillAndOpacityWithAOnePixelOutline)
{
    const SHPATR start = Attributes(3, kBrushSquare, 2, RGB(0, 0, 0), RGB(232, 145, 58), 100);
    CDlgDrawProp dialog(&start, true, true, true, CDlgDrawProp::kKindRectangle);
    uitest::Show(dialog, dialog.windowTitle());
    const QByteArray before = Shown(dialog);
    EXPECT_EQ(before, Expected(start, CDlgDrawProp::kKindRectangle));

    // The width does not show on a rectangle.
    TypeInto(dialog.WidthEdit(), "40");
    EXPECT_EQ(Shown(dialog), before);

    // The fill opacity does, while typing.
    TypeInto(dialog.FillOpacityEdit(), "30");
    SHPATR now = start;
    now.lineWidth = 40;
    now.fillOpacity = 30;
    EXPECT_EQ(Shown(dialog), Expected(now, CDlgDrawProp::kKindRectangle));
    EXPECT_NE(Shown(dialog), before);

    // Enter in the opacity edit validates it and keeps the dialog open; Enter on the OK button closes it.
    uitest::Keys("Return");
    EXPECT_TRUE(dialog.isVisible());
    uitest::Keys("Tab");
    dialog.OkButton()->setFocus();
    uitest::Keys("Return");
    ASSERT_TRUE(support::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Result(dialog), now);
}

TEST(DrawingDialog, WidthsBeyondTheRangeAreClampedThenRefused)
{
    const SHPATR start = Attributes(5, kBrushRound, 0, RGB(0, 0, 0), RGB(255, 255, 255), 100);
    CDlgDrawProp dialog(&start, true, true, true, CDlgDrawProp::kKindLine);
    uitest::Show(dialog, dialog.windowTitle());

    TypeInto(dialog.WidthEdit(), "250");
    EXPECT_EQ(dialog.WidthEdit()->text(), "250");
    EXPECT_EQ(dialog.WidthSlider()->value(), 100);
    EXPECT_EQ(dialog.SpinPosition(), 100);
    {
        // Leaving the edit for another control shows the range message and brings the focus back.
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Click(CentreOf(*dialog.FillOpacityEdit()));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
        EXPECT_EQ(script.messages().value(0), retouch::Validation::RangeMessage(1, 100));
    }
    ASSERT_TRUE(support::WaitFor([&] { return dialog.WidthEdit()->hasFocus(); }));
    {
        // So does OK.
        support::DialogScript script;
        script.answer(QMessageBox::Ok);
        uitest::Click(CentreOf(*dialog.OkButton()));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return !retouch::Validation::IsShowing(); }));
    EXPECT_TRUE(dialog.isVisible());

    // At 100 the spin's up arrow changes nothing.
    TypeInto(dialog.WidthEdit(), "100");
    uitest::Click(CentreOf(*dialog.SpinUp()));
    EXPECT_EQ(dialog.WidthEdit()->text(), "100");
    EXPECT_EQ(dialog.SpinPosition(), 100);
    uitest::Click(CentreOf(*dialog.SpinDown()));
    EXPECT_EQ(dialog.WidthEdit()->text(), "99");

    // Cancel leaves the caller's attributes alone.
    uitest::Click(CentreOf(*dialog.CancelButton()));
    ASSERT_TRUE(support::WaitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(DrawingDialog, DisabledPartsAndLooksInEveryLanguage)
{
    const SHPATR start = Attributes(12, kBrushRound, 4, RGB(44, 87, 103), RGB(232, 145, 58), 70);
    {
        CDlgDrawProp dialog(&start, false, false, false, CDlgDrawProp::kKindEllipse);
        uitest::Show(dialog, dialog.windowTitle());
        EXPECT_FALSE(dialog.RoundButton()->isEnabled());
        EXPECT_FALSE(dialog.EdgeSlider()->isEnabled());
        EXPECT_FALSE(dialog.FillButton()->isEnabled());
        EXPECT_FALSE(dialog.FillOpacityEdit()->isEnabled());
        EXPECT_TRUE(dialog.LineButton()->isEnabled());
    }
    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        for (const int kind : {CDlgDrawProp::kKindLine, CDlgDrawProp::kKindEllipse}) {
            CDlgDrawProp dialog(&start, true, true, true, kind);
            uitest::Show(dialog, dialog.windowTitle());
            EXPECT_EQ(support::ClippedTexts(dialog), QStringList()) << code;
            uitest::Screen(QStringLiteral("drawing-dialog-%1-%2").arg(kind == 0 ? "line" : "ellipse", code));
        }
    }
}
