#include "host.h"

#include "device/dib.h"
#include "engine/engine.h"

#include <cubelume/gfx_manager.h>

#include <support/pictures.h>

#include <gtest/gtest.h>

#include <QTest>

#include <thread>

using namespace cubelume;

#if defined(__SANITIZE_THREAD__)
// Qt and the software renderer are not built for the thread sanitizer, and hand data between their own threads in
// ways that it cannot follow. Races are looked for in the suite's own code.
extern "C" __attribute__((visibility("default"))) const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}
#endif

namespace {

/// Draws every geometry of the device with the newest picture, and has a short motion whenever it is asked.
class TableScene : public EngineScene
{
public:
    explicit TableScene(Engine& engine) : m_engine(engine) {}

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
        *frames = 6;
        return S_OK;
    }
    void SetLabelsShown(bool) override {}
    HRESULT SetFrame(uint32_t) override { return S_OK; }
    HRESULT Render() override
    {
        CQBDevice& device = m_engine.Device();
        device.Clear();
        if (FAILED(device.BeginScene()))
            return E_FAIL;
        CQBTexture* newest = nullptr;
        device.Textures().ForEach([&](CQBTexture& texture) { newest = &texture; });
        device.SetTexture(0, newest);
        Matrix world = Matrix::Identity();
        world.m[3][2] = -12;
        device.Geometries().ForEach([&](CQBGeometry& geometry) {
            device.TransformGeometry(geometry.GetId(), world);
            device.DrawGeometry(&geometry);
        });
        device.SetTexture(0, nullptr);
        return device.EndScene();
    }
    HRESULT Resize(int, int) override { return S_OK; }
    void Clear() override {}

private:
    Engine& m_engine;
};

} // namespace

TEST(Threads, WorkersChangePicturesWhileTheScreenDraws)
{
    EngineHost host({640, 480});
    CGFXManager manager;
    Engine& engine = EngineOf(manager);
    engine.SetScene(std::make_unique<TableScene>(engine));
    host.paint = [&](QPainter& painter) { manager.Paint(painter); };
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    ASSERT_EQ(manager.Create(&host, host.size()), S_OK);

    const QByteArray dib = DibFromImage(support::QuarterPicture({64, 48}));
    std::atomic<bool> done = false;
    std::thread worker([&] {
        std::vector<uint32_t> geometries;
        std::vector<TextureId> textures;
        for (int i = 0; i < 300; ++i) {
            {
                auto lock = engine.Hold();
                CQBGeometry* geometry = nullptr;
                uint32_t id = 0;
                engine.Device().Geometries().Create(&geometry, &id);
                std::vector<Vertex> corners(4);
                for (int k = 0; k < 4; ++k) {
                    corners[k].x = k % 2 ? 1.0f : -1.0f;
                    corners[k].y = k < 2 ? 1.0f : -1.0f;
                }
                geometry->CreateFromData(corners);
                geometries.push_back(id);
                QBIMAGE image;
                image.pDib = {reinterpret_cast<const uint8_t*>(dib.constData()), size_t(dib.size())};
                TextureId texture = 0;
                EXPECT_EQ(engine.Device().AddTexture(&image, &texture), S_OK);
                textures.push_back(texture);
                if (geometries.size() > 5) {
                    engine.Device().ReleaseGeometry(geometries.front());
                    geometries.erase(geometries.begin());
                    engine.Device().ReleaseTexture(textures.front());
                    textures.erase(textures.begin());
                }
            }
            EXPECT_EQ(manager.RenderBuffer(nullptr, nullptr, i % 2 == 0), S_OK);
        }
        done = true;
    });
    // Meanwhile the screen plays motions and changes size.
    const Rect area{0, 0, 640, 480};
    for (int round = 0; !done; ++round) {
        EXPECT_TRUE(SUCCEEDED(manager.RenderBuffer(&area, &area, true)));
        EXPECT_TRUE(SUCCEEDED(manager.ResizeBuffer(round % 2 ? 640 : 600, 480, true)));
        QCoreApplication::processEvents();
    }
    worker.join();
    QTest::qWait(20);
    EXPECT_EQ(manager.RenderBuffer(&area, &area, false), S_OK);
    manager.OnDestroy();
}
