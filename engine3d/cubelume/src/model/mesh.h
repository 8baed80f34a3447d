#pragma once

// Vertex arrays with their bounding box. A plain mesh is drawn as one strip with its vertex colours; a LightWave mesh
// has a material and a triangle list per surface. Owners fit meshes by scaling and moving their vertices, and recolour
// their surfaces; each change raises the revision, by which the renderer knows to upload the mesh again.

#include "engine/object.h"
#include "math/matrix.h"

#include <platform/result.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace cubelume {

class CQBLwoReader;

/// The vertex layouts that a mesh can hold, by the flags that name them.
enum VertexFormat : uint32_t {
    kFormatLit = 0x152,         ///< position, normal, colour, texture coordinates; lit by its colour or unlit
    kFormatLightWave = 0x112,   ///< position, normal, texture coordinates; lit by the surface's material
    kFormatTransformed = 0x1C4, ///< screen position and reciprocal w, colour, texture coordinates
};

/// One vertex of any layout; the fields that a layout lacks are ignored.
struct Vertex
{
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    uint32_t diffuse = 0xFFFFFFFF; ///< ARGB
    float u = 0, v = 0;
    float rhw = 1; ///< transformed vertices only
};

struct ColorValue
{
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorValue&) const = default;
};

struct Material
{
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue emissive;
};

struct BoundingBox
{
    Vector3 max;
    Vector3 min;
};

class CQBMesh : public CQBObject
{
public:
    explicit CQBMesh(uint32_t format = kFormatLit);

    uint32_t GetFormat() const { return m_format; }
    uint32_t GetCount() const { return uint32_t(m_vertices.size()); }
    std::vector<Vertex>& GetVertices() { return m_vertices; }
    const std::vector<Vertex>& GetVertices() const { return m_vertices; }
    const BoundingBox& GetBoundingBox() const { return m_box; }

    /// Replaces the vertices; `E_INVALIDARG` for none.
    HRESULT SetVertices(std::vector<Vertex> vertices);
    /// Recomputes the box from the positions; `E_POINTER` without vertices.
    HRESULT ComputeBoundingBox();
    HRESULT Scale(float x, float y, float z);
    HRESULT Translate(float x, float y, float z);
    /// Tells the renderer that vertices or materials were changed in place.
    void Touch() { ++m_revision; }
    uint64_t GetRevision() const { return m_revision; }

    virtual HRESULT CopyFrom(const CQBMesh& other);
    virtual std::unique_ptr<CQBMesh> Clone() const;
    /// Recolours a surface's material; a plain mesh has none and answers `S_FALSE`.
    virtual HRESULT SetMaterialColor(uint32_t surface, uint32_t argb);
    virtual uint32_t GetSurfaceCount() const { return 0; }
    virtual const std::vector<uint16_t>* GetSurfaceIndices(uint32_t) const { return nullptr; }
    virtual Material* GetMaterial(uint32_t) { return nullptr; }
    const Material* GetMaterial(uint32_t surface) const { return const_cast<CQBMesh*>(this)->GetMaterial(surface); }

protected:
    uint32_t m_format;
    std::vector<Vertex> m_vertices;
    BoundingBox m_box;
    uint64_t m_revision = 1;
};

class CLightWaveMesh : public CQBMesh
{
public:
    CLightWaveMesh();

    /// Takes vertices, materials and triangle lists from a reader that has loaded an object.
    HRESULT BuildFromReader(const CQBLwoReader& reader);
    void Clear();

    HRESULT CopyFrom(const CQBMesh& other) override;
    std::unique_ptr<CQBMesh> Clone() const override;
    HRESULT SetMaterialColor(uint32_t surface, uint32_t argb) override;
    uint32_t GetSurfaceCount() const override { return uint32_t(m_materials.size()); }
    const std::vector<uint16_t>* GetSurfaceIndices(uint32_t surface) const override;
    Material* GetMaterial(uint32_t surface) override;
    /// The surface's name as the object gave it.
    QString GetSurfaceName(uint32_t surface) const;

private:
    std::vector<Material> m_materials;
    std::vector<std::vector<uint16_t>> m_indices;
    std::vector<QString> m_names;
};

} // namespace cubelume
