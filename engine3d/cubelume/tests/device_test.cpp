#include "host.h"

#include "device/device.h"
#include "device/dib.h"
#include "engine/engine.h"
#include "sprites/sprite3d.h"

#include <platform/bitmap.h>
#include <support/pictures.h>

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <cstring>

using namespace cubelume;

namespace {

constexpr float kCenterDepth = -12.425f;

/// A device on a shown widget of 800 x 600, with the camera fitted so that a sheet at the centre fills the height.
struct DeviceTest : ::testing::Test
{
    void SetUp() override
    {
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        ASSERT_EQ(device.Create(&host, CUBELUME_3DDEVICE_HARDWARE, {800, 600}), S_OK)
            << device.GetFailure().toStdString();
        host.paint = [this](QPainter& painter) {
            const PresentedFrame frame = device.GetPresented();
            painter.drawImage(QRectF(frame.target), frame.image);
        };
    }

    /// Draws the objects in one pass and gives the back surface.
    QImage Draw(std::initializer_list<CQB3DSprite*> objects)
    {
        EXPECT_EQ(device.Clear(), S_OK);
        EXPECT_EQ(device.BeginScene(), S_OK);
        for (CQB3DSprite* object : objects) {
            object->UpdateTransform(nullptr);
            EXPECT_EQ(object->Draw(&device), S_OK);
        }
        EXPECT_EQ(device.EndScene(), S_OK);
        return device.GetBackImage().copy();
    }

    CQB3DSprite& Sheet()
    {
        uint32_t id = 0;
        EXPECT_EQ(device.Geometries().CreateFromCachedLightWave(221, &id), S_OK);
        sheet.SetGeometry(device.FindGeometry(id));
        sheet.SetPosition(0, 0, kCenterDepth);
        return sheet;
    }

    EngineHost host{{800, 600}};
    WallClock clock;
    CQBDevice device{clock};
    CQB3DSprite sheet;
};

/// A flat square of side 2 at the centre depth, mapped whole with `picture`.
class Plane : public CQB3DSprite
{
public:
    HRESULT Make(CQBDevice& device, const QImage& picture)
    {
        CQBGeometry* geometry = nullptr;
        uint32_t id = 0;
        device.Geometries().Create(&geometry, &id);
        std::vector<Vertex> corners(4);
        const float xy[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            corners[i].x = xy[i][0];
            corners[i].y = xy[i][1];
            corners[i].u = i % 2 ? 1.0f : 0.0f;
            corners[i].v = i < 2 ? 0.0f : 1.0f;
        }
        geometry->CreateFromData(corners);
        SetGeometry(geometry);
        SetPosition(0, 0, kCenterDepth - 0.5f);
        const QByteArray dib = DibFromImage(picture);
        QBIMAGE image;
        image.pDib = {reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())};
        TextureId texture = 0;
        if (const HRESULT hr = device.AddTexture(&image, &texture); FAILED(hr))
            return hr;
        return SetTexture(device.FindTexture(texture), &device);
    }
};

} // namespace

TEST_F(DeviceTest, DrawsLitMeshesWhereTheyAreProjected)
{
    CQB3DSprite& object = Sheet();
    object.UpdateTransform(nullptr);
    Rect rect;
    ASSERT_EQ(object.GetScreenRect(&rect, &device), S_OK);
    // Fit the view as the engine does, so that the sheet fills the height.
    Matrix view = device.GetView();
    const float factor = 600.0f / float(rect.height());
    view.m[0][0] *= factor;
    view.m[1][1] *= factor;
    device.SetView(view);
    ASSERT_EQ(object.GetScreenRect(&rect, &device), S_OK);
    EXPECT_NEAR(rect.top, 0, 1);
    EXPECT_NEAR(rect.bottom, 600, 1);
    EXPECT_NEAR(rect.left + rect.right, 800, 1);

    const QImage back = support::KeepScreenshot(Draw({&object}), "engine-device-sheet");
    ASSERT_EQ(back.size(), QSize(800, 600) * back.devicePixelRatio());
    const qreal s = back.devicePixelRatio();
    // The grey face, lit by the light in front, and the blue rim; outside, the background.
    EXPECT_TRUE(support::IsNear(back.pixelColor(QPoint(400, 300) * s), QColor(141, 141, 141), 4))
        << back.pixelColor(QPoint(400, 300) * s).name().toStdString();
    const QColor rim = back.pixelColor((QPointF(rect.left + 3, 300) * s).toPoint());
    EXPECT_GT(rim.blue(), rim.red() + 40);
    EXPECT_EQ(back.pixelColor((QPointF(rect.left - 5, 300) * s).toPoint()), QColor(0x2C, 0x57, 0x67));
}

