#include "model/mesh.h"

#include "model/lwo_reader.h"

namespace cubelume {

namespace {

constexpr float kUnbounded = 1e13f;

ColorValue FromArgb(uint32_t argb)
{
    return {float((argb >> 16) & 0xFF) / 255, float((argb >> 8) & 0xFF) / 255, float(argb & 0xFF) / 255,
            float(argb >> 24) / 255};
}

} // namespace

CQBMesh::CQBMesh(uint32_t format) : CQBObject(QStringLiteral("CQBMesh")), m_format(format) {}

HRESULT CQBMesh::SetVertices(std::vector<Vertex> vertices)
{
    if (vertices.empty())
        return E_INVALIDARG;
    m_vertices = std::move(vertices);
    Touch();
    return ComputeBoundingBox();
}

HRESULT CQBMesh::ComputeBoundingBox()
{
    if (m_vertices.empty())
        return E_POINTER;
    m_box = {{-kUnbounded, -kUnbounded, -kUnbounded}, {kUnbounded, kUnbounded, kUnbounded}};
    for (const Vertex& v : m_vertices) {
        m_box.max = {std::max(m_box.max.x, v.x), std::max(m_box.max.y, v.y), std::max(m_box.max.z, v.z)};
        m_box.min = {std::min(m_box.min.x, v.x), std::min(m_box.min.y, v.y), std::min(m_box.min.z, v.z)};
    }
    return S_OK;
}

HRESULT CQBMesh::Scale(float x, float y, float z)
{
    for (Vertex& v : m_vertices) {
        v.x *= x;
        v.y *= y;
        v.z *= z;
    }
    Touch();
    ComputeBoundingBox();
    return S_OK;
}

HRESULT CQBMesh::Translate(float x, float y, float z)
{
    for (Vertex& v : m_vertices) {
        v.x += x;
        v.y += y;
        v.z += z;
    }
    Touch();
    ComputeBoundingBox();
    return S_OK;
}

HRESULT CQBMesh::CopyFrom(const CQBMesh& other)
{
    m_format = other.m_format;
    m_vertices = other.m_vertices;
    m_box = other.m_box;
    Touch();
    return S_OK;
}

std::unique_ptr<CQBMesh> CQBMesh::Clone() const
{
    auto copy = std::make_unique<CQBMesh>(m_format);
    copy->CopyFrom(*this);
    return copy;
}

HRESULT CQBMesh::SetMaterialColor(uint32_t, uint32_t)
{
    return S_FALSE;
}

CLightWaveMesh::CLightWaveMesh() : CQBMesh(kFormatLightWave)
{
    SetClassName(QStringLiteral("CLightWaveMesh"));
}

void CLightWaveMesh::Clear()
{
    m_materials.clear();
    m_indices.clear();
    m_names.clear();
    m_vertices.clear();
    m_box = {};
    Touch();
}

HRESULT CLightWaveMesh::BuildFromReader(const CQBLwoReader& reader)
{
    Clear();
    if (reader.GetVertexCount() == 0)
        return E_OUTOFMEMORY;
    m_vertices.resize(reader.GetVertexCount());
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const LwoPoint& p = reader.points()[i];
        const LwoPoint& n = reader.normals()[i];
        m_vertices[i].x = p.x;
        m_vertices[i].y = p.y;
        m_vertices[i].z = p.z;
        m_vertices[i].nx = n.x;
        m_vertices[i].ny = n.y;
        m_vertices[i].nz = n.z;
    }
    for (LwoSurface& surface : reader.GetSurfaces()) {
        const ColorValue colour{surface.red / 255.0f, surface.green / 255.0f, surface.blue / 255.0f, 0};
        m_materials.push_back({colour, colour, {}});
        m_indices.push_back(std::move(surface.indices));
        m_names.push_back(surface.name);
    }
    Touch();
    return ComputeBoundingBox();
}

HRESULT CLightWaveMesh::CopyFrom(const CQBMesh& other)
{
    const auto* lightWave = dynamic_cast<const CLightWaveMesh*>(&other);
    if (!lightWave)
        return E_INVALIDARG;
    m_materials = lightWave->m_materials;
    m_indices = lightWave->m_indices;
    m_names = lightWave->m_names;
    return CQBMesh::CopyFrom(other);
}

std::unique_ptr<CQBMesh> CLightWaveMesh::Clone() const
{
    auto copy = std::make_unique<CLightWaveMesh>();
    copy->CopyFrom(*this);
    return copy;
}

HRESULT CLightWaveMesh::SetMaterialColor(uint32_t surface, uint32_t argb)
{
    Material* material = GetMaterial(surface);
    if (!material)
        return E_INVALIDARG;
    material->diffuse = FromArgb(argb);
    Touch();
    return S_OK;
}

const std::vector<uint16_t>* CLightWaveMesh::GetSurfaceIndices(uint32_t surface) const
{
    return surface < m_indices.size() ? &m_indices[surface] : nullptr;
}

Material* CLightWaveMesh::GetMaterial(uint32_t surface)
{
    return surface < m_materials.size() ? &m_materials[surface] : nullptr;
}

QString CLightWaveMesh::GetSurfaceName(uint32_t surface) const
{
    return surface < m_names.size() ? m_names[surface] : QString();
}

} // namespace cubelume
