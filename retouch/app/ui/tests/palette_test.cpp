#include "ui_support.h"

#include <retouchui/colour_palette.h>

#include <QColorDialog>
#include <QHBoxLayout>
#include <QSignalSpy>

using namespace retouch;

using uitest::CentreOf;

namespace {

COLORREF g_dialogColour = 0;
bool g_dialogAccepts = true;
COLORREF g_dialogInitial = 0;

bool FakeColourDialog(COLORREF initial, COLORREF* chosen)
{
    g_dialogInitial = initial;
    *chosen = g_dialogColour;
    return g_dialogAccepts;
}

QPoint CellCentre(const CWndClrPalette& palette, const Rect& cell)
{
    return palette.mapToGlobal(cell.toQRect().center());
}

struct PaletteWindow
{
    QWidget window;
    CBtnClrPick* first = new CBtnClrPick;
    CBtnClrPick* second = new CBtnClrPick;

    PaletteWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        for (CBtnClrPick* button : {first, second}) {
            button->setFixedSize(40, 22);
            layout->addWidget(button);
        }
        first->m_colour = RGB(0, 0, 128);
        second->m_colour = RGB(255, 255, 255);
    }
};

} // namespace

TEST(Palette, PlacesItselfUnderTheButtonOrAboveItAndRightAligned)
{
    const Rect screen{0, 0, 1000, 800};
    const QSize size(152, 160);
    struct Case
    {
        Rect anchor;
        Rect placed;
    } cases[] = {
        {{100, 100, 140, 122}, {100, 122, 252, 282}}, // room below and to the right
        {{100, 700, 140, 722}, {100, 540, 252, 700}}, // near the bottom: above the button
        {{900, 100, 940, 122}, {788, 122, 940, 282}}, // near the right: right edges aligned
        {{900, 700, 940, 722}, {788, 540, 940, 700}}, // both
    };
    for (const Case& c : cases)
        EXPECT_EQ(CWndClrPalette::PlaceUnder(c.anchor, size, screen), c.placed) << c.anchor.left << "," << c.anchor.top;
}

TEST(Palette, KeepsTheLastEightCustomColoursAndMarksOneCell)
{
    CWndClrPalette palette;
    const int baseHeight = palette.PaletteSize().height();
    EXPECT_EQ(palette.PaletteSize().width(), 8 * 18 + 8);
    EXPECT_EQ(baseHeight, 6 * 18 + palette.LabelHeight() + 9 + 8);
    for (int i = 1; i <= 9; ++i)
        palette.AddCustom(RGB(i, 0, 0));
    EXPECT_EQ(palette.CustomCount(), 8);
    EXPECT_EQ(palette.Custom(0), RGB(2, 0, 0));
    EXPECT_EQ(palette.Custom(7), RGB(9, 0, 0));
    EXPECT_EQ(palette.PaletteSize().height(), baseHeight + 18);

    struct Case
    {
        COLORREF current;
        int part, row, column;
    } cases[] = {
        {RGB(255, 255, 255), CWndClrPalette::kHotBasic, 5, 0},
        {RGB(5, 0, 0), CWndClrPalette::kHotCustom, 0, 3},
        {RGB(1, 2, 3), CWndClrPalette::kHotNothing, -1, -1},
    };
    for (const Case& c : cases) {
        palette.m_currentColour = c.current;
        const CWndClrPalette::Cell marked = palette.MarkedCell();
        EXPECT_EQ(marked.part, c.part);
        EXPECT_EQ(marked.row, c.row);
        EXPECT_EQ(marked.column, c.column);
    }
    // A custom colour that is also a basic one marks only the basic cell.
    palette.AddCustom(RGB(255, 0, 0));
    palette.m_currentColour = RGB(255, 0, 0);
    EXPECT_EQ(palette.MarkedCell().part, CWndClrPalette::kHotBasic);

    // Hit tests: label, cells, and the gaps between them.
    EXPECT_EQ(palette.HitTest(palette.LabelRect().toQRect().center()).part, CWndClrPalette::kHotLabel);
    const CWndClrPalette::Cell cell = palette.HitTest(palette.BasicCellRect(3, 6).toQRect().center());
    EXPECT_EQ(cell.part, CWndClrPalette::kHotBasic);
    EXPECT_EQ(cell.row, 3);
    EXPECT_EQ(cell.column, 6);
    EXPECT_EQ(palette.HitTest(palette.CustomCellRect(7).toQRect().center()).part, CWndClrPalette::kHotCustom);
    EXPECT_EQ(palette.HitTest(palette.SeparatorRect().toQRect().center()).part, CWndClrPalette::kHotNothing);
    EXPECT_EQ(palette.HitTest({1, 1}).part, CWndClrPalette::kHotNothing);
}