TEST_F(DeviceTest, PicturesShowUprightAndHitsIncludeEdges)
{
    Plane plane;
    ASSERT_EQ(plane.Make(device, support::QuarterPicture({160, 120})), S_OK);
    EXPECT_EQ(plane.HitTest(&device, {400, 300}, nullptr), kHitFailed);
    float depth = 0;
    EXPECT_EQ(plane.HitTest(&device, {400, 300}, &depth), kMiss); // never transformed

    const QImage back = support::KeepScreenshot(Draw({&plane}), "engine-device-picture");
    Rect rect;
    ASSERT_EQ(plane.GetScreenRect(&rect, &device), S_OK);
    const qreal s = back.devicePixelRatio();
    auto at = [&](double x, double y) {
        return back.pixelColor(QPointF(rect.left + x * rect.width(), rect.top + y * rect.height()).toPoint() * s);
    };
    EXPECT_TRUE(support::IsNear(at(0.25, 0.25), Qt::red)) << at(0.25, 0.25).name().toStdString();
    EXPECT_TRUE(support::IsNear(at(0.75, 0.25), Qt::green));
    EXPECT_TRUE(support::IsNear(at(0.25, 0.75), Qt::blue));
    EXPECT_TRUE(support::IsNear(at(0.75, 0.75), Qt::yellow));

    EXPECT_EQ(plane.HitTest(&device, rect.center(), &depth), kHit);
    EXPECT_GT(depth, 0);
    EXPECT_LT(depth, 1);
    // A point on the diagonal that both triangles share, and one on the outer edge, both belong to the plane.
    const QPoint diagonal((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(plane.HitTest(&device, diagonal, &depth), kHit);
    EXPECT_EQ(plane.HitTest(&device, {rect.left - 3, rect.top + 10}, &depth), kMiss);
}

TEST_F(DeviceTest, SurfaceTableKeepsIdsAndDrawsFlatPictures)
{
    uint32_t first = 0, second = 0;
    ASSERT_EQ(device.CreateSurfaceFromResource(338, &first), S_OK);
    ASSERT_EQ(device.CreatePlainSurface({10, 10}, &second), S_OK);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(device.FindSurface(first)->GetSize(), QSize(64, 64));
    EXPECT_EQ(device.ReleaseSurface(first), S_OK);
    EXPECT_EQ(device.ReleaseSurface(first), MakeResult(0x809A0001));
    uint32_t third = 0;
    ASSERT_EQ(device.CreateSurfaceFromResource(338, &third), S_OK);
    EXPECT_EQ(third, second + 1);
    EXPECT_EQ(device.CreateSurfaceFromResource(1, &third), E_FAIL);

    ASSERT_EQ(device.Clear(), S_OK);
    const Rect at{100, 100, 164, 164};
    ASSERT_EQ(device.BltSurface(&at, device.FindSurface(third)), S_OK);
    device.ReleaseBackDC();
    const QImage back = device.GetBackImage().copy();
    // The plate's grey ground.
    EXPECT_TRUE(
        support::IsNear(back.pixelColor(QPoint(102, 160) * back.devicePixelRatio()), QColor(0x78, 0x78, 0x78), 4));
}

TEST_F(DeviceTest, PresentsToTheWidgetAndRefusesBadAreas)
{
    ASSERT_EQ(device.Clear(), S_OK);
    const Rect whole{0, 0, 800, 600};
    ASSERT_EQ(device.SetArea(&whole, &whole), S_OK);
    EXPECT_EQ(device.Present(), S_OK);
    const QImage shown = host.grab().toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0x2C, 0x57, 0x67));

    const Rect badDestination{0, 0, 0, 600};
    ASSERT_EQ(device.SetArea(&badDestination, &whole), S_OK);
    EXPECT_EQ(device.Present(), gfxm::kDeviceBadArgument);
    EXPECT_EQ(device.SetArea(nullptr, &whole), gfxm::kDeviceBadArgument);

    host.showMinimized();
    ASSERT_EQ(device.SetArea(&whole, &whole), S_OK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return host.isMinimized(); }));
    EXPECT_EQ(device.Present(), gfxm::kDrawAgain);
}

