#include "sprites/sprite2d.h"

#include "device/device.h"

#include <cubelume/results.h>

namespace cubelume {

namespace {

constexpr size_t kFirstFrames = 1000;
constexpr size_t kFrameStep = 100;
constexpr HRESULT kBadFrame = gfxm::kSpriteBadState;
constexpr HRESULT kNoFrame = gfxm::Failure(gfxm::Facility::Sprite, gfxm::Reason::NotFound);

} // namespace

CQB2DSprite::CQB2DSprite() : CQBObject(QStringLiteral("CQB2DSprite")), m_slots(kFirstFrames) {}

HRESULT CQB2DSprite::AddFrame(const CQBBitmapSurface* surface)
{
    if (!surface)
        return gfxm::Failure(gfxm::Facility::Sprite, gfxm::Reason::NotCreated);
    auto free = std::find(m_frames.begin(), m_frames.end(), std::nullopt);
    if (free == m_frames.end()) {
        m_frames.emplace_back();
        if (m_frames.size() > m_slots)
            m_slots += kFrameStep;
        free = m_frames.end() - 1;
    }
    const QSize size = surface->GetSize();
    *free = QBSPRITEFRAME{surface->GetId(), size.width(), size.height()};
    if (m_current < m_frames.size() && m_frames[m_current])
        m_size = {m_frames[m_current]->width, m_frames[m_current]->height};
    ++m_count;
    return S_OK;
}

HRESULT CQB2DSprite::AddFrameFromResource(uint32_t resourceId, CQBDevice* device, bool colorKey)
{
    if (!device)
        return gfxm::kDeviceBadArgument;
    uint32_t id = 0;
    if (const HRESULT hr = device->CreateSurfaceFromResource(resourceId, &id); FAILED(hr))
        return hr;
    CQBBitmapSurface* surface = device->FindSurface(id);
    if (!surface)
        return E_POINTER;
    if (colorKey)
        surface->SetColorKey(0);
    AddFrame(surface);
    return S_OK;
}

HRESULT CQB2DSprite::AddFrameFromImage(const QImage& image, CQBDevice* device, const QSize* size)
{
    if (!device)
        return gfxm::kDeviceBadArgument;
    auto surface = std::make_unique<CQBBitmapSurface>();
    QImage picture = image;
    if (size && !size->isEmpty() && *size != image.deviceIndependentSize().toSize()) {
        const qreal ratio = image.devicePixelRatio();
        picture = image.scaled((QSizeF(*size) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
    }
    if (const HRESULT hr = surface->CreateFromQImage(picture); FAILED(hr))
        return hr;
    const CQBBitmapSurface* added = surface.get();
    uint32_t id = 0;
    if (const HRESULT hr = device->AddSurface(std::move(surface), &id); FAILED(hr))
        return hr;
    return AddFrame(added);
}

HRESULT CQB2DSprite::SetFrame(uint32_t index)
{
    if (index >= m_slots) {
        m_current = 0;
        return kBadFrame;
    }
    if (index == m_current)
        return S_OK;
    m_current = index;
    return gfxm::kButtonChanged;
}

uint32_t CQB2DSprite::GetFrameId() const
{
    return m_current < m_frames.size() && m_frames[m_current] ? m_frames[m_current]->surfaceId : 0xFFFFFFFF;
}

void CQB2DSprite::ReleaseFrames(CQBDevice* device)
{
    for (auto& frame : m_frames) {
        if (frame && device)
            device->ReleaseSurface(frame->surfaceId);
        frame.reset();
    }
    m_count = 0;
    m_current = 0;
}

void CQB2DSprite::Reset()
{
    ReleaseFrames(nullptr);
    m_frames.clear();
    m_slots = kFirstFrames;
    m_position = {};
    m_size = {};
    m_visible = true;
    m_userWord = 0;
}

HRESULT CQB2DSprite::Draw(CQBDevice* device)
{
    if (!m_visible)
        return S_FALSE;
    if (m_current >= m_frames.size() || !m_frames[m_current])
        return kNoFrame;
    if (!device)
        return gfxm::kDeviceBadArgument;
    const Rect target = Rect::FromSize(m_position, m_size);
    return device->BltSurface(&target, device->FindSurface(m_frames[m_current]->surfaceId));
}

bool CQB2DSprite::HitTest(QPoint point) const
{
    return m_visible && Rect::FromSize(m_position, m_size).contains(point);
}

} // namespace cubelume
