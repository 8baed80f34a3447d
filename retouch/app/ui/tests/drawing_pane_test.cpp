#include "ui_support.h"

#include <retouchui/colour_palette.h>
#include <retouchui/drawing_pane.h>
#include <retouchui/flat_controls.h>
#include <retouchui/icon_list.h>

#include <retouchdoc/settings.h>

#include <customel/show_dib.h>
#include <sketchel/basic_renderers.h>

#include <support/home.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <cstddef>

using namespace basisel;

using namespace sketchel;
using namespace retouch;

namespace {

/// A view with a selection of at most one drawn object, as the pane sees it.
class FakeView : public DrawingPaneHost
{
public:
    bool HasView() const override { return view; }
    bool HasCurrentFrame() const override { return frame; }
    void GetDrawAttr(SHPATR* attributes, int* kind) const override
    {
        *attributes = Attributes().currentDrawAttr;
        if (kind)
            *kind = 0;
        if (selected) {
            *attributes = *selected;
            if (kind)
                *kind = selectedKind;
        }
    }
    void SetDrawAttr(const SHPATR& attributes, int offset, int count) override
    {
        applied.push_back({offset, count});
        SHPATR& target = selected ? *selected : Attributes().currentDrawAttr;
        std::memcpy(reinterpret_cast<char*>(&target) + offset, reinterpret_cast<const char*>(&attributes) + offset,
                    size_t(count));
    }
    void ShowDrawingProperty() override { ++details; }

    bool view = true;
    bool frame = true;
    std::optional<SHPATR> selected;
    int selectedKind = 0;
    std::vector<std::pair<int, int>> applied;
    int details = 0;
};

SHPATR Sample(int width, COLORREF line, COLORREF fill, int opacity)
{
    SHPATR a;
    a.lineWidth = int16_t(width);
    a.lineColour = line;
    a.fillColour = fill;
    a.fillOpacity = int16_t(opacity);
    return a;
}

QByteArray Expected(SHPATR attributes, int kind)
{
    CDib24 picture;
    picture.Create(QSize(120, 56), uint8_t{0xC0});
    const Rect area = picture.GetRect();
    const Rect inner = area.inflated(-8, -8);
    if (kind == 0) {
        CRenDrwLine(attributes).Render(&picture, inner, area);
    } else {
        attributes.lineWidth = 1;
        if (kind == 1)
            CRenDrwRect(attributes).Render(&picture, inner, area);
        else
            CRenDrwCircle(attributes).Render(&picture, inner, area);
    }
    return QByteArray(reinterpret_cast<const char*>(picture.GetDibBits()), picture.GetBitsLen());
}

QByteArray Shown(const CDlgPaneDrawing& pane)
{
    return QByteArray(reinterpret_cast<const char*>(pane.PreviewPicture().GetDibBits()),
                      pane.PreviewPicture().GetBitsLen());
}

} // namespace

TEST(DrawingPane, ShowsTheSelectionAndPreviewsItsShape)
{
    FakeView view;
    CDlgPaneDrawing pane(&view);
    uitest::Show(pane, QStringLiteral("Drawing"));
    view.frame = false;
    pane.Refresh();
    EXPECT_FALSE(pane.isEnabled());
    view.frame = true;

    // A thick rectangle previews with a one-pixel outline; the same attributes on a line show the real width.
    view.selected = Sample(12, RGB(0, 0, 255), RGB(255, 0, 0), 40);
    view.selectedKind = 1;
    pane.Refresh();
    EXPECT_TRUE(pane.isEnabled());
    EXPECT_EQ(pane.WidthList()->currentIndex(), 11);
    EXPECT_EQ(pane.OpacitySlider()->value(), 40);
    EXPECT_EQ(pane.LineButton()->m_colour, RGB(0, 0, 255));
    EXPECT_EQ(pane.FillButton()->m_colour, RGB(255, 0, 0));
    EXPECT_EQ(Shown(pane), Expected(*view.selected, 1));
    view.selectedKind = 0;
    pane.Refresh();
    EXPECT_EQ(Shown(pane), Expected(*view.selected, 0));
    view.selectedKind = 2;
    pane.Refresh();
    EXPECT_EQ(Shown(pane), Expected(*view.selected, 2));
    EXPECT_TRUE(view.applied.empty());

    pane.DetailsButton()->click();
    EXPECT_EQ(view.details, 1);
    // Without a view nothing is read or applied.
    view.view = false;
    view.selected = Sample(3, 0, 0, 10);
    pane.Refresh();
    EXPECT_EQ(pane.WidthList()->currentIndex(), 11);
}