TEST_F(DeviceTest, PicturesOutliveTheCallersPixels)
{
    TextureId texture = 0;
    uint32_t surface = 0;
    {
        QByteArray dib = DibFromImage(support::QuarterPicture({64, 48}));
        QBIMAGE image;
        image.pDib = {reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())};
        image.nWidth = 64;
        ASSERT_EQ(device.AddTexture(&image, &texture), S_OK);
        ASSERT_EQ(device.CreateSurfaceFromImage(&image, &surface), S_OK);
        dib.fill('\0'); // the caller frees or reuses its buffer at once
    }
    const CQBTexture* kept = device.FindTexture(texture);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetImageWidth(), 64);
    EXPECT_EQ(ImageFromDib(kept->GetImage().pDib).pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(device.FindSurface(surface)->GetImage().pixelColor(60, 45), QColor(Qt::yellow));

    // Only 24-bit pictures become flat bitmaps; a cut-off picture becomes neither.
    QByteArray cut = DibFromImage(support::QuarterPicture({64, 48})).left(100);
    QBIMAGE broken;
    broken.pDib = {reinterpret_cast<const uint8_t*>(cut.constData()), size_t(cut.size())};
    EXPECT_EQ(device.AddTexture(&broken, &texture), gfxm::kTextureBadArgument);
    EXPECT_EQ(device.CreateSurfaceFromImage(&broken, &surface), E_FAIL);
}

TEST_F(DeviceTest, TexturesTakeExactlyTheDibsThatCanBeReadAndGiveTheirPictureBack)
{
    const QImage quarters = support::QuarterPicture({6, 4});
    const QByteArray bottomUp24 = DibFromImage(quarters);
    // The same picture top-down in 32 bits.
    QByteArray topDown32(int(sizeof(BITMAPINFOHEADER)) + 6 * 4 * 4, '\0');
    {
        BITMAPINFOHEADER header;
        header.biWidth = 6;
        header.biHeight = -4;
        header.biBitCount = 32;
        std::memcpy(topDown32.data(), &header, sizeof header);
        auto* pixels = reinterpret_cast<uint8_t*>(topDown32.data() + sizeof header);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x, pixels += 4) {
                const QRgb rgb = quarters.pixel(x, y);
                pixels[0] = uint8_t(qBlue(rgb));
                pixels[1] = uint8_t(qGreen(rgb));
                pixels[2] = uint8_t(qRed(rgb));
            }
    }
    auto changed = [&](auto change) {
        QByteArray dib = bottomUp24;
        BITMAPINFOHEADER header;
        std::memcpy(&header, dib.constData(), sizeof header);
        change(header);
        std::memcpy(dib.data(), &header, sizeof header);
        return dib;
    };
    const struct
    {
        const char* name;
        QByteArray dib;
        bool readable;
    } cases[] = {
        {"24 bits, bottom-up", bottomUp24, true},
        {"32 bits, top-down", topDown32, true},
        {"rows cut off", bottomUp24.left(bottomUp24.size() - 1), false},
        {"header only", bottomUp24.left(int(sizeof(BITMAPINFOHEADER))), false},
        {"16 bits", changed([](BITMAPINFOHEADER& h) { h.biBitCount = 16; }), false},
        {"compressed", changed([](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8; }), false},
        {"two planes", changed([](BITMAPINFOHEADER& h) { h.biPlanes = 2; }), false},
        {"no width", changed([](BITMAPINFOHEADER& h) { h.biWidth = 0; }), false},
        {"palette past the end", changed([](BITMAPINFOHEADER& h) { h.biClrUsed = 1000; }), false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        QBIMAGE image;
        image.pDib = {reinterpret_cast<const uint8_t*>(one.dib.constData()), size_t(one.dib.size())};
        TextureId texture = 0;
        const HRESULT added = device.AddTexture(&image, &texture);
        EXPECT_EQ(SUCCEEDED(added), one.readable);
        EXPECT_EQ(ImageFromDib(image.pDib).isNull(), !one.readable);
        if (!one.readable) {
            EXPECT_EQ(added, gfxm::kTextureBadArgument);
            continue;
        }
        const CQBTexture* kept = device.FindTexture(texture);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->GetPicture(), quarters.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(kept->GetPicture(), ImageFromDib(kept->GetImage().pDib));
    }
}

