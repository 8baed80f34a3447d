#include <retouchview/photo_view.h>

#include <retouchdoc/text_object.h>

#include <support/pictures.h>

#include <QScrollBar>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

namespace {

std::unique_ptr<CDib24> Photo(QSize size, int seed)
{
    const QImage q = support::PhotoLikePicture(size, seed);
    auto photo = std::make_unique<CDib24>();
    photo->Create(size);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = q.pixel(x, y);
            photo->SetPixel(x, y, uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)));
        }
    }
    return photo;
}

/// A page of `page` with two frames side by side, each with a photo, the second with an object.
void TwoFrames(CPhotoDoc& document, QSize page)
{
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    const COLORREF slate = RGB(0x2C, 0x57, 0x67);
    const int w = page.width();
    const int h = page.height();
    ASSERT_TRUE(document.Relayout(
        page, {{w / 20, h / 20, w / 2 - w / 40, h - h / 20}, {w / 2 + w / 40, h / 20, w - w / 20, h - h / 20}}, shapes,
        2, kBackgroundSolid, &slate));
    document.SetPhoto(0, {}, Photo({w / 2, h}, 1));
    document.SetPhoto(1, {}, Photo({w / 3, h / 2}, 2));
    auto box = std::make_unique<CObjRect>(Rect{w / 2 + w / 10, h / 5, w - w / 10, h / 2});
    box->m_shapeAttributes.lineWidth = 5;
    box->m_shapeAttributes.fillOpacity = 30;
    document.AddObject(1, std::move(box));
}

QImage Grab(CPhotoView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PageImage(CPhotoDoc& document)
{
    CDib24 page;
    EXPECT_TRUE(document.RenderPage(&page));
    QImage image(page.GetSize(), QImage::Format_RGB32);
    for (int y = 0; y < page.GetHeight(); ++y) {
        for (int x = 0; x < page.GetWidth(); ++x) {
            const COLORREF c = page.GetPixel(x, y);
            image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    }
    return image;
}

} // namespace

TEST(PhotoView, ZoomStepsNeverGoTheWrongWay)
{
    struct Case
    {
        int zoom;
        int direction;
        int next;
    };
    for (const Case& c : {Case{73, 1, 100}, Case{73, -1, 50}, Case{150, -1, 100}, Case{150, 1, 200}, Case{100, 1, 200},
                          Case{100, -1, 50}, Case{50, -1, 25}, Case{25, 1, 50}, Case{600, 1, 0}, Case{25, -1, 0},
                          Case{10, -1, 0}, Case{10, 1, 50}, Case{30, -1, 25}, Case{650, 1, 0}, Case{650, -1, 500},
                          Case{599, 1, 600}, Case{500, 1, 600}}) {
        EXPECT_EQ(CPhotoView::NextZoom(c.zoom, c.direction), c.next) << c.zoom << " " << c.direction;
    }
}

TEST(PhotoView, ShowsThePageCentredAsTheDocumentRendersIt)
{
    CPhotoDoc document;
    TwoFrames(document, {400, 300});
    CPhotoView view(&document);
    view.resize(600, 500);
    view.show();
    view.SetFrameLines(false);
    const QImage plain = Grab(view);
    const QImage page = PageImage(document);
    const QSize client = view.viewport()->size();
    const QPoint origin((client.width() - 400) / 2, (client.height() - 300) / 2);
    EXPECT_EQ(view.Mapping().PageToClient({0, 0}), origin);
    // The page is the page that export renders; outside it the view stays white.
    EXPECT_EQ(plain.copy(QRect(origin, QSize(400, 300))), page);
    EXPECT_EQ(plain.pixel(origin - QPoint(1, 1)), qRgb(255, 255, 255));

    view.SetFrameLines(true);
    const QImage shown = Grab(view);
    EXPECT_EQ(shown.pixel(origin - QPoint(1, 1)), qRgb(0, 0, 0));
    // The highlighted frame's line is red.
    const Rect frame0 = view.Mapping().PageToClientRect(document.GetFrameRect(0));
    EXPECT_EQ(shown.pixel(frame0.left - 1, frame0.top + 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(origin + QPoint(200, 150)), page.pixel(200, 150));
    support::KeepScreenshot(shown, QStringLiteral("retouch-view-layout"));
}

TEST(PhotoView, ALargePageScrollsAndKeepsToWholePagePixelsWhenMagnified)
{
    CPhotoDoc document;
    TwoFrames(document, {1600, 1200});
    CPhotoView view(&document);
    view.resize(500, 400);
    view.show();
    view.SetZoomCommand(300);
    EXPECT_EQ(view.Zoom(), 300);
    view.horizontalScrollBar()->setValue(100);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 99);
    EXPECT_EQ(view.Mapping().PageToClient({33, 0}).x(), 0);
    EXPECT_EQ(view.horizontalScrollBar()->singleStep() % 3, 0);

    // Dragging past the right edge scrolls by whole page pixels; at a fit zoom it does not scroll.
    EXPECT_TRUE(view.ScrollStepHorz(true, 10));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 99 + 12);
    EXPECT_TRUE(view.ScrollStepHorz(false, 1000));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(view.ScrollStepHorz(false, 10));
    view.FitWindow();
    EXPECT_NE(view.Zoom() % 100, 0);
    EXPECT_FALSE(view.ScrollStepHorz(true, 10));

    const QImage shown = Grab(view);
    support::KeepScreenshot(shown, QStringLiteral("retouch-view-fit"));
}

