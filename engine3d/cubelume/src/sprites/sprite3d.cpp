#include "sprites/sprite3d.h"

#include "device/device.h"

#include <cubelume/results.h>

#include <climits>

namespace cubelume {

namespace {

constexpr HRESULT kNoDevice = gfxm::Failure(gfxm::Facility(0x99), gfxm::Reason::BadArgument);

/// Twice the signed area of (a, b, p): which side of the edge a-b the point lies on.
double EdgeFunction(const Vertex& a, const Vertex& b, double px, double py)
{
    return (double(b.x) - a.x) * (py - a.y) - (double(b.y) - a.y) * (px - a.x);
}

/// Whether the triangle holds the point, its edges included, and the depth of its plane there.
bool TriangleHit(const Vertex& a, const Vertex& b, const Vertex& c, QPoint point, float* depth)
{
    const double px = point.x(), py = point.y();
    const double area = EdgeFunction(a, b, c.x, c.y);
    if (area == 0)
        return false;
    const double wa = EdgeFunction(b, c, px, py) / area;
    const double wb = EdgeFunction(c, a, px, py) / area;
    const double wc = EdgeFunction(a, b, px, py) / area;
    if (wa < 0 || wb < 0 || wc < 0)
        return false;
    *depth = float(wa * a.z + wb * b.z + wc * c.z);
    return true;
}

} // namespace

CQB3DSprite::CQB3DSprite() : CQBObject(QStringLiteral("CQB3DSprite")) {}

CQB3DSprite::~CQB3DSprite()
{
    // Children that outlive their parent must not point at it.
    for (CQB3DSprite* child = m_firstChild; child; child = child->m_next)
        child->m_parent = nullptr;
    m_firstChild = nullptr;
    Unlink();
}

const Vector3& CQB3DSprite::SetPosition(float x, float y, float z)
{
    m_position = {x, y, z};
    m_dirty = true;
    m_worldStale = true;
    return m_position;
}

const Vector3& CQB3DSprite::SetScale(float x, float y, float z)
{
    m_scale = {x, y, z};
    m_dirty = true;
    m_worldStale = true;
    return m_scale;
}

void CQB3DSprite::SetRotation(float x, float y, float z)
{
    m_dirty = true;
    if (m_rotation == Vector3{x, y, z})
        return;
    m_rotation = {x, y, z};
    m_rotationMatrix = RotationZ(z) * RotationY(y) * RotationX(x);
    m_worldStale = true;
}

void CQB3DSprite::SetGeometry(const CQBGeometry* geometry)
{
    if (!geometry)
        return;
    m_geometryId = geometry->GetId();
    m_box = geometry->GetModelBoundingBox();
}

HRESULT CQB3DSprite::Setup(CQBDevice* device, uint32_t geometryId, const QBIMAGE* image, const void* extra)
{
    if (!device)
        return kNoDevice;
    Release(device);
    if (geometryId == kNoGeometry) {
        if (const HRESULT hr = CreateOwnGeometry(device, extra); FAILED(hr))
            return hr;
    } else {
        SetGeometry(device->FindGeometry(geometryId));
    }
    if (!image)
        return OnNoImage(device, extra);
    TextureId id = 0;
    if (const HRESULT hr = device->AddTexture(image, &id); FAILED(hr))
        return hr;
    return SetTexture(device->FindTexture(id), device);
}

HRESULT CQB3DSprite::Release(CQBDevice* device)
{
    if (!device)
        return kNoDevice;
    if (m_ownTexture)
        device->ReleaseTexture(m_textureId);
    m_textureId = 0;
    m_ownTexture = false;
    if (m_geometryId != kNoGeometry)
        device->ReleaseGeometry(m_geometryId);
    m_geometryId = kNoGeometry;
    Unlink();
    return S_OK;
}

HRESULT CQB3DSprite::SetTexture(CQBTexture* texture, CQBDevice* device)
{
    if (texture) {
        m_ownTexture = true;
        m_textureId = texture->GetId();
        return ApplyTexture(texture, device ? device->FindGeometry(m_geometryId) : nullptr);
    }
    if (m_ownTexture && device)
        device->ReleaseTexture(m_textureId);
    m_textureId = 0;
    m_ownTexture = false;
    return S_OK;
}

void CQB3DSprite::UpdateTransform(const Matrix* parent)
{
    for (CQB3DSprite* sprite = this; sprite; sprite = sprite->m_next) {
        // The objects of a tree lie apart in memory and each one is reached through the one before: the next sibling
        // is fetched while this one and its children are worked out.
        if (const CQB3DSprite* next = sprite->m_next) {
            __builtin_prefetch(&next->m_next);
            __builtin_prefetch(&next->m_world);
            __builtin_prefetch(&next->m_combined);
            // The one after it and its first child, through its links, which were fetched a step before.
            for (const CQB3DSprite* later : {next->m_next, next->m_firstChild})
                if (later) {
                    __builtin_prefetch(&later->m_next);
                    __builtin_prefetch(&later->m_world);
                    __builtin_prefetch(&later->m_combined);
                }
        }
        if (sprite->m_worldStale) {
            sprite->m_world = Matrix::Identity();
            const float scale[3] = {sprite->m_scale.x, sprite->m_scale.y, sprite->m_scale.z};
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column)
                    sprite->m_world.m[row][column] = scale[row] * sprite->m_rotationMatrix.m[row][column];
            sprite->m_world.m[3][0] = sprite->m_position.x;
            sprite->m_world.m[3][1] = sprite->m_position.y;
            sprite->m_world.m[3][2] = sprite->m_position.z;
            sprite->m_worldStale = false;
        }
        sprite->m_combined = sprite->m_parent && parent ? sprite->m_world * *parent : sprite->m_world;
        if (sprite->m_firstChild)
            sprite->m_firstChild->UpdateTransform(&sprite->m_combined);
    }
}

