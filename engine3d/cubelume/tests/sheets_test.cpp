#include "host.h"

#include "device/dib.h"
#include "device/gl_renderer.h"
#include "engine/engine.h"
#include "scene/scene_controller.h"

#include <cubelume/gfx_manager.h>

#include <support/home.h>
#include <support/pictures.h>
#include <support/programs.h>
#include <support/wait.h>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QTest>

#include <malloc.h>

#include <clocale>
#include <functional>
#include <numbers>
#include <set>
#include <thread>

using namespace cubelume;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/// A sanitizer's allocator keeps the heap's counts to itself.
constexpr bool kHeapCounted = false;
#else
constexpr bool kHeapCounted = true;
#endif

/// Steps like the stepping clock, and does something once in the middle of a motion, as a user or a decoder might.
class InterruptingClock : public SteppingClock
{
public:
    using SteppingClock::SteppingClock;
    void waitUntil(Duration due) override
    {
        SteppingClock::waitUntil(due);
        if (frames == when && action)
            action();
    }

    int when = -1;
    std::function<void()> action;
};

/// Steps like the stepping clock, but time passes within a frame too: every reading after the one that stamps a
/// frame's presentation is `lateness` further on, so that each frame looks late when it ends.
class LateClock : public SteppingClock
{
public:
    LateClock(Duration step, Duration lateness) : SteppingClock(step), m_lateness(lateness) {}
    Duration now() override { return SteppingClock::now() + (std::exchange(m_fresh, false) ? Duration{} : m_lateness); }
    void waitUntil(Duration due) override
    {
        SteppingClock::waitUntil(due);
        m_fresh = true;
    }

private:
    Duration m_lateness;
    bool m_fresh = false;
};

