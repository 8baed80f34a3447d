// The engine object's life, device, settings, frame cycle and window events.

#include <cubelume/gfx_manager.h>

#include "device/gl_renderer.h"
#include "engine/engine.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QScreen>

std::atomic<float> CGFXManager::m_fSheetSize{0.8f};
std::atomic<uint32_t> CGFXManager::m_dwFrameHeight{110};

cubelume::Engine& cubelume::EngineOf(CGFXManager& manager)
{
    return *manager.m_engine;
}

namespace gfxm {

HRESULT TestCooperativeLevel()
{
    return QGuiApplication::primaryScreen() ? S_OK : E_FAIL;
}

QSurfaceFormat RendererFormat()
{
    return cubelume::GlRenderer::format();
}

void ReadyRendererAhead()
{
    cubelume::GlRenderer::readyAhead(nullptr, nullptr);
}

void ReadyRendererAhead(std::unique_ptr<QOpenGLContext> context, std::unique_ptr<QOffscreenSurface> surface)
{
    cubelume::GlRenderer::readyAhead(std::move(context), std::move(surface));
}

void DropReadiedRenderer()
{
    cubelume::GlRenderer::dropReadied();
}

} // namespace gfxm

CGFXManager::CGFXManager(std::unique_ptr<gfxm::FrameClock> clock)
    : m_engine(std::make_unique<cubelume::Engine>(std::move(clock)))
{}

CGFXManager::~CGFXManager() = default;

HRESULT CGFXManager::Create(QWidget* window, QSize backBuffer)
{
    return m_engine->Create(window, backBuffer);
}

void CGFXManager::OnDestroy()
{
    m_engine->OnDestroy();
}

HRESULT CGFXManager::Set3DDevice(CUBELUME_3DDEVICE device)
{
    auto lock = m_engine->Hold();
    // The transform-and-lighting, MMX and the two unnamed devices after the software one are refused.
    switch (uint32_t(device)) {
    case CUBELUME_3DDEVICE_TNL:
    case CUBELUME_3DDEVICE_MMX:
    case 4:
    case 5:
        return gfxm::kBadArgument;
    default:
        m_engine->m_device3D = device;
        return S_OK;
    }
}

HRESULT CGFXManager::Get3DDevice(CUBELUME_3DDEVICE* device)
{
    auto lock = m_engine->Hold();
    if (!m_engine->IsInitialized())
        return gfxm::kNotInitialized;
    if (device)
        *device = m_engine->m_device3D;
    return S_OK;
}

HRESULT CGFXManager::SetGFXSetting(const CUBELUME_SETTING* setting)
{
    auto lock = m_engine->Hold();
    if (!setting)
        return E_POINTER;
    m_engine->m_animSpeed = setting->dwAnimSpeed;
    m_engine->m_setting2 = setting->dwValue2;
    m_engine->m_device3D = setting->e3DDevice;
    return S_OK;
}

HRESULT CGFXManager::GetGFXSetting(CUBELUME_SETTING* setting)
{
    auto lock = m_engine->Hold();
    if (!setting)
        return E_POINTER;
    setting->dwAnimSpeed = m_engine->m_animSpeed;
    setting->dwValue2 = m_engine->m_setting2;
    setting->e3DDevice = m_engine->m_device3D;
    return S_OK;
}

HRESULT CGFXManager::RenderBuffer(const Rect* dst, const Rect* src, bool animate)
{
    return m_engine->RenderBuffer(dst, src, animate);
}

HRESULT CGFXManager::FlipBuffer(const Rect* dst, const Rect* src)
{
    return m_engine->FlipBuffer(dst, src);
}

void CGFXManager::Paint(QPainter& painter)
{
    const cubelume::PresentedFrame frame = m_engine->Device().GetPresented();
    if (frame.image.isNull() || frame.target.isEmpty())
        return;
    const qreal scale = frame.image.devicePixelRatio();
    const QRectF source(frame.source.x() * scale, frame.source.y() * scale, frame.source.width() * scale,
                        frame.source.height() * scale);
    if (frame.source.size() != frame.target.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(frame.target), frame.image, source);
}

HRESULT CGFXManager::SetGFXAreaSize(const Rect* dst, const Rect* src)
{
    auto lock = m_engine->Hold();
    return m_engine->Device().SetArea(dst, src);
}

HRESULT CGFXManager::GetGFXAreaSize(Rect* area)
{
    auto lock = m_engine->Hold();
    if (!m_engine->IsInitialized())
        return gfxm::kNotInitialized;
    if (!area)
        return E_POINTER;
    const QPoint origin = m_engine->Device().GetAreaOrigin();
    QSize size;
    m_engine->Device().GetBackSurfaceSize(&size);
    *area = {origin.x(), origin.y(), size.width(), size.height()};
    return S_OK;
}

HRESULT CGFXManager::GetBackSurfaceSize(QSize& size)
{
    auto lock = m_engine->Hold();
    if (!m_engine->IsInitialized())
        return gfxm::kNotInitialized;
    return m_engine->Device().GetBackSurfaceSize(&size);
}

HRESULT CGFXManager::ResizeBuffer(int32_t cx, int32_t cy, bool active)
{
    return m_engine->ResizeBuffer(cx, cy, active);
}

void CGFXManager::OnActivate(uint32_t, QWidget*, bool)
{
    auto lock = m_engine->Hold();
}

void CGFXManager::OnActivateApp(bool)
{
    auto lock = m_engine->Hold();
}

void CGFXManager::OnClose()
{
    auto lock = m_engine->Hold();
}

HRESULT CGFXManager::OnSysCommand(uint32_t)
{
    auto lock = m_engine->Hold();
    return S_OK;
}

HRESULT CGFXManager::OnDisplayChange(uint32_t, int32_t)
{
    auto lock = m_engine->Hold();
    return m_engine->IsInitialized() ? S_OK : gfxm::kNotInitialized;
}

HRESULT CGFXManager::OnPowerBroadcast(uint32_t event, int32_t data)
{
    switch (event) {
    case gfxm::kPowerQuerySuspend:
        return OnQuerySuspend(uint32_t(data));
    case gfxm::kPowerResumeSuspend:
        return OnResumeSuspend(uint32_t(data));
    default:
        return S_OK;
    }
}

HRESULT CGFXManager::OnQuerySuspend(uint32_t)
{
    auto lock = m_engine->Hold();
    return m_engine->IsInitialized() ? S_FALSE : gfxm::kNotInitialized;
}

HRESULT CGFXManager::OnResumeSuspend(uint32_t)
{
    auto lock = m_engine->Hold();
    return m_engine->IsInitialized() ? S_FALSE : gfxm::kNotInitialized;
}

void CGFXManager::Sheet_SetSize(float size)
{
    m_engine->SetSheetSize(size);
}

HRESULT CGFXManager::Frame_SetSize(uint32_t height)
{
    return m_engine->SetFrameHeight(height);
}
