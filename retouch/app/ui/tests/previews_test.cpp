#include "ui_support.h"

#include <retouchui/dib_view.h>
#include <retouchui/text_preview.h>

#include <retouchdoc/photo_document.h>
#include <retouchdoc/text_shapes.h>

#include <basisel/dib24.h>
#include <letterel/text_2d.h>
#include <sketchel/vec_shape.h>

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>

using namespace basisel;
using namespace letterel;
using namespace sketchel;
using namespace retouch;

using uitest::CentreOf;

namespace {

ATR_TXT_2D TextAttributes(int size, COLORREF colour)
{
    ATR_TXT_2D a;
    a.SetFontName(QStringLiteral("Liberation Sans"));
    a.sizeX = static_cast<int16_t>(size);
    a.sizeY = static_cast<int16_t>(size);
    a.fillColour = colour;
    return a;
}

VECSHAPE Shape(int code)
{
    VECSHAPE s;
    s.shape = static_cast<int16_t>(code);
    s.attributes.lineWidth = 2;
    s.attributes.lineColour = RGB(44, 87, 103);
    s.attributes.fillColour = RGB(255, 240, 200);
    return s;
}

/// A stand-in for the photo view: it records how often it was switched to export mode.
class FakeView : public DocumentView
{
public:
    PageMapping Mapping() const override { return m_export ? PageMapping() : PageMapping({0, 0}, 300); }
    void SetExportMode(bool on) override
    {
        m_export = on;
        switches += on ? 1 : 0;
    }
    void FitZoomToSize(QSize) override {}
    void DeselectAll() override {}
    int CurrentFrame() const override { return 0; }
    void SetHighlightedFrame(int) override {}
    void AutoScrollToRect(const Rect&) override {}
    void UpdateAllViews() override {}

    bool m_export = false;
    int switches = 0;
};

int CountNot(const CDib24& picture, COLORREF colour)
{
    int count = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            count += picture.GetPixel(x, y) != colour ? 1 : 0;
    return count;
}

} // namespace

TEST(TextPreview, RendersTheSampleAtItsOwnSizeWithTheTailBelowTheShape)
{
    QWidget window;
    auto* preview = new CWndTxt2DPrvw(&window);
    preview->setGeometry(10, 10, 260, 140);
    window.resize(280, 160);
    EXPECT_TRUE(preview->Image().IsEmpty());
    const ATR_TXT_2D attributes = TextAttributes(40, RGB(200, 40, 40));
    preview->SetTextAttr(&attributes, true);
    const VECSHAPE callout = Shape(kShapeRectCallout);
    preview->SetShape(&callout, true);
    uitest::Show(window, "Text preview");

    const CObjText& sample = preview->Sample();
    EXPECT_EQ(sample.m_text, CWndTxt2DPrvw::tr("Sample"));
    ATR_TXT_2D kept;
    sample.GetAttr(&kept, nullptr);
    EXPECT_EQ(kept, attributes);
    // The picture is the bound of shape and tail, with its top left at the origin.
    const Rect text = CText2D::CalcBndRect(sample.m_rect, attributes);
    const Rect shape = CalcShapeRect(text, &callout, false);
    EXPECT_EQ(sample.m_tail, QPoint(shape.left + shape.width() / 12, shape.bottom + shape.height() / 2));
    const Rect bounds = CVecShape(callout).CalcBndRect(shape, sample.m_tail);
    EXPECT_EQ(bounds.topLeft(), QPoint(0, 0));
    EXPECT_EQ(preview->Image().GetSize(), bounds.size());
    // Something red was drawn: the text.
    int red = 0;
    for (int y = 0; y < preview->Image().GetHeight(); ++y)
        for (int x = 0; x < preview->Image().GetWidth(); ++x)
            red += preview->Image().GetPixel(x, y) == RGB(200, 40, 40) ? 1 : 0;
    EXPECT_GT(red, 50);
    uitest::Screen("text-preview-callout");

    // A shape without a tail still gets a tail point; the bound is then the shape's own.
    const VECSHAPE plain = Shape(kShapeEllipse);
    preview->SetShape(&plain, true);
    const Rect plainShape = CalcShapeRect(CText2D::CalcBndRect(sample.m_rect, attributes), &plain, false);
    EXPECT_EQ(preview->Image().GetSize(), plainShape.size());
    EXPECT_GT(CountNot(preview->Image(), RGB(192, 192, 192)), 100);
}

TEST(TextPreview, ScrollsByFifthsAndOnlyWhenTheThumbIsReleased)
{
    CWndTxt2DPrvw preview;
    preview.resize(200, 120);
    preview.show();
    const ATR_TXT_2D small = TextAttributes(14, RGB(0, 0, 0));
    preview.SetTextAttr(&small, true);
    EXPECT_FALSE(preview.horizontalScrollBar()->isEnabled());
    EXPECT_TRUE(preview.horizontalScrollBar()->isVisible());

    const ATR_TXT_2D large = TextAttributes(120, RGB(0, 0, 0));
    preview.SetTextAttr(&large, true);
    QScrollBar* bar = preview.horizontalScrollBar();
    ASSERT_TRUE(bar->isEnabled());
    const int page = preview.viewport()->width();
    EXPECT_EQ(bar->maximum(), preview.Image().GetWidth() - page);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), page / 5);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), std::min(page / 5 + page * 4 / 5, bar->maximum()));
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(bar->value(), 0);
    // Dragging the thumb moves the picture only when it is let go.
    bar->setSliderDown(true);
    bar->setSliderPosition(30);
    EXPECT_EQ(bar->value(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), 30);
}