struct SheetsTest : ::testing::Test
{
    void Open(QSize size, std::unique_ptr<SteppingClock> stepping = nullptr)
    {
        host = std::make_unique<EngineHost>(size);
        if (!stepping)
            stepping = std::make_unique<SteppingClock>(std::chrono::microseconds(1000000 / 60));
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

    /// Has every paint of the host add the start of the hash of the presented picture to `hashes`.
    void HashEachPaint(QStringList& hashes)
    {
        host->paint = [this, &hashes](QPainter& painter) {
            const QImage image =
                EngineOf(*manager).Device().GetPresented().image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            for (int y = 0; y < image.height(); ++y)
                hash.addData(QByteArrayView(image.constScanLine(y), image.width() * 4));
            hashes.push_back(QString::fromLatin1(hash.result().toHex().left(12)));
            manager->Paint(painter);
        };
    }

    /// Opens the engine at `size` with the sheets of AddPinnedSheets, each paint's hash going to `hashes`, and shows
    /// them standing still.
    std::vector<uint32_t> ShowPinnedSheets(QSize size, QStringList& hashes)
    {
        Open(size);
        HashEachPaint(hashes);
        std::vector<uint32_t> sheets = AddPinnedSheets();
        EXPECT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
        return sheets;
    }

    /// Turns the sheets of AddPinnedSheets a place to the left, or back to the right, to its end.
    void TurnPinnedSheets(const std::vector<uint32_t>& sheets, bool toLeft)
    {
        for (int s = 0; s < 7; ++s) {
            const int offset = s - 3 - (toLeft ? 0 : 1);
            manager->Sheet_Anim_SetPos(sheets[size_t(s)], PlaceOf(offset), PlaceOf(toLeft ? offset - 1 : offset + 1));
        }
        EXPECT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
    }

    /// Three sheets left of, at and right of the centre, each of `count` copies of `picture`, their tag plates in
    /// RGB(60 s, green, blue); the ids of their frames go to `frames` where asked for.
    std::vector<uint32_t> AddThreeSheets(const QImage& picture, int count, int green, int blue,
                                         std::vector<uint32_t>* frames = nullptr)
    {
        std::vector<uint32_t> sheets;
        for (int s = 0; s < 3; ++s) {
            const uint32_t place = s == 0 ? kPlaceLeft | 1 : s == 1 ? kPlaceCenter : kPlaceRight | 1;
            sheets.push_back(AddSheet(place, RGB(60 * s, green, blue), QStringLiteral("Sheet %1").arg(s),
                                      s == 0 ? kSheetTagLeft : kSheetTagRight));
            for (int f = 0; f < count; ++f) {
                const uint32_t frame = AddFrame(sheets.back(), picture, QStringLiteral("IMG_%1.JPG").arg(s * 10 + f));
                if (frames)
                    frames->push_back(frame);
            }
        }
        return sheets;
    }

    /// Has the three sheets of AddThreeSheets each move a place to the left.
    void TurnThreeSheetsLeft(const std::vector<uint32_t>& sheets)
    {
        manager->Sheet_Anim_SetPos(sheets[0], kPlaceLeft | 1, kPlaceLeft | 2);
        manager->Sheet_Anim_SetPos(sheets[1], kPlaceCenter, kPlaceLeft | 1);
        manager->Sheet_Anim_SetPos(sheets[2], kPlaceRight | 1, kPlaceCenter);
    }

    /// The place of the sheet `offset` sheets right of the centre, or left of it when negative.
    static uint32_t PlaceOf(int offset)
    {
        return offset == 0  ? kPlaceCenter
               : offset < 0 ? kPlaceLeft | uint32_t(-offset)
                            : kPlaceRight | uint32_t(offset);
    }

    /// Seven sheets around the centre, each a picture fewer than the one before, from five photo-like pictures.
    std::vector<uint32_t> AddPinnedSheets()
    {
        uint32_t columns = 0, rows = 0;
        EXPECT_EQ(manager->Frame_GetCount(&columns, &rows), S_OK);
        std::vector<QImage> pictures;
        for (int seed = 0; seed < 5; ++seed)
            pictures.push_back(support::PhotoLikePicture({160, 120}, seed));
        std::vector<uint32_t> sheets;
        for (int s = 0; s < 7; ++s) {
            const int offset = s - 3;
            sheets.push_back(AddSheet(PlaceOf(offset), RGB(40 + 30 * s, 90, 200 - 20 * s),
                                      QStringLiteral("Sheet %1").arg(s), offset < 0 ? kSheetTagLeft : kSheetTagRight));
            for (uint32_t f = 0; f < columns * rows - uint32_t(s); ++f)
                AddFrame(sheets.back(), pictures[f % pictures.size()],
                         QStringLiteral("IMG_%1.JPG").arg(s * 100 + int(f), 4, 10, QLatin1Char('0')));
        }
        return sheets;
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

TEST_F(SheetsTest, TurnsPagesInTheirTimeOntoTheirPlaces)
{
    // Motions read their numbers the same way in a German session.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Open({800, 600});
    auto& sheets = *SceneOf(EngineOf(*manager)).Sheets();
    const uint32_t a = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const uint32_t b = AddSheet(kPlaceRight, RGB(200, 90, 40), "B", kSheetTagRight);
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
    const float side = std::numbers::pi_v<float> * 0.5277778f;

    struct Case
    {
        uint32_t speed;
        double seconds;
    };
    bool toLeft = true;
    for (const Case& c : {Case{5, 0.25}, Case{0, 1.0}, Case{10, 1.0 / 60}}) {
        SCOPED_TRACE(c.speed);
        CUBELUME_SETTING setting{c.speed, 0, CUBELUME_3DDEVICE_SOFTWARE};
        manager->SetGFXSetting(&setting);
        // A leaves for the left stack and B comes in from the right, or back again.
        if (toLeft) {
            manager->Sheet_Anim_SetPos(a, kPlaceCenter, kPlaceLeft);
            manager->Sheet_Anim_SetPos(b, kPlaceRight, kPlaceCenter);
        } else {
            manager->Sheet_Anim_SetPos(a, kPlaceLeft, kPlaceCenter);
            manager->Sheet_Anim_SetPos(b, kPlaceCenter, kPlaceRight);
        }
        const auto start = clock->now();
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
        const double took = std::chrono::duration<double>(clock->now() - start).count();
        EXPECT_NEAR(took, c.seconds, 2.0 / 60);

        const CSheetPage& centre = *sheets.FindSheet(toLeft ? b : a);
        const CSheetPage& away = *sheets.FindSheet(toLeft ? a : b);
        EXPECT_NEAR(centre.GetPosition().x, 0, 1e-4);
        EXPECT_NEAR(centre.GetPosition().y, 0, 1e-4);
        EXPECT_NEAR(centre.GetPosition().z, kCenterDepth, 1e-4);
        EXPECT_NEAR(centre.GetRotation().y, 0, 1e-4);
        EXPECT_NEAR(away.GetPosition().z, kStackDepth, 1e-3);
        EXPECT_NEAR(away.GetRotation().y, toLeft ? -side : side, 1e-4);
        EXPECT_EQ(centre.GetObjectName(), "Center");
        toLeft = !toLeft;
    }
    Shot("sheets-turned");
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
}

TEST_F(SheetsTest, ZoomsPicturesIntoFocusWindowsAndBack)
{
    Open({800, 600});
    const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const QImage quarters = support::QuarterPicture({160, 120});
    std::vector<uint32_t> frames;
    for (int i = 0; i < 8; ++i)
        frames.push_back(AddFrame(sheet, quarters, QStringLiteral("IMG_%1.JPG").arg(i)));
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);

    for (FOCUS_COUNT count : {1, 2, 4, 6}) {
        SCOPED_TRACE(count);
        ASSERT_EQ(manager->Focus_SetWindowCount(count), S_OK);
        ASSERT_EQ(manager->SheetNaviDelImg(), S_OK);
        for (uint32_t frame : frames) {
            dib = DibFromImage(quarters.scaled(42, 32));
            SHEETNAVI_CREATE navi;
            navi.dwFrameID = frame;
            navi.image.pDib = std::span(reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size()));
            navi.image.nWidth = 160;
            navi.image.nHeight = 120;
            navi.image.dwFileSizeLow = 1000;
            ASSERT_EQ(manager->SheetNavi_AddImage(navi), S_OK);
        }
        ASSERT_EQ(manager->FocusResize(), S_OK);
        QSize need(160, 120);
        ASSERT_EQ(manager->Focus_GetNeedImageSize(&need), S_OK);
        const QImage big = support::QuarterPicture(need);
        for (int i = 0; i < count; ++i) {
            const QByteArray pixels = DibFromImage(big);
            FOCUS_CREATE create;
            create.dwFrameID = frames[size_t(i)];
            create.dwSlotCode = 0x10 | uint32_t(i);
            create.image.pDib = std::span(reinterpret_cast<const uint8_t*>(pixels.constData()), size_t(pixels.size()));
            create.image.szDisplayName = QStringLiteral("IMG_%1.JPG").arg(i);
            create.image.nWidth = 160;
            create.image.nHeight = 120;
            ASSERT_EQ(manager->Focus_SetImage(create), S_OK);
            manager->SheetNavi_ShowCursor(frames[size_t(i)], CUBELUME_FOCUS_SHOW_ON);
        }
        manager->SheetNavi_SelectCursor(frames[1], CUBELUME_FRAMESELECT_ON);
        manager->Focus_SelectCursor_Select(frames[0], true);
        ASSERT_EQ(manager->SetViewMode(CUBELUME_VIEWMODE_FOCUS, CUBELUME_THUMBNAILMODE_GRID), S_OK);
        manager->Focus_Button_SetEnable(true, kFocusButtonAll, kGfxNoId);

        // The property panel, with a picture of 4 GiB.
        manager->Property_DeleteInfo();
        GeneralProperties general;
        general.fileName = "IMG_0.JPG";
        general.typeName = "JPEG picture";
        general.location = "/home/user/Pictures";
        general.fileSize = uint64_t{1} << 32;
        general.modified = {2026, 12, 1, 28, 14, 5, 9, 0};
        const PROPERTY_INFO first = general;
        PictureProperties picture;
        picture.maker = "Maker";
        picture.model = "Model 7";
        const PROPERTY_INFO second = picture;
        ASSERT_EQ(manager->Property_AddInfo(&first), S_OK);
        ASSERT_EQ(manager->Property_AddInfo(&second), S_OK);
        EXPECT_EQ(manager->PropGetMaxPage(), 2);
        EXPECT_EQ(manager->Property_SetPage(0), S_OK);
        EXPECT_EQ(manager->Property_Show(true), S_OK);
        Shot(QStringLiteral("focus-%1").arg(count));

        // The first navigator cell, the windows and the panel answer.
        uint32_t id = 0;
        const QPoint cell(8 + 24, 546 + 24);
        ASSERT_EQ(manager->HitTest(&cell, &id), S_OK);
        EXPECT_EQ(id, kHitNaviPicture | frames[0]);
        const QPoint window(20, 30);
        ASSERT_EQ(manager->HitTest(&window, &id), S_OK);
        EXPECT_EQ(HitTag(id) & 0xFF000000, kHitFocusWindow & 0xFF000000);

        // Paging and dragging stop at the edges.
        EXPECT_EQ(manager->Property_SetPage(5), S_OK);
        EXPECT_EQ(manager->Property_GetPage(), 0);
        const QPoint grab(400, 400);
        ASSERT_EQ(manager->Property_Drag_Start(grab, true), S_OK);
        ASSERT_EQ(manager->Property_Drag_Move(QPoint(-600, 400)), S_OK);
        const QPoint edge(2, 420);
        ASSERT_EQ(manager->HitTest(&edge, &id), S_OK);
        EXPECT_EQ(HitTag(id), kHitPropertyPanel);
        manager->Property_Drag_Start(grab, false);

        ASSERT_EQ(manager->SetViewMode(CUBELUME_VIEWMODE_SHEETS, CUBELUME_THUMBNAILMODE_GRID), S_OK);
        EXPECT_EQ(manager->Focus_GetFrameID(0), kGfxNoId);
        const QPoint onSheet(150, 70);
        ASSERT_EQ(manager->HitTest(&onSheet, &id), S_OK);
        EXPECT_EQ(id, kHitFrame | frames[0]);
    }
}

TEST_F(SheetsTest, ListsTheFactsBesideEveryFrame)
{
    Open({800, 600});
    for (auto mode : {CUBELUME_THUMBNAILMODE_FILE_LIST, CUBELUME_THUMBNAILMODE_DETAIL_LIST}) {
        SCOPED_TRACE(mode);
        // As the view does, the sheets are made anew for the mode.
        manager->SetViewMode(CUBELUME_VIEWMODE_SHEETS, mode);
        manager->SheetDeleteAll();
        uint32_t columns = 0, rows = 0;
        ASSERT_EQ(manager->Frame_GetCount(&columns, &rows), S_OK);
        EXPECT_EQ(columns, 1u);
        const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
        for (uint32_t i = 0; i < rows; ++i) {
            dib = DibFromImage(support::QuarterPicture({160, 120}));
            QBIMAGE image;
            image.pDib = std::span(reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size()));
            image.szDisplayName = QStringLiteral("A long name of picture %1.JPG").arg(i);
            image.nWidth = 160;
            image.nHeight = 120;
            image.nPropWidth = 4000;
            image.nPropHeight = 3000;
            image.nKind = 0x201;
            image.byBitCount = 24;
            image.szKindName = "JPEG";
            image.stModified = {2026, 12, 1, 28, 14, 5, 9, 0};
            const uint64_t size = i == 0 ? uint64_t{1} << 32 : 1536 * (i + 1);
            image.dwFileSizeLow = uint32_t(size);
            image.dwFileSizeHigh = uint32_t(size >> 32);
            uint32_t frame = 0;
            ASSERT_EQ(manager->FrameAdd(sheet, &frame, &image, false), S_OK);
            PictureProperties camera;
            camera.model = "Model 7";
            camera.shotTime = {2026, 12, 1, 28, 14, 5, 9, 0};
            camera.shutterSpeed = "1/250";
            camera.aperture = "F4.0";
            const PROPERTY_INFO block = camera;
            ASSERT_EQ(manager->FrameChange(sheet, frame, &image, &block), S_OK);
        }
        ASSERT_EQ(manager->InfoMode_Initialize(), S_OK);
        manager->InfoMode_SetVisible(true);
        Shot(mode == CUBELUME_THUMBNAILMODE_FILE_LIST ? "sheets-file-list" : "sheets-detail-list");

        // Every row lies beside its frame, below the one before it, with all its lines inside.
        CSheetPage* page = SceneOf(EngineOf(*manager)).Sheets()->FindSheet(sheet);
        ASSERT_NE(page->GetInfoList(), nullptr);
        int previousBottom = -1000;
        for (CSheetFrame* frame : page->VisibleFrames()) {
            const CQBListView* row = page->GetInfoList()->row(frame->GetFrameId());
            ASSERT_NE(row, nullptr);
            EXPECT_GE(row->rect().y(), previousBottom - 2 * InfoModeList::kRowOverhang);
            for (int c = 0; c < row->columnCount(); ++c)
                for (const auto& cell : row->column(c).cells)
                    EXPECT_TRUE(row->rect().contains(cell.rect)) << cell.text.toStdString();
            previousBottom = row->rect().y() + row->rect().height();
        }
        if (mode == CUBELUME_THUMBNAILMODE_FILE_LIST) {
            const CQBListView* first = page->GetInfoList()->row(page->VisibleFrames().front()->GetFrameId());
            EXPECT_EQ(first->column(1).cells[1].text, "4.00 GB (4,294,967,296 bytes)");
        }
    }
}

