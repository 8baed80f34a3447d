#include "model/lwo_reader.h"

#include <QFile>

#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace cubelume {

namespace {

/// A big-endian cursor that never leaves its span: a read past the end fails and leaves it spent.
class Cursor
{
public:
    explicit Cursor(std::span<const uint8_t> data) : m_data(data) {}

    size_t left() const { return m_data.size() - m_at; }
    bool atEnd() const { return m_at >= m_data.size(); }

    std::optional<std::span<const uint8_t>> bytes(size_t count)
    {
        if (count > left()) {
            m_at = m_data.size();
            return std::nullopt;
        }
        const auto result = m_data.subspan(m_at, count);
        m_at += count;
        return result;
    }
    std::optional<uint32_t> u32()
    {
        const auto b = bytes(4);
        if (!b)
            return std::nullopt;
        return uint32_t((*b)[0]) << 24 | uint32_t((*b)[1]) << 16 | uint32_t((*b)[2]) << 8 | (*b)[3];
    }
    std::optional<uint16_t> u16()
    {
        const auto b = bytes(2);
        if (!b)
            return std::nullopt;
        return uint16_t((*b)[0] << 8 | (*b)[1]);
    }
    std::optional<float> f32()
    {
        const auto bits = u32();
        if (!bits)
            return std::nullopt;
        return std::bit_cast<float>(*bits);
    }
    std::optional<uint32_t> id() { return u32(); }
    /// A zero-terminated string, padded to an even length.
    std::optional<QString> string()
    {
        const auto rest = m_data.subspan(m_at);
        const auto end = std::find(rest.begin(), rest.end(), uint8_t(0));
        if (end == rest.end()) {
            m_at = m_data.size();
            return std::nullopt;
        }
        const size_t length = size_t(end - rest.begin());
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(rest.data()), qsizetype(length));
        const size_t padded = (length + 2) & ~size_t(1);
        m_at += std::min(padded, rest.size());
        return text;
    }
    /// An index of a vertex map or envelope: two bytes, or four when the first is 0xFF.
    std::optional<uint32_t> variableIndex()
    {
        if (atEnd())
            return std::nullopt;
        if (m_data[m_at] == 0xFF) {
            const auto value = u32();
            return value ? std::optional<uint32_t>(*value & 0x00FFFFFF) : std::nullopt;
        }
        return u16();
    }

private:
    std::span<const uint8_t> m_data;
    size_t m_at = 0;
};

constexpr uint32_t Tag(const char (&name)[5])
{
    return uint32_t(uint8_t(name[0])) << 24 | uint32_t(uint8_t(name[1])) << 16 | uint32_t(uint8_t(name[2])) << 8 |
           uint8_t(name[3]);
}

uint8_t ColourByte(float component)
{
    const float scaled = component * 255;
    if (!(scaled > 0))
        return 0;
    return scaled >= 255 ? 255 : uint8_t(scaled);
}

} // namespace

void CQBLwoReader::Clear()
{
    *this = CQBLwoReader();
}

int32_t CQBLwoReader::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return LoadMemory({reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())});
}

int32_t CQBLwoReader::LoadMemory(std::span<const uint8_t> data)
{
    Clear();
    Cursor header(data);
    const auto form = header.id();
    const auto size = header.u32();
    const auto type = header.id();
    if (!form || *form != Tag("FORM") || !size || !type || *type != Tag("LWO2"))
        return -1;
    // The form's size counts its type; a form that claims more than the data holds ends with the data.
    const size_t formBytes = std::min<size_t>(*size >= 4 ? *size - 4 : 0, header.left());
    if (!readChunks(data.subspan(12, formBytes))) {
        Clear();
        return -1;
    }
    computeNormals();
    return 0;
}

