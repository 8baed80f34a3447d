#pragma once

// Reads the LightWave objects (LWO2) that hold the engine's shapes: points, polygons, the surface of each polygon and
// the colour of each surface. Everything else in a file is skipped. The data may come from anywhere, so every size and
// index is checked against it.

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace cubelume {

struct LwoPoint
{
    float x = 0, y = 0, z = 0;
};

/// One surface as the meshes need it: its name, its colour and its polygons cut into triangles.
struct LwoSurface
{
    QString name;
    uint8_t red = 0, green = 0, blue = 0;
    std::vector<uint16_t> indices;
};

class CQBLwoReader
{
public:
    /// 0, or -1 when the data is not an object that can be drawn: not an LWO2 form, or a polygon that names a point
    /// that does not exist. A chunk that is cut off or malformed ends the reading, and what came before it counts.
    int32_t LoadMemory(std::span<const uint8_t> data);
    /// The same for a file; -1 when it cannot be read.
    int32_t LoadFile(const QString& path);
    void Clear();

    /// Positions with their smooth normals, in the file's order.
    size_t GetVertexCount() const { return m_points.size(); }
    const std::vector<LwoPoint>& points() const { return m_points; }
    const std::vector<LwoPoint>& normals() const { return m_normals; }

    /// The number of surface records; surface i is made of the polygons tagged with tag i.
    size_t GetSurfaceCount() const { return m_surfaces.size(); }
    std::vector<LwoSurface> GetSurfaces() const;

private:
    struct Polygon
    {
        std::vector<uint16_t> points;
    };
    struct Surface
    {
        QString name;
        uint8_t red = 0, green = 0, blue = 0;
    };

    bool readChunks(std::span<const uint8_t> form);
    void computeNormals();

    std::vector<QString> m_tags;
    std::vector<LwoPoint> m_points;
    std::vector<LwoPoint> m_normals;
    std::vector<Polygon> m_polygons;
    std::vector<uint16_t> m_polygonTags; ///< Tag index by polygon position; shorter lists leave polygons untagged.
    std::vector<Surface> m_surfaces;
};

} // namespace cubelume
