#include "device/texture.h"

#include "device/dib.h"

#include <cubelume/results.h>

namespace cubelume {

namespace {

constexpr HRESULT kManagerBadArgument = gfxm::Failure(gfxm::Facility(0xA4), gfxm::Reason::BadArgument);

} // namespace

CQBTexture::CQBTexture(TextureId id, uint64_t serial, const QBIMAGE& image, std::vector<uint8_t> dib)
    : CQBObject(QStringLiteral("CQBTexture")), m_id(id), m_serial(serial), m_dib(std::move(dib)), m_image(image)
{
    if (!m_image.pDibOwner)
        m_image.pDib = m_dib;
}

QImage CQBTexture::GetPicture() const
{
    return ImageFromDib(m_image.pDib);
}

void CQBTexture::GetUV(float* u0, float* v0, float* u1, float* v1) const
{
    float* out[4] = {u0, v0, u1, v1};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = m_uv[i];
}

void CQBTexture::SetUV(float u0, float v0, float u1, float v1)
{
    m_uv[0] = u0;
    m_uv[1] = v0;
    m_uv[2] = u1;
    m_uv[3] = v1;
}

CQBTextureManager::CQBTextureManager(std::vector<uint64_t>& released)
    : CQBObject(QStringLiteral("CQBTextureManager")), m_released(released)
{}

CQBTextureManager::~CQBTextureManager()
{
    ReleaseAll();
}

HRESULT CQBTextureManager::AddTexture(const QBIMAGE* image, TextureId* id)
{
    if (!image || !id)
        return kManagerBadArgument;
    if (!IsReadableDib(image->pDib))
        return gfxm::kTextureBadArgument;
    // Ids stay below the hit ids' 16 bits, like all the engine's ids, and are used again only once free.
    TextureId next = m_lastId;
    do
        next = next >= 0xFFFD ? 1 : next + 1;
    while (m_textures.contains(next) && next != m_lastId);
    if (m_textures.contains(next))
        return E_OUTOFMEMORY;
    m_lastId = next;
    std::vector<uint8_t> dib;
    if (!image->pDibOwner)
        dib.assign(image->pDib.begin(), image->pDib.end());
    auto& texture = m_textures[next];
    texture = std::make_unique<CQBTexture>(next, m_nextSerial++, *image, std::move(dib));
    if (m_byId.size() <= next)
        m_byId.resize(size_t(next) + 1, nullptr);
    m_byId[next] = texture.get();
    *id = next;
    return S_OK;
}

HRESULT CQBTextureManager::ReleaseTexture(TextureId id)
{
    const auto found = m_textures.find(id);
    if (found == m_textures.end())
        return E_INVALIDARG;
    m_released.push_back(found->second->GetSerial());
    m_byId[id] = nullptr;
    m_textures.erase(found);
    return S_OK;
}

void CQBTextureManager::ReleaseAll()
{
    for (auto& [id, texture] : m_textures)
        m_released.push_back(texture->GetSerial());
    m_textures.clear();
    m_byId.clear();
}

CQBTexture* CQBTextureManager::FindTexture(TextureId id)
{
    return id < m_byId.size() ? m_byId[id] : nullptr;
}

} // namespace cubelume