TEST(DrawingPane, ChangesGoToTheViewOneFieldAtATime)
{
    LoadSettings();
    FakeView view;
    CDlgPaneDrawing pane(&view);
    uitest::Show(pane, QStringLiteral("Drawing"));
    pane.Refresh();

    // With nothing selected a new fill colour changes that field of the current attributes only.
    const SHPATR before = Attributes().currentDrawAttr;
    pane.FillButton()->m_colour = RGB(10, 200, 30);
    emit pane.FillButton()->ColourChanged(RGB(10, 200, 30));
    ASSERT_EQ(view.applied.size(), 1u);
    EXPECT_EQ(view.applied[0], (std::pair{int(offsetof(SHPATR, fillColour)), int(sizeof(COLORREF))}));
    SHPATR expected = before;
    expected.fillColour = RGB(10, 200, 30);
    EXPECT_EQ(Attributes().currentDrawAttr, expected);

    pane.WidthList()->setCurrentIndex(6);
    ASSERT_EQ(view.applied.size(), 2u);
    EXPECT_EQ(view.applied[1].first, int(offsetof(SHPATR, lineWidth)));
    EXPECT_EQ(Attributes().currentDrawAttr.lineWidth, 7);

    // Dragging the thumb applies nothing until it is let go, and then once.
    CFlatSlider* slider = pane.OpacitySlider();
    const QPoint thumb = slider->mapToGlobal(slider->ThumbRect().center());
    uitest::MoveTo(thumb);
    support::desktop::Xdotool({"mousedown", "1"});
    for (int dx = -10; dx >= -60; dx -= 10)
        uitest::MoveTo(thumb + QPoint(dx, 0));
    ASSERT_TRUE(support::WaitFor([&] { return slider->value() < 100; }));
    EXPECT_EQ(view.applied.size(), 2u);
    support::desktop::Xdotool({"mouseup", "1"});
    ASSERT_TRUE(support::WaitFor([&] { return view.applied.size() == 3u; }));
    QTest::qWait(100);
    EXPECT_EQ(view.applied.size(), 3u);
    EXPECT_EQ(view.applied[2].first, int(offsetof(SHPATR, fillOpacity)));
    EXPECT_EQ(Attributes().currentDrawAttr.fillOpacity, slider->value());
    // A key applies at each step.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(view.applied.size(), 4u);

    // Set as Default keeps the current attributes as the defaults, asking nothing.
    pane.DefaultButton()->click();
    EXPECT_EQ(Attributes().defaultDrawAttr, Attributes().currentDrawAttr);
    const SHPATR stored = Attributes().defaultDrawAttr;
    Attributes().defaultDrawAttr = SHPATR();
    LoadDefaultDrawAttr();
    EXPECT_EQ(Attributes().defaultDrawAttr, stored);
}

TEST(DrawingPane, TipsNameTheIconUnderThePointer)
{
    FakeView view;
    CDlgPaneDrawing pane(&view);
    uitest::Show(pane, QStringLiteral("Drawing"));
    const CWndIconLst& icons = pane.Icons();
    EXPECT_EQ(icons.Count(), 3);
    EXPECT_EQ(icons.IconSize(), QSize(60, 40));
    EXPECT_EQ(pane.TipAt(icons.IconRect(0).center()), QStringLiteral("Line"));
    EXPECT_EQ(pane.TipAt(icons.IconRect(1).center()), QStringLiteral("Rectangle"));
    EXPECT_EQ(pane.TipAt(icons.IconRect(2).center()), QStringLiteral("Ellipse"));
    // The empty fourth cell has no tip.
    EXPECT_EQ(pane.TipAt(icons.IconRect(2).center() + QPoint(64, 0)), QString());

    for (const auto& [language, code] : uitest::kLanguages) {
        uitest::InLanguage in(language);
        CDlgPaneDrawing shown(&view);
        shown.resize(1000, shown.sizeHint().height());
        uitest::Show(shown, QStringLiteral("Drawing"));
        shown.Refresh();
        EXPECT_EQ(support::ClippedTexts(shown), QStringList()) << code;
        uitest::Screen(QStringLiteral("drawing-pane-%1").arg(code));
    }
}
