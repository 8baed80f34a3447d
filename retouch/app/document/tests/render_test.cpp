#include "document_support.h"

#include <retouchdoc/text_object.h>

#include <gtest/gtest.h>

using namespace basisel;
using namespace sketchel;
using namespace retouch;

namespace {

/// A page of two frames: a photo in a plain frame with a line and a rectangle, and a photo in an ellipse with an
/// outlined shape, an ellipse and a text with a callout.
void BuildPage(CPhotoDoc& document)
{
    VECSHAPE plain = DefaultFrameStyle();
    VECSHAPE ellipse = DefaultFrameStyle();
    ellipse.shape = kShapeEllipse;
    ellipse.attributes.lineWidth = 3;
    ellipse.attributes.lineColour = RGB(230, 140, 60);
    CLR_GRAD gradient;
    gradient.shadeDirection = kGradientTopToBottom;
    gradient.colour1 = RGB(20, 40, 90);
    gradient.colour2 = RGB(200, 220, 250);
    ASSERT_TRUE(document.Relayout({240, 160}, {{8, 8, 120, 152}, {128, 8, 232, 152}}, {plain, ellipse}, 2,
                                  kBackgroundGradient, &gradient));
    document.SetPhoto(0, QStringLiteral("/p/a.jpg"), PatternPhoto({56, 40}, 1));
    document.SetPhoto(1, QStringLiteral("/p/b.jpg"), PatternPhoto({300, 500}, 2));
    auto line = std::make_unique<CObjLine>(Rect{12, 20, 110, 140});
    line->m_shapeAttributes.lineWidth = 4;
    line->m_shapeAttributes.edgeSoftness = 4;
    document.AddObject(0, std::move(line));
    auto box = std::make_unique<CObjRect>(Rect{30, 100, 90, 140});
    box->m_shapeAttributes.fillOpacity = 50;
    document.AddObject(0, std::move(box));
    document.AddObject(1, std::make_unique<CObjCircle>(Rect{140, 20, 200, 60}));
    auto text = std::make_unique<CObjText>(Rect{140, 80, 150, 90});
    text->m_shape.shape = kShapeRectCallout;
    text->m_textAttributes.shadow = 1;
    text->m_textAttributes.edge = 1;
    text->m_textAttributes.fillColour = RGB(250, 250, 250);
    text->SetText(QStringLiteral("Hi\r\nthere"));
    document.AddObject(1, std::move(text));
}

} // namespace

TEST(PageRendering, PhotosAreFittedAndNeverEnlarged)
{
    CPhotoDoc document;
    const std::vector<VECSHAPE> shapes(2, DefaultFrameStyle());
    ASSERT_TRUE(document.Relayout({800, 600}, {{0, 0, 320, 480}, {400, 0, 720, 480}}, shapes, 2));
    EXPECT_EQ(document.GetPhotoRect(0), (Rect{0, 0, 320, 480}));
    document.SetPhoto(0, {}, PatternPhoto({640, 480}));
    EXPECT_EQ(document.GetPhotoRect(0), (Rect{0, 120, 320, 360}));
    document.SetPhoto(1, {}, PatternPhoto({100, 100}));
    EXPECT_EQ(document.GetPhotoRect(1), (Rect{510, 190, 610, 290}));
}

TEST(PageRendering, TilesEqualTheWholeAtEveryZoom)
{
    CPhotoDoc document;
    FakeView view;
    document.SetView(&view);
    BuildPage(document);
    for (const int zoom : {100, 37, 300}) {
        view.mapping = PageMapping({-5, -3}, zoom);
        const QSize client(zoom * 250 / 100, zoom * 170 / 100);
        const CDib24 whole = RenderClient(document, client, 0);
        for (const int tile : {13, 64}) {
            const CDib24 tiled = RenderClient(document, client, tile);
            EXPECT_TRUE(SamePixels(whole, tiled)) << zoom << " " << tile;
        }
    }
}

TEST(PageRendering, MagnifiedRepaintsCoverWholePhotoPixels)
{
    CPhotoDoc document;
    FakeView view;
    document.SetView(&view);
    const std::vector<VECSHAPE> shapes(1, DefaultFrameStyle());
    ASSERT_TRUE(document.Relayout({0, 0}, {{0, 0, 0, 0}}, shapes, 1));
    document.SetPhoto(0, {}, PatternPhoto({30, 20}));
    // A single frame takes its photo's size.
    ASSERT_TRUE(document.Relayout({0, 0}, {{0, 0, 0, 0}}, shapes, 1));
    ASSERT_EQ(document.GetPhotoRect(0), (Rect{0, 0, 30, 20}));
    view.mapping = PageMapping({0, 0}, 300);
    CDib24 image;
    image.Create({90, 60}, uint8_t(0x55));
    const Rect clip{31, 10, 40, 20};
    ASSERT_TRUE(document.RenderFramePhoto(&image, 0, &clip));
    // Widened to x = 30, the start of photo pixel 10; left of that nothing is drawn.
    const auto drawn = [&](int x, int y) { return image.GetPixel(x, y) != RGB(0x55, 0x55, 0x55); };
    EXPECT_TRUE(drawn(30, 10));
    EXPECT_FALSE(drawn(29, 10));
    EXPECT_TRUE(drawn(41, 20));
    EXPECT_FALSE(drawn(42, 10));

    // Near the picture's edge the widened area stays inside it.
    CDib24 small;
    small.Create({40, 40}, uint8_t(0x55));
    const Rect edge{38, 0, 40, 10};
    EXPECT_TRUE(document.RenderFramePhoto(&small, 0, &edge));
}

TEST(PageRendering, TheWholePageComesAtFullSizeWhateverTheZoom)
{
    CPhotoDoc document;
    FakeView view;
    document.SetView(&view);
    BuildPage(document);
    view.mapping = PageMapping({7, 9}, 50);
    CDib24 page;
    ASSERT_TRUE(document.RenderPage(&page));
    EXPECT_EQ(page.GetSize(), QSize(240, 160));
    EXPECT_EQ(view.mapping.Zoom(), 50);
    EXPECT_EQ(view.mapping.Origin(), QPoint(7, 9));
    EXPECT_EQ(view.exportCalls, 0);

    // The page equals what the view draws at 100 % from the origin.
    view.mapping = PageMapping();
    EXPECT_TRUE(SamePixels(page, RenderClient(document, {240, 160}, 0)));
}

TEST(PageRendering, BackgroundsOfOtherTypesDrawNothing)
{
    CPhotoDoc document;
    const std::vector<VECSHAPE> shapes(1, DefaultFrameStyle());
    const COLORREF red = RGB(255, 0, 0);
    ASSERT_TRUE(document.Relayout({800, 600}, {{0, 0, 800, 600}}, shapes, 1, kBackgroundSolid, &red));
    CDib24 image;
    image.Create({20, 20}, uint8_t(7));
    const Rect clip{5, 5, 10, 10};
    document.RenderBackground(&image, &clip);
    EXPECT_EQ(image.GetPixel(5, 5), red);
    EXPECT_EQ(image.GetPixel(4, 5), RGB(7, 7, 7));
    document.m_backgroundType = 2;
    document.RenderBackground(&image, nullptr);
    EXPECT_EQ(image.GetPixel(0, 0), RGB(7, 7, 7));
}