TEST(PhotoView, FitsTheCurrentRectangleAndKeepsAPositiveZoom)
{
    CPhotoDoc document;
    TwoFrames(document, {4000, 3000});
    CPhotoView view(&document);
    view.resize(805, 605);
    view.FitWindow();
    EXPECT_EQ(view.Zoom(), 20);
    EXPECT_TRUE(view.CanFitWindow());

    view.resize(5, 5);
    EXPECT_EQ(view.FitZoom(), 1);
    view.FitZoomToSize({0, 100});
    EXPECT_EQ(view.Zoom(), 20);

    view.resize(805, 605);
    view.SetExportMode(true);
    EXPECT_EQ(view.Zoom(), 100);
    EXPECT_EQ(view.Mapping().PageToClient({10, 20}), QPoint(10, 20));
    view.SetZoomCommand(300);
    view.ZoomStep(1, {5, 5});
    EXPECT_EQ(view.Zoom(), 100);
    view.SetExportMode(false);
    EXPECT_EQ(view.Zoom(), 20);
}

TEST(PhotoView, EditModeShowsTheHighlightedFrameFitted)
{
    CPhotoDoc document;
    TwoFrames(document, {400, 300});
    CPhotoView view(&document);
    view.resize(600, 500);
    view.show();
    std::vector<bool> modes;
    QObject::connect(&view, &CPhotoView::ModeChanged, [&](bool edit) { modes.push_back(edit); });
    view.SetHighlightedFrame(1);
    view.SwitchToEditMode();
    EXPECT_EQ(view.CurrentFrame(), 1);
    EXPECT_EQ(view.CurrentRect(), document.GetFrameRect(1));
    EXPECT_EQ(view.Zoom(), std::min((600 - 5) * 100 / document.GetFrameRect(1).width(),
                                    (500 - 5) * 100 / document.GetFrameRect(1).height()));
    view.SwitchToEditMode();
    EXPECT_EQ(modes, std::vector<bool>{true});
    support::KeepScreenshot(Grab(view), QStringLiteral("retouch-view-edit"));

    // A zoom step centres the clicked page point, counted from the frame.
    const QPoint client = view.Mapping().PageToClient({300, 150});
    view.ZoomStep(1, client);
    const QPoint after = view.Mapping().PageToClient({300, 150});
    EXPECT_EQ(view.Zoom(), 200);
    // Within the page pixel that the click fell in, and the whole client pixels that positions keep to.
    EXPECT_NEAR(after.y(), view.viewport()->height() / 2, 4);

    view.Select(document.Frame(1).objects.front().get());
    view.SwitchToLayoutMode();
    EXPECT_EQ(view.CurrentFrame(), -1);
    EXPECT_TRUE(view.Selection().empty());
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
}

TEST(PhotoView, SelectedObjectsShowTheirHandles)
{
    CPhotoDoc document;
    TwoFrames(document, {400, 300});
    auto text = std::make_unique<CObjText>(Rect{240, 200, 250, 210});
    text->m_shape.shape = kShapeRectCallout;
    text->SetText(QStringLiteral("Tail"));
    CObjText* callout = text.get();
    document.AddObject(1, std::move(text));
    CPhotoView view(&document);
    view.resize(600, 500);
    view.show();
    view.Select(document.Frame(1).objects.front().get());
    view.Select(callout);
    const QImage shown = Grab(view);
    const PageMapping mapping = view.Mapping();
    const CObjComm* box = document.Frame(1).objects.front().get();
    const QPoint handle = mapping.PageToClient(box->GetHandlePos(kHandleTopLeft, mapping));
    EXPECT_EQ(shown.pixel(handle), qRgb(192, 0, 0));
    const QPoint tail = mapping.PageToClient(callout->m_tail);
    EXPECT_EQ(shown.pixel(tail), qRgb(0, 192, 0));
    support::KeepScreenshot(shown, QStringLiteral("retouch-view-selection"));
}

TEST(PhotoView, AWindowWiderThanTheScreenPaintsWhole)
{
    CPhotoDoc document;
    TwoFrames(document, {400, 300});
    CPhotoView view(&document);
    view.resize(5000, 700);
    view.show();
    view.SetZoomCommand(200);
    const QImage shown = Grab(view);
    ASSERT_GE(shown.width(), 4900);
    const QPoint origin = view.Mapping().PageToClient({0, 0});
    EXPECT_EQ(shown.pixel(origin + QPoint(4, 4)), qRgb(0x2C, 0x57, 0x67));
    EXPECT_EQ(shown.pixel(shown.width() - 2, 2), qRgb(255, 255, 255));
}