void CQB3DSprite::KeepStances(std::vector<Stance>& into)
{
    for (CQB3DSprite* sprite = this; sprite; sprite = sprite->m_next) {
        into.push_back({sprite, sprite->m_rotationMatrix, sprite->m_world, sprite->m_combined, sprite->m_rotation,
                        sprite->m_position, sprite->m_scale, sprite->m_dirty});
        if (sprite->m_firstChild)
            sprite->m_firstChild->KeepStances(into);
    }
}

void CQB3DSprite::RestoreStances(const std::vector<Stance>& kept)
{
    for (const Stance& stance : kept) {
        CQB3DSprite& sprite = *stance.sprite;
        sprite.m_rotationMatrix = stance.rotationMatrix;
        sprite.m_world = stance.world;
        sprite.m_combined = stance.combined;
        sprite.m_rotation = stance.rotation;
        sprite.m_position = stance.position;
        sprite.m_scale = stance.scale;
        sprite.m_dirty = stance.dirty;
        sprite.m_worldStale = true;
    }
}

void CQB3DSprite::FetchAhead() const
{
    __builtin_prefetch(&m_visible);
    __builtin_prefetch(&m_geometryId);
    __builtin_prefetch(&m_combined);
    __builtin_prefetch(&m_combined.m[3]);
}

void CQB3DSprite::FetchGeometryAhead(CQBDevice& device, bool model) const
{
    if (const CQBGeometry* geometry = device.FindGeometry(m_geometryId))
        geometry->FetchAhead(model);
    if (!model && m_textureId)
        if (const CQBTexture* texture = device.FindTexture(m_textureId))
            texture->FetchAhead();
}

HRESULT CQB3DSprite::Transform(CQBDevice* device)
{
    if (!device)
        return E_FAIL;
    return device->TransformGeometry(m_geometryId, m_combined);
}

HRESULT CQB3DSprite::Draw(CQBDevice* device)
{
    if (!device)
        return kNoDevice;
    if (!m_visible)
        return S_FALSE;
    CQBTexture* texture = nullptr;
    if (m_textureId) {
        texture = device->FindTexture(m_textureId);
        if (!texture) {
            m_textureId = 0;
            m_ownTexture = false;
        }
    }
    HRESULT result = device->SetTexture(0, texture);
    if (CQBGeometry* geometry = device->FindGeometry(m_geometryId)) {
        HRESULT hr = device->TransformGeometry(m_geometryId, m_combined);
        if (SUCCEEDED(hr))
            hr = device->DrawGeometry(geometry);
        if (SUCCEEDED(result))
            result = hr;
    }
    if (texture)
        device->SetTexture(0, nullptr);
    return FAILED(result) ? result : S_OK;
}