TEST(BorderedPicture, IsThePictureOfTheDibWithItsEdgePixelsRepeatedAround)
{
    // A page of pictures takes each one bordered by its own edge pixels, made from the DIB in one pass: the same
    // bytes as the DIB's picture converted to the page's format and bordered after. Widths whose rows are padded, a
    // top-down 32-bit DIB, a single pixel and cells wider and higher than the border asks for.
    auto dibOf = [](const QImage& picture, bool topDown32) {
        if (!topDown32)
            return DibFromImage(picture);
        QByteArray dib(int(sizeof(BITMAPINFOHEADER)) + picture.width() * picture.height() * 4, '\x7F');
        BITMAPINFOHEADER header;
        header.biWidth = picture.width();
        header.biHeight = -picture.height();
        header.biBitCount = 32;
        std::memcpy(dib.data(), &header, sizeof header);
        auto* pixels = reinterpret_cast<uint8_t*>(dib.data() + sizeof header);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x, pixels += 4) {
                const QRgb rgb = picture.pixel(x, y);
                pixels[0] = uint8_t(qBlue(rgb));
                pixels[1] = uint8_t(qGreen(rgb));
                pixels[2] = uint8_t(qRed(rgb));
            }
        return dib;
    };
    const struct
    {
        QSize size;
        bool topDown32;
        QSize cell;
        int border;
    } cases[] = {
        {{160, 120}, false, {168, 128}, 4}, {{5, 3}, false, {16, 12}, 4}, {{7, 2}, true, {16, 12}, 4},
        {{1, 1}, false, {12, 12}, 4},       {{6, 4}, false, {6, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        const QImage picture = support::PhotoLikePicture(c.size, c.size.width());
        const QByteArray bytes = dibOf(picture, c.topDown32);
        const std::span<const uint8_t> dib(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        EXPECT_EQ(DibPictureSize(dib), c.size);
        const QImage converted = ImageFromDib(dib).convertToFormat(QImage::Format_RGBA8888);
        QImage expected(c.cell, QImage::Format_RGBA8888);
        for (int y = 0; y < c.cell.height(); ++y)
            for (int x = 0; x < c.cell.width(); ++x)
                expected.setPixel(x, y,
                                  converted.pixel(std::clamp(x - c.border, 0, c.size.width() - 1),
                                                  std::clamp(y - c.border, 0, c.size.height() - 1)));
        EXPECT_EQ(BorderedImageFromDib(dib, c.cell, c.border), expected);
    }
    const QByteArray cut = DibFromImage(support::PhotoLikePicture({5, 3}, 1)).chopped(1);
    const std::span<const uint8_t> unreadable(reinterpret_cast<const uint8_t*>(cut.constData()), size_t(cut.size()));
    EXPECT_TRUE(DibPictureSize(unreadable).isEmpty());
    EXPECT_TRUE(BorderedImageFromDib(unreadable, {16, 12}, 4).isNull());
}

TEST(TextureManager, FindsEachTextureByItsIdUntilItIsReleasedAndTheIdTakenAgain)
{
    std::vector<uint64_t> released;
    CQBTextureManager textures(released);
    const QByteArray dib = DibFromImage(support::QuarterPicture({4, 4}));
    QBIMAGE image;
    image.pDib = {reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())};
    std::vector<TextureId> ids(3);
    for (TextureId& id : ids)
        ASSERT_EQ(textures.AddTexture(&image, &id), S_OK);
    for (TextureId id : ids)
        ASSERT_TRUE(textures.FindTexture(id)) << id;
    EXPECT_EQ(textures.FindTexture(0), nullptr);
    EXPECT_EQ(textures.FindTexture(ids.back() + 1), nullptr);
    EXPECT_EQ(textures.FindTexture(0xFFFFFFFF), nullptr);

    ASSERT_EQ(textures.ReleaseTexture(ids[1]), S_OK);
    EXPECT_EQ(textures.FindTexture(ids[1]), nullptr);
    EXPECT_EQ(textures.FindTexture(ids[0])->GetId(), ids[0]);
    EXPECT_EQ(textures.FindTexture(ids[2])->GetId(), ids[2]);
    // Ids go round below 0xFFFE and take free ones again: the texture found is the one made last.
    CQBTexture* last = nullptr;
    for (TextureId id = 0; id != ids[1];) {
        ASSERT_EQ(textures.AddTexture(&image, &id), S_OK);
        last = textures.FindTexture(id);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->GetId(), id);
        if (id != ids[1]) {
            ASSERT_EQ(textures.ReleaseTexture(id), S_OK);
        }
    }
    EXPECT_EQ(textures.FindTexture(ids[1]), last);
    EXPECT_EQ(textures.GetCount(), 3u);

    textures.ReleaseAll();
    for (TextureId id : ids)
        EXPECT_EQ(textures.FindTexture(id), nullptr);
}

