// Until the sheets and the scene controller take over, the engine shows an empty scene: the background alone.

#include "engine/engine.h"

namespace cubelume {

namespace {

class BackgroundScene : public EngineScene
{
public:
    explicit BackgroundScene(Engine& engine) : m_engine(engine) {}

    bool HasSheets() const override { return m_sheets; }
    void DeleteSheets() override { m_sheets = false; }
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
        *frames = 0;
        return S_OK;
    }
    void SetLabelsShown(bool) override {}
    HRESULT SetFrame(uint32_t) override { return S_FALSE; }
    HRESULT Render() override { return m_engine.Device().Clear(); }
    HRESULT Resize(int, int) override { return S_FALSE; }
    void Clear() override {}

private:
    Engine& m_engine;
    bool m_sheets = true;
};

} // namespace

std::unique_ptr<EngineScene> MakeEngineScene(Engine& engine)
{
    return std::make_unique<BackgroundScene>(engine);
}

} // namespace cubelume
