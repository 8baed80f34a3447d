#include "model/geometry.h"

#include <QFile>

namespace cubelume {

CQBGeometry::CQBGeometry(uint32_t id, uint64_t serial, std::unique_ptr<CQBMesh> model)
    : CQBObject(QStringLiteral("CQBGeometry")), m_id(id), m_serial(serial), m_model(std::move(model))
{
    // A geometry around a given model starts with the operations of a model of its own; an empty one lights.
    m_vertexOps = m_model ? kOpClip : kOpTransform | kOpLight;
    if (!m_model)
        m_model = std::make_unique<CQBMesh>();
}

HRESULT CQBGeometry::CreateFromData(std::vector<Vertex> vertices, uint32_t format, PrimitiveType primitive)
{
    auto model = std::make_unique<CQBMesh>(format);
    if (FAILED(model->SetVertices(std::move(vertices))))
        return E_FAIL;
    SetModel(std::move(model));
    m_primitive = primitive;
    m_vertexOps = kOpTransform | kOpClip;
    return S_OK;
}

void CQBGeometry::SetModel(std::unique_ptr<CQBMesh> model)
{
    m_model = model ? std::move(model) : std::make_unique<CQBMesh>();
    m_screenValid = false;
}

void CQBGeometry::SetTransform(const Matrix& world, const Matrix& viewProjection, QSize viewport)
{
    m_world = world;
    m_viewProjection = viewProjection;
    m_viewport = viewport;
    m_transformed = true;
    m_toScreenKnown = false;
    m_screenValid = false;
}

void CQBGeometry::SetPlacing(const Placing& placing)
{
    m_transformed = placing.transformed;
    m_world = placing.world;
    m_viewProjection = placing.viewProjection;
    m_viewport = placing.viewport;
    m_toScreenKnown = false;
    m_screenValid = false;
}

const std::vector<Vertex>& CQBGeometry::GetScreenVertices() const
{
    if (m_screenValid && m_screenRevision == m_model->GetRevision())
        return m_screen;
    if (!m_toScreenKnown) {
        m_toScreen = m_world * m_viewProjection;
        m_toScreenKnown = true;
    }
    const auto& model = m_model->GetVertices();
    m_screen.resize(model.size());
    const float halfWidth = float(m_viewport.width() / 2), halfHeight = float(m_viewport.height() / 2);
    for (size_t i = 0; i < model.size(); ++i) {
        Vertex out = model[i];
        if (m_model->GetFormat() != kFormatTransformed) {
            const auto p = m_toScreen.transform({model[i].x, model[i].y, model[i].z});
            const float w = p[3] != 0 ? p[3] : 1e-6f;
            out.x = (p[0] / w + 1) * halfWidth;
            out.y = (1 - p[1] / w) * halfHeight;
            out.z = p[2] / w;
            out.rhw = w;
        }
        m_screen[i] = out;
    }
    m_screenRevision = m_model->GetRevision();
    m_screenValid = true;
    return m_screen;
}

CQBGeometryManager::CQBGeometryManager(std::vector<uint64_t>& released)
    : CQBObject(QStringLiteral("CQBGeometryManager")), m_released(released)
{
    m_table.resize(kTableStep);
}

CQBGeometryManager::~CQBGeometryManager()
{
    ReleaseAll();
}

CQBGeometry* CQBGeometryManager::Find(uint32_t id)
{
    return id < m_table.size() ? m_table[id].get() : nullptr;
}

HRESULT CQBGeometryManager::Store(std::unique_ptr<CQBMesh> model, CQBGeometry** geometry, uint32_t* id)
{
    auto free = std::find(m_table.begin(), m_table.end(), nullptr);
    if (free == m_table.end()) {
        const size_t size = m_table.size();
        m_table.resize(size + kTableStep);
        free = m_table.begin() + qsizetype(size);
    }
    const auto index = uint32_t(free - m_table.begin());
    *free = std::make_unique<CQBGeometry>(index, m_nextSerial++, std::move(model));
    if (geometry)
        *geometry = free->get();
    if (id)
        *id = index;
    return S_OK;
}

HRESULT CQBGeometryManager::Create(CQBGeometry** geometry, uint32_t* id, std::unique_ptr<CQBMesh> model)
{
    return Store(std::move(model), geometry, id);
}

QByteArray CQBGeometryManager::ObjectData(uint32_t resourceId)
{
    QFile file(QStringLiteral(":/Cubelume/meshes/%1.lwo").arg(resourceId));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

std::span<const uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())};
}

} // namespace

HRESULT CQBGeometryManager::CreateFromLightWave(const QString& name, uint32_t* id)
{
    CQBLwoReader reader;
    bool isNumber = false;
    const uint32_t resourceId = name.toUInt(&isNumber);
    const QByteArray data = isNumber ? ObjectData(resourceId) : QByteArray();
    const int32_t loaded = !data.isEmpty() ? reader.LoadMemory(Bytes(data)) : reader.LoadFile(name);
    if (loaded < 0)
        return E_FAIL;
    auto mesh = std::make_unique<CLightWaveMesh>();
    if (const HRESULT hr = mesh->BuildFromReader(reader); FAILED(hr))
        return hr;
    return Store(std::move(mesh), nullptr, id);
}

HRESULT CQBGeometryManager::CreateFromCachedLightWave(uint32_t resourceId, uint32_t* id)
{
    auto cached = m_cache.find(resourceId);
    if (cached == m_cache.end()) {
        const QByteArray data = ObjectData(resourceId);
        CQBLwoReader reader;
        if (data.isEmpty() || reader.LoadMemory(Bytes(data)) < 0)
            return E_FAIL;
        auto mesh = std::make_unique<CLightWaveMesh>();
        if (const HRESULT hr = mesh->BuildFromReader(reader); FAILED(hr))
            return hr;
        cached = m_cache.emplace(resourceId, std::move(mesh)).first;
    }
    return Store(cached->second->Clone(), nullptr, id);
}

HRESULT CQBGeometryManager::Release(uint32_t id)
{
    if (m_table.empty())
        return S_FALSE;
    if (id >= m_table.size())
        return E_INVALIDARG;
    if (m_table[id]) {
        m_released.push_back(m_table[id]->GetSerial());
        m_table[id].reset();
    }
    return S_OK;
}

void CQBGeometryManager::ReleaseAll()
{
    for (auto& geometry : m_table)
        if (geometry) {
            m_released.push_back(geometry->GetSerial());
            geometry.reset();
        }
    m_table.clear();
    m_table.resize(kTableStep);
}

HRESULT CQBGeometryManager::SetVertexOps(uint32_t id, uint32_t ops)
{
    CQBGeometry* geometry = Find(id);
    if (!geometry)
        return E_POINTER;
    geometry->SetVertexOps(ops);
    return S_OK;
}

const BoundingBox* CQBGeometryManager::GetModelBoundingBox(uint32_t id)
{
    CQBGeometry* geometry = Find(id);
    return geometry ? &geometry->GetModelBoundingBox() : nullptr;
}

} // namespace cubelume