TEST(SheetsAtScale, KeepGridHitsAndPixelsAtEveryScaleFactor)
{
    const QString folder = support::MakeProgramFolder({QStringLiteral("sheets_probe")});
    const QString probe = folder + QStringLiteral("/sheets_probe");
    QStringList plain;
    for (const char* factor : {"1", "1.5", "2"}) {
        SCOPED_TRACE(factor);
        const QString sheet = support::TestPath(QStringLiteral("sheet-%1.png").arg(factor));
        const QString focus = support::TestPath(QStringLiteral("focus-%1.png").arg(factor));
        // What the unloaded OpenGL driver keeps at the probe's exit is not the engine's to free, and the threads with
        // which Qt scales pictures are not built for the thread sanitizer: the probe is tried for its pictures only.
        const QStringList environment{QStringLiteral("QT_SCALE_FACTOR=") + factor,
                                      QStringLiteral("ASAN_OPTIONS=detect_leaks=0"),
                                      QStringLiteral("TSAN_OPTIONS=report_bugs=0")};
        support::RunningProgram program(probe, {sheet, focus}, environment);
        const QStringList lines{program.readLine(), program.readLine()};
        EXPECT_EQ(lines[0], "grid 5x4");
        if (plain.isEmpty())
            plain = lines;
        EXPECT_EQ(lines, plain);
        EXPECT_EQ(program.readLine(), "image 00000000");
        EXPECT_EQ(program.readLine(), "focus 00000000");
        const QString board = program.readLine();
        EXPECT_TRUE(board.endsWith(" wrong 0")) << board.toStdString();
        EXPECT_FALSE(board.contains(" exact 0 ")) << board.toStdString();
        EXPECT_EQ(program.waitForExit(), 0);
        support::KeepScreenshot(QImage(sheet), QStringLiteral("sheets-scale-%1").arg(factor));
        support::KeepScreenshot(QImage(focus), QStringLiteral("focus-scale-%1").arg(factor));
    }
}