TEST_F(DeviceTest, ATextureKeepsTheCallersSharedPixelsInsteadOfACopy)
{
    const QByteArray dib = DibFromImage(support::QuarterPicture({64, 48}));
    auto shared = std::make_shared<const QByteArray>(dib);
    QBIMAGE image;
    image.pDib = {reinterpret_cast<const uint8_t*>(shared->constData()), size_t(shared->size())};
    image.pDibOwner = shared;
    TextureId texture = 0;
    ASSERT_EQ(device.AddTexture(&image, &texture), S_OK);
    image = {};
    const std::weak_ptr<const QByteArray> watch = shared;
    shared.reset();

    // The texture holds the caller's bytes alive, and reads its picture from them.
    const CQBTexture* kept = device.FindTexture(texture);
    ASSERT_TRUE(kept);
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(kept->GetImage().pDib.data(), reinterpret_cast<const uint8_t*>(watch.lock()->constData()));
    EXPECT_EQ(kept->GetPicture(),
              ImageFromDib({reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())}));
    EXPECT_EQ(kept->GetPicture().pixelColor(2, 2), QColor(Qt::red));
    ASSERT_EQ(device.ReleaseTexture(texture), S_OK);
    EXPECT_TRUE(watch.expired());
}

TEST_F(DeviceTest, APassOfManyObjectsIsDrawnAsTheSameObjectsDrawnAFewAtATime)
{
    // Enough objects for their vertices to be put into the world on several threads, also while the pass goes on, side
    // by side so that the order of the draws cannot show: lit meshes with materials, pictures on a shared page, some of
    // them blended.
    constexpr int kColumns = 24, kRows = 12;
    std::vector<std::unique_ptr<CQB3DSprite>> objects;
    const QImage pictures[2] = {support::QuarterPicture({64, 48}), support::QuarterPicture({48, 64})};
    for (int i = 0; i < kColumns * kRows; ++i) {
        const float x = (float(i % kColumns) - (kColumns - 1) / 2.0f) * 3.2f;
        const float y = (float(i / kColumns) - (kRows - 1) / 2.0f) * 3.2f;
        if (i % 2) {
            auto plane = std::make_unique<Plane>();
            ASSERT_EQ(plane->Make(device, pictures[i % 4 / 2]), S_OK);
            plane->SetScale(1.2f, 1.2f, 1);
            plane->SetPosition(x, y, kCenterDepth - 0.5f);
            objects.push_back(std::move(plane));
        } else {
            auto sheet = std::make_unique<CQB3DSprite>();
            uint32_t id = 0;
            ASSERT_EQ(device.Geometries().CreateFromCachedLightWave(221, &id), S_OK);
            sheet->SetGeometry(device.FindGeometry(id));
            sheet->SetScale(0.15f, 0.15f, 0.15f);
            sheet->SetPosition(x, y, kCenterDepth);
            objects.push_back(std::move(sheet));
        }
        objects.back()->UpdateTransform(nullptr);
    }
    std::vector<Rect> rects;
    for (auto& object : objects) {
        Rect rect;
        ASSERT_EQ(object->GetScreenRect(&rect, &device), S_OK);
        ASSERT_FALSE(rect.isEmpty());
        ASSERT_GE(rect.left, 0);
        ASSERT_LE(rect.right, 800);
        for (const Rect& other : rects) {
            ASSERT_TRUE(rect.right <= other.left || other.right <= rect.left || rect.bottom <= other.top ||
                        other.bottom <= rect.top);
        }
        rects.push_back(rect);
    }

    auto draw = [&](size_t between) {
        EXPECT_EQ(device.Clear(), S_OK);
        EXPECT_EQ(device.BeginScene(), S_OK);
        for (size_t i = 0; i < objects.size(); ++i) {
            // Giving the viewport again draws what was asked for so far.
            if (between && i % between == 0) {
                EXPECT_EQ(device.SetViewport(800, 600), S_OK);
            }
            device.SetBlending(i % 3 == 1);
            EXPECT_EQ(objects[i]->Draw(&device), S_OK);
        }
        device.SetBlending(false);
        EXPECT_EQ(device.EndScene(), S_OK);
        return device.GetBackImage().copy();
    };
    const QImage many = draw(0);
    const QImage few = draw(5);
    ASSERT_EQ(many.size(), few.size());
    EXPECT_TRUE(many == few);
    // Every object shows.
    const qreal s = many.devicePixelRatio();
    for (const Rect& rect : rects)
        EXPECT_NE(
            many.pixelColor((QPointF((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0) * s).toPoint()),
            QColor(0x2C, 0x57, 0x67));
    support::KeepScreenshot(many, "engine-device-many-objects");
}

TEST_F(DeviceTest, APassDrawsTheSameWhateverThePassesBeforeItDrew)
{
    // A pass's vertices and triangles go into buffers that outlive it: a pass that needs a little more room than the
    // passes before it, one that needs much more, and one that needs less draw the same as when they came first, and
    // no object of a larger pass before shows in a smaller one.
    constexpr int kColumns = 24, kRows = 12;
    const QImage picture = support::QuarterPicture({64, 48});
    std::vector<std::unique_ptr<CQB3DSprite>> objects;
    std::vector<QPoint> centres;
    const qreal s = device.GetBackImage().devicePixelRatio();
    for (int i = 0; i < kColumns * kRows; ++i) {
        if (i % 2) {
            auto plane = std::make_unique<Plane>();
            ASSERT_EQ(plane->Make(device, picture), S_OK);
            plane->SetScale(1.2f, 1.2f, 1);
            objects.push_back(std::move(plane));
        } else {
            objects.push_back(std::make_unique<CQB3DSprite>());
            uint32_t id = 0;
            ASSERT_EQ(device.Geometries().CreateFromCachedLightWave(221, &id), S_OK);
            objects.back()->SetGeometry(device.FindGeometry(id));
            objects.back()->SetScale(0.15f, 0.15f, 0.15f);
        }
        const float x = (float(i % kColumns) - (kColumns - 1) / 2.0f) * 3.2f;
        const float y = (float(i / kColumns) - (kRows - 1) / 2.0f) * 3.2f;
        objects.back()->SetPosition(x, y, kCenterDepth - (i % 2 ? 0.5f : 0.0f));
        objects.back()->UpdateTransform(nullptr);
        Rect rect;
        ASSERT_EQ(objects.back()->GetScreenRect(&rect, &device), S_OK);
        centres.push_back((QPointF((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0) * s).toPoint());
    }

    auto draw = [&](size_t count) {
        EXPECT_EQ(device.Clear(), S_OK);
        EXPECT_EQ(device.BeginScene(), S_OK);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(objects[i]->Draw(&device), S_OK);
        EXPECT_EQ(device.EndScene(), S_OK);
        return device.GetBackImage().copy();
    };
    // From a first pass of 8 objects to one of 10, a quarter more, to all of them, and back.
    const size_t counts[] = {8, 10, objects.size()};
    std::vector<QImage> first;
    for (size_t count : counts)
        first.push_back(draw(count));
    for (size_t k = 0; k < std::size(counts); ++k) {
        const QImage again = draw(counts[k]);
        EXPECT_TRUE(again == first[k]) << counts[k] << " objects";
        for (size_t i = 0; i < objects.size(); ++i)
            EXPECT_EQ(again.pixelColor(centres[i]) == QColor(0x2C, 0x57, 0x67), i >= counts[k])
                << "object " << i << " of a pass of " << counts[k];
    }
}