bool CQBLwoReader::readChunks(std::span<const uint8_t> form)
{
    Cursor chunks(form);
    bool havePoints = false;
    while (!chunks.atEnd()) {
        const auto id = chunks.id();
        const auto length = chunks.u32();
        if (!id || !length)
            break;
        const auto body = chunks.bytes(*length);
        if (!body)
            break; // cut off: what was read so far counts
        // IFF pads odd chunks to an even length.
        if (*length % 2 && !chunks.atEnd())
            chunks.bytes(1);
        Cursor in(*body);

        switch (*id) {
        case Tag("TAGS"):
            while (!in.atEnd()) {
                const auto name = in.string();
                if (!name)
                    break;
                m_tags.push_back(*name);
            }
            break;
        case Tag("PNTS"): {
            if (havePoints)
                return true; // one layer only
            havePoints = true;
            const size_t count = *length / 12;
            m_points.reserve(count);
            for (size_t i = 0; i < count; ++i) {
                const auto x = in.f32(), y = in.f32(), z = in.f32();
                m_points.push_back({*x, *y, *z});
            }
            break;
        }
        case Tag("POLS"): {
            const auto type = in.id();
            if (!type || *type != Tag("FACE"))
                return true;
            while (in.left() >= 2) {
                const uint16_t count = *in.u16() & 0x03FF;
                Polygon polygon;
                polygon.points.reserve(count);
                for (uint16_t i = 0; i < count; ++i) {
                    const auto index = in.variableIndex();
                    if (!index)
                        return true; // a cut-off polygon ends the reading; it is not kept
                    if (*index >= m_points.size() || *index > 0xFFFF)
                        return false;
                    polygon.points.push_back(uint16_t(*index));
                }
                m_polygons.push_back(std::move(polygon));
            }
            break;
        }
        case Tag("PTAG"): {
            const auto type = in.id();
            if (!type || *type != Tag("SURF"))
                break;
            while (!in.atEnd()) {
                const auto polygon = in.variableIndex();
                const auto tag = in.u16();
                if (!polygon || !tag)
                    break;
                m_polygonTags.push_back(*tag);
            }
            break;
        }
        case Tag("SURF"): {
            Surface surface;
            const auto name = in.string();
            const auto source = in.string();
            if (!name || !source)
                return true;
            surface.name = *name;
            while (in.left() >= 6) {
                const auto sub = *in.id();
                const auto subLength = *in.u16();
                const auto subBody = in.bytes(subLength);
                if (!subBody)
                    break;
                if (sub == Tag("COLR") && subLength >= 12) {
                    Cursor colour(*subBody);
                    surface.red = ColourByte(*colour.f32());
                    surface.green = ColourByte(*colour.f32());
                    surface.blue = ColourByte(*colour.f32());
                }
            }
            m_surfaces.push_back(std::move(surface));
            break;
        }
        default:
            break; // layers, bounding boxes, vertex maps and the rest are not needed
        }
    }
    return true;
}

void CQBLwoReader::computeNormals()
{
    m_normals.assign(m_points.size(), LwoPoint{});
    for (const Polygon& polygon : m_polygons) {
        if (polygon.points.size() < 3)
            continue;
        const LwoPoint& p0 = m_points[polygon.points[0]];
        const LwoPoint& p1 = m_points[polygon.points[1]];
        const LwoPoint& p2 = m_points[polygon.points[2]];
        const float ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
        const float bx = p2.x - p1.x, by = p2.y - p1.y, bz = p2.z - p1.z;
        const float nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
        for (uint16_t index : polygon.points) {
            m_normals[index].x += nx;
            m_normals[index].y += ny;
            m_normals[index].z += nz;
        }
    }
    for (LwoPoint& normal : m_normals) {
        float length = std::sqrt(normal.x * normal.x + normal.y * normal.y + normal.z * normal.z);
        if (length < 0.1f) {
            normal = {0, 0, 1};
            length = 1;
        }
        normal = {normal.x / length, normal.y / length, normal.z / length};
    }
}

std::vector<LwoSurface> CQBLwoReader::GetSurfaces() const
{
    std::vector<LwoSurface> result(m_surfaces.size());
    for (size_t i = 0; i < result.size(); ++i) {
        LwoSurface& out = result[i];
        // The record named like tag i; without one the last record serves.
        const Surface* record = &m_surfaces.back();
        if (i < m_tags.size())
            for (const Surface& surface : m_surfaces)
                if (surface.name == m_tags[i]) {
                    record = &surface;
                    break;
                }
        out.name = record->name;
        out.red = record->red;
        out.green = record->green;
        out.blue = record->blue;

        const size_t tagged = std::min(m_polygons.size(), m_polygonTags.size());
        for (size_t p = 0; p < tagged; ++p) {
            if (m_polygonTags[p] != i)
                continue;
            const auto& points = m_polygons[p].points;
            for (size_t k = 2; k < points.size(); ++k)
                out.indices.insert(out.indices.end(), {points[0], points[k - 1], points[k]});
        }
    }
    return result;
}

} // namespace cubelume