TEST(Palette, OpensUnderTheButtonAndGivesTheChosenColourToIt)
{
    CWndClrPalette::SetColourDialog(FakeColourDialog);
    PaletteWindow w;
    uitest::Show(w.window, "Colour buttons");
    QSignalSpy changed(w.first, &CBtnClrPick::ColourChanged);

    uitest::Click(CentreOf(*w.first));
    CWndClrPalette* palette = CWndClrPalette::Shared();
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    EXPECT_EQ(palette->geometry().topLeft(), w.first->mapToGlobal(QPoint(0, w.first->height())));
    EXPECT_EQ(palette->Owner(), w.first);
    EXPECT_EQ(palette->MarkedCell().row, 0); // navy, row 0 column 6
    EXPECT_EQ(palette->MarkedCell().column, 6);
    uitest::MoveTo(CellCentre(*palette, palette->BasicCellRect(2, 1)));
    uitest::Screen("palette-open");

    uitest::Click(CellCentre(*palette, palette->BasicCellRect(2, 1)));
    ASSERT_TRUE(support::WaitFor([&] { return !palette->isVisible(); }));
    EXPECT_EQ(w.first->m_colour, RGB(255, 0, 0));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(w.first->grab().toImage().pixel(20, 11), qRgb(255, 0, 0));
    EXPECT_EQ(w.first->grab().toImage().pixel(0, 0), qRgb(0, 0, 0));

    // Escape closes it without a choice.
    uitest::Click(CentreOf(*w.first));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    uitest::Keys("Escape");
    ASSERT_TRUE(support::WaitFor([&] { return !palette->isVisible(); }));
    EXPECT_EQ(w.first->m_colour, RGB(255, 0, 0));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(palette->Owner(), nullptr);

    // A click beside the cells keeps it open; a click outside closes it without a choice.
    uitest::Click(CentreOf(*w.first));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    uitest::Click(palette->mapToGlobal(palette->SeparatorRect().toQRect().center()));
    EXPECT_TRUE(palette->isVisible());
    uitest::Click(w.window.mapToGlobal(QPoint(w.window.width() - 2, w.window.height() - 2)) + QPoint(200, 200));
    ASSERT_TRUE(support::WaitFor([&] { return !palette->isVisible(); }));
    EXPECT_EQ(changed.count(), 1);
    CWndClrPalette::SetColourDialog(nullptr);
}