TEST_F(SheetsTest, FrameClicksStayRightAfterManyFramesCameAndWent)
{
    Open({800, 600});
    const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const uint32_t kept = AddFrame(sheet, support::QuarterPicture({160, 120}), "kept.jpg");
    for (int i = 0; i < 70000; ++i) {
        uint32_t frame = kGfxNoId;
        ASSERT_EQ(manager->FrameAdd(sheet, &frame, nullptr, false), S_OK);
        ASSERT_LT(frame, 0xFFFEu);
        ASSERT_NE(frame, kept);
        ASSERT_EQ(manager->FrameDelete(sheet, frame), S_OK);
    }
    const uint32_t second = AddFrame(sheet, support::QuarterPicture({160, 120}), "second.jpg");
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
    uint32_t id = 0;
    const QPoint first(150, 70), next(270, 70);
    ASSERT_EQ(manager->HitTest(&first, &id), S_OK);
    EXPECT_EQ(id, kHitFrame | kept);
    ASSERT_EQ(manager->HitTest(&next, &id), S_OK);
    EXPECT_EQ(id, kHitFrame | second);
    EXPECT_EQ(manager->Sheet_FoundID(second), sheet);
}

TEST_F(SheetsTest, AWorkerChangesFramesWhileTheScreenTurnsAndResizes)
{
    Open({800, 600});
    const uint32_t a = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const uint32_t b = AddSheet(kPlaceRight, RGB(200, 90, 40), "B", kSheetTagRight);
    std::vector<uint32_t> frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back(AddFrame(a, support::QuarterPicture({160, 120}), QStringLiteral("a%1.jpg").arg(i)));
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);

    std::atomic<bool> stop = false;
    std::thread worker([&] {
        const QByteArray pixels = DibFromImage(support::PhotoLikePicture({160, 120}));
        QBIMAGE image;
        image.pDib = std::span(reinterpret_cast<const uint8_t*>(pixels.constData()), size_t(pixels.size()));
        image.nWidth = 160;
        image.nHeight = 120;
        image.szDisplayName = "decoded.jpg";
        for (int round = 0; !stop; ++round) {
            const uint32_t frame = frames[size_t(round) % frames.size()];
            EXPECT_EQ(manager->FrameChange(manager->Sheet_FoundID(frame), frame, &image, nullptr), S_OK);
            EXPECT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
        }
    });
    bool toLeft = true;
    for (int turn = 0; turn < 6; ++turn) {
        if (toLeft) {
            manager->Sheet_Anim_SetPos(a, kPlaceCenter, kPlaceLeft);
            manager->Sheet_Anim_SetPos(b, kPlaceRight, kPlaceCenter);
        } else {
            manager->Sheet_Anim_SetPos(a, kPlaceLeft, kPlaceCenter);
            manager->Sheet_Anim_SetPos(b, kPlaceCenter, kPlaceRight);
        }
        toLeft = !toLeft;
        EXPECT_TRUE(SUCCEEDED(manager->RenderBuffer(nullptr, nullptr, true)));
        const QSize size = turn % 2 ? QSize(800, 600) : QSize(640, 480);
        host->resize(size);
        EXPECT_TRUE(SUCCEEDED(manager->ResizeBuffer(size.width(), size.height(), true)));
        QCoreApplication::processEvents();
    }
    stop = true;
    worker.join();
    QCoreApplication::processEvents();
    Shot("sheets-after-worker");
    Rect center;
    ASSERT_EQ(SceneOf(EngineOf(*manager)).GetCenterSheetRect(&center), S_OK);
    EXPECT_NEAR(center.left, 80, 2);
    EXPECT_NEAR(center.right, 720, 2);
}

TEST_F(SheetsTest, FollowsTheBackSurfaceWhenItIsResized)
{
    Open({800, 600});
    const uint32_t a = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const uint32_t b = AddSheet(kPlaceRight, RGB(200, 90, 40), "B", kSheetTagRight);
    AddFrame(a, support::QuarterPicture({160, 120}), "a.jpg");
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
    bool toLeft = true;
    for (const QSize size : {QSize(640, 480), QSize(1000, 500), QSize(800, 600)}) {
        // A turn there and back before each change of size.
        for (int turn = 0; turn < 2; ++turn) {
            manager->Sheet_Anim_SetPos(a, toLeft ? kPlaceCenter : kPlaceLeft, toLeft ? kPlaceLeft : kPlaceCenter);
            manager->Sheet_Anim_SetPos(b, toLeft ? kPlaceRight : kPlaceCenter, toLeft ? kPlaceCenter : kPlaceRight);
            toLeft = !toLeft;
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
        }
        host->resize(size);
        ASSERT_TRUE(SUCCEEDED(manager->ResizeBuffer(size.width(), size.height(), true)));
        Shot(QStringLiteral("sheets-resized-%1x%2").arg(size.width()).arg(size.height()));
        Rect center;
        ASSERT_EQ(SceneOf(EngineOf(*manager)).GetCenterSheetRect(&center), S_OK);
        EXPECT_NEAR(center.width(), size.width() * 0.8, 2) << size.width();
        EXPECT_NEAR(center.height(), size.height(), 1) << size.width();
    }
}

