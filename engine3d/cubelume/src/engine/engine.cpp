#include "engine/engine.h"

#include "engine/tuning.h"
#include "sheets/sheet_layout.h"

#include <cubelume/gfx_manager.h>
#include <cubelume/results.h>

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <thread>
#include <utility>

namespace cubelume {

namespace {

/// Motions are written at 120 frames a second of normal speed.
constexpr uint32_t kMotionFramesPerSecond = 120;

bool OnUserInterfaceThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

FrameClock::Duration WallClock::now()
{
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

void WallClock::waitUntil(Duration due)
{
    const Duration left = due - now();
    if (left > Duration::zero())
        std::this_thread::sleep_for(left);
}

Engine::Engine(std::unique_ptr<FrameClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_unique<WallClock>()), m_device(*m_clock),
      m_uiContext(std::make_unique<QObject>())
{
    m_scene = MakeEngineScene(*this);
}

Engine::~Engine()
{
    // Queued redraws die with their context.
    m_uiContext.reset();
    m_scene.reset();
}

bool Engine::IsInitialized() const
{
    return m_scene && m_scene->HasSheets() && m_device.IsReady();
}

HRESULT Engine::Create(QWidget* window, QSize backBuffer)
{
    Lock lock = Hold();
    if (!window)
        return gfxm::kBadArgument;
    const HRESULT hr = m_device.Create(window, m_device3D, backBuffer);
    if (FAILED(hr)) {
        Cleanup3DEnvironment();
        return hr;
    }
    SetFrameHeight(CGFXManager::m_dwFrameHeight);
    SetSheetSize(CGFXManager::m_fSheetSize);
    return hr;
}

void Engine::Cleanup3DEnvironment()
{
    Lock lock = Hold();
    m_device.Textures().ReleaseAll();
    if (m_scene)
        m_scene->Clear();
    m_device.Cleanup();
}

void Engine::OnDestroy()
{
    Lock lock = Hold();
    if (m_scene)
        m_scene->DeleteSheets();
    Cleanup3DEnvironment();
}

void Engine::SetSheetSize(float size)
{
    Lock lock = Hold();
    CGFXManager::m_fSheetSize = size;
    if (!IsInitialized())
        return;
    m_scene->SetSheetSize(size, 1.0f);
    AdjustProjection();
}

HRESULT Engine::SetFrameHeight(uint32_t height)
{
    Lock lock = Hold();
    CGFXManager::m_dwFrameHeight = height;
    if (!IsInitialized())
        return gfxm::kNotInitialized;
    m_scene->SetFrameHeight(height);
    return S_OK;
}

HRESULT Engine::AdjustProjection()
{
    Lock lock = Hold();
    if (!IsInitialized())
        return gfxm::kNotInitialized;
    // Start from the plain camera, so that fitting again after a resize does not build on the last fit. Wide panes
    // put the eye further back, so that both stacks stay in view.
    const Vector3 eye{0, 0, -EyeDistance(m_device.GetBackSize())};
    if (const HRESULT hr = m_device.SetCamera(eye); FAILED(hr))
        return hr;
    const int height = m_device.GetBackSize().height();
    // The sheet is measured in whole pixels; a second measure at the scale of the first takes out the rounding.
    for (int pass = 0; pass < 2; ++pass) {
        Rect rect;
        if (const HRESULT hr = m_scene->GetCenterSheetRect(&rect); FAILED(hr))
            return hr;
        const int sheetHeight = std::max(rect.bottom - rect.top, 1);
        const float factor = float(height) / float(sheetHeight);
        Matrix view = m_device.GetView();
        view.m[0][0] *= factor;
        view.m[1][1] *= factor;
        m_device.SetView(view);
    }
    m_scene->AdjustSheets();
    return S_OK;
}

HRESULT Engine::RenderBuffer(const Rect* destination, const Rect* source, bool animate)
{
    if (!OnUserInterfaceThread())
        return QueueRedraw(destination, source, animate, false);
    Lock lock = Hold();
    if (!IsInitialized())
        return gfxm::kNotInitialized;
    if (destination && source)
        m_device.SetArea(destination, source);
    return PerformScene(animate ? Pass::Animate : Pass::Still);
}

HRESULT Engine::FlipBuffer(const Rect* destination, const Rect* source)
{
    if (!OnUserInterfaceThread())
        return QueueRedraw(destination, source, false, true);
    Lock lock = Hold();
    if (!IsInitialized())
        return E_FAIL;
    if (destination && source)
        m_device.SetArea(destination, source);
    if (const HRESULT hr = m_device.Clear(); FAILED(hr))
        return hr;
    return m_device.Present();
}

HRESULT Engine::QueueRedraw(const Rect* destination, const Rect* source, bool animate, bool flipOnly)
{
    std::lock_guard queue(m_queueLock);
    if (destination && source)
        m_queuedArea = std::pair(*destination, *source);
    m_queuedAnimate = m_queuedAnimate || animate;
    m_queuedFlipOnly = m_queuedFlipOnly && flipOnly;
    if (!m_queued) {
        m_queued = true;
        QMetaObject::invokeMethod(
            m_uiContext.get(), [this] { RunQueuedRedraw(); }, Qt::QueuedConnection);
    }
    return S_OK;
}

void Engine::RunQueuedRedraw()
{
    std::optional<std::pair<Rect, Rect>> area;
    bool animate = false, flipOnly = true;
    {
        std::lock_guard queue(m_queueLock);
        area.swap(m_queuedArea);
        animate = m_queuedAnimate;
        flipOnly = m_queuedFlipOnly;
        m_queued = false;
        m_queuedAnimate = false;
        m_queuedFlipOnly = true;
    }
    const Rect* destination = area ? &area->first : nullptr;
    const Rect* source = area ? &area->second : nullptr;
    if (flipOnly)
        FlipBuffer(destination, source);
    else
        RenderBuffer(destination, source, animate);
}

HRESULT Engine::PerformScene(Pass pass)
{
    uint32_t length = 0;
    if (const HRESULT hr = m_scene->GetAnimLength(&length); FAILED(hr))
        return hr;
    m_scene->SetLabelsShown(false);
    const bool play = pass == Pass::Animate && length != 0 && !m_skipAnimOnce;
    m_skipAnimOnce = false;
    HRESULT played = S_OK;
    if (play)
        played = PlayAnim(length);
    m_scene->SetLabelsShown(true);
    m_scene->SetFrame(length);
    const HRESULT drawn = SUCCEEDED(played) ? DrawFrame() : played;
    // The motion's last frame reaches the widget even when no pass came after it.
    m_device.ShowPresented();
    return drawn;
}

HRESULT Engine::PlayAnim(uint32_t frames)
{
    const auto speed = uint16_t(m_animSpeed & 0xFFFF);
    const float factor = float((int(speed) - 5) * 0.15 + 1);
    const auto start = m_clock->now();
    m_device.SetAnimating(true);
    if (frames != 0) {
        uint32_t frame = 0;
        uint32_t drawn = 0;
        bool first = true;
        do {
            if (speed >= kAnimSpeedInstant)
                break;
            // While the first frame is drawn, the last one is collected, to be drawn bit by bit meanwhile.
            if (std::exchange(first, false))
                m_device.DrawAheadWith([this, frames] { return m_scene->DrawMotionEnd(frames); });
            // At the pace so far, one frame fewer than would still follow this one, to be on the safe side.
            const uint64_t toCome = frame != 0 ? uint64_t(frames - frame) * drawn / frame : 0;
            m_device.SetFramesToCome(toCome > 0 ? uint32_t(std::min<uint64_t>(toCome, UINT32_MAX)) - 1 : 0);
            ++drawn;
            if (const HRESULT hr = ProcessAnim(frame); FAILED(hr)) {
                m_device.SetFramesToCome(0);
                m_device.DrawAheadWith({});
                m_device.SetAnimating(false);
                return hr;
            }
            const auto elapsed =
                uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(m_clock->now() - start).count());
            frame = uint32_t(float(elapsed * kMotionFramesPerSecond) * factor * 0.001f);
        } while (frames > frame);
    }
    // The last frame follows with the labels, which the motion went without.
    m_device.SetFramesToCome(0);
    m_device.DrawAheadWith({});
    m_device.SetAnimating(false);
    return S_OK;
}

HRESULT Engine::ProcessAnim(uint32_t frame)
{
    if (const HRESULT hr = m_scene->SetFrame(frame); FAILED(hr))
        return hr;
    return DrawFrame();
}

HRESULT Engine::Render()
{
    if (!IsInitialized())
        return gfxm::kNotInitialized;
    return m_scene->Render();
}

HRESULT Engine::DrawFrame()
{
    if (!IsInitialized())
        return gfxm::kNotInitialized;
    if (const HRESULT hr = Render(); FAILED(hr))
        return hr;
    const HRESULT presented = m_device.Present();
    if (FAILED(presented))
        return presented;
    return presented == gfxm::kDrawAgain || m_device.TakeRestored() ? gfxm::kDrawAgain : S_OK;
}

HRESULT Engine::ResizeBuffer(int32_t cx, int32_t cy, bool active)
{
    Lock lock = Hold();
    if (!active)
        return S_OK;
    if (cx == 0 || cy == 0) {
        AdjustProjection();
        return E_INVALIDARG;
    }
    if (QSize(cx, cy) == m_device.GetBackSize())
        return S_FALSE;
    if (cx < 0 || cy < 0)
        return E_INVALIDARG;
    const HRESULT hr = m_device.Resize(QSize(cx, cy));
    if (FAILED(hr))
        return hr;
    AdjustProjection();
    return m_scene->Resize(cx, cy);
}

} // namespace cubelume