TEST(TextPreview, RendersAt100PercentThroughTheViewsExportMode)
{
    FakeView view;
    CWndTxt2DPrvw withView;
    withView.SetView(&view);
    CWndTxt2DPrvw without;
    const ATR_TXT_2D attributes = TextAttributes(30, RGB(0, 0, 200));
    withView.SetTextAttr(&attributes, false);
    without.SetTextAttr(&attributes, false);
    EXPECT_EQ(view.switches, 1);
    EXPECT_FALSE(view.m_export);
    ASSERT_EQ(withView.Image().GetSize(), without.Image().GetSize());
    EXPECT_EQ(0,
              std::memcmp(withView.Image().GetDibBits(), without.Image().GetDibBits(), without.Image().GetBitsLen()));
}

TEST(DibView, ShowsThePictureCentredAndItsSelection)
{
    CDib24 picture;
    ASSERT_TRUE(picture.Create({60, 40}, uint8_t{0}));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            picture.SetPixel(x, y, RGB(4 * x, 6 * y, 160));
    CWndDibImg view;
    view.resize(100, 80);
    view.m_image = &picture;
    QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0)); // the frame
    EXPECT_EQ(shown.pixel(10, 10), CWndDibImg::kBackground);
    EXPECT_EQ(shown.pixel(20, 20), qRgb(0, 0, 160)); // the picture's top left at (20, 20)
    EXPECT_EQ(shown.pixel(79, 59), qRgb(236, 234, 160));

    // A picture larger than the control is cut on every side.
    CDib24 large;
    ASSERT_TRUE(large.Create({140, 100}, uint8_t{90}));
    view.m_image = &large;
    shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(1, 1), qRgb(90, 90, 90));

    view.SetSelection(30, 20, 70, 60);
    shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(30, 40), qRgb(192, 0, 0)); // handle 8 in dark red
    EXPECT_EQ(shown.pixel(27, 17), qRgb(0, 0, 0));   // handle 1's frame
    EXPECT_EQ(shown.pixel(50, 20), qRgb(192, 0, 0)); // handle 2
    EXPECT_EQ(shown.pixel(40, 20), qRgb(0, 0, 0));   // the outline
}

TEST(DibView, MovesAndSizesTheSelectionInsideItsLimit)
{
    CDib24 picture;
    ASSERT_TRUE(picture.Create({200, 150}, uint8_t{120}));
    QWidget window;
    auto* view = new CWndDibImg(&window);
    view->setGeometry(10, 10, 240, 190);
    window.resize(260, 210);
    view->m_image = &picture;
    view->m_limit = {20, 20, 220, 170};
    view->SetSelection(60, 60, 140, 120);
    uitest::Show(window, "Picture view");
    QSignalSpy notes(view, &CWndDibImg::Notify);
    auto codes = [&] {
        QList<int> list;
        for (const QList<QVariant>& n : notes)
            list << n.at(0).toInt();
        notes.clear();
        return list;
    };
    auto drag = [&](QPoint from, QPoint to) {
        uitest::MoveTo(view->mapToGlobal(from));
        support::desktop::Xdotool({"mousedown", "1"});
        QApplication::processEvents();
        uitest::MoveTo(view->mapToGlobal((from + to) / 2));
        uitest::MoveTo(view->mapToGlobal(to));
        support::desktop::Xdotool({"mouseup", "1"});
        ASSERT_TRUE(support::WaitFor([&] { return view->m_dragMode == CWndDibImg::kDragNone; }));
    };

    // Handle 8 dragged right stops at right − 16; then left beyond the limit stops at the limit.
    drag({60, 90}, {200, 90});
    EXPECT_EQ(view->m_selectionRect, (Rect{124, 60, 140, 120}));
    QList<int> got = codes();
    ASSERT_FALSE(got.isEmpty());
    EXPECT_EQ(got.first(), CWndDibImg::kNotifyOnSelection);
    EXPECT_TRUE(got.contains(CWndDibImg::kNotifyResized));
    EXPECT_FALSE(got.contains(CWndDibImg::kNotifyMoved));
    drag({124, 90}, {2, 90});
    EXPECT_EQ(view->m_selectionRect, (Rect{20, 60, 140, 120}));
    codes();

    // A move against the limit stops flush with it while the other direction follows; release tells it once.
    drag({80, 80}, {20, 100});
    EXPECT_EQ(view->m_selectionRect, (Rect{20, 80, 140, 140}));
    got = codes();
    EXPECT_EQ(got.count(CWndDibImg::kNotifyMoved), 1);
    EXPECT_FALSE(got.contains(CWndDibImg::kNotifyResized));
    uitest::Screen("dib-view");

    // A click elsewhere tells 3 and starts nothing.
    uitest::Click(view->mapToGlobal(QPoint(200, 30)));
    EXPECT_EQ(codes(), QList<int>{CWndDibImg::kNotifyElsewhere});
    EXPECT_EQ(view->m_selectionRect, (Rect{20, 80, 140, 140}));
}

TEST(DibView, IgnoresTheMouseWithoutASelection)
{
    QWidget window;
    auto* view = new CWndDibImg(&window);
    view->setGeometry(10, 10, 100, 80);
    window.resize(120, 100);
    uitest::Show(window, "Picture view");
    QSignalSpy notes(view, &CWndDibImg::Notify);
    uitest::Click(CentreOf(*view));
    EXPECT_EQ(notes.count(), 0);
}