TEST(Palette, CustomColoursReturnToTheButtonThatAsked)
{
    CWndClrPalette::SetColourDialog(FakeColourDialog);
    PaletteWindow w;
    uitest::Show(w.window, "Colour buttons");
    QSignalSpy firstChanged(w.first, &CBtnClrPick::ColourChanged);
    QSignalSpy secondChanged(w.second, &CBtnClrPick::ColourChanged);
    CWndClrPalette* palette = CWndClrPalette::Shared();
    const int customBefore = palette->CustomCount();

    // Cancelled: nothing changes, nothing is sent.
    g_dialogAccepts = false;
    uitest::Click(CentreOf(*w.second));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    uitest::Click(palette->mapToGlobal(palette->LabelRect().toQRect().center()));
    ASSERT_TRUE(support::WaitFor([&] { return !palette->isVisible(); }));
    EXPECT_EQ(g_dialogInitial, RGB(255, 255, 255));
    EXPECT_EQ(w.second->m_colour, RGB(255, 255, 255));
    EXPECT_EQ(secondChanged.count(), 0);
    EXPECT_EQ(palette->CustomCount(), customBefore);

    // Accepted: the colour goes to the second button and becomes a custom colour.
    g_dialogAccepts = true;
    g_dialogColour = RGB(12, 34, 56);
    uitest::Click(CentreOf(*w.second));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    uitest::Click(palette->mapToGlobal(palette->LabelRect().toQRect().center()));
    ASSERT_TRUE(support::WaitFor([&] { return secondChanged.count() == 1; }));
    EXPECT_EQ(w.second->m_colour, RGB(12, 34, 56));
    EXPECT_EQ(firstChanged.count(), 0);
    EXPECT_EQ(palette->CustomCount(), std::min(customBefore + 1, 8));

    // The custom row appears, and its cell is marked for the button of that colour.
    uitest::Click(CentreOf(*w.second));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    EXPECT_EQ(palette->MarkedCell().part, CWndClrPalette::kHotCustom);
    uitest::Screen("palette-custom");

    // Clicking the other button while the palette is open reopens it for that button.
    uitest::Click(CentreOf(*w.first));
    ASSERT_TRUE(support::WaitFor([&] { return !palette->isVisible() || palette->Owner() == w.first; }));
    if (!palette->isVisible())
        uitest::Click(CentreOf(*w.first));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible() && palette->Owner() == w.first; }));
    EXPECT_EQ(palette->m_currentColour, RGB(0, 0, 128));
    const QPoint custom = palette->mapToGlobal(palette->CustomCellRect(palette->CustomCount() - 1).toQRect().center());
    uitest::Click(custom);
    ASSERT_TRUE(support::WaitFor([&] { return firstChanged.count() == 1; }));
    EXPECT_EQ(w.first->m_colour, RGB(12, 34, 56));
    CWndClrPalette::SetColourDialog(nullptr);
}

TEST(Palette, LabelFitsInEveryLanguage)
{
    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        CWndClrPalette palette;
        const QString label = CWndClrPalette::tr("Custom Colors...");
        EXPECT_LE(palette.fontMetrics().horizontalAdvance(label), palette.LabelRect().width()) << code;
        palette.AddCustom(RGB(44, 87, 103));
        palette.AddCustom(RGB(232, 145, 58));
        palette.m_currentColour = RGB(232, 145, 58);
        palette.ShowAt({100, 100, 140, 122}, nullptr);
        ASSERT_TRUE(support::WaitFor([&] { return palette.isVisible(); }));
        uitest::Screen(QStringLiteral("palette-%1").arg(code));
        palette.hide();
    }
}

TEST(Palette, TheSystemColourDialogAnswersForCustomColors)
{
    CWndClrPalette::SetColourDialog(nullptr);
    PaletteWindow w;
    uitest::Show(w.window, "Colour buttons");
    CWndClrPalette* palette = CWndClrPalette::Shared();
    uitest::Click(CentreOf(*w.first));
    ASSERT_TRUE(support::WaitFor([&] { return palette->isVisible(); }));
    QColor initial;
    {
        support::DialogScript script;
        script.then(
            [&](QWidget& dialog) {
                auto* colours = qobject_cast<QColorDialog*>(&dialog);
                ASSERT_NE(colours, nullptr);
                initial = colours->currentColor();
                uitest::Screen("palette-colour-dialog");
                colours->setCurrentColor(QColor(70, 80, 90));
                colours->accept();
            },
            "the colour dialog");
        uitest::Click(palette->mapToGlobal(palette->LabelRect().toQRect().center()));
        ASSERT_TRUE(support::WaitFor([&] { return script.isDone(); }));
    }
    ASSERT_TRUE(support::WaitFor([&] { return w.first->m_colour == RGB(70, 80, 90); }));
    EXPECT_EQ(initial, QColor(0, 0, 128));
    EXPECT_FALSE(palette->isVisible());
}
