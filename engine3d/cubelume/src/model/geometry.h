#pragma once

// A geometry is what a 3D object is drawn from: its model mesh and, once it has been transformed, the matrix that
// takes the model to the screen. Screen positions are worked out from that matrix only when someone asks for them
// (hit tests and rectangles), never for drawing. The device keeps every geometry in a table by id.

#include "math/matrix.h"
#include "model/lwo_reader.h"
#include "model/mesh.h"

#include <platform/result.h>

#include <QSize>

#include <map>
#include <memory>
#include <vector>

namespace cubelume {

/// `GetVertexOps`: what the device does with the model's vertices. LightWave models are always lit by their
/// materials; other models are lit only with `kOpLight`, and otherwise show their vertex colours.
enum VertexOps : uint32_t {
    kOpTransform = 0x001,
    kOpClip = 0x004,
    kOpLight = 0x400,
};

enum PrimitiveType : uint32_t {
    kTriangleList = 4,
    kTriangleStrip = 5,
};

class CQBGeometry : public CQBObject
{
public:
    CQBGeometry(uint32_t id, uint64_t serial, std::unique_ptr<CQBMesh> model);

    uint32_t GetId() const { return m_id; }
    /// Never the same for two geometries of one process; the renderer keeps its buffers by it.
    uint64_t GetSerial() const { return m_serial; }

    CQBMesh* GetModel() { return m_model.get(); }
    const CQBMesh* GetModel() const { return m_model.get(); }
    /// Replaces the model by vertex data, drawn as a strip of `primitive`.
    HRESULT CreateFromData(std::vector<Vertex> vertices, uint32_t format = kFormatLit,
                           PrimitiveType primitive = kTriangleStrip);
    void SetModel(std::unique_ptr<CQBMesh> model);
    uint32_t GetVertexCount() const { return m_model ? m_model->GetCount() : 0; }
    const BoundingBox& GetModelBoundingBox() const { return m_model->GetBoundingBox(); }
    HRESULT ScaleModel(float x, float y, float z) { return m_model->Scale(x, y, z); }
    HRESULT TranslateModel(float x, float y, float z) { return m_model->Translate(x, y, z); }
    HRESULT SetModelColor(uint32_t surface, uint32_t argb) { return m_model->SetMaterialColor(surface, argb); }

    uint32_t GetVertexOps() const { return m_vertexOps; }
    void SetVertexOps(uint32_t ops) { m_vertexOps = ops; }
    PrimitiveType GetPrimitiveType() const { return m_primitive; }
    void SetPrimitiveType(PrimitiveType primitive) { m_primitive = primitive; }
    /// Whether vertex colours replace the material's ambient colour.
    bool GetAmbientFromVertexColor() const { return m_ambientFromVertexColor; }
    void SetAmbientFromVertexColor(bool on) { m_ambientFromVertexColor = on; }

    /// Remembers where the geometry was last put: its world matrix, the view and projection, and the viewport. The
    /// matrix from the model to the screen is worked out from them when screen positions are first asked for.
    void SetTransform(const Matrix& world, const Matrix& viewProjection, QSize viewport);
    const Matrix& GetWorld() const { return m_world; }
    /// Where the geometry was put, to be put back exactly after it was drawn elsewhere for a while.
    struct Placing
    {
        bool transformed;
        Matrix world;
        Matrix viewProjection;
        QSize viewport;
    };
    Placing GetPlacing() const { return {m_transformed, m_world, m_viewProjection, m_viewport}; }
    void SetPlacing(const Placing& placing);
    bool HasScreenVertices() const { return m_transformed && GetVertexCount() > 0; }
    /// Has the processor fetch what placing and drawing the geometry read: the geometry itself, or with `model`
    /// (which reads the geometry) its model.
    void FetchAhead(bool model) const
    {
        if (!model) {
            __builtin_prefetch(&m_model);
            __builtin_prefetch(&m_world.m[3]);
        } else if (const CQBMesh* mesh = m_model.get()) {
            __builtin_prefetch(&mesh->GetVertices());
        }
    }
    /// The vertices in screen pixels as of the last transform: x, y, depth in z, and w in `rhw`.
    const std::vector<Vertex>& GetScreenVertices() const;

private:
    uint32_t m_id;
    uint64_t m_serial;
    std::unique_ptr<CQBMesh> m_model;
    uint32_t m_vertexOps = kOpTransform | kOpLight;
    PrimitiveType m_primitive = kTriangleStrip;
    bool m_ambientFromVertexColor = false;

    bool m_transformed = false;
    Matrix m_world = Matrix::Identity();
    Matrix m_viewProjection = Matrix::Identity();
    QSize m_viewport;
    mutable Matrix m_toScreen = Matrix::Identity();
    mutable bool m_toScreenKnown = true; ///< m_toScreen is m_world x m_viewProjection
    mutable std::vector<Vertex> m_screen;
    mutable uint64_t m_screenRevision = 0;
    mutable bool m_screenValid = false;
};

/// Owns every geometry by id. Ids are table positions and are used again once free. LightWave objects that are
/// asked for by id are parsed once and copied for each geometry.
class CQBGeometryManager : public CQBObject
{
public:
    /// `released` collects the serials of released geometries for the renderer, which frees their buffers.
    explicit CQBGeometryManager(std::vector<uint64_t>& released);
    ~CQBGeometryManager() override;

    CQBGeometry* Find(uint32_t id);
    /// An empty geometry, or one around `model`.
    HRESULT Create(CQBGeometry** geometry, uint32_t* id, std::unique_ptr<CQBMesh> model = nullptr);
    /// Parses the engine's object of that name ("221"), or else a LightWave file of that path.
    HRESULT CreateFromLightWave(const QString& name, uint32_t* id);
    /// A copy of the engine's object with that id, parsed once for all.
    HRESULT CreateFromCachedLightWave(uint32_t resourceId, uint32_t* id);
    /// 0, `S_FALSE` for an empty table, `E_INVALIDARG` for an id beyond it.
    HRESULT Release(uint32_t id);
    void ReleaseAll();
    HRESULT SetVertexOps(uint32_t id, uint32_t ops);
    const BoundingBox* GetModelBoundingBox(uint32_t id);
    /// Every live geometry, for the renderer.
    template <class Function>
    void ForEach(Function function)
    {
        for (auto& geometry : m_table)
            if (geometry)
                function(*geometry);
    }

    /// The bytes of the engine's object with that id; empty when there is none.
    static QByteArray ObjectData(uint32_t resourceId);

private:
    static constexpr size_t kTableStep = 10000;

    HRESULT Store(std::unique_ptr<CQBMesh> model, CQBGeometry** geometry, uint32_t* id);

    std::vector<std::unique_ptr<CQBGeometry>> m_table;
    std::map<uint32_t, std::unique_ptr<CLightWaveMesh>> m_cache;
    std::vector<uint64_t>& m_released;
    uint64_t m_nextSerial = 1;
};

} // namespace cubelume