TEST_F(SheetsTest, TurnsAPictureAndShowsMessagesInPlaceOfPictures)
{
    Open({800, 600});
    const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    const uint32_t frame = AddFrame(sheet, support::QuarterPicture({160, 120}), "turned.jpg");
    const uint32_t other = AddFrame(sheet, support::QuarterPicture({160, 120}), "other.jpg");
    ASSERT_EQ(manager->FrameAnimRotate(sheet, frame, 90), S_OK);
    const QImage turned = Shot("sheets-turned-picture");
    // Turned a quarter clockwise, red lies at the top right.
    const QPoint middle(155, 73);
    EXPECT_TRUE(support::IsNear(turned.pixelColor(middle + QPoint(15, -15)), Qt::red, 40));
    EXPECT_TRUE(support::IsNear(turned.pixelColor(middle + QPoint(-15, -15)), Qt::blue, 40));

    Rect rect;
    QFont font;
    ASSERT_EQ(manager->FrameGetFilenameInfo(sheet, other, &rect, &font), S_OK);
    EXPECT_GT(rect.width(), 60);
    EXPECT_EQ(rect.height(), QFontMetrics(font).height());
    {
        // A name with descenders stands above its frame's rim: under the name, the rim looks as it does where no
        // name is.
        const uint32_t low = AddFrame(sheet, support::QuarterPicture({160, 120}), "gjpqy.jpg");
        ASSERT_EQ(manager->FrameGetFilenameInfo(sheet, low, &rect, &font), S_OK);
        const QImage shot = Shot("sheets-name-above-rim");
        const int clear = rect.right - 2;
        int rim = rect.top;
        while (rim < rect.bottom + 12 && shot.pixelColor(clear, rim).lightness() < 160)
            ++rim;
        ASSERT_LT(rim, rect.bottom + 12) << "no rim below the name";
        for (int y = rim; shot.pixelColor(clear, y).lightness() >= 160; ++y)
            for (int x = rect.left; x < clear; ++x)
                ASSERT_TRUE(support::IsNear(shot.pixelColor(x, y), shot.pixelColor(clear, y), 24)) << x << "," << y;
    }

    ASSERT_EQ(manager->Focus_SetWindowCount(2), S_OK);
    ASSERT_EQ(manager->SheetNaviDelImg(), S_OK);
    ASSERT_EQ(manager->FocusResize(), S_OK);
    FOCUS_CREATE message;
    message.dwFrameID = frame;
    message.dwSlotCode = 0x10;
    message.dwMessageID = 7102;
    message.image.szDisplayName = "turned.jpg";
    EXPECT_EQ(manager->Focus_SetImage(message), S_FALSE);
    FOCUS_CREATE nameOnly;
    nameOnly.dwFrameID = other;
    nameOnly.dwSlotCode = 0x11;
    nameOnly.dwMessageID = kFocusShowNameOnly;
    nameOnly.image.szDisplayName = "other.jpg";
    EXPECT_EQ(manager->Focus_SetImage(nameOnly), S_FALSE);
    ASSERT_EQ(manager->SetViewMode(CUBELUME_VIEWMODE_FOCUS, CUBELUME_THUMBNAILMODE_GRID), S_OK);
    Shot("focus-messages");
    EXPECT_EQ(manager->Focus_GetFileName(1), "other.jpg");
    EXPECT_EQ(manager->Focus_SelectCursor_Select(frame, true), gfxm::kFocusCursorChanged);
    EXPECT_EQ(manager->Focus_SelectCursor_Select(frame, true), S_OK);
    EXPECT_EQ(manager->Focus_TrashButton_ChangeImage(12345, CUBELUME_BUTTON_PUSHED), gfxm::kSceneNoSuchFrame);
}

TEST_F(SheetsTest, ShowsGroupsInTheHybridStrip)
{
    Open({800, 600});
    const uint32_t sheet = AddSheet(kPlaceCenter, RGB(40, 90, 200), "A", kSheetTagLeft);
    AddFrame(sheet, support::QuarterPicture({160, 120}), "a.jpg");
    ASSERT_EQ(manager->SetViewMode(CUBELUME_VIEWMODE_HYBRID, CUBELUME_THUMBNAILMODE_GRID), S_OK);
    ASSERT_EQ(manager->HybridGroupAdd(0, "Holiday", 2, 2, 3), S_OK);
    ASSERT_EQ(manager->HybridGroupAdd(2, "Garden", 2, 2, 1), S_OK);
    EXPECT_EQ(manager->HybridGroupAdd(2, "Again", 2, 2, 1), E_FAIL);
    const QByteArray pixels = DibFromImage(support::QuarterPicture({160, 120}));
    QBIMAGE image;
    image.pDib = std::span(reinterpret_cast<const uint8_t*>(pixels.constData()), size_t(pixels.size()));
    image.nWidth = 160;
    image.nHeight = 120;
    for (int i = 0; i < 4; ++i) {
        uint32_t frame = 0;
        ASSERT_EQ(manager->HybridFrameAdd(0, &frame, &image), S_OK);
        EXPECT_EQ(frame, uint32_t(i + 1));
    }
    uint32_t frame = 0;
    EXPECT_EQ(manager->HybridFrameAdd(0, &frame, &image), E_FAIL);
    Shot("hybrid-strip");
    uint32_t id = 0;
    const QPoint arrow(790, 430);
    ASSERT_EQ(manager->HitTest(&arrow, &id), S_OK);
    EXPECT_EQ(id, kHitHybridArrow | 1);

    EXPECT_EQ(manager->HybridGroupMove(2, false), S_OK);
    EXPECT_EQ(manager->HybridGroupDelete(2), E_INVALIDARG);
    EXPECT_EQ(manager->HybridGroupDelete(0), S_OK);
    EXPECT_EQ(manager->HybridGroupDelete(3), E_INVALIDARG);
}

