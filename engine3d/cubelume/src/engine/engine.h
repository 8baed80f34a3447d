#pragma once

// The engine behind `CGFXManager`: its lock, its device, its scene, its settings and the frame cycle that draws
// and presents the scene and plays motions to their end.

#include "device/device.h"
#include "engine/scene.h"

#include <cubelume/frame_clock.h>
#include <cubelume/records.h>

#include <platform/records.h>
#include <platform/result.h>

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <mutex>

class QWidget;

namespace cubelume {

/// The wall clock, with one frame for each refresh of the screen.
class WallClock : public FrameClock
{
public:
    Duration now() override;
    void waitUntil(Duration due) override;
};

class Engine
{
public:
    using Lock = std::unique_lock<std::recursive_mutex>;

    explicit Engine(std::unique_ptr<FrameClock> clock);
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    /// Every member holds it for its whole body; an animated draw holds it until the motion has ended.
    Lock Hold() { return Lock(m_lock); }
    FrameClock& Clock() { return *m_clock; }
    CQBDevice& Device() { return m_device; }
    EngineScene* Scene() { return m_scene.get(); }
    /// Replaces the scene; tests give one of their own.
    void SetScene(std::unique_ptr<EngineScene> scene) { m_scene = std::move(scene); }

    /// The scene and its sheets exist and the device is ready.
    bool IsInitialized() const;

    HRESULT Create(QWidget* window, QSize backBuffer);
    void Cleanup3DEnvironment();
    void OnDestroy();

    HRESULT RenderBuffer(const Rect* destination, const Rect* source, bool animate);
    HRESULT FlipBuffer(const Rect* destination, const Rect* source);
    HRESULT ResizeBuffer(int32_t cx, int32_t cy, bool active);
    /// Fits the projection so that a sheet at the centre fills the back surface's height, then lays the sheets out.
    HRESULT AdjustProjection();
    void SetSheetSize(float size);
    HRESULT SetFrameHeight(uint32_t height);

    // Settings
    uint32_t m_animSpeed = kAnimSpeedNormal; ///< only the low 16 bits count
    uint32_t m_setting2 = 0;
    CUBELUME_3DDEVICE m_device3D = CUBELUME_3DDEVICE_HARDWARE;
    bool m_skipAnimOnce = false;

private:
    enum class Pass { Animate = 1, Still = 2 };

    HRESULT PerformScene(Pass pass);
    HRESULT PlayAnim(uint32_t frames);
    HRESULT ProcessAnim(uint32_t frame);
    HRESULT DrawFrame();
    HRESULT Render();
    /// Another thread asked for a drawing: the user-interface thread makes one for all such requests.
    HRESULT QueueRedraw(const Rect* destination, const Rect* source, bool animate, bool flipOnly);
    void RunQueuedRedraw();

    std::recursive_mutex m_lock;
    std::unique_ptr<FrameClock> m_clock;
    CQBDevice m_device;
    std::unique_ptr<EngineScene> m_scene;

    std::unique_ptr<QObject> m_uiContext;
    std::mutex m_queueLock;
    bool m_queued = false;
    bool m_queuedAnimate = false;
    bool m_queuedFlipOnly = true;
    std::optional<std::pair<Rect, Rect>> m_queuedArea;
};

} // namespace cubelume
