#include "host.h"

#include "device/dib.h"
#include "engine/engine.h"
#include "scene/scene_controller.h"

#include <cubelume/gfx_manager.h>

#include <support/pictures.h>

#include <gtest/gtest.h>

#include <QTest>

#include <set>

using namespace cubelume;

namespace {

struct SheetsTest : ::testing::Test
{
    void Open(QSize size)
    {
        host = std::make_unique<EngineHost>(size);
        auto stepping = std::make_unique<SteppingClock>(std::chrono::microseconds(1000000 / 60));
        clock = stepping.get();
        manager = std::make_unique<CGFXManager>(std::move(stepping));
        host->paint = [this](QPainter& painter) { manager->Paint(painter); };
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        ASSERT_EQ(manager->Set3DDevice(CUBELUME_3DDEVICE_SOFTWARE), S_OK);
        manager->Sheet_SetSize(0.8f);
        manager->Frame_SetSize(110);
        ASSERT_EQ(manager->Create(host.get(), size), S_OK);
    }

    /// A sheet at a place, with its tag plates in a colour.
    uint32_t AddSheet(uint32_t place, COLORREF colour, const QString& tag, uint32_t which)
    {
        uint32_t id = kGfxNoId;
        EXPECT_EQ(manager->Sheet_Add(&id, 10, 10), S_OK);
        QBSHEETTAG state;
        state.dwMask = kSheetTagShow | kSheetTagColor | kSheetTagText | kSheetTagWhich;
        state.bShow = true;
        state.crColor = colour;
        state.szText = tag;
        state.dwWhich = which;
        EXPECT_EQ(manager->SheetTagState(id, state), S_OK);
        EXPECT_EQ(manager->Sheet_Anim_SetPos(id, kPlaceNone, place), S_OK);
        return id;
    }

    uint32_t AddFrame(uint32_t sheet, const QImage& picture, const QString& name)
    {
        dib = DibFromImage(picture);
        QBIMAGE image;
        image.pDib = std::span(reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size()));
        image.szDisplayName = name;
        image.nWidth = picture.width();
        image.nHeight = picture.height();
        image.dwFileSizeLow = 1000;
        uint32_t frame = kGfxNoId;
        EXPECT_EQ(manager->FrameAdd(sheet, &frame, &image, false), S_OK);
        return frame;
    }

    QImage Shot(const QString& name)
    {
        EXPECT_TRUE(SUCCEEDED(manager->RenderBuffer(nullptr, nullptr, true)));
        QCoreApplication::processEvents();
        return support::KeepScreenshot(*host, name);
    }

    std::unique_ptr<EngineHost> host;
    SteppingClock* clock = nullptr;
    std::unique_ptr<CGFXManager> manager;
    QByteArray dib;
};

} // namespace

TEST_F(SheetsTest, ShowsAPageOfPicturesAtTheCentre)
{
    Open({800, 600});
    uint32_t columns = 0, rows = 0;
    ASSERT_EQ(manager->Frame_GetCount(&columns, &rows), S_OK);
    EXPECT_EQ(std::pair(columns, rows), std::pair(5u, 4u));

    const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "Holiday", kSheetTagLeft);
    const QImage quarters = support::QuarterPicture({160, 120});
    std::vector<uint32_t> frames;
    for (int i = 0; i < 7; ++i)
        frames.push_back(AddFrame(sheet, quarters, QStringLiteral("IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'))));
    EXPECT_EQ(manager->FrameSetSel(sheet, frames[1], CUBELUME_FRAMESELECT_ON), S_OK);
    EXPECT_EQ(manager->FrameSetCut(sheet, frames[2], CUBELUME_FRAMECUT_ON), S_OK);
    const QImage shot = Shot("sheets-centre");

    Rect center;
    ASSERT_EQ(SceneOf(EngineOf(*manager)).GetCenterSheetRect(&center), S_OK);
    EXPECT_NEAR(center.left, 80, 2);
    EXPECT_NEAR(center.right, 720, 2);
    EXPECT_NEAR(center.top, 0, 2);
    EXPECT_NEAR(center.bottom, 600, 2);

    uint32_t id = 0;
    const QPoint nothing(4, 300);
    EXPECT_EQ(manager->HitTest(&nothing, &id), S_OK);
    EXPECT_EQ(id, kHitNothing);
}

TEST_F(SheetsTest, ShowsBothStacksWithTheirTagsAndBundles)
{
    for (const QSize size : {QSize(800, 600), QSize(1600, 900)}) {
        Open(size);
        const uint32_t center = AddSheet(kPlaceCenter, RGB(40, 90, 200), "Centre", kSheetTagLeft);
        AddFrame(center, support::QuarterPicture({160, 120}), "IMG_0001.JPG");
        std::vector<uint32_t> left, right;
        for (uint32_t n = 0; n < 5; ++n) {
            left.push_back(
                AddSheet(kPlaceLeft | n, RGB(200, 60 + 30 * n, 40), QStringLiteral("Left %1").arg(n), kSheetTagLeft));
            right.push_back(AddSheet(kPlaceRight | n, RGB(40, 160, 60 + 30 * n), QStringLiteral("Right %1").arg(n),
                                     kSheetTagRight));
        }
        uint32_t bundles[2] = {};
        BUNDLESHEET_CREATE bundle;
        bundle.crColor = RGB(230, 200, 40);
        bundle.dwPosition = kPlaceLeft | 5;
        EXPECT_EQ(manager->BundleSheet_Create(&bundles[0], bundle), S_OK);
        bundle.dwPosition = kPlaceRight | 5;
        bundle.crColor = RGB(200, 40, 200);
        EXPECT_EQ(manager->BundleSheet_Create(&bundles[1], bundle), S_OK);
        const QImage shot = Shot(QStringLiteral("sheets-stacks-%1x%2").arg(size.width()).arg(size.height()));

        // Along the middle line the centre sheet, the nearest sheet of each stack, the tag plates and the bundles
        // behind the stacks answer. Further sheets of a stack show only their tags.
        std::set<uint32_t> found;
        for (int x = 0; x < size.width(); ++x) {
            const QPoint point(x, size.height() / 2);
            uint32_t id = 0;
            ASSERT_EQ(manager->HitTest(&point, &id), S_OK);
            found.insert(id);
        }
        std::set<uint32_t> expected{kHitSheetTag | 1,
                                    kHitSheetTag | 2,
                                    kHitCenterSheet | center,
                                    kHitLeftSheet | left[0],
                                    kHitRightSheet | right[0],
                                    kHitBundleSheet | bundles[0],
                                    kHitBundleSheet | bundles[1]};
        for (uint32_t id : expected)
            EXPECT_TRUE(found.contains(id)) << std::hex << id << std::dec << " at " << size.width();
        manager.reset();
    }
}