HRESULT CQB3DSprite::GetScreenRect(Rect* rect, CQBDevice* device)
{
    if (!device || !rect)
        return E_FAIL;
    if (const HRESULT hr = Transform(device); FAILED(hr))
        return hr;
    const CQBGeometry* geometry = device->FindGeometry(m_geometryId);
    *rect = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    if (!geometry || !geometry->HasScreenVertices())
        return S_OK;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const Vertex& v : geometry->GetScreenVertices()) {
        left = std::min(left, v.x);
        top = std::min(top, v.y);
        right = std::max(right, v.x);
        bottom = std::max(bottom, v.y);
    }
    *rect = {int(left), int(top), int(right), int(bottom)};
    return S_OK;
}

HitResult CQB3DSprite::HitTest(CQBDevice* device, QPoint point, float* depth)
{
    if (!device || !depth)
        return kHitFailed;
    const CQBGeometry* geometry = device->FindGeometry(m_geometryId);
    if (!geometry)
        return kHitFailed;
    *depth = 1.0f;
    if (!geometry->HasScreenVertices())
        return kMiss;
    const auto& v = geometry->GetScreenVertices();
    const CQBMesh& model = *geometry->GetModel();
    bool hit = false;
    float nearest = 1.0f;
    auto test = [&](const Vertex& a, const Vertex& b, const Vertex& c) {
        float z = 0;
        if (TriangleHit(a, b, c, point, &z) && (!hit || z < nearest)) {
            nearest = z;
            hit = true;
        }
    };
    if (model.GetSurfaceCount() == 0) {
        if (geometry->GetPrimitiveType() == kTriangleList)
            for (size_t i = 0; i + 2 < v.size(); i += 3)
                test(v[i], v[i + 1], v[i + 2]);
        else
            for (size_t i = 0; i + 2 < v.size(); ++i)
                test(v[i], v[i + 1], v[i + 2]);
    } else {
        for (uint32_t s = 0; s < model.GetSurfaceCount(); ++s) {
            const auto* indices = model.GetSurfaceIndices(s);
            if (!indices)
                continue;
            if (indices->size() % 3)
                return kHitFailed;
            for (size_t i = 0; i < indices->size(); i += 3) {
                const uint16_t a = (*indices)[i], b = (*indices)[i + 1], c = (*indices)[i + 2];
                if (a < v.size() && b < v.size() && c < v.size())
                    test(v[a], v[b], v[c]);
            }
        }
    }
    if (!hit)
        return kMiss;
    *depth = nearest;
    return kHit;
}

void CQB3DSprite::SetParent(CQB3DSprite* parent)
{
    for (CQB3DSprite* object = this; object; object = object->m_next)
        object->m_parent = parent;
}

void CQB3DSprite::SetFirstChild(CQB3DSprite* child)
{
    m_firstChild = child;
    if (child)
        child->SetParent(this);
}

void CQB3DSprite::InsertNext(CQB3DSprite* sibling)
{
    if (!sibling)
        return;
    sibling->m_next = m_next;
    if (m_next)
        m_next->m_previous = sibling;
    m_next = sibling;
    sibling->m_previous = this;
    sibling->m_parent = m_parent;
}

void CQB3DSprite::AppendSibling(CQB3DSprite* object)
{
    CQB3DSprite* last = this;
    while (last->m_next)
        last = last->m_next;
    last->InsertNext(object);
}

void CQB3DSprite::Unlink()
{
    if (m_parent && m_parent->m_firstChild == this)
        m_parent->m_firstChild = m_next;
    if (!m_parent)
        for (CQB3DSprite* child = m_firstChild; child; child = child->m_next)
            child->m_parent = nullptr;
    if (m_previous)
        m_previous->m_next = m_next;
    if (m_next)
        m_next->m_previous = m_previous;
    m_parent = m_firstChild = m_next = m_previous = nullptr;
}

} // namespace cubelume
