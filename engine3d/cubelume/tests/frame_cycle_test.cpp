#include "host.h"

#include "engine/engine.h"

#include <cubelume/gfx_manager.h>

#include <support/home.h>
#include <support/programs.h>

#include <gtest/gtest.h>

#include <QTest>

#include <thread>

using namespace cubelume;

namespace {

/// A scene with one motion of a given length that counts the frames it is asked for.
class MotionScene : public EngineScene
{
public:
    explicit MotionScene(Engine& engine) : m_engine(engine) {}

    bool HasSheets() const override { return true; }
    void DeleteSheets() override {}
    HRESULT GetCenterSheetRect(Rect* rect) override
    {
        *rect = Rect::FromSize({}, m_engine.Device().GetBackSize());
        return S_OK;
    }
    void SetSheetSize(float, float) override {}
    void SetFrameHeight(uint32_t) override {}
    void AdjustSheets() override {}
    HRESULT GetAnimLength(uint32_t* frames) override
    {
        *frames = pending;
        return S_OK;
    }
    void SetLabelsShown(bool) override {}
    HRESULT SetFrame(uint32_t frame) override
    {
        frames.push_back(frame);
        return S_OK;
    }
    HRESULT Render() override
    {
        ++renders;
        CQBDevice& device = m_engine.Device();
        if (const HRESULT hr = device.Clear(); FAILED(hr) || !pass)
            return hr;
        if (const HRESULT hr = device.BeginScene(); FAILED(hr))
            return hr;
        drawing = true;
        const HRESULT ended = device.EndScene();
        drawing = false;
        return ended;
    }
    HRESULT Resize(int, int) override { return S_FALSE; }
    void Clear() override {}

    uint32_t pending = 0;
    /// Whether each frame is drawn by a 3D pass, and whether one is being ended now.
    bool pass = false;
    bool drawing = false;
    std::vector<uint32_t> frames;
    std::atomic<int> renders = 0;

private:
    Engine& m_engine;
};

struct FrameCycleTest : ::testing::Test
{
    void SetUp() override
    {
        auto stepping = std::make_unique<SteppingClock>(std::chrono::microseconds(1000000 / 60));
        clock = stepping.get();
        manager = std::make_unique<CGFXManager>(std::move(stepping));
        host.paint = [this](QPainter& painter) { manager->Paint(painter); };
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    MotionScene& Start()
    {
        auto& engine = EngineOf(*manager);
        auto owned = std::make_unique<MotionScene>(engine);
        MotionScene& scene = *owned;
        engine.SetScene(std::move(owned));
        EXPECT_EQ(manager->Create(&host, {800, 600}), S_OK);
        return scene;
    }

    EngineHost host{{800, 600}};
    SteppingClock* clock = nullptr;
    std::unique_ptr<CGFXManager> manager;
};

} // namespace

TEST(FrameCycle, SettingsAndDeviceChoice)
{
    CGFXManager manager;
    CUBELUME_3DDEVICE device{};
    EXPECT_EQ(manager.Get3DDevice(&device), gfxm::kNotInitialized);
    for (uint32_t refused : {0u, 2u, 4u, 5u})
        EXPECT_EQ(manager.Set3DDevice(CUBELUME_3DDEVICE(refused)), gfxm::kBadArgument);
    for (uint32_t taken : {1u, 3u, 6u})
        EXPECT_EQ(manager.Set3DDevice(CUBELUME_3DDEVICE(taken)), S_OK);
    CUBELUME_SETTING setting{7, 42, CUBELUME_3DDEVICE_TNL};
    EXPECT_EQ(manager.SetGFXSetting(&setting), S_OK);
    CUBELUME_SETTING back;
    EXPECT_EQ(manager.GetGFXSetting(&back), S_OK);
    EXPECT_EQ(std::tuple(back.dwAnimSpeed, back.dwValue2, back.e3DDevice), std::tuple(7u, 42u, CUBELUME_3DDEVICE_TNL));

    EXPECT_EQ(manager.RenderBuffer(nullptr, nullptr, false), gfxm::kNotInitialized);
    EXPECT_EQ(manager.FlipBuffer(nullptr, nullptr), E_FAIL);
    EXPECT_EQ(manager.OnQuerySuspend(0), gfxm::kNotInitialized);
    EXPECT_EQ(manager.OnPowerBroadcast(9, 0), S_OK);
    EXPECT_EQ(manager.Create(nullptr, {800, 600}), gfxm::kBadArgument);
}

TEST_F(FrameCycleTest, MotionsTakeTheirTimeAtEachSpeed)
{
    MotionScene& scene = Start();
    EXPECT_EQ(manager->OnPowerBroadcast(gfxm::kPowerQuerySuspend, 0), S_FALSE);
    struct Case
    {
        uint32_t speed;
        double seconds;
    };
    // A page turn of 30 frames is a quarter of a second at normal speed.
    for (const Case& c : {Case{5, 0.25}, Case{0, 1.0}, Case{9, 0.25 / 1.6}}) {
        SCOPED_TRACE(c.speed);
        CUBELUME_SETTING setting{c.speed, 0, CUBELUME_3DDEVICE_HARDWARE};
        manager->SetGFXSetting(&setting);
        scene.pending = 30;
        scene.frames.clear();
        const auto start = clock->now();
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
        const double took = std::chrono::duration<double>(clock->now() - start).count();
        EXPECT_NEAR(took, c.seconds, 2.0 / 60);
        EXPECT_EQ(scene.frames.front(), 0u);
        EXPECT_EQ(scene.frames.back(), 30u);
        EXPECT_TRUE(std::ranges::is_sorted(scene.frames));
    }
    // From speed 10 on, only the end is shown.
    CUBELUME_SETTING instant{10, 0, CUBELUME_3DDEVICE_HARDWARE};
    manager->SetGFXSetting(&instant);
    scene.frames.clear();
    const int before = clock->frames;
    ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
    EXPECT_EQ(scene.frames, (std::vector<uint32_t>{30}));
    EXPECT_EQ(clock->frames - before, 1);
}

TEST_F(FrameCycleTest, EachFrameOfAMotionReachesTheWidgetOnceBeforeTheNextIsPresented)
{
    // A motion's frame is painted while the renderer draws the next one; without a pass after it, when the next
    // frame is presented. The still frame that ends the motion is painted at once.
    MotionScene& scene = Start();
    struct Paint
    {
        int presented;
        bool duringPass;
        bool operator==(const Paint&) const = default;
    };
    std::vector<Paint> paints;
    host.paint = [&](QPainter& painter) {
        paints.push_back({clock->frames, scene.drawing});
        manager->Paint(painter);
    };
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass);
        scene.pass = pass;
        scene.pending = 30;
        paints.clear();
        const int before = clock->frames;
        ASSERT_EQ(manager->RenderBuffer(nullptr, nullptr, true), S_OK);
        const int presented = clock->frames - before;
        ASSERT_GT(presented, 10);
        std::vector<Paint> expected;
        for (int frame = 1; frame <= presented; ++frame)
            expected.push_back({before + frame, pass && frame < presented});
        EXPECT_EQ(paints, expected);
        EXPECT_EQ(host.grab().toImage().pixelColor(400, 300), QColor(0x2C, 0x57, 0x67));
    }
}

