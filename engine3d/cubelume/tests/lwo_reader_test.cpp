#include "lwo_builder.h"

#include "model/geometry.h"
#include "model/lwo_reader.h"
#include "model/mesh.h"

#include <support/home.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

using namespace cubelume;

namespace {

std::span<const uint8_t> Bytes(const QByteArray& data)
{
    return {reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())};
}

LwoBuilder Square()
{
    LwoBuilder object;
    object.points = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
    object.polygons = {{0, 1, 2, 3}};
    object.tags = {1};
    object.surfaces = {"first", "second"};
    object.colours = {{1, 1, 1}, {0.38f, 0.506f, 0.714f}};
    return object;
}

} // namespace

TEST(LwoReader, CutsPolygonsIntoFansPerSurface)
{
    LwoBuilder object = Square();
    // An 11-sided polygon on the first surface.
    std::vector<uint16_t> eleven;
    for (int i = 0; i < 11; ++i) {
        const float angle = float(i) * 6.2831853f / 11;
        object.points.push_back({std::sin(angle), std::cos(angle), 0});
        eleven.push_back(uint16_t(4 + i));
    }
    object.polygons.push_back(eleven);
    object.tags.push_back(0);

    CQBLwoReader reader;
    ASSERT_EQ(reader.LoadMemory(Bytes(object.build())), 0);
    const auto surfaces = reader.GetSurfaces();
    ASSERT_EQ(surfaces.size(), 2u);
    EXPECT_EQ(surfaces[1].indices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(surfaces[0].indices.size(), 9u * 3);
    EXPECT_EQ(surfaces[1].name, "second");
    EXPECT_EQ(std::tuple(surfaces[1].red, surfaces[1].green, surfaces[1].blue), std::tuple(96, 129, 182));
    // A clockwise face seen from -z faces -z; the unused points of the first polygon's fan are lit from the front.
    EXPECT_NEAR(reader.normals()[0].z, -1, 1e-6);
}

TEST(LwoReader, AveragesNormalsAndLightsLonePointsFromTheFront)
{
    LwoBuilder object;
    // Two faces at a right angle share the edge 0-1; point 6 belongs to no polygon.
    object.points = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 1}, {0, 0, 1}, {5, 5, 5}};
    object.polygons = {{0, 1, 2, 3}, {5, 4, 1, 0}};
    object.tags = {0, 0};
    object.surfaces = {"only"};
    CQBLwoReader reader;
    ASSERT_EQ(reader.LoadMemory(Bytes(object.build())), 0);
    const LwoPoint shared = reader.normals()[0];
    EXPECT_NEAR(std::hypot(shared.x, shared.y, shared.z), 1, 1e-5);
    EXPECT_NEAR(std::abs(shared.x), std::abs(shared.z), 1e-5);
    EXPECT_NEAR(std::abs(shared.x), 0.70710678, 1e-5);
    EXPECT_EQ(reader.normals()[6].z, 1);
}

TEST(LwoReader, RefusesWhatCannotBeDrawnAndSurvivesCutOffData)
{
    CQBLwoReader reader;
    LwoBuilder badIndex = Square();
    badIndex.polygons = {{0, 1, 2, 9}};
    EXPECT_LT(reader.LoadMemory(Bytes(badIndex.build())), 0);

    QByteArray lwob = Square().build();
    lwob.replace(8, 4, "LWOB");
    EXPECT_LT(reader.LoadMemory(Bytes(lwob)), 0);
    EXPECT_LT(reader.LoadMemory(Bytes(QByteArray("FORM"))), 0);

    // Every prefix of a real object either loads what it holds or is refused; none reads beyond its bytes.
    const QByteArray sheet = CQBGeometryManager::ObjectData(221);
    ASSERT_FALSE(sheet.isEmpty());
    for (qsizetype length = 0; length < sheet.size(); ++length) {
        const QByteArray cut(sheet.constData(), length);
        if (reader.LoadMemory(Bytes(cut)) != 0)
            continue;
        for (const LwoSurface& surface : reader.GetSurfaces())
            for (uint16_t index : surface.indices)
                ASSERT_LT(index, reader.GetVertexCount());
    }
}

TEST(LwoReader, EngineObjectsHaveTheirShapes)
{
    struct Expected
    {
        uint32_t id;
        QStringList surfaces;
        BoundingBox box;
    };
    const Expected objects[] = {
        {172, {"frameblue", "photo"}, {{0.7f, 0.7f, -0.035f}, {-0.7f, -0.7f, -0.035f}}},
        {210, {"blue"}, {{-6, 8.65f, 0.55f}, {-6.5f, -8.65f, 0}}},
        {211, {"blue"}, {{6.5f, 8.65f, 0.55f}, {6, -8.65f, 0}}},
        {213,
         {"FUCHI", "SUBPHOTO", "folda_panel", "folderPanel_Top", "photo"},
         {{0.7f, 0.7f, -0.005f}, {-0.7f, -0.7f, -0.045f}}},
        {221, {"blue", "panel"}, {{6, 9, 0.1f}, {-6, -9, 0}}},
        {222, {"blue", "panel", "white"}, {{6, 9, 0.3f}, {-6, -9, 0}}},
        {289,
         {"FUCHI", "SUBPHOTO", "folda_panel", "folderPanel_Top", "photo"},
         {{0.7f, 0.7f, -0.005f}, {-0.7f, -0.7f, -0.045f}}},
    };
    for (const Expected& expected : objects) {
        SCOPED_TRACE(expected.id);
        CQBLwoReader reader;
        ASSERT_EQ(reader.LoadMemory(Bytes(CQBGeometryManager::ObjectData(expected.id))), 0);
        CLightWaveMesh mesh;
        ASSERT_EQ(mesh.BuildFromReader(reader), S_OK);
        ASSERT_EQ(mesh.GetSurfaceCount(), uint32_t(expected.surfaces.size()));
        for (uint32_t s = 0; s < mesh.GetSurfaceCount(); ++s) {
            EXPECT_EQ(mesh.GetSurfaceName(s), expected.surfaces[qsizetype(s)]);
            EXPECT_FALSE(mesh.GetSurfaceIndices(s)->empty());
        }
        const BoundingBox& box = mesh.GetBoundingBox();
        EXPECT_NEAR(box.max.x, expected.box.max.x, 0.02);
        EXPECT_NEAR(box.max.y, expected.box.max.y, 0.02);
        EXPECT_NEAR(box.max.z, expected.box.max.z, 0.02);
        EXPECT_NEAR(box.min.x, expected.box.min.x, 0.02);
        EXPECT_NEAR(box.min.y, expected.box.min.y, 0.02);
        EXPECT_NEAR(box.min.z, expected.box.min.z, 0.02);
        // No point is lit from behind: every normal is a unit vector.
        for (const Vertex& v : mesh.GetVertices())
            ASSERT_NEAR(std::hypot(v.nx, v.ny, v.nz), 1, 1e-4);
    }
}