TEST_F(SheetsTest, PicksFocusWindowsBySlotAndLaysOutOnlyCountsThatHaveALayout)
{
    Open({800, 600});
    const QByteArray pixels = DibFromImage(support::QuarterPicture({64, 48}));
    FOCUS_CREATE create;
    create.dwFrameID = 77;
    create.dwSlotCode = 0x23;
    create.image.pDib = std::span(reinterpret_cast<const uint8_t*>(pixels.constData()), size_t(pixels.size()));
    create.image.nWidth = 64;
    create.image.nHeight = 48;
    ASSERT_EQ(manager->Focus_SetWindowCount(2), S_OK);
    EXPECT_EQ(manager->Focus_SetImage(create), gfxm::kSceneNotFound);
    ASSERT_EQ(manager->Focus_SetWindowCount(4), S_OK);
    EXPECT_EQ(manager->Focus_SetWindowCount(4), S_FALSE);
    EXPECT_EQ(manager->Focus_SetImage(create), S_OK);
    EXPECT_EQ(manager->Focus_GetFrameID(3), 77u);
    EXPECT_EQ(manager->Focus_DeleteImage(12345), S_OK);
    EXPECT_EQ(manager->Focus_GetFrameID(3), 77u);
    EXPECT_EQ(manager->Focus_DeleteImage(77), S_OK);
    EXPECT_EQ(manager->Focus_GetFrameID(3), kGfxNoId);

    ASSERT_EQ(manager->Focus_SetWindowCount(3), S_OK);
    FOCUS_COUNT count = 0;
    EXPECT_EQ(manager->Focus_GetWindowCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    QSize need(64, 48);
    EXPECT_EQ(manager->Focus_GetNeedImageSize(&need), S_OK);
    EXPECT_EQ(need, QSize(1, 1)) << "three windows are not laid out";

    // Side lines of width 2 lie at the edges of the area.
    manager->SideLine_SetPenState(RGB(255, 0, 0), 2);
    manager->SideLine_SetDraw(true);
    const QImage shot = Shot("sheets-side-lines");
    EXPECT_EQ(shot.pixelColor(0, 300), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(798, 300), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(797, 300), QColor(Qt::red));
}

TEST_F(SheetsTest, EveryFrameOfATurnShowsThePicturesItAlwaysHas)
{
    // Each presented frame of two turns and the still frames that end them, with the clock stepping one refresh a
    // frame, against the pictures that the renderer is known to make: the motion frames, the multisampled still
    // frames with their labels, and the hybrid view's, which paints over the pass.
    struct Case
    {
        QSize size;
        const char* hashes;
    };
    const Case cases[] = {
        {{800, 600},
         "095bd1fcdd50 9008906a48c6 02fff4af339e 53645d449cd7 9469e6ecfe17 621e458aa864 033e1004d9a1 a332d0622668 "
         "a6982b76d69b 6cb0984f7576 c7365ee6b2ac 8bd12cc301db b13ccdf25ca7 b47c6c721450 4ccc3cd73d60 4186595d8e1c "
         "bbdde60c634b 5ab89bbfe1cf 9008906a48c6 1079fd0b8fbf 8b1a421a99b8 c398e4e2cd83 523c176c8ac5 359a5942c58e "
         "1db7c0f8841b bd5f72bbc52e 6cb0984f7576 312a196b4781 87c2819d1672 21e8e6acc005 95ec44d93741 601f4cca789c "
         "ed5a7f3f0fa8 56fc08b6effd 095bd1fcdd50 c2c1ee7151f9 c2c1ee7151f9"},
        {{1600, 900},
         "1350bfa905f9 f1c9bb3a547b 4c4a6bc0f292 648a1593d94e 54cebaf3373f 2e8702f4b574 a183cb63a8d1 c84416cfc4fc "
         "d11230288ecb e6126265b3fc ff9f8f6e7beb 2fd9246d6997 4818c888acad 6c1cd7d6d24f d17c4909844f 2f2d236afedb "
         "c49b20d5caa4 9e85901d5cfe f1c9bb3a547b d0ae82198a04 ce4727ea4542 e2d3c3762eb9 5ae2bca33999 1765d57d6f99 "
         "847f6e613ff8 9a9a4b8cba98 e6126265b3fc 150d7ade70b2 2ddede2cc9f4 a8cea4bdb158 2a01b215f103 48f09d34bf5d "
         "fbb2e3249a6c adff70da5094 1350bfa905f9 60bc341b7f22 60bc341b7f22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        QStringList hashes;
        const std::vector<uint32_t> sheets = ShowPinnedSheets(c.size, hashes);
        for (const bool toLeft : {true, false})
            TurnPinnedSheets(sheets, toLeft);
        // Over a back surface that was painted first, as the focus view's pass is.
        ASSERT_EQ(manager->SetViewMode(CUBELUME_VIEWMODE_HYBRID, CUBELUME_THUMBNAILMODE_GRID), S_OK);
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
        EXPECT_EQ(hashes.join(QLatin1Char(' ')).toStdString(), c.hashes);
        manager.reset();
    }
}

TEST_F(SheetsTest, ARendererReadiedOnAnotherThreadDrawsTheFramesOfOneMadeHere)
{
    // The still frame and the first turn of the pin test above, at 800 x 600, with the renderer readied on a thread
    // as the browser does at its start, which also makes the framebuffers of the size asked for until the first pass
    // takes the renderer over: taken while its draws are still being readied (a renderer made at once takes it as
    // soon as its programs are built, while the resolve's code is still being built there), once they are, and not
    // at all when it was let go first (the last case: no other is readied after that).
    const QString pinned = QStringLiteral(
        "095bd1fcdd50 9008906a48c6 02fff4af339e 53645d449cd7 9469e6ecfe17 621e458aa864 033e1004d9a1 a332d0622668 "
        "a6982b76d69b 6cb0984f7576 c7365ee6b2ac 8bd12cc301db b13ccdf25ca7 b47c6c721450 4ccc3cd73d60 4186595d8e1c "
        "bbdde60c634b 5ab89bbfe1cf");
    enum class Readying { TakenWhileReadied, TakenWhenReady, Dropped };
    for (const Readying readying : {Readying::TakenWhileReadied, Readying::TakenWhenReady, Readying::Dropped}) {
        SCOPED_TRACE(int(readying));
        // The thread holds the renderer until it is taken over or let go.
        std::thread ahead([] { gfxm::ReadyRendererAhead(); });
        if (readying != Readying::TakenWhileReadied) {
            EXPECT_TRUE(support::WaitFor([] { return GlRenderer::readiedWaiting(); }));
        }
        if (readying == Readying::Dropped) {
            gfxm::DropReadiedRenderer();
            ahead.join();
        }
        EXPECT_EQ(GlRenderer::readiedWaiting(), readying == Readying::TakenWhenReady);
        Open({800, 600});
        EXPECT_FALSE(GlRenderer::readiedWaiting());
        QStringList hashes;
        HashEachPaint(hashes);
        const std::vector<uint32_t> sheets = AddPinnedSheets();
        EXPECT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
        TurnPinnedSheets(sheets, true);
        EXPECT_EQ(hashes.join(QLatin1Char(' ')), pinned);
        manager.reset();
        if (ahead.joinable())
            ahead.join();
    }
}

TEST_F(SheetsTest, TheRendererReadiedAtTheStartTakesItsStorageFromTheHeap)
{
    // At a program's start the heap still gives blocks of the size of a page of pictures or of a framebuffer mappings
    // of their own, whose pages the driver would then make one after the other as it clears them. The renderer
    // readied ahead takes that storage from the heap instead, from pages made beforehand on several threads; the test
    // above shows its frames.
    if (support::RunInOwnProcess())
        return;
    const size_t mappedBefore = mallinfo2().hblkhd;
    std::thread ahead([] { gfxm::ReadyRendererAhead(); });
    ASSERT_TRUE(support::WaitFor([] { return GlRenderer::readiedWaiting(); }));
    Open({1024, 768});
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
    ASSERT_TRUE(EngineOf(*manager).Device().IsSoftware());
    // The first page of pictures takes 21 MiB, one buffer of the 4x pair 12 MiB.
    const size_t mapped = mallinfo2().hblkhd;
    EXPECT_LT(mapped > mappedBefore ? mapped - mappedBefore : 0, size_t(12) << 20);
    manager.reset();
    ahead.join();
}

TEST_F(SheetsTest, AStillFrameShownForAWhileLetsItsBackSurfaceGoAndTheNextFramesAreTheSame)
{
    // The still frame and the first turn of the pin test above, at 800 x 600, with the view standing still before the
    // turn long enough for the back surface to be let go: the widget still paints the still frame, and the turn that
    // follows, drawn on a new surface, shows the frames that it always has.
    const QString pinned = QStringLiteral(
        "095bd1fcdd50 095bd1fcdd50 9008906a48c6 02fff4af339e 53645d449cd7 9469e6ecfe17 621e458aa864 033e1004d9a1 "
        "a332d0622668 a6982b76d69b 6cb0984f7576 c7365ee6b2ac 8bd12cc301db b13ccdf25ca7 b47c6c721450 4ccc3cd73d60 "
        "4186595d8e1c bbdde60c634b 5ab89bbfe1cf");
    QStringList hashes;
    const std::vector<uint32_t> sheets = ShowPinnedSheets({800, 600}, hashes);
    CQBDevice& device = EngineOf(*manager).Device();
    EXPECT_TRUE(device.HoldsBack());
    EXPECT_TRUE(support::WaitFor([&] { return !device.HoldsBack(); }));
    host->repaint();
    QSize size;
    EXPECT_EQ(device.GetBackSurfaceSize(&size), S_OK);
    EXPECT_EQ(size, QSize(800, 600));
    TurnPinnedSheets(sheets, true);
    EXPECT_TRUE(device.HoldsBack());
    EXPECT_EQ(hashes.join(QLatin1Char(' ')), pinned);
}

TEST_F(SheetsTest, AMotionsFramesCopiedWhileTheNextIsDrawnAreTheFramesCopiedAtOnce)
{
    // A motion's frame is copied from the renderer while it draws the next one, unless something is painted over it
    // first, as the side lines are. Either way, and when every frame is copied at once, the widget paints the same
    // pictures: in a turn, and in a turn after the view was made smaller, which has frames of the new size copied.
    const QImage picture = support::PhotoLikePicture({160, 120}, 3);
    for (const bool sideLines : {false, true}) {
        SCOPED_TRACE(sideLines);
        QStringList seen[2];
        for (const bool later : {false, true}) {
            Open({800, 600});
            CQBDevice& device = EngineOf(*manager).Device();
            device.SetReadingLater(later);
            manager->SideLine_SetPenState(RGB(200, 40, 40), 6);
            manager->SideLine_SetDraw(sideLines);
            HashEachPaint(seen[later]);
            std::vector<uint32_t> sheets = AddThreeSheets(picture, 8, 150, 90);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
            TurnThreeSheetsLeft(sheets);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
            const int readLater = device.GetFramesReadLater();
            EXPECT_EQ(readLater > 0, later && !sideLines);
            host->resize(640, 480);
            ASSERT_TRUE(SUCCEEDED(manager->ResizeBuffer(640, 480, true)));
            manager->Sheet_Anim_SetPos(sheets[1], kPlaceLeft | 1, kPlaceCenter);
            manager->Sheet_Anim_SetPos(sheets[2], kPlaceCenter, kPlaceRight | 1);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
            EXPECT_EQ(device.GetFramesReadLater() > readLater, later && !sideLines);
            EXPECT_GT(seen[later].size(), 16);
            manager.reset();
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

TEST_F(SheetsTest, TurnsAfterTheMultisampledPairWasLetGoShowTheFramesTheyAlwaysHave)
{
    // The two turns of the pin test above at 800 x 600, with the view standing still before each until the
    // multisampled framebuffers are let go, and their memory with them: each turn makes them again, the second on
    // storage whose pages were made ahead, and every frame is the one that the renderer is known to make.
    const QString pinned = QStringLiteral(
        "095bd1fcdd50 9008906a48c6 02fff4af339e 53645d449cd7 9469e6ecfe17 621e458aa864 033e1004d9a1 a332d0622668 "
        "a6982b76d69b 6cb0984f7576 c7365ee6b2ac 8bd12cc301db b13ccdf25ca7 b47c6c721450 4ccc3cd73d60 4186595d8e1c "
        "bbdde60c634b 5ab89bbfe1cf 9008906a48c6 1079fd0b8fbf 8b1a421a99b8 c398e4e2cd83 523c176c8ac5 359a5942c58e "
        "1db7c0f8841b bd5f72bbc52e 6cb0984f7576 312a196b4781 87c2819d1672 21e8e6acc005 95ec44d93741 601f4cca789c "
        "ed5a7f3f0fa8 56fc08b6effd 095bd1fcdd50");
    QStringList hashes;
    const std::vector<uint32_t> sheets = ShowPinnedSheets({800, 600}, hashes);
    CQBDevice& device = EngineOf(*manager).Device();
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;
    };
    for (const bool toLeft : {true, false}) {
        SCOPED_TRACE(toLeft);
        EXPECT_TRUE(device.HoldsMultisampled());
        const size_t held = heldBytes();
        EXPECT_TRUE(support::WaitFor([&] { return !device.HoldsMultisampled(); }));
        // The software renderer gives back both the colour and the depth of the pair, 8 MiB each at this size: the
        // colour is not kept for the resolve that last read it.
        const size_t left = heldBytes();
        if (kHeapCounted && device.IsSoftware()) {
            EXPECT_GT(held > left ? held - left : 0, size_t(15) << 20);
        }
        TurnPinnedSheets(sheets, toLeft);
    }
    EXPECT_EQ(hashes.join(QLatin1Char(' ')), pinned);
}

TEST_F(SheetsTest, TheStillFrameDrawnDuringATurnIsTheOneThatWouldBeDrawnAtItsEnd)
{
    // The last frame of a turn is drawn during the turn. When something changes meanwhile, it is drawn at the end as
    // it always was. Either way, every presented picture is the one that is made without drawing ahead.
    enum class Change { Nothing, NewPicture, Selection, Deletion };
    struct Case
    {
        Change change;
        bool readAhead;
    };
    const Case cases[] = {
        {Change::Nothing, true}, {Change::NewPicture, false}, {Change::Selection, false}, {Change::Deletion, false}};
    const QImage picture = support::PhotoLikePicture({160, 120}, 1);
    const QImage arrived = support::PhotoLikePicture({160, 120}, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.change));
        QStringList seen[2];
        for (const bool ahead : {false, true}) {
            auto owned = std::make_unique<InterruptingClock>(std::chrono::microseconds(1000000 / 60));
            InterruptingClock& interrupting = *owned;
            Open({800, 600}, std::move(owned));
            CQBDevice& device = EngineOf(*manager).Device();
            device.SetDrawingAhead(ahead);
            QStringList& hashes = seen[ahead];
            HashEachPaint(hashes);
            std::vector<uint32_t> frames;
            const std::vector<uint32_t> sheets = AddThreeSheets(picture, 6, 90, 200, &frames);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
            TurnThreeSheetsLeft(sheets);
            interrupting.when = interrupting.frames + 5;
            interrupting.action = [&] {
                switch (c.change) {
                case Change::Nothing:
                    break;
                case Change::NewPicture: {
                    const QByteArray bytes = DibFromImage(arrived);
                    QBIMAGE image;
                    image.pDib = std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
                    image.szDisplayName = QStringLiteral("IMG_21.JPG");
                    image.nWidth = arrived.width();
                    image.nHeight = arrived.height();
                    image.dwFileSizeLow = 1000;
                    EXPECT_EQ(manager->FrameChange(sheets[2], frames[13], &image, nullptr), S_OK);
                    break;
                }
                case Change::Selection:
                    EXPECT_EQ(manager->FrameSetSel(sheets[2], frames[14], CUBELUME_FRAMESELECT_ON), S_OK);
                    break;
                case Change::Deletion:
                    EXPECT_EQ(manager->FrameDelete(sheets[2], frames[15]), S_OK);
                    break;
                }
            };
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
            EXPECT_EQ(device.WasLastPassAhead(), ahead && c.readAhead);
            EXPECT_GT(hashes.size(), 8);
            manager.reset();
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

TEST_F(SheetsTest, AShortTurnDrawsTheBandsLeftInItsStillFrameAndShowsTheSamePictures)
{
    // A slow renderer shows fewer frames of a turn than its last frame has bands (ten at 800 x 600): the still frame
    // draws the bands left, one after another, and still shows the same picture as when it is drawn by itself.
    const QImage picture = support::PhotoLikePicture({160, 120}, 2);
    for (const int framesASecond : {40, 30, 24}) {
        SCOPED_TRACE(framesASecond);
        QStringList seen[2];
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(ahead);
            Open({800, 600}, std::make_unique<SteppingClock>(std::chrono::microseconds(1000000 / framesASecond)));
            CQBDevice& device = EngineOf(*manager).Device();
            device.SetDrawingAhead(ahead);
            HashEachPaint(seen[ahead]);
            const std::vector<uint32_t> sheets = AddThreeSheets(picture, 8, 120, 180);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
            const int before = clock->frames;
            TurnThreeSheetsLeft(sheets);
            ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
            // The first frame draws no band, each motion frame after it one: bands are left for the still frame.
            const int motionFrames = clock->frames - before - 1;
            EXPECT_LT(motionFrames - 1, 10);
            EXPECT_EQ(device.WasLastPassAhead(), ahead);
            manager.reset();
        }
        EXPECT_EQ(seen[1], seen[0]);
    }
}

TEST_F(SheetsTest, LateFramesOfATurnLeaveTheirBandsToLaterOnesAndTheStillFrameStaysTheSame)
{
    // Every frame ends most of a refresh after the last one was shown: while more frames are to come than bands of
    // the last frame are left, a frame goes without its band. The turn shows the same pictures as without drawing
    // ahead, and its still frame is still read from what was drawn ahead.
    const QImage picture = support::PhotoLikePicture({160, 120}, 2);
    QStringList seen[2];
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead);
        Open({800, 600},
             std::make_unique<LateClock>(std::chrono::microseconds(1000000 / 60), std::chrono::milliseconds(15)));
        CQBDevice& device = EngineOf(*manager).Device();
        device.SetDrawingAhead(ahead);
        HashEachPaint(seen[ahead]);
        const std::vector<uint32_t> sheets = AddThreeSheets(picture, 8, 120, 180);
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
        TurnThreeSheetsLeft(sheets);
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
        EXPECT_EQ(device.WasLastPassAhead(), ahead);
        if (ahead)
            EXPECT_GT(device.GetBandsPutOff(), 0);
        else
            EXPECT_EQ(device.GetBandsPutOff(), 0);
        EXPECT_GT(seen[ahead].size(), 8);
        manager.reset();
    }
    EXPECT_EQ(seen[1], seen[0]);
}