TEST_F(FrameCycleTest, ResizesAndShowsTheBackground)
{
    Start();
    EXPECT_EQ(manager->ResizeBuffer(800, 600, true), S_FALSE);
    EXPECT_EQ(manager->ResizeBuffer(0, 600, true), E_INVALIDARG);
    EXPECT_EQ(manager->ResizeBuffer(640, 480, false), S_OK);
    host.resize(640, 480);
    EXPECT_EQ(manager->ResizeBuffer(640, 480, true), S_FALSE); // the scene had nothing to lay out
    QSize size;
    EXPECT_EQ(manager->GetBackSurfaceSize(size), S_OK);
    EXPECT_EQ(size, QSize(640, 480));

    const Rect area{0, 0, 640, 480};
    EXPECT_EQ(manager->FlipBuffer(&area, &area), S_OK);
    EXPECT_EQ(host.grab().toImage().pixelColor(320, 240), QColor(0x2C, 0x57, 0x67));
    Rect reported;
    EXPECT_EQ(manager->GetGFXAreaSize(&reported), S_OK);
    EXPECT_EQ(reported, area);
}

TEST_F(FrameCycleTest, OtherThreadsQueueOneRedraw)
{
    MotionScene& scene = Start();
    const int before = scene.renders;
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(manager->RenderBuffer(nullptr, nullptr, false), S_OK);
    });
    worker.join();
    EXPECT_EQ(scene.renders, before); // nothing was drawn on the worker
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.renders > before; }));
    QTest::qWait(50);
    EXPECT_EQ(scene.renders, before + 1);
}

TEST(FrameCycle, FollowsTheScreenAndFailsCleanlyWithoutOpenGL)
{
    const QString probe = support::TestOnlyFile(QStringLiteral("engine_probe"));
    struct Case
    {
        QString environment;
        QString created;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("QT_XCB_GL_INTEGRATION=none"), QStringLiteral("create 80004002"), QString()},
        {QStringLiteral("QT_SCALE_FACTOR=1.5"), QStringLiteral("create 00000000"), QStringLiteral("shown 1200x900")},
        {QStringLiteral("QT_SCALE_FACTOR=2"), QStringLiteral("create 00000000"), QStringLiteral("shown 1600x1200")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment.toStdString());
        const QString picture = support::TestPath(QStringLiteral("shown.png"));
        support::RunningProgram program(probe, {picture}, {c.environment});
        ASSERT_EQ(program.waitForExit(), 0);
        const QStringList lines =
            QString::fromUtf8(program.process().readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines[0], c.created);
        if (!c.shown.isEmpty()) {
            EXPECT_EQ(lines.mid(1), (QStringList{QStringLiteral("render 00000000"), c.shown}));
            const QImage shown(picture);
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(0x2C, 0x57, 0x67));
        }
    }
}