TEST(Mesh, ColoursScalesAndCopiesIndependently)
{
    std::vector<uint64_t> released;
    CQBGeometryManager manager(released);
    uint32_t first = 0, second = 0;
    ASSERT_EQ(manager.CreateFromCachedLightWave(172, &first), S_OK);
    ASSERT_EQ(manager.CreateFromCachedLightWave(172, &second), S_OK);
    EXPECT_EQ(first, 0u);
    EXPECT_EQ(second, 1u);
    CQBMesh* mesh = manager.Find(first)->GetModel();
    ASSERT_EQ(mesh->SetMaterialColor(0, 0x00FF8000), S_OK);
    const Material* changed = mesh->GetMaterial(0);
    EXPECT_EQ(changed->diffuse, (ColorValue{1.0f, 128 / 255.0f, 0, 0}));
    EXPECT_EQ(manager.Find(second)->GetModel()->GetMaterial(0)->diffuse, changed->ambient);
    EXPECT_EQ(mesh->SetMaterialColor(9, 0), E_INVALIDARG);

    const float height = mesh->GetBoundingBox().max.y - mesh->GetBoundingBox().min.y;
    mesh->Scale(1, 2, 1);
    EXPECT_NEAR(mesh->GetBoundingBox().max.y - mesh->GetBoundingBox().min.y, 2 * height, 1e-5);

    CQBMesh plain;
    EXPECT_EQ(CLightWaveMesh().CopyFrom(plain), E_INVALIDARG);

    // Ids are places in the table and come free again.
    EXPECT_EQ(manager.Release(first), S_OK);
    uint32_t third = 0;
    ASSERT_EQ(manager.CreateFromCachedLightWave(221, &third), S_OK);
    EXPECT_EQ(third, 0u);
    EXPECT_EQ(released.size(), 1u);
}

TEST(LwoReader, AnotherReaderSeesTheSameShapes)
{
    // assimp turns the objects into its right-handed space, so their depth comes out negated.
    for (uint32_t id : {172u, 210u, 211u, 213u, 221u, 222u, 289u}) {
        SCOPED_TRACE(id);
        const QString path = support::WriteFile(QStringLiteral("%1.lwo").arg(id), CQBGeometryManager::ObjectData(id));
        QProcess assimp;
        assimp.start(QStringLiteral("assimp"), {QStringLiteral("info"), path});
        ASSERT_TRUE(assimp.waitForFinished(30000));
        ASSERT_EQ(assimp.exitCode(), 0);
        const QString report = QString::fromUtf8(assimp.readAllStandardOutput());
        CQBLwoReader reader;
        ASSERT_EQ(reader.LoadMemory(Bytes(CQBGeometryManager::ObjectData(id))), 0);
        CLightWaveMesh mesh;
        ASSERT_EQ(mesh.BuildFromReader(reader), S_OK);
        const BoundingBox& box = mesh.GetBoundingBox();
        auto point = [&](const char* label) {
            const auto match =
                QRegularExpression(
                    QStringLiteral("%1 point\\s*\\(([-\\d.]+) ([-\\d.]+) ([-\\d.]+)\\)").arg(QLatin1String(label)))
                    .match(report);
            EXPECT_TRUE(match.hasMatch()) << report.toStdString();
            return Vector3{match.captured(1).toFloat(), match.captured(2).toFloat(), match.captured(3).toFloat()};
        };
        const Vector3 low = point("Minimum"), high = point("Maximum");
        EXPECT_NEAR(low.x, box.min.x, 1e-4);
        EXPECT_NEAR(low.y, box.min.y, 1e-4);
        EXPECT_NEAR(low.z, -box.max.z, 1e-4);
        EXPECT_NEAR(high.x, box.max.x, 1e-4);
        EXPECT_NEAR(high.y, box.max.y, 1e-4);
        EXPECT_NEAR(high.z, -box.min.z, 1e-4);
    }
}

TEST(LwoReader, CheckedInObjectsAreWhatTheGeneratorWrites)
{
    const QString folder = support::MakeFolder(QStringLiteral("meshes"));
    QProcess generator;
    generator.start(QStringLiteral("python3"), {QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/make_meshes.py"), folder});
    ASSERT_TRUE(generator.waitForFinished(30000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    for (uint32_t id : {172u, 210u, 211u, 213u, 221u, 222u, 289u})
        EXPECT_EQ(support::ReadFile(QStringLiteral("%1/%2.lwo").arg(folder).arg(id)),
                  CQBGeometryManager::ObjectData(id))
            << id;
}
